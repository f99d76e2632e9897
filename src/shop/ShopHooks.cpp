#include "shop/ShopHooks.h"

namespace ShopHooks {

ShopHooksSet& Hooks() {
    static ShopHooksSet hooks;
    return hooks;
}

void CheckGuideTask(GuideTaskType kind, int units) {
    if (Hooks().checkGuideTask) Hooks().checkGuideTask(kind, units);
}

void AddDailyTaskProgress(int taskId, int steps) {
    if (Hooks().addDailyTaskProgress) Hooks().addDailyTaskProgress(taskId, steps);
}

}  // namespace ShopHooks
