#include "economy/luckywheel/LuckyWheelHooks.h"

namespace LuckyWheel {

LuckyWheelHooks& Hooks() {
    static LuckyWheelHooks hooks;
    return hooks;
}

void AddTaskProgress(int taskId) {
    if (Hooks().addTaskProgress) Hooks().addTaskProgress(taskId);
}

void CheckGuideTask(GuideTaskType kind) {
    if (Hooks().checkGuideTask) Hooks().checkGuideTask(kind);
}

}  // namespace LuckyWheel
