#include "framework/DelayUtil.h"

engine::Task<> DelayUtil::WaitForTaskDailyTime(float delayTime) {
    if (delayTime <= 0) co_return;
    co_await engine::WallSeconds(delayTime);
}
