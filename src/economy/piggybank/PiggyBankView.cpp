/*
 * Binds the screen's buttons and texts to a PiggyBankUtil, which supplies the amounts and carries
 * out the take. The util calls back into ShowRed whenever a take has refreshed its figures, so the
 * texts follow without the view polling.
 */
#include "economy/piggybank/PiggyBankView.h"

#include <string>

#include "economy/piggybank/PiggyBankMgr.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/ExtendUtil.h"
#include "ui/BindUtil.h"
#include "ui/UIManager.h"

ENGINE_COMPONENT(PiggyBankView);
BIND_VIEW(PiggyBankView, "UI/MIDDLE_UI/PiggyBankView", 0);

void PiggyBankView::InitChild() {
    engine::Node& root = GetNode();
    AutoNextOpenView = true;
    bankUtil.ShowPiggyBank([this] { ShowRed(); });
    CloseBtn = root.FindComponent<engine::Button>("parent/CloseBtn");
    RewardBtn = root.FindComponent<engine::Button>("parent/recordBtn");
    ToDayRed = root.FindComponent<engine::Text>("parent/todayredTx");
    LastDayRed = root.FindComponent<engine::Text>("parent/lastdayredTx");
    ExtendUtil::ButtonAction(RewardBtn.Get(), [this] { GetPoxRed(); });
    ExtendUtil::ButtonAction(
        CloseBtn.Get(), [] { UIManager::Inst()->HideView(PATH); }, false, true, UIAduio::CloseBtn);
}

void PiggyBankView::Show(const std::any&) {
    // Refreshes the manager's own copy of the amounts, which GetRed checks; the texts come from
    // the util's snapshot, so both have to be renewed on each showing.
    PiggyBankMgr::Inst()->InitData();
    bankUtil.ShowPiggyBank([this] { ShowRed(); });
    ShowRed();
}

void PiggyBankView::ShowRed() {
    if (ToDayRed) ToDayRed->SetText(std::to_string(bankUtil.TodayRed()));
    if (LastDayRed) LastDayRed->SetText(std::to_string(bankUtil.Lastdared()));
}

void PiggyBankView::GetPoxRed() {
    // The packets start from the button, or from the view's own node when the button was not
    // found.
    const glm::vec2 from = RewardBtn ? RewardBtn->GetNode().WorldPosition() : GetNode().WorldPosition();
    bankUtil.GetPoxRed(std::string(PATH), from);
}
