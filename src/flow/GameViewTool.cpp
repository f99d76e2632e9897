/*
 * Turns each request into a view path plus its data for the view manager. The advert tip alone
 * goes through a coroutine, and IsShowADTip is the state that ShowADTip and this coroutine share.
 */
#include "flow/GameViewTool.h"

#include "engine/task/Waits.h"
#include "framework/ExtendUtil.h"
#include "framework/Global.h"
#include "persistence/DataManager.h"

void GameViewTool::ShowActionADView(const CommonActionADData& data) {
    const bool stall = data.commonAdType == CommonAdType::STALLUP ||
                       data.commonAdType == CommonAdType::STALLUNLOCK ||
                       data.commonAdType == CommonAdType::ADTIME;
    UIManager::Inst()->ShowView(stall ? stallADView : commonADView, data);
}

void GameViewTool::ShowRewardADView(sEventType eventType, VideoRewardCallBackType callbackType,
                                    std::function<void()> action) {
    // commonAdType keeps its default DAWEIWANG, which is no stall look, so this route ends at
    // commonADView; closeAction stays empty.
    CommonActionADData data;
    data.eventType = eventType;
    data.videoRewardCallBackType = callbackType;
    data.action = std::move(action);
    ShowActionADView(data);
}

void GameViewTool::ShowADTip(std::function<void()> action) {
    if (IsShowADTip) return;
    engine::Forget(AsyncShowADTip(std::move(action)));
}

// Takes the callback by value, so the coroutine still owns it after ShowADTip has returned.
engine::Task<> GameViewTool::AsyncShowADTip(std::function<void()> action) {
    IsShowADTip = true;
    // Named first: g++ 12 destroys a temporary written inside a co_await expression twice.
    std::function<bool()> ready = [this] { return CanShowView(); };
    co_await engine::Until(ready);
    UIManager::Inst()->ShowView(adTipView, action);
    IsShowADTip = false;
}

bool GameViewTool::CanShowView() const {
    const UIManager& ui = *UIManager::Inst();
    // One shown view is enough to hold the tip back; a new screen that must delay it has to be
    // added to this list.
    for (std::string_view path : {turnTableView, rewardView, turnTableRewardView, chipRewardView})
        if (ui.IsShow(path)) return false;
    return true;
}

void GameViewTool::ShowAutoView() {
    UIManager::Inst()->ShowView(autoOpenView);
}

void GameViewTool::ShowTurnTableView() {
    if (ExtendUtil::ToInt(Global::userData.sUserData.LuckyWheelCount) > 0)
        UIManager::Inst()->ShowView(turnTableView);
}

void GameViewTool::ShowChipView() {
    UIManager::Inst()->ShowView(chipView);
}

void GameViewTool::ShowPA_View(std::function<void()> action) {
    // The fallback 2 makes a missing value count as unanswered. With another value the function
    // returns without running action.
    if (DataManager::GetIntValue(DataKeys::GETPriv, 2) != 2) return;
    UIManager::Inst()->ShowView(privacyAgreementView, ApViewData{std::move(action)});
}
