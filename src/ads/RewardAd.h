#pragma once
// The rewarded video being played: what the player watches it for, who presents the reward, the
// feature's callback, the request id and what the phone layer reported about the video. Only one
// video's state exists; a new play overwrites it. Its listeners hand every callback to the main
// thread before they touch this state.

#include <functional>
#include <memory>
#include <string>

#include "engine/platform/Bridge.h"
#include "model/AdEnums.h"
#include "model/RewardRecords.h"

/// The feature's part once the server has confirmed a video.
using RewardCallBack = std::function<void(const RewardVideoCheckBack& answer)>;

namespace RewardAd {

struct State {
    sEventType type = sEventType::SignIn;
    VideoRewardCallBackType videoRewardCallBackType = VideoRewardCallBackType::Common;
    RewardCallBack serveBackData;
    std::string adSource;  // reported when the video starts
    std::string videoID;
    std::string id;  // the request id: 32 lower-case hex digits
    bool thisADisClick = false;
};

State& Current();
void GetRewardADConfig(sEventType type, VideoRewardCallBackType callBackType, RewardCallBack serveBackData);
/// Asks the phone layer to load a video ("GoReward" with the rewarded placement).
void loadVideo();
bool hasAdReady();
/// Makes the request id and asks the server for the start key; the video shows when it arrives.
/// Offline no key can come, so the video shows at once.
void ShowReward();
/// Shows the loaded video ("showRewardAd").
void Show();

// The callbacks, on the main thread.
void OnShowAD(std::string adSource, std::string placementId);
void OnClick();
void OnVerify();
void OnClosed();
void OnCloseNoReward();

/// The listeners the phone layer calls from any thread: the SDK's rewarded-video listener and the

}  // namespace RewardAd
