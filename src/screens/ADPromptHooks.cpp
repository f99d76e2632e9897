#include "screens/ADPromptHooks.h"

#include <fmt/format.h>

#include "ads/ADMgr.h"
#include "engine/scene/Node.h"
#include "framework/Global.h"
#include "framework/Log.h"
#include "model/EnumNames.h"
#include "ui/ViewBase.h"

namespace ADPrompt {

ADPromptHooks& Hooks() {
    static ADPromptHooks hooks;
    return hooks;
}

bool PlayAD(sEventType eventType, VideoRewardCallBackType callBackType, RewardCallBack callBack) {
    if (Hooks().playAD) return Hooks().playAD(eventType, callBackType, std::move(callBack));
    return ADMgr::PlayAD(eventType, callBackType, std::move(callBack));
}

void CheckGuideTask(GuideTaskType kind, int units) {
    if (Hooks().checkGuideTask) {
        Hooks().checkGuideTask(kind, units);
        return;
    }
    Log::I(fmt::format("advert prompt: no guide to count {} of {}", units, EnumName(kind)));
}

void CommonGetRed(std::function<void()> success) {
    if (Hooks().commonGetRed) {
        Hooks().commonGetRed(std::move(success));
        return;
    }
    Log::W("advert prompt: nobody hands out the plain red packet");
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
