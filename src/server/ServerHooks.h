#pragma once
// What the server code needs from the parts around it: the interface's tips and pop-ups, the phone's
// layer (reachability, WeChat tokens, the floating-window permission, the risk-control SDK), the
// rewarded-video state and the game's rules. A set of slots (framework/Wiring.h): `app/` fills every
// one at start-up, and the game does not start while one is empty.

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include <boost/describe/class.hpp>

#include "model/DataBase.h"
#include "model/GameEnums.h"

struct HttpCallBackArgs;

struct ServerHooks {
    // The interface.
    std::function<void(std::string_view text, float seconds)> showTip;
    /// Shows the server's pop-up window with this content.
    std::function<void(const PopUpData& popUp)> showPopUp;
    /// Blocks every later opening and closing of views (a pop-up with an exit button).
    std::function<void()> freezeViews;

    // The phone's layer.
    std::function<int()> netType;                                    // 0 none, 1 mobile data, 2 local network
    std::function<std::optional<std::string>()> weChatAccessToken;   // none until WeChat login
    std::function<std::optional<std::string>()> weChatRefreshToken;  // none until WeChat login
    std::function<std::string()> weChatNickname;
    std::function<std::string()> weChatHeadUrl;
    /// 1 when a floating-window permission request is needed.
    std::function<int()> floatWindowPermission;
    /// The risk-control SDK's device session token.
    std::function<std::string()> riskDeviceToken;
    /// Asks the risk-control SDK to sign these bytes; its token comes back to HttpManager::OnRiskToken.
    std::function<void(std::string bytes)> riskSign;
    /// Tells the phone's layer that a rewarded video is about to play.
    std::function<void()> onADStartPlay;

    // The rewarded video being shown.
    std::function<std::string()> videoRequestId;
    std::function<std::string()> videoSource;  // the advert source's name
    std::function<std::string()> videoId;
    std::function<void()> loadRewardVideo;
    std::function<void()> showRewardVideo;

    // The game.
    std::function<bool()> guideFinished;
    /// Shows a granted reward on the reward screen.
    std::function<void(HttpCallBackArgs& args, RewardType type)> showReward;
    /// Changes a balance and refreshes what shows it.
    std::function<void(CurrType type, double amount)> changeCurrency;
};

BOOST_DESCRIBE_STRUCT(ServerHooks, (),
                      (showTip, showPopUp, freezeViews, netType, weChatAccessToken, weChatRefreshToken,
                       weChatNickname, weChatHeadUrl, floatWindowPermission, riskDeviceToken, riskSign,
                       onADStartPlay, videoRequestId, videoSource, videoId, loadRewardVideo, showRewardVideo,
                       guideFinished, showReward, changeCurrency))

namespace ServerHooksUtil {

ServerHooks& Hooks();

// Calls through the slots.
void ShowTip(std::string_view text, float seconds);
void ShowPopUp(const PopUpData& popUp);
void FreezeViews();

}  // namespace ServerHooksUtil
