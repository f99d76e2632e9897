#pragma once
// What the advert prompts need from the adverts, the guide and the economy, in one place: a set of
// slots (framework/Wiring.h) that `app/` fills at start-up with the advert manager's PlayAD, the
// guide's task count and the economy's red packet; tests put their own in. The banner helpers give
// every prompt the same mid banner while it is open.

#include <functional>

#include <boost/describe/class.hpp>

#include "ads/RewardAd.h"
#include "model/AdEnums.h"
#include "model/GameEnums.h"

class ViewBase;

namespace engine {
class Node;
}

struct ADPromptHooks {
    /// Starts a rewarded video; true when the video is on its way.
    std::function<bool(sEventType, VideoRewardCallBackType, RewardCallBack)> playAD;
    /// Counts units of a guide task of the given kind.
    std::function<void(GuideTaskType kind, int units)> checkGuideTask;
    /// Asks the server for the plain red packet of a served customer; `success` runs on its answer.
    std::function<void(std::function<void()> success)> commonGetRed;
};

BOOST_DESCRIBE_STRUCT(ADPromptHooks, (), (playAD, checkGuideTask, commonGetRed))

namespace ADPrompt {

ADPromptHooks& Hooks();

bool PlayAD(sEventType eventType, VideoRewardCallBackType callBackType, RewardCallBack callBack);
void CheckGuideTask(GuideTaskType kind, int units);
void CommonGetRed(std::function<void()> success);

/// The mid banner under an open prompt; `panel` (registered with the view's SetUIParentListener when
/// the prompt was built) moves clear of it once it shows.
void ShowBanner(ViewBase& view, engine::Node* panel);
/// Hides the mid banner, cleaning it so that the next one is loaded.
void HideBanner();

}  // namespace ADPrompt
