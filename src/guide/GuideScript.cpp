/*
 * Gives the step scripts their common way to wait for a widget, put the guide button on it and
 * move on when it does not come. PlaceOn is the centre: it polls through WaitFor, looks the widget
 * up afresh through PlaceNow and otherwise hands over to the controller's PassOver. Placements go
 * through the controller's single slot by way of Begin, while the delayed closing of a reward runs
 * beside it.
 */
#include "guide/GuideScript.h"

#include "engine/core/Time.h"
#include "engine/scene/Node.h"
#include "engine/task/Waits.h"
#include "framework/ExtendUtil.h"
#include "guide/GuideCenter.h"
#include "guide/GuideController.h"
#include "guide/GuideHooks.h"
#include "guide/GuideTargets.h"
#include "guide/GuideView.h"

int GuideScript::Switch(const ServerValue& value) {
    return ExtendUtil::ToInt(value) == 1 ? 1 : 0;
}

GuideController& GuideScript::Ctl() const {
    return I_mcenter->Controller();
}

GuideHooks& GuideScript::Hooks() const {
    return GuideHooksUtil::Hooks();
}

int& GuideScript::Index() const {
    return Ctl().Index();
}

engine::Owner GuideScript::OverlayLife() const {
    return Ctl().AsOwner();
}

void GuideScript::Begin(engine::Task<> routine) const {
    Ctl().BeginPlacing(std::move(routine));
}

engine::Task<bool> GuideScript::WaitFor(std::function<bool()> ready, float seconds) {
    float waited = 0;
    while (!ready()) {
        // The condition is read before the clock: one that holds at once costs no frame, and one
        // that turns true in the last frame still counts.
        if (waited >= seconds) co_return false;
        co_await engine::NextFrame();
        waited += engine::Time::DeltaTime();
    }
    co_return true;
}

bool GuideScript::PlaceNow(std::string_view view, std::string_view child, bool orCloseButton) const {
    engine::Node* target = Hooks().widget(view, child);
    if (!target && orCloseButton) target = Hooks().widget(view, {});
    if (!target) return false;
    Ctl().SetGuideBtnPos(*target);
    return true;
}

// Both string views are held across suspensions, so callers must pass text that outlives the
// routine.
engine::Task<> GuideScript::PlaceOn(std::string_view view, std::string_view child, bool orCloseButton,
                                    int passTo) const {
    // A frame first, so that a placement begun before the step's own tap has run lands after it.
    co_await engine::NextFrame();
    const auto there = [this, view, child, orCloseButton] {
        if (!Hooks().isReady(view)) return false;
        return Hooks().widget(view, child) || (orCloseButton && Hooks().widget(view, {}));
    };
    const bool came = co_await WaitFor(there, GuideController::targetWait);
    if (came && PlaceNow(view, child, orCloseButton)) co_return;
    if (passTo >= 0) {
        // The skip belongs to the step being jumped over, so it goes before the index moves.
        Ctl().HideSkip();
        Index() = passTo;
    }
    Ctl().PassOver();
}

namespace {
constexpr double asideSeconds = 2.5;  // wall-clock seconds a reward shown aside stays

engine::Task<> CloseAfterAWhile() {
    co_await engine::WallSeconds(asideSeconds);
    GuideHooksUtil::Hooks().hideView(GuideTargets::rewardView);
}
}  // namespace

void GuideScript::ShowRewardAside(std::any record, RewardType type) const {
    Hooks().showReward(record, type);
    CloseRewardSoon();
}

void GuideScript::CloseRewardSoon() const {
    engine::Forget(CloseAfterAWhile(), OverlayLife());
}

void GuideScript::ShowTip(int id) const {
    Ctl().View().RefreshTipMsg(I_mcenter->GetTipMsg(id));
}
