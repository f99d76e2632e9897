#pragma once
// What the shop counts for the guide's tasks and the daily tasks. A set of slots (framework/Wiring.h):
// `app/` fills them at start-up, and tests count into their own.

#include <functional>

#include <boost/describe/class.hpp>

#include "model/GameEnums.h"

struct ShopHooksSet {
    /// Counts units of a guide task of the given kind.
    std::function<void(GuideTaskType kind, int units)> checkGuideTask;
    /// Adds steps to a daily task by its id (10001, 10002, ...).
    std::function<void(int taskId, int steps)> addDailyTaskProgress;
};

BOOST_DESCRIBE_STRUCT(ShopHooksSet, (), (checkGuideTask, addDailyTaskProgress))

namespace ShopHooks {

ShopHooksSet& Hooks();
void CheckGuideTask(GuideTaskType kind, int units);
void AddDailyTaskProgress(int taskId, int steps);

}  // namespace ShopHooks
