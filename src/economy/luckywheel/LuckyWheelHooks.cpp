#include "economy/luckywheel/LuckyWheelHooks.h"

namespace LuckyWheel {

LuckyWheelHooks& Hooks() {
    static LuckyWheelHooks hooks;
    return hooks;
}

void CheckGuideTask(GuideTaskType kind) {
    if (Hooks().checkGuideTask) Hooks().checkGuideTask(kind);
}

}  // namespace LuckyWheel
