#pragma once
// Waits for tasks: short game-time waits, and a wall-clock delay that runs out also while the game
// is paused or slowed (animations, reward screens, delayed pool returns).

#include "engine/task/Task.h"
#include "engine/task/Waits.h"

namespace DelayUtil {

/// Game-time waits of 0, 1, 2 and 5 s.
inline engine::Wait DelayZero() {
    return engine::Seconds(0);
}
inline engine::Wait DelayOne() {
    return engine::Seconds(1);
}
inline engine::Wait DelayTwo() {
    return engine::Seconds(2);
}
inline engine::Wait DelayFive() {
    return engine::Seconds(5);
}

/// Completes after `delayTime` seconds of the wall clock; at once when it is 0 or less.
engine::Task<> WaitForTaskDailyTime(float delayTime);

}  // namespace DelayUtil
