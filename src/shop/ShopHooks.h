#pragma once
// What the shop counts for the guide's tasks and the daily tasks. Those features sit after the shop in
// the call order, so they set these hooks at start-up; an unset hook does nothing.

#include <functional>

#include "model/GameEnums.h"

struct ShopHooksSet {
    /// Counts units of a guide task of the given kind.
    std::function<void(GuideTaskType kind, int units)> checkGuideTask;
    /// Adds steps to a daily task by its id (10001, 10002, ...).
    std::function<void(int taskId, int steps)> addDailyTaskProgress;
};

namespace ShopHooks {

ShopHooksSet& Hooks();
void CheckGuideTask(GuideTaskType kind, int units);
void AddDailyTaskProgress(int taskId, int steps);

}  // namespace ShopHooks
