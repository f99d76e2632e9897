/*
 * Runs the wheel screen from button press to prize. A press only starts a video; the confirmed
 * video comes back through a callback, which spends a spin, picks the slot from the prize and
 * starts the disc. The confirmed record stays in `pending` until it is handed to the reward
 * screen, either when the disc stops or when the view is hidden in mid-spin. The spinner's state
 * decides at each entry point whether a new spin may begin.
 */
#include "economy/luckywheel/TurnTableView.h"

#include <fmt/format.h>

#include "ads/ADMgr.h"
#include "economy/dailytask/DailyTaskManager.h"
#include "economy/luckywheel/LuckyWheelHooks.h"
#include "economy/reward/RewardUtil.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/AudioManager.h"
#include "framework/ExtendUtil.h"
#include "framework/Global.h"
#include "ui/BindUtil.h"
#include "ui/TipMsg.h"
#include "ui/UIManager.h"

ENGINE_COMPONENT(TurnTableView);
BIND_VIEW(TurnTableView, "UI/MIDDLE_UI/TurnTableView", 0);

namespace {

int WheelCount() {
    return ExtendUtil::ToInt(Global::userData.sUserData.LuckyWheelCount);
}

}  // namespace

// Diamonds take precedence when both amounts are set. The bounds are inclusive on the low side: 60
// diamonds give slot 2 and 61 give slot 5, 500 red gives slot 3 and 501 gives slot 1. A record
// with neither amount lands on slot 3.
int TurnTableView::ChooseSlot(const RewardVideoCheckBack& record) {
    const int diamond = ExtendUtil::ToInt(record.Diamond);
    const int red = ExtendUtil::ToInt(record.Red);
    if (diamond != 0) return diamond > 60 ? 5 : 2;
    return red <= 500 ? 3 : 1;
}

void TurnTableView::InitChild() {
    engine::Node& root = GetNode();
    AutoNextOpenView = true;
    luckyWheelTimes = root.FindComponent<engine::Text>("parent/StartRotate/Text");
    turnTableTrans = root.Find("parent/Title/TurnTable");
    turnTable = std::make_unique<LuckWheel>(turnTableTrans.Get());
    rotateBtn = root.FindComponent<engine::Button>("parent/StartRotate");
    closeBtn = root.FindComponent<engine::Button>("parent/Close");
    ExtendUtil::ButtonAction(
        closeBtn.Get(), [] { UIManager::Inst()->HideView(PATH); }, false, true, UIAduio::CloseBtn);
    ExtendUtil::ButtonAction(rotateBtn.Get(), [this] { RotateFunction(); });
    ShowLuckyWheelCount();
    DisEnableBtn();
}

void TurnTableView::Show(const std::any&) {
    // The count may have come anew from the server (a new day) since the last showing.
    ShowLuckyWheelCount();
    // DisEnableBtn is called for its effect as well as its answer: with no spins left it switches
    // the button off, and the rest of the condition is skipped.
    if (rotateBtn && !DisEnableBtn() && turnTable->Spinner().CurState() == LuckWheelObj::State::None)
        rotateBtn->SetInteractable(true);
    if (closeBtn) closeBtn->SetInteractable(true);
}

void TurnTableView::ShowLuckyWheelCount() {
    if (luckyWheelTimes)
        luckyWheelTimes->SetText(
            fmt::format(fmt::runtime(TipMsg::LuckyWheelCount),
                        ExtendUtil::ToSelfString(Global::userData.sUserData.LuckyWheelCount)));
}

bool TurnTableView::DisEnableBtn() {
    if (WheelCount() > 0) return false;
    if (rotateBtn) rotateBtn->SetInteractable(false);
    return true;
}

void TurnTableView::RotateFunction() {
    // No spin is spent here, only once the video is confirmed, so the count still shows the old
    // value while the video plays.
    if (!turnTable || turnTable->Spinner().CurState() != LuckWheelObj::State::None || WheelCount() <= 0)
        return;
    ADMgr::PlayAD(sEventType::LuckyWheel, VideoRewardCallBackType::LuckyWheel,
                  [this](const RewardVideoCheckBack& record) { RewardVideoCheckBackFun(record); });
}

void TurnTableView::RewardVideoCheckBackFun(const RewardVideoCheckBack& record) {
    DailyTaskManager::Inst()->AddTaskProgress(DailyTaskManager::luckyWheelSpin);
    if (turnTable->Spinner().CurState() != LuckWheelObj::State::None) {
        // A second video confirmed while the disc still turns for the first (both were started before
        // either came back): the disc cannot show two prizes, so this one goes to the reward screen
        // at once rather than being lost.
        RefreshLeftTimes();
        RewardUtil::ShowReward(record, RewardType::VideoRewardData);
        LuckyWheel::CheckGuideTask(GuideTaskType::GetLuckWheel);
        return;
    }
    if (closeBtn) closeBtn->SetInteractable(false);
    // Must be set before the disc starts, because Hide relies on it to show the prize if the
    // screen goes during the spin.
    pending = record;
    turnTable->rewardVideoCheckBackData = record;
    turnTable->CompleteFun = [this](const RewardVideoCheckBack& won) { ShowReward(won); };
    RefreshLeftTimes();
    const int slot = ChooseSlot(record);
    turnTable->ClearData();
    turnTable->SetRotate_DailyTime(LuckWheelObj::DailyStop_Const);
    // With six equal slots each covers 60 degrees, so a spread of 20 either side of the middle
    // keeps the stop at least 10 degrees inside the slot's edges.
    turnTable->StartMove(slot, slotCount, spread);
    AudioManager::Inst()->Play(ClipName(GameAudio::NorTable));
    LuckyWheel::CheckGuideTask(GuideTaskType::GetLuckWheel);
}

void TurnTableView::RefreshLeftTimes() {
    // Changes the local copy of the count, then redraws from it: 3 becomes 2, and going from 1 to
    // 0 also disables the spin button.
    Global::userData.sUserData.LuckyWheelCount = ServerValue(static_cast<std::int64_t>(WheelCount() - 1));
    ShowLuckyWheelCount();
    DisEnableBtn();
}

void TurnTableView::ShowReward(RewardVideoCheckBack record) {
    // A copy, because the caller may pass the pending record itself.
    pending.reset();
    if (closeBtn) closeBtn->SetInteractable(true);
    RewardUtil::ShowReward(record, RewardType::VideoRewardData);
}

void TurnTableView::Hide(const std::any&) {
    if (!turnTable) return;
    // Read before Cancel, which ends the spin and with it the state this test needs. After a
    // normal stop ShowReward has already emptied `pending`, so the prize is not shown a second
    // time.
    const bool spinning = turnTable->Spinner().CurState() != LuckWheelObj::State::None;
    turnTable->Spinner().Cancel();
    turnTable->ResetTurnTableObjRotate();
    // Closed during a spin: the prize was confirmed and paid by the server, so it is shown now.
    if (spinning && pending) ShowReward(*pending);
}
