/*
 * Shows the balance as a number and in yuan, and hands the tier nodes to TIXianUtil, which has the
 * buttons drawn. InitChild subscribes to the user-data message, which redraws the balance, and
 * OnDestroy takes the subscription back. Each show asks for fresh page data, and the buttons are
 * laid out again when that answer arrives.
 */
#include "economy/withdrawal/TiXIanView.h"

#include <algorithm>

#include <fmt/format.h>

#include "economy/currency/CurrencyManager.h"
#include "economy/withdrawal/TIXianUtil.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/ExtendUtil.h"
#include "ui/BindUtil.h"
#include "ui/UIManager.h"

ENGINE_COMPONENT(TiXIanView);
BIND_VIEW(TiXIanView, "UI/MIDDLE_UI/TiXIanView", 0);

void TiXIanView::InitChild() {
    engine::Node& root = GetNode();
    RedTx = root.FindComponent<engine::Text>("parent/bg/RedBg/RedTx");
    MoneyTx = root.FindComponent<engine::Text>("parent/bg/MoneyBg/MoneyTx");
    SetCloseBtnListener(root.FindComponent<engine::Button>("parent/bg/CloseBtn"));
    ExtendUtil::ButtonAction(root, "parent/RecordData", [] { UIManager::Inst()->ShowView(recordsPath); });
    MessageManager::Inst()->AddListener(EventMsgID::EVENT_GAME_REFREUSERDATA,
                                        MsgHandler(this, &TiXIanView::RefreshBalance));
    listening = true;
    // The first balance is drawn by hand, without waiting for a message.
    RefreshBalance({});
    engine::Node* parentItems = root.Find("parent/AllItem/ItemParent");
    // The button template sits inside the row template, so a missing parent leaves the deeper ones
    // null as well.
    engine::Node* items = parentItems ? parentItems->Find("Items") : nullptr;
    engine::Node* item = items ? items->Find("BtnItem") : nullptr;
    if (parentItems) TIXianUtil::Inst()->InitViewItem(*parentItems, items, item);
}

void TiXIanView::OnDestroy() {
    // If InitChild has not run, there is no handler to remove.
    if (listening)
        MessageManager::Inst()->RemoveListener(EventMsgID::EVENT_GAME_REFREUSERDATA,
                                               MsgHandler(this, &TiXIanView::RefreshBalance));
    ViewBase::OnDestroy();
}

namespace {

/// Sets a number and shrinks it to its box when it is long, never below the smallest readable size.
void SetFitted(engine::Text* text, const std::string& value, float& fontSize) {
    if (!text) return;
    constexpr float smallest = 28;
    if (fontSize == 0) fontSize = text->FontSize();  // the template's size is the largest
    text->SetText(value);
    // Each redraw starts again from the template's size, so a shorter number grows back.
    text->SetFontSize(fontSize);
    const float width = text->GetNode().Size().x;
    // From 33 the size goes 31, 29, 28 and stops there even if the text is still too wide.
    while (text->FontSize() > smallest && text->PreferredSize().x > width)
        text->SetFontSize(std::max(smallest, text->FontSize() - 2));
}

}  // namespace

void TiXIanView::RefreshBalance(const MsgArgs& /*args*/) {
    const std::int64_t red = CurrencyManager::Inst()->Red();  // whole, exact at any size
    SetFitted(RedTx.Get(), fmt::format("{}", red), redFontSize);
    // 10000 red make one yuan, so 25000 red stand for 2.5.
    SetFitted(MoneyTx.Get(), ExtendUtil::ToMoney(red, true, 10000), moneyFontSize);
    // Until the tiers have come there is a note where they will be.
    const TixianManager* manager = TIXianUtil::Inst()->Manager();
    if (engine::Node* empty = GetNode().Find("parent/Empty"))
        empty->SetActive(!manager || manager->ItemMgr().totalCount == 0);
}

void TiXIanView::Show(const std::any& /*data*/) {
    TIXianUtil::Inst()->GetTXData();
}
