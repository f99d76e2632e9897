/*
 * Loads the tier sheet from the server or the simulation table, turns it into text copies and lays
 * these out as rows of buttons. A sheet flows through InitConfig, InitData and DoRefresh, which
 * fill the list and totalCount without touching the screen; InitTXBtnItem then draws from that
 * list. InitItems must have stored the row and button templates before a layout, or no row can be
 * made. Rows are kept between layouts and taken again by their hidden state.
 */
#include "economy/withdrawal/TIXianItemMgr.h"

#include <fmt/format.h>

#include "economy/withdrawal/TiXianBtnItem.h"
#include "economy/withdrawal/TiXianItems.h"
#include "engine/scene/Node.h"
#include "engine/scene/Templates.h"
#include "framework/Global.h"
#include "framework/Log.h"
#include "model/AppEnums.h"
#include "model/Json.h"
#include "persistence/ConfigTableJson.h"
#include "server/HttpCallBackArgs.h"
#include "server/RequestWeb.h"

namespace {
constexpr const char* className = "TIXianItemMgr";
}

void TIXianItemMgr::GetServerData() {
    if (Global::DevolopType == static_cast<int>(DevelopType::NoNet)) {
        InitConfig(nullptr);
        return;
    }
    RequestWeb::RequestGetWithdrawConfig([this](HttpCallBackArgs& args) { InitConfig(&args); });
}

void TIXianItemMgr::InitConfig(HttpCallBackArgs* args) {
    std::optional<TXConfigSheet> record;
    if (args) {
        // A failed answer leaves the tiers already loaded as they were.
        if (args->HasDataError || args->ErrorJson()) return;
        if (const TXConfigSheet* sheet = args->Json2T<TXConfigSheet>()) record = *sheet;
    } else {
        try {
            record =
                ReadConfigurationTable::ConfigurationTable2Json<TXConfigSheet>("TXConfigSheetSimulation");
        } catch (const std::exception& error) {
            Log::E(fmt::format("the withdrawal simulation table could not be read: {}", error.what()));
        }
    }
    if (!record) {
        Log::E(fmt::format("{}: 提现配置为空：：", className));
        return;
    }
    // CompareTo runs before the sheet is stored, because display indexes follow the stored order.
    record->CompareTo();
    Log::I(fmt::format("{}: 提现配置：：：{}", className, JsonReaderUtil::DataToJson(*record)));
    tXConfigSheet = std::move(*record);
    hasConfig = true;
    InitData();
}

void TIXianItemMgr::InitData() {
    totalCount = static_cast<int>(tXConfigSheet.commonconfig.size());
    DoRefresh();
    Log::I(fmt::format("{}: 提现配置数量：{}", className, totalCount));
}

void TIXianItemMgr::DoRefresh() {
    collectMoneyDatas.clear();
    // Both bounds are checked, so a totalCount larger than the sheet cannot read past its end.
    for (int i = 0; i < totalCount && i < static_cast<int>(tXConfigSheet.commonconfig.size()); ++i)
        collectMoneyDatas.push_back(
            CollectMoneyData::Of(tXConfigSheet.commonconfig[static_cast<std::size_t>(i)]));
}

const CollectMoneyData* TIXianItemMgr::GetItemData(int index) const {
    if (index < 0 || index >= totalCount || index >= static_cast<int>(collectMoneyDatas.size()))
        return nullptr;
    return &collectMoneyDatas[static_cast<std::size_t>(index)];
}

void TIXianItemMgr::InitItems(engine::Node* items, engine::Node* item) {
    m_Items = items;
    m_Item = item;
    if (items) items->SetActive(false);
    if (item) item->SetActive(false);
}

void TIXianItemMgr::HideAll() {
    for (const auto& row : m_TiXianItems)
        if (TiXianItems* items = row.Get()) items->GetNode().SetActive(false);
}

TiXianItems* TIXianItemMgr::TakeRow() {
    // A hidden row is free; a new one is cloned only when every kept row is in use.
    for (const auto& row : m_TiXianItems)
        if (TiXianItems* items = row.Get(); items && !items->GetNode().ActiveSelf()) return items;
    if (!m_Items || !m_ItemsParent) return nullptr;
    engine::Node& copy = engine::Templates::Clone(*m_Items, *m_ItemsParent);
    copy.SetName("Row" + std::to_string(m_TiXianItems.size()));
    TiXianItems& items = copy.GetOrAddComponent<TiXianItems>();
    items.Init(m_Item.Get(), 0);
    m_TiXianItems.emplace_back(&items);
    return &items;
}

void TIXianItemMgr::InitTXBtnItem(TixianManager& manager, engine::Node& parent) {
    HideAll();
    m_ItemsParent = &parent;
    // Seven tiers give 7 / 3 = 2 full rows and a remainder of 1, which adds a third row below.
    m_LineCount = totalCount / perRow;
    m_OverItemCount = totalCount % perRow;
    Log::I(fmt::format("{}: lineCount::: {}  ////  {}", className, m_LineCount, m_OverItemCount));
    if (m_OverItemCount != 0) ++m_LineCount;
    for (int row = 0; row < m_LineCount; ++row) {
        TiXianItems* items = TakeRow();
        if (!items) return;
        items->HideChildren();
        // Showing the row also marks it as taken; left hidden, it would be returned by the next
        // TakeRow again.
        items->GetNode().SetActive(true);
        items->isDisEnable = false;
        // Row 2 asks for indexes 6, 7 and 8; with seven tiers the last two have no data, so
        // InitData returns before it shows those buttons.
        for (int k = 0; k < perRow; ++k)
            if (TiXianBtnItem* button = items->TakeButton()) button->InitData(manager, perRow * row + k);
    }
}

void TIXianItemMgr::RefreshItemsData(TixianManager& manager, const TXConfigSheet& sheet) {
    tXConfigSheet = sheet;
    hasConfig = true;
    InitData();
    // Before the first layout there is no parent, and only the list is updated.
    if (m_ItemsParent) InitTXBtnItem(manager, *m_ItemsParent);
}

TiXianBtnItem* TIXianItemMgr::GetTrans() const {
    // The first row's node can be gone although its reference is still in the list.
    if (m_TiXianItems.empty() || !m_TiXianItems.front()) return nullptr;
    return m_TiXianItems.front()->FirstButton();
}
