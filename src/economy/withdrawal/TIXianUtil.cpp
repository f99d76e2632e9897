/*
 * Owns the tier manager and feeds it from two requests, one for the tier list and one for the page
 * data. The tier answer only fills the list, while a page answer updates the balance, the day's
 * counts and the review list and then lays the buttons out again. InitViewItem supplies the nodes
 * for that layout; without them RefreshData updates the list alone.
 */
#include "economy/withdrawal/TIXianUtil.h"

#include <fmt/format.h>

#include "economy/currency/CurrencyManager.h"
#include "engine/scene/Node.h"
#include "framework/Global.h"
#include "framework/Log.h"
#include "model/AppEnums.h"
#include "persistence/ConfigTableJson.h"
#include "server/HttpCallBackArgs.h"
#include "server/RequestWeb.h"

TixianManager& TIXianUtil::EnsureManager() {
    if (!m_tixianManager) m_tixianManager = std::make_unique<TixianManager>();
    return *m_tixianManager;
}

void TIXianUtil::InitTiXianConfig() {
    // A manager already made is kept: an answer on its way still has its list to fill.
    EnsureManager().ItemMgr().GetServerData();
}

void TIXianUtil::InitViewItem(engine::Node& parentItems, engine::Node* items, engine::Node* item) {
    m_ParentItems = &parentItems;
    m_Items = items;
    m_Item = item;
    TixianManager& manager = EnsureManager();
    // The templates go in first, since the layout on the next line clones its rows from them.
    manager.ItemMgr().InitItems(items, item);
    manager.ItemMgr().InitTXBtnItem(manager, parentItems);
}

void TIXianUtil::GetTXData() {
    if (Global::DevolopType == static_cast<int>(DevelopType::NoNet)) {
        OnPageData(nullptr);
        return;
    }
    RequestWeb::RequestGetUserDataWithDraw([this](HttpCallBackArgs& args) { OnPageData(&args); });
}

void TIXianUtil::OnPageData(HttpCallBackArgs* args) {
    std::optional<TX_Olready> page;
    if (args) {
        Log::E(fmt::format("TIXianUtil: 提现页面：：： {}", args->Value));
        if (const TX_Olready* answer = args->Json2T<TX_Olready>()) page = *answer;
    } else {
        try {
            page = ReadConfigurationTable::ConfigurationTable2Json<TX_Olready>("TX_OlreadySimulation");
        } catch (const std::exception& error) {
            Log::E(fmt::format("the withdrawal page simulation table could not be read: {}", error.what()));
        }
    }
    // Without a readable page nothing changes: balance, counts and review list keep their last
    // values.
    if (!page) return;
    ++pageAnswers;
    // The server's balance is the true one, also when it is lower than the local one.
    Global::userData.sUserData.Red = ServerValue(ExtendUtil::ToInt(page->Red));
    CurrencyManager::Inst()->RefreshData();
    TixianManager& manager = EnsureManager();
    // Both lists are set before RefreshData, because each button subtracts the used count and
    // checks the review list while it is laid out.
    manager.SetOlreadyTXData(page->TXData);
    manager.SetShenHETXData(page->checkingid);
    RefreshData();
}

void TIXianUtil::RefreshData() {
    TixianManager& manager = EnsureManager();
    manager.ItemMgr().DoRefresh();
    if (m_ParentItems) manager.ItemMgr().InitTXBtnItem(manager, *m_ParentItems);
}

void TIXianUtil::Reset() {
    // The node references are dropped as well, so a new manager draws nothing until InitViewItem
    // runs again.
    m_tixianManager.reset();
    pageAnswers = 0;
    m_ParentItems = nullptr;
    m_Items = nullptr;
    m_Item = nullptr;
}
