#include "screens/ADPromptHooks.h"

#include <fmt/format.h>

#include "ads/ADMgr.h"
#include "engine/scene/Node.h"
#include "framework/Global.h"
#include "framework/Log.h"
#include "framework/Wiring.h"
#include "model/EnumNames.h"
#include "ui/ViewBase.h"

namespace ADPrompt {

ADPromptHooks& Hooks() {
    static ADPromptHooks hooks;
    return hooks;
}

namespace {
const bool wired = Wiring::Declare("ADPromptHooks", Hooks);
}

bool PlayAD(sEventType eventType, VideoRewardCallBackType callBackType, RewardCallBack callBack) {
    return Hooks().playAD(eventType, callBackType, std::move(callBack));
}

void CheckGuideTask(GuideTaskType kind, int units) {
    Hooks().checkGuideTask(kind, units);
}

void CommonGetRed(std::function<void()> success) {
    Hooks().commonGetRed(std::move(success));
}

void ShowBanner(ViewBase& view, engine::Node* panel) {
    // The y remembered when the prompt was built, not the panel's current one: an earlier banner
    // may have left it at an edge.
    const BannerPlacement placement = ADMgr::SwitchBannerWithMid(
        {ADAbout::Banner, Global::gameConfig.cFarmBannerRate}, panel, view.UISourcePosY());
    view.bannerPosBase = static_cast<int>(placement.pos);  // where the banner went
}

void HideBanner() {
    ADMgr::HideBanner(BannerHeightType::Mid, true);
}

}  // namespace ADPrompt
