/*
 * Carries one video's context from the request to the reward in a function-local static.
 * GetRewardADConfig stores the purpose and the callback, ShowReward makes the request id and gets
 * the start key, Show starts the video, and the callbacks record its source, report it and pay
 * out. The configuration must therefore be stored before the video closes, because OnClosed reads
 * it back from there.
 */
#include "ads/RewardAd.h"

#include "ads/ADCalls.h"
#include "ads/ADMgr.h"
#include "engine/core/Time.h"
#include "framework/Global.h"
#include "framework/Log.h"
#include "model/AppEnums.h"
#include "persistence/Ciphers.h"
#include "server/RequestWeb.h"
#include "server/ServerHooks.h"

namespace RewardAd {

State& Current() {
    static State state;
    return state;
}

void GetRewardADConfig(sEventType type, VideoRewardCallBackType callBackType, RewardCallBack serveBackData) {
    State& state = Current();
    state.type = type;
    state.videoRewardCallBackType = callBackType;
    state.serveBackData = std::move(serveBackData);
}

void loadVideo() {
    Log::I("load rewarded video " + ADMgr::Ids().RewardIDGromore);
    ADCalls::Activity("GoReward", {ADMgr::Ids().RewardIDGromore});
}

bool hasAdReady() {
    return ADCalls::ActivityBool("isRewardReady");
}

void ShowReward() {
    Current().id =
        MD5Encrypt::Md5(ADMgr::Ids().RewardIDGromore + std::to_string(engine::Clock::UnixSeconds()));
    if (Global::DevolopType == static_cast<int>(DevelopType::NoNet)) {
        // Drops any key kept from an earlier video, since offline no answer will replace it.
        RequestWeb::skey().clear();
        ServerHooksUtil::Hooks().onADStartPlay();
        Show();
        return;
    }
    RequestWeb::RewardVideoFirst();  // its answer keeps the key and calls Show
}

void Show() {
    ADCalls::Activity("showRewardAd");
}

void OnShowAD(std::string adSource, std::string placementId) {
    State& state = Current();
    state.adSource = std::move(adSource);
    state.videoID = std::move(placementId);
    state.thisADisClick = false;
    Log::I("video from " + state.adSource + ", placement " + state.videoID);
}

void OnClick() {
    State& state = Current();
    // OnShowAD lowers the flag, so both click reports go out once per video shown.
    if (state.thisADisClick) return;
    RequestWeb::RewardVideoOnClick();
    RequestWeb::Record(sEventType::OnRewardAdClick);
    state.thisADisClick = true;
}

void OnVerify() {
    Log::I("rewarded video verified");
    RequestWeb::RewardVideoOnReward();
}

void OnClosed() {
    // Raised before CommonVideoReward, so code run from there already finds it set.
    ADMgr::thisAdGetReward() = true;
    const State& state = Current();
    ADMgr::CommonVideoReward(state.type, state.videoRewardCallBackType, state.serveBackData);
    loadVideo();
}

void OnCloseNoReward() {
    Log::I("未得到奖励就关闭广告");
    loadVideo();
}

}  // namespace RewardAd
