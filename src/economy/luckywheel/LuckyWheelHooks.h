#pragma once
// What the lucky wheel counts in the guide, which comes later in the game's order: a unit of the
// current guide task. It is set at start-up; unset, it does nothing.

#include <functional>

#include "model/GameEnums.h"

struct LuckyWheelHooks {
    std::function<void(int taskId)> addTaskProgress;         // one step of a daily task
    std::function<void(GuideTaskType kind)> checkGuideTask;  // one unit of a guide task
};

namespace LuckyWheel {

LuckyWheelHooks& Hooks();
void CheckGuideTask(GuideTaskType kind);

}  // namespace LuckyWheel
