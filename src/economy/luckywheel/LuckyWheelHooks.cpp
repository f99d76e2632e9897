/*
 * Keeps the wheel's hooks in one function-local static, built on first use, so the registration
 * below gets a live object during static initialisation.
 */
#include "economy/luckywheel/LuckyWheelHooks.h"

#include "framework/Wiring.h"

namespace LuckyWheel {

LuckyWheelHooks& Hooks() {
    static LuckyWheelHooks hooks;
    return hooks;
}

namespace {
const bool wired = Wiring::Declare("LuckyWheelHooks", Hooks);
}

void CheckGuideTask(GuideTaskType kind) {
    // An unfilled slot throws std::bad_function_call here, so it must be set before the first
    // spin.
    Hooks().checkGuideTask(kind);
}

}  // namespace LuckyWheel
