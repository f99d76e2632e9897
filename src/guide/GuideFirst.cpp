#include "guide/GuideFirst.h"

#include "engine/core/Log.h"
#include "engine/task/Waits.h"
#include "framework/ExtendUtil.h"
#include "framework/Global.h"
#include "guide/GuideCenter.h"
#include "guide/GuideController.h"
#include "guide/GuideHooks.h"
#include "guide/GuideTargets.h"
#include "guide/GuideView.h"

namespace T = GuideTargets;

namespace {
/// How long the guide waits for the first customer or the speed-up before it points anyway.
constexpr float shopWait = 30;
}  // namespace

void GuideFirst::RegisterGuide(GuideCenter& center) {
    const auto add = [&center, this](GuideID id, engine::Task<bool> (GuideFirst::*step)(std::string)) {
        center.AddGuide(id, [this, step](std::string msg) { return (this->*step)(std::move(msg)); });
    };
    add(GuideID::GUIDE_START, &GuideFirst::StartGuide);
    add(GuideID::GUIDE_CLOSE_2000UI, &GuideFirst::Close2000);
    add(GuideID::GUIDE_CLICKSTALL, &GuideFirst::ChatSer);
    add(GuideID::GUIDE_QUICKEAT, &GuideFirst::QuickEat);
    add(GuideID::GUIDE_CHECK, &GuideFirst::GetCheck);
    add(GuideID::GUIDE_CLOSE_RESOURCESUI, &GuideFirst::CloseUI);
    add(GuideID::GUIDE_OPEN_TIXIAN, &GuideFirst::Tixian);
    add(GuideID::GUIDE_CLICK_TIXAN, &GuideFirst::ClickTiXian);
}

engine::Task<bool> GuideFirst::StartGuide(std::string) {
    Hooks().guideQueue();
    PlaceNow(T::gameView, T::spawnCharacter);
    Hooks().sendUserEvent(sEventType::GameGuide);
    Hooks().requestGuide2000(
        Guarded<HttpCallBackArgs&>([this](HttpCallBackArgs& args) { CallBackFun(args); }));
    Begin(waitCharactin());
    co_return true;
}

void GuideFirst::CallBackFun(HttpCallBackArgs& args) {
    if (const auto* answer = args.Json2T<RequestGameGuide2000Back>()) requestGameGuide2000Back = *answer;
    serverdata = ExtendUtil::ToInt(requestGameGuide2000Back.Red);
    TxPotred = ExtendUtil::ToInt(requestGameGuide2000Back.TxPotRed);
    engine::LogError("新手教程返回值： {}", serverdata);
}

engine::Task<> GuideFirst::waitCharactin() {
    const auto arrived = [this] { return Hooks().firstCustomerIn(); };
    co_await WaitFor(arrived, shopWait);
    co_await PlaceOn(T::gameView, T::spawnCharacter);
}

engine::Task<bool> GuideFirst::ChatSer(std::string) {
    engine::LogInfo("gameView.spawn.ButAct()  ChatSer");
    Hooks().pressService(0);
    Begin(WhileBtnAcc());
    co_return true;
}

engine::Task<> GuideFirst::WhileBtnAcc() {
    engine::LogInfo("等待按钮变为加速按钮");
    const auto speedUp = [this] {
        const GuideServiceState state = Hooks().serviceState();
        return state.accBtn && state.fill >= 0.3f;
    };
    co_await WaitFor(speedUp, shopWait);
    co_await PlaceOn(T::gameView, T::spawnCharacter);
}

engine::Task<bool> GuideFirst::QuickEat(std::string) {
    engine::LogInfo("gameView.spawn.ButAct()  QuickEat");
    Hooks().pressService(serverdata);
    co_await GetRed();
    co_return true;
}

engine::Task<> GuideFirst::GetRed() {
    if (serverdata <= 0) {
        // No first reward came: straight on to the customer's red packet.
        engine::LogInfo("gameView.spawn.ButAct()  GetRed");
        Index() = 3;
        Hooks().pressService(0);
        Begin(GetAdBtn());
        co_return;
    }
    Hooks().showReward(requestGameGuide2000Back, RewardType::First2000);
    Begin(CloseRe());
}

engine::Task<bool> GuideFirst::Close2000(std::string) {
    Hooks().hideView(T::rewardView);
    Hooks().pressService(0);
    Begin(GetAdBtn());
    co_return true;
}

engine::Task<> GuideFirst::GetAdBtn() {
    const auto ready = [this] { return Hooks().isReady(T::adTipView); };
    if (co_await WaitFor(ready, GuideController::targetWait)) {
        Ctl().ShowSkip([this] { SkipAct(); }, SkipAlways());
        if (PlaceNow(T::adTipView, T::adReceive)) co_return;
    }
    // No red-packet prompt came: the video step is passed over without its reward.
    Ctl().HideSkip();
    if (Index() <= 4) Index() = 5;
    Ctl().PassOver();
}

engine::Task<bool> GuideFirst::GetCheck(std::string) {
    if (IsSkip || videoCredited) {
        Hooks().hideView(T::adTipView);
        Ctl().HideSkip();
        co_return true;
    }
    videoConfirmed = false;
    const bool started =
        Hooks().playAD(sEventType::FirstRewardVideo, VideoRewardCallBackType::Common,
                       Guarded<const RewardVideoCheckBack&>(
                           [this](const RewardVideoCheckBack& record) { OutCallBack(record); }));
    if (!started) {
        ++videoFailures;
        Begin(GetAdBtn());
        co_return false;
    }
    videoWaiting = true;
    const auto over = [this] { return I_mcenter->CheckTimeOut(videoConfirmed); };
    co_await engine::Until(over);
    videoWaiting = false;
    if (!videoConfirmed) {
        engine::LogInfo("跳出 WaitUntil isSuccess 新手引导超时，处理超时情况");
        ++videoFailures;
        Begin(GetAdBtn());
        co_return false;
    }
    engine::LogInfo("跳出 WaitUntil isSuccess 新手引导正常运行");
    Hooks().hideView(T::adTipView);
    Ctl().HideSkip();
    co_return true;
}

void GuideFirst::OutCallBack(const RewardVideoCheckBack&) {
    if (videoCredited || IsSkip) return;  // a video is credited once
    videoCredited = true;
    videoConfirmed = true;
    Hooks().runShopover();
    if (!videoWaiting && Index() == 4 && !Ctl().View().Running()) {
        // Confirmed after the step had timed out: the step counts now.
        Hooks().hideView(T::adTipView);
        Ctl().HideSkip();
        Ctl().Lock();
        Index() = 5;
        ShowTip(4);
    }
    Begin(CloseRe());
}

void GuideFirst::SkipAct() {
    IsSkip = true;
    Index() = 4;
    Hooks().runShopover();
    // The reward screen is waited for from now on: an answer that never comes is passed over.
    Begin(CloseRe());
    if (!Global::RequestWeb()) {
        Hooks().commonGetRed(sEventType::FirstRewardVideo, Guarded<>([this] { SkipCallBackFunNoNet(); }),
                             Guarded<>([this] { Begin(SkipWithoutReward()); }));
        return;
    }
    Hooks().requestSkipGuide(
        Guarded<HttpCallBackArgs&>([this](HttpCallBackArgs& args) { SkipCallBackFun(args); }),
        Guarded<HttpCallBackArgs&>([this](HttpCallBackArgs&) { Begin(SkipWithoutReward()); }));
}

void GuideFirst::SkipCallBackFun(HttpCallBackArgs& args) {
    RewardSkipGGuide record;
    if (const auto* answer = args.Json2T<RewardSkipGGuide>()) record = *answer;
    if (Index() != 5 || Ctl().View().Running()) {
        // The guide has passed the reward over already: its button stays on the step it is at.
        ShowRewardAside(record, RewardType::FreeR_D);
        return;
    }
    Hooks().showReward(record, RewardType::FreeR_D);
    Begin(CloseRe());
}

void GuideFirst::SkipCallBackFunNoNet() {
    if (Index() != 5 || Ctl().View().Running()) {
        CloseRewardSoon();  // it came after the guide had passed it over
        return;
    }
    Begin(CloseRe());
}

engine::Task<> GuideFirst::SkipWithoutReward() {
    // The skip's reward did not come: on to the withdrawal button, past the reward that is not there.
    co_await engine::NextFrame();
    const auto idle = [this] { return !Ctl().View().Running(); };
    co_await engine::Until(idle);
    if (Index() == 5) Index() = 6;
    ShowTip(5);
    co_await FinTXbtn();
}

engine::Task<> GuideFirst::CloseRe() {
    co_await PlaceOn(T::rewardView, T::rewardClose, true);
}

engine::Task<bool> GuideFirst::CloseUI(std::string) {
    Hooks().hideView(T::rewardView);
    Begin(FinTXbtn());
    co_return true;
}

engine::Task<> GuideFirst::FinTXbtn() {
    co_await engine::Seconds(2);
    co_await PlaceOn(T::gameView, T::tixianBtn);
}

engine::Task<bool> GuideFirst::Tixian(std::string) {
    engine::LogInfo("ShowView(TiXIanViewExtend.PATH) ");
    Hooks().showView(T::tiXianView, {});
    Begin(FindNumBtn());
    co_return true;
}

engine::Task<> GuideFirst::FindNumBtn() {
    const auto shown = [this] { return Hooks().isShown(T::tiXianView); };
    if (co_await WaitFor(shown, GuideController::targetWait)) {
        co_await engine::Seconds(1.5f);
        const auto tier = [this] { return Hooks().firstTier() != nullptr; };
        if (co_await WaitFor(tier, GuideController::targetWait)) {
            tiXianBtn = Hooks().firstTier();
            Ctl().SetGuideBtnPos(*tiXianBtn);
            co_return;
        }
    }
    Ctl().PassOver();
}

engine::Task<bool> GuideFirst::ClickTiXian(std::string) {
    if (tiXianBtn) Hooks().withdrawTier(tiXianBtn.Get());
    Begin(GetClose());
    co_return true;
}

engine::Task<> GuideFirst::GetClose() {
    co_await engine::Seconds(1);
    co_await PlaceOn(T::tiXianView, T::tiXianClose, true);
}
