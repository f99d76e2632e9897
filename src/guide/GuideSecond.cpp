/*
 * Runs the guide's later steps: a reward video or its skip, then the piece, ruler, TJHC and
 * piggy-bank screens, and the closing panel. A typical step opens or closes a view for the tap
 * just made, then begins a routine that waits and places the guide button for the next step.
 * Server switches choose how much of this route is taken. The skip, the video callback and the
 * steps share flags and the index, which decide whether a late answer may still move the guide.
 */
#include "guide/GuideSecond.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/scene/Node.h"
#include "engine/task/Waits.h"
#include "engine/ui/Button.h"
#include "framework/Global.h"
#include "guide/GuideCenter.h"
#include "guide/GuideController.h"
#include "guide/GuideHooks.h"
#include "guide/GuideTargets.h"
#include "guide/GuideView.h"

namespace T = GuideTargets;

namespace {
constexpr double displaySeconds = 2.5;  // wall-clock seconds each reward view of the display stays
constexpr int maxPieces = 4;
constexpr float chipViewWait = 4;  // seconds a piece view of the display may take to open
}  // namespace

void GuideSecond::RegisterGuide(GuideCenter& center) {
    const auto add = [&center, this](GuideID id, engine::Task<bool> (GuideSecond::*step)(std::string)) {
        // Each entry holds a plain `this`, so the script must live as long as the center may run
        // its steps.
        center.AddGuide(id, [this, step](std::string msg) { return (this->*step)(std::move(msg)); });
    };
    add(GuideID::GUIDE_CLICK_GAOJI, &GuideSecond::ClickGaoji);
    add(GuideID::GUIDE_CLOSE_REWARDGJ, &GuideSecond::CloseGaoji);
    add(GuideID::GUIDE_CLOSE_TIXIAN, &GuideSecond::CloseTiXian);
    add(GuideID::GUIDE_OPEN_JBP, &GuideSecond::JBPOpen);
    add(GuideID::GUIDE_CLOSE_RULER, &GuideSecond::CloseJBPruler);
    add(GuideID::GUIDE_CLICK_CLOSEJBP, &GuideSecond::JBPClose);
    add(GuideID::GUIDE_OPEN_TJHC, &GuideSecond::TJHCopen);
    add(GuideID::GUIDE_CLOSE_TJHC, &GuideSecond::TJHCclose);
    add(GuideID::GUIDE_OPEN_BANK, &GuideSecond::BankOpen);
    add(GuideID::GUIDE_CLICK_BANK, &GuideSecond::GEtPoxRed);
    add(GuideID::GUIDE_OVER, &GuideSecond::CloseEndTip);
    add(GuideID::GUIDE_CLOSE_SKIPREWARD, &GuideSecond::CloseSkipReward);
}

// Chooses the route. The jbpTjhc switch alone is enough for the long one through the video;
// without it the bank needs both pot and valid, and any other mix goes straight to the closing
// panel.
engine::Task<bool> GuideSecond::CloseTiXian(std::string) {
    if (Ctl().startover) Hooks().hideView(T::tiXianView);
    const UserInfoSheet& user = Global::userData.sUserData;
    const int jbpTjhc = Switch(user.checkJbpTjhcShowUser), pot = Switch(user.checkPotShowUser),
              valid = Switch(user.Valid);
    if (jbpTjhc == 1) {
        Hooks().showView(T::guideRewardView, {});
        Begin(Gaoji());
    } else if (pot == 1 && valid == 1) {
        // The advance after a finished step adds one: 16 leads to 17, the step that opens the
        // bank, and 18 below leads to 19, the closing tap.
        Index() = 16;
        Begin(FindBank());
    } else {
        Index() = 18;
        Ctl().GuideEndShow();
        Begin(GetClose());
    }
    co_return true;
}

engine::Task<> GuideSecond::Gaoji() {
    co_await engine::Seconds(1);
    Ctl().ShowSkip([this] { SkipAct(); }, SkipAlways());
    // No offer: the video step is passed over without its reward (step 10 then goes on to step 12).
    co_await PlaceOn(T::guideRewardView, T::guideRewardBtn, false,
                     static_cast<int>(GuideID::GUIDE_CLOSE_REWARDGJ));
}

// Puts the button back after a failed video. An offer that is still open needs no delay; one that
// is gone goes through Gaoji's full wait and its pass-over. Both ways offer the skip again,
// because ClickGaoji hid it.
void GuideSecond::PlaceOnRewardOffer() {
    if (PlaceNow(T::guideRewardView, T::guideRewardBtn)) {
        Ctl().ShowSkip([this] { SkipAct(); }, SkipAlways());
        return;
    }
    Begin(Gaoji());
}

engine::Task<bool> GuideSecond::ClickGaoji(std::string) {
    // A skip or a credited video makes the step count as done, so no second video starts.
    if (IsSkip || videoCredited) co_return true;
    Ctl().HideSkip();
    videoConfirmed = false;
    const bool started =
        Hooks().playAD(sEventType::PieceFirstVideo, VideoRewardCallBackType::Guide,
                       Guarded<const RewardVideoCheckBack&>(
                           [this](const RewardVideoCheckBack& r) { RewardVideoCheckBackFun(r); }));
    if (!started) {
        // Counted before the offer returns, because SkipAlways reads the count there: the third
        // failure makes it 3, and the skip then appears whatever the template says.
        ++videoFailures;
        PlaceOnRewardOffer();
        co_return false;
    }
    // While this is set, a confirmation leaves the index to this step; once it is cleared, the
    // callback has to complete the step itself.
    videoWaiting = true;
    const auto over = [this] { return I_mcenter->CheckTimeOut(videoConfirmed); };
    co_await engine::Until(over);
    videoWaiting = false;
    // The wait ends on a confirmation or on the time limit, and the flag tells which.
    if (!videoConfirmed) {
        engine::LogInfo("跳出 WaitUntil isSuccess 新手引导超时，处理超时情况");
        ++videoFailures;
        PlaceOnRewardOffer();
        co_return false;
    }
    engine::LogInfo("跳出 WaitUntil isSuccess 新手引导正常运行");
    Hooks().hideView(T::guideRewardView);
    IsReward = true;
    co_return true;
}

// Can run while ClickGaoji waits or after it has given up. In the first case it sets the flags and
// begins the display. In the second, with the index still 9 and no step running, it also does the
// step's remaining work.
void GuideSecond::RewardVideoCheckBackFun(const RewardVideoCheckBack& record) {
    if (videoCredited || IsSkip) return;  // a video is credited once
    videoCredited = true;
    videoConfirmed = true;
    // Must come before the display begins, since that routine opens the reward screen the setting
    // is meant for.
    Hooks().setHideRewardBtn(true);
    if (!videoWaiting && Index() == 9 && !Ctl().View().Running()) {
        // Confirmed after the step had timed out: the step counts now.
        Hooks().hideView(T::guideRewardView);
        Ctl().HideSkip();
        Ctl().Lock();
        IsReward = true;
        // No step returns true on this path, so the index is moved by hand, from 9 to 10.
        Index() = 10;
        ShowTip(9);
    }
    Begin(DailyShowReward(record));
}

// One reward view, one TJHC view and up to four piece views: 6 pieces give 2 + 4 = 6, an empty
// list gives 2.
int GuideSecond::DisplayCount(const RewardVideoCheckBack& record) {
    return 2 + std::min(static_cast<int>(record.PieceData.size()), maxPieces);
}

// The record is taken by value because the routine goes on long after the callback that received
// it has returned.
engine::Task<> GuideSecond::DailyShowReward(RewardVideoCheckBack record) {
    Hooks().showReward(record, RewardType::VideoRewardData);
    co_await engine::WallSeconds(displaySeconds);
    Hooks().hideView(T::rewardView);
    // The TJHC, then each piece that came in a list of the record's length, in its first place.
    const int pieces = std::min(static_cast<int>(record.PieceData.size()), maxPieces);
    RewardVideoCheckBack tjhc;
    tjhc.TJHC = record.TJHC;
    // The last view stays open for the player to close; with no pieces that is this one.
    co_await DailyShowRewardChip(tjhc, pieces == 0);
    for (int i = 0; i < pieces; ++i) {
        RewardVideoCheckBack chip;
        // With 3 pieces, three lists of length 3 are shown in turn, each with its piece at place 0
        // and default entries behind it.
        chip.PieceData.resize(record.PieceData.size());
        chip.PieceData[0] = record.PieceData[i];
        co_await DailyShowRewardChip(chip, i == pieces - 1);
    }
    co_await DailyClose(2);
}

// Shows one view of the display. All but the last have their close button hidden and are closed
// here after their time; the last keeps its button and stays open for DailyClose. A view that is
// not ready within the wait ends this turn only, and the display goes on with the next.
engine::Task<> GuideSecond::DailyShowRewardChip(RewardVideoCheckBack chip, bool last) {
    Hooks().showChipReward(chip);
    const auto ready = [this] { return Hooks().isReady(T::chipRewardView); };
    if (!co_await WaitFor(ready, chipViewWait)) co_return;
    engine::Node* close = Hooks().widget(T::chipRewardView, T::chipRewardClose);
    if (!close) close = Hooks().widget(T::chipRewardView, {});
    if (close) chipRewardBtn = close;
    if (last) {
        // An earlier turn may have left this button inactive.
        if (chipRewardBtn) chipRewardBtn->SetActive(true);
        co_return;
    }
    if (chipRewardBtn) chipRewardBtn->SetActive(false);
    co_await engine::WallSeconds(displaySeconds);
    Hooks().hideView(T::chipRewardView);
}

engine::Task<> GuideSecond::DailyClose(float time) {
    co_await engine::WallSeconds(time);
    // Repeated here because a last view that came too late returned before its button was switched
    // on, and PlaceOn is about to put the guide button there.
    if (chipRewardBtn) chipRewardBtn->SetActive(true);
    rewardView = Hooks().isShown(T::chipRewardView) ? Hooks().widget(T::chipRewardView, "") : nullptr;
    co_await PlaceOn(T::chipRewardView, T::chipRewardClose, true);
}

engine::Task<bool> GuideSecond::CloseGaoji(std::string) {
    // After a skip the index gets no extra increment, so the step that closes the skip's reward
    // follows, and SkipAct's own routine keeps the placement slot.
    if (IsSkip) co_return true;
    if (IsReward) Hooks().hideView(T::chipRewardView);
    // Steps over 11, which closes a skip's reward: 10 becomes 11 here and 12 with the advance
    // after the step.
    ++Index();
    Begin(FindJBP());
    co_return true;
}

void GuideSecond::SkipAct() {
    Hooks().hideView(T::guideRewardView);
    // From here on RewardVideoCheckBackFun ignores a video confirmation, so the player gets the
    // skip's reward or the video's, not both.
    IsSkip = true;
    Index() = 10;
    if (!Global::RequestWeb()) {
        Begin(SkipWithoutReward());  // nothing can be asked offline
        return;
    }
    // The reward screen is waited for from now on: an answer that never comes is passed over.
    Begin(CloseRe());
    // Both callbacks begin a routine in the same slot, so the request follows the Begin above; the
    // other way round, an answer given at once would have its routine displaced.
    Hooks().requestSkipGuide(
        Guarded<HttpCallBackArgs&>([this](HttpCallBackArgs& args) { SkipCallBackFun(args); }),
        Guarded<HttpCallBackArgs&>([this](HttpCallBackArgs&) { Begin(SkipWithoutReward()); }));
}

void GuideSecond::SkipCallBackFun(HttpCallBackArgs& args) {
    RewardSkipGGuide record;
    // An answer that cannot be read leaves the default record, which takes the same path as a real
    // one.
    if (const auto* answer = args.Json2T<RewardSkipGGuide>()) record = *answer;
    if (Index() != 11 || Ctl().View().Running()) {
        // The guide has passed the reward over already: its button stays on the step it is at.
        ShowRewardAside(record, RewardType::FreeR_D);
        return;
    }
    Hooks().showReward(record, RewardType::FreeR_D);
    Begin(CloseRe());
}

engine::Task<> GuideSecond::SkipWithoutReward() {
    // The skip's reward did not come: on to the pieces, past the reward that is not there.
    co_await engine::NextFrame();
    const auto idle = [this] { return !Ctl().View().Running(); };
    // A step that is still running may yet advance the index, so the index is judged after it has
    // finished.
    co_await engine::Until(idle);
    // 11 would wait for a reward screen that is not coming; 12 opens the pieces. Any other index
    // has moved on already and is left alone.
    if (Index() == 11) Index() = 12;
    ShowTip(11);
    co_await FindJBP();
}

engine::Task<> GuideSecond::CloseRe() {
    co_await engine::Seconds(1);
    co_await PlaceOn(T::rewardView, T::rewardClose, true);
}

engine::Task<bool> GuideSecond::CloseSkipReward(std::string) {
    if (IsSkip) Hooks().hideView(T::rewardView);
    Begin(FindJBP());
    co_return true;
}

// The video route, the skip and the skip without a reward meet again here, at the button that
// opens the pieces.
engine::Task<> GuideSecond::FindJBP() {
    co_await engine::Seconds(1);
    co_await PlaceOn(T::gameView, T::chipPos);
}

engine::Task<bool> GuideSecond::JBPOpen(std::string) {
    Hooks().showView(T::chipView, {});
    Begin(FindRuler());
    co_return true;
}

// The ruler opens without a tap, half a second after the chip view was asked for. Its close button
// is looked for 3 seconds after that, so the player has time to see it.
engine::Task<> GuideSecond::FindRuler() {
    co_await engine::Seconds(0.5f);
    Hooks().showView(T::rulerView, {});
    co_await engine::Seconds(3);
    co_await PlaceOn(T::rulerView, T::rulerClose, true);
}

engine::Task<bool> GuideSecond::CloseJBPruler(std::string) {
    Hooks().hideView(T::rulerView);
    Begin(FindJBPClose());
    co_return true;
}

engine::Task<> GuideSecond::FindJBPClose() {
    co_await engine::Seconds(1);
    co_await PlaceOn(T::chipView, T::chipClose, true);
}

engine::Task<bool> GuideSecond::JBPClose(std::string) {
    Hooks().hideView(T::chipView);
    Begin(FindTJHC());
    co_return true;
}

engine::Task<> GuideSecond::FindTJHC() {
    co_await engine::Seconds(1);
    co_await PlaceOn(T::gameView, T::tjhcBtn);
}

engine::Task<bool> GuideSecond::TJHCopen(std::string) {
    Hooks().showView(T::tjhcView, {});
    // Lets TJHCclose hide the view only when this step has opened it.
    IStjhc = true;
    Begin(FindCloseTJHC());
    co_return true;
}

engine::Task<> GuideSecond::FindCloseTJHC() {
    co_await engine::Seconds(1);
    co_await PlaceOn(T::tjhcView, T::tjhcClose, true);
}

engine::Task<bool> GuideSecond::TJHCclose(std::string) {
    if (IStjhc) Hooks().hideView(T::tjhcView);
    const UserInfoSheet& user = Global::userData.sUserData;
    // The bank needs no index change here, since 17 follows 16 by itself; without it, 18 jumps
    // both bank steps and leads to 19.
    if (Switch(user.checkPotShowUser) != 0 && Switch(user.Valid) != 0) {
        Begin(FindBank());
    } else {
        Index() = 18;
        Ctl().GuideEndShow();
        Begin(GetClose());
    }
    co_return true;
}

engine::Task<> GuideSecond::FindBank() {
    co_await engine::Seconds(1);
    co_await PlaceOn(T::gameView, T::piggyBankBtn);
}

engine::Task<bool> GuideSecond::BankOpen(std::string) {
    Hooks().showView(T::piggyBankView, {});
    // Handed to takePiggyBank by the next step; while it is false, that call takes nothing.
    Isbank = true;
    Begin(FindPos());
    co_return true;
}

engine::Task<> GuideSecond::FindPos() {
    co_await engine::Seconds(1);
    co_await PlaceOn(T::piggyBankView, T::piggyBankReward);
}

engine::Task<bool> GuideSecond::GEtPoxRed(std::string) {
    // Must run before the view is hidden, because the hook takes only from a shown piggy-bank
    // view.
    Hooks().takePiggyBank(Isbank);
    // A bank with nothing movable stays open after the take; the closing panel comes next and
    // nothing would close it behind the overlay, so it is closed here.
    Hooks().hideView(T::piggyBankView);
    Ctl().GuideEndShow();
    Begin(GetClose());
    co_return true;
}

// Places the button for the last tap. The callers run GuideEndShow first and the second's delay
// gives the panel time to come up; with no GO button there, PassOver keeps the guide from stopping
// at its end.
engine::Task<> GuideSecond::GetClose() {
    co_await engine::Seconds(1);
    if (engine::Button* go = Ctl().GOBtn()) {
        Ctl().SetGuideBtnPos(go->GetNode());
        co_return;
    }
    Ctl().PassOver();
}

engine::Task<bool> GuideSecond::CloseEndTip(std::string) {
    Ctl().DesGuide();
    co_return true;
}
