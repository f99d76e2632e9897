#pragma once
// What the lucky wheel counts in features that come later in the game's order: a step of a daily
// task and a unit of the current guide task. They are set at start-up; an unset one does nothing.

#include <functional>

#include "model/GameEnums.h"

struct LuckyWheelHooks {
    std::function<void(int taskId)> addTaskProgress;         // one step of a daily task
    std::function<void(GuideTaskType kind)> checkGuideTask;  // one unit of a guide task
};

namespace LuckyWheel {

LuckyWheelHooks& Hooks();
void AddTaskProgress(int taskId);
void CheckGuideTask(GuideTaskType kind);

}  // namespace LuckyWheel
