#pragma once
// Everything the onboarding guide and the guide tasks ask of the screens, the shop and the economy,
// in one place. Views and widgets are reached by view path and node path, so the steps need no
// screen class; the shop's service button, the adverts, the server's rewards and the reward screens
// go through the members below. The guide comes first in the game's row, so each member is a direct
// call into the feature that serves it (GuideHooks.cpp): views through the view manager, widgets by
// path, requests through the game-server calls, the task reward as a server grant. The set is the
// guide's one seam for its tests, which replace members with fakes; it is registered as a set of
// slots (framework/Wiring.h), so an empty member stops the game's start.

#include <any>
#include <functional>
#include <string>
#include <string_view>

#include <boost/describe/class.hpp>

#include "ads/RewardAd.h"
#include "model/AdEnums.h"
#include "model/GameEnums.h"
#include "server/HttpCallBackArgs.h"

namespace engine {
class Node;
}

/// The service button's state as the guide reads it.
struct GuideServiceState {
    bool accBtn = false;  // the button is in its speed-up state
    float fill = 0;       // the fill amount of its timer bar, 0 to 1
};

struct GuideHooks {
    // --- Views ------------------------------------------------------------------------------------
    std::function<void(std::string_view path, const std::any& data)> showView;
    std::function<void(std::string_view path)> hideView;
    std::function<bool(std::string_view path)> isShown;
    /// Shown and its show animation over.
    std::function<bool(std::string_view path)> isReady;
    /// A widget of a view by its path inside the view ("bg/Closebtn"); null when the view is not
    /// shown or has no such node. An empty child path gives the view's close button.
    std::function<engine::Node*(std::string_view viewPath, std::string_view childPath)> widget;

    // --- The shop -----------------------------------------------------------------------------------
    /// Three customers on the first three waiting points, the service button set to serving.
    std::function<void()> guideQueue;
    /// The guide's first customer has reached the counter's queue.
    std::function<bool()> firstCustomerIn;
    /// Presses the service button (ButAct(false, amount)).
    std::function<void(int amount)> pressService;
    std::function<GuideServiceState()> serviceState;
    /// Runs the service button's payment action, when one is set.
    std::function<void()> runShopover;

    // --- Server and rewards -------------------------------------------------------------------------
    std::function<void(sEventType)> sendUserEvent;
    std::function<void(HttpSendDataCallBack)> requestGuide2000;
    /// The skip reward; exactly one of the two runs (or neither, offline: the caller checks).
    std::function<void(HttpSendDataCallBack done, HttpFailCallBack failed)> requestSkipGuide;
    /// The offline red packet of the simulation table at the high level; `failed` when none comes.
    std::function<void(sEventType, std::function<void()> done, std::function<void()> failed)> commonGetRed;
    /// Hands a reward record to the reward screens.
    std::function<void(const std::any& record, RewardType type)> showReward;
    /// Opens the piece-reward screen with a record.
    std::function<void(const RewardVideoCheckBack& record)> showChipReward;
    /// The next reward screen opens without its close buttons (the guide places its own).
    std::function<void(bool)> setHideRewardBtn;
    /// Starts a rewarded video; true when it is on its way.
    std::function<bool(sEventType, VideoRewardCallBackType, RewardCallBack)> playAD;

    // --- Withdrawal and piggy bank ------------------------------------------------------------------
    /// The first tier button of the first row of the open withdrawal screen.
    std::function<engine::Node*()> firstTier;
    /// Withdraws that tier without the balance and count checks.
    std::function<void(engine::Node* tier)> withdrawTier;
    /// Reads the piggy bank's coupons; with `take`, takes them from the open piggy-bank screen.
    std::function<void(bool take)> takePiggyBank;

    // --- The main screen and the end -------------------------------------------------------------------
    /// The main screen's work when the guide ends (notice, task panel, barrage, guide tasks).
    std::function<void()> gameViewGuideOver;
    std::function<void()> openAutoView;
    std::function<void()> requestFloatPermission;
    std::function<void()> saveAtEnd;

    // --- Guide tasks ------------------------------------------------------------------------------
    /// Asks the server for `amount` diamonds (event GuideTaskReward).
    std::function<void(int amount)> grantDiamonds;
    /// The first waiting point is reserved but its customer has not arrived yet.
    std::function<bool()> customerOnTheWay;
    std::function<void()> openCatOffer;
    std::function<bool()> autoServing;
    std::function<void()> autoServeOffer;
    std::function<bool()> walkerTouchable;
    std::function<void()> walkerOffer;
    std::function<void(std::string_view text, float seconds)> showTip;
};

BOOST_DESCRIBE_STRUCT(GuideHooks, (),
                      (showView, hideView, isShown, isReady, widget, guideQueue, firstCustomerIn,
                       pressService, serviceState, runShopover, sendUserEvent, requestGuide2000,
                       requestSkipGuide, commonGetRed, showReward, showChipReward, setHideRewardBtn, playAD,
                       firstTier, withdrawTier, takePiggyBank, gameViewGuideOver, openAutoView,
                       requestFloatPermission, saveAtEnd, grantDiamonds, customerOnTheWay, openCatOffer,
                       autoServing, autoServeOffer, walkerTouchable, walkerOffer, showTip))

namespace GuideHooksUtil {

/// The live hooks, filled with the defaults on first use.
GuideHooks& Hooks();
/// The defaults again (tests).
void Reset();

}  // namespace GuideHooksUtil
