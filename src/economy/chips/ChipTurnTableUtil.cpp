/*
 * Builds the won items from a template and lays them out. InitChipTurnTable registers for the
 * message, RewardCallBack stores the record's prizes and money, and ShowReward clones one item for
 * the money and one for each prize before FitItems sizes the panel to the count. The totals stay
 * in tjhcNum and chipNum until ViewHide, which uses them for the flight to the counters.
 */
#include "economy/chips/ChipTurnTableUtil.h"

#include <cmath>

#include "economy/chips/ChipItemDataMgr.h"
#include "economy/chips/ChipRewardItem.h"
#include "engine/core/Log.h"
#include "engine/scene/Node.h"
#include "engine/scene/Templates.h"
#include "engine/ui/GridLayoutGroup.h"
#include "persistence/DataSaveUtil.h"
#include "ui/SpriteWWWUtil.h"
#include "ui/UIAniTools.h"
#include "ui/UIManager.h"
#include "ui/ViewBase.h"

ChipTurnTableUtil::~ChipTurnTableUtil() {
    // Removes with the same this and 0 that InitChipTurnTable registered with; keep the two in
    // step.
    if (listening)
        MessageManager::Inst()->RemoveListener(EventMsgID::EVENT_GAME_CHIPTURNTABLE,
                                               MsgHandler(this, 0, [](const MsgArgs&) {}));
}

void ChipTurnTableUtil::InitChipTurnTable(ViewBase& viewBase, std::string viewPath, engine::Node* item) {
    view = &viewBase;
    m_ViewBase = &viewBase;
    m_ViewPath = std::move(viewPath);
    m_Item = item;
    parent = item ? item->Parent() : nullptr;
    parent_Nor = parent;
    // The template stays hidden as the first child, and AddItem switches each clone on.
    if (item) item->SetActive(false);
    MessageManager::Inst()->AddListener(
        EventMsgID::EVENT_GAME_CHIPTURNTABLE,
        MsgHandler(
            this, 0, [this](const MsgArgs& args) { RewardCallBack(args); }, viewBase.AsOwner()));
    listening = true;
}

void ChipTurnTableUtil::RewardCallBack(const MsgArgs& args) {
    // Cleared before the search, so a message without a record leaves no prizes or money from the
    // last one.
    chipItemDatas.clear();
    tjhcNum = 0;
    const RewardVideoCheckBack* record = nullptr;
    for (const std::any& arg : args) {
        engine::LogInfo("显示的碎片：：：{}", arg.type().name());
        if (!record) record = std::any_cast<RewardVideoCheckBack>(&arg);
    }
    if (!record) return;
    chipItemDatas = record->PieceData;
    tjhcNum = ExtendUtil::ToFloat(record->TJHC);
    ShowReward(!DataSaveUtil::HasGuide());
}

engine::Node* ChipTurnTableUtil::AddItem() {
    if (!m_Item || !parent) return nullptr;
    engine::Node& node = engine::Templates::Clone(*m_Item, *parent);
    node.SetActive(true);
    return &node;
}

void ChipTurnTableUtil::ShowReward(bool isGuide) {
    // ShowChip only counts up, so the count starts again here.
    chipNum = 0;
    if (tjhcNum != 0 && view) {
        if (engine::Node* node = AddItem()) {
            auto& item = node->AddComponent<ChipReward_TJHCItem>();
            item.Init(view->GetNode());
            item.Show({std::any(tjhcNum), std::any(itemWidth)});
        }
    }
    if (!chipItemDatas.empty()) ShowChip(isGuide);
    // Comes last because the layout is chosen from the number of children.
    FitItems();
}

void ChipTurnTableUtil::FitItems() {
    if (!parent) return;
    // Four items fill the panel's two rows of two; more go three a row, smaller.
    const bool many = parent->ChildCount() > 5;  // the template and the items
    auto* grid = parent->GetComponent<engine::GridLayoutGroup>();
    // Four items and the template make 5 children: two columns at full scale. A fifth item makes
    // 6: three columns at 0.7.
    if (grid) grid->SetConstraint(engine::GridConstraint::FixedColumnCount, many ? 3 : 2);
    parent->SetScale(glm::vec2(many ? 0.7f : 1.0f));
    // One row of items needs only the upper part of the panel: the panel shrinks to it.
    engine::Node* panel = parent->Parent();
    if (!panel || !grid) return;
    // Three children are the template and two items, which fit one row; a third item needs the
    // second row.
    const bool oneRow = parent->ChildCount() <= 3;
    const glm::vec2 size = panel->SizeDelta();
    const float height = oneRow ? panelOneRow : panelTwoRows;
    // One row puts the hint at -930 / 2 - 70 = -535, two rows at -1500 / 2 - 70 = -820.
    panel->SetSizeDelta({size.x, height});
    // The hint stays just under the panel.
    if (view)
        if (engine::Node* hint = view->GetNode().Find("guideTip"))
            hint->SetPosition({hint->Position().x, -height / 2 - hintGap});
}

void ChipTurnTableUtil::ShowChip(bool isGuide) {
    if (!view) return;
    for (const ChipData& prize : chipItemDatas) {
        if (ChipItemDataMgr::IsEmpty(prize)) continue;
        // Counts prizes, not pieces, and does so even if no node can be made.
        ++chipNum;
        engine::Node* node = AddItem();
        if (!node) continue;
        auto& item = node->AddComponent<ChipRewardItem>();
        item.Init(view->GetNode());
        // The type must fit the flag in the last entry: ChipRewardItem::Show expects a sprite when
        // isGuide is true and a std::string otherwise.
        std::any source = isGuide ? std::any(SpriteWWWUtil::GetWWWSprite(ExtendUtil::ToSelfString(prize.id)))
                                  : std::any(ExtendUtil::ToSelfString(prize.url));
        item.Show({std::move(source), std::any(prize.title), std::any(prize.pieces), std::any(prize.id),
                   std::any(itemWidth), std::any(isGuide)});
    }
}

void ChipTurnTableUtil::ViewHide() {
    ShowCollectAni();
    if (!parent) return;
    const auto& children = parent->Children();
    // Starts at 1 to keep the template, child 0, for the next opening.
    for (std::size_t i = 1; i < children.size(); ++i) children[i]->Destroy();
}

void ChipTurnTableUtil::ShowCollectAni() {
    std::vector<AniPra> flights;
    UIAniTools::ShowReward(flights, static_cast<long long>(std::nearbyint(tjhcNum)), CollectType::TJHC);
    UIAniTools::ShowReward(flights, chipNum, CollectType::Chip);
    if (!flights.empty()) UIAniTools::Inst()->PlayUIAnimation(flights, {0, 0});
}

void ChipTurnTableUtil::CloseView() {
    // view is a raw pointer; m_ViewBase is tested first because it tells whether the component
    // still exists.
    if (m_ViewBase && view && view->IsUIAnimationComplete()) UIManager::Inst()->HideView(m_ViewPath);
}
