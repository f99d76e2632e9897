/*
 * Holds small helpers for waiting, picking an index and logging, and the base Play and PlayAsync,
 * which deal with closeSwitch and start no animation themselves.
 */
#include "ui/AnimationSystemBase.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/task/Waits.h"
#include "framework/DelayUtil.h"

engine::Task<> AnimationWait(float seconds) {
    if (seconds > 0) {
        co_await DelayUtil::WaitForTaskDailyTime(seconds);
    } else {
        // Zero or negative seconds still give up one frame, so a caller looping on this wait
        // cannot spin.
        co_await engine::NextFrame();
    }
}

void LogLoopLengthMismatch() {
    engine::LogError(" 动画的数量与等待时间不相同 ");
}

int RandomLoopIndex(int count) {
    return engine::Random::Range(0, count);
}

void AnimationSystemBase::Play(const std::string&, const std::string&, bool closeSwitch) {
    CloseSwitch(closeSwitch);
}

engine::Task<> AnimationSystemBase::PlayAsync(std::string, std::string, bool closeSwitch) {
    CloseSwitch(closeSwitch);
    co_await engine::Seconds(0);
}
