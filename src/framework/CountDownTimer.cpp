#include "framework/CountDownTimer.h"

#include <algorithm>

#include "engine/core/Time.h"

CountDownTimer::CountDownTimer(float durationSeconds, bool autocycle, bool autoStart) {
    SetDuration(durationSeconds);
    isAutoCycle = autocycle;
    Reset(durationSeconds, !autoStart);
}

void CountDownTimer::UpdateLastTimeInfo() {
    lastTime = engine::Time::GameTime();
    lastUpdateLumoGamee = engine::Time::FrameCount();
}

void CountDownTimer::Reset(float durationSeconds, bool stopped) {
    UpdateLastTimeInfo();
    duration = std::max(0.0f, durationSeconds);
    currentTime = duration;
    isStoped = stopped;
}

void CountDownTimer::UpdateTime() {
    if (isStoped || lastUpdateLumoGamee == engine::Time::FrameCount()) return;
    if (currentTime <= 0) {
        if (isAutoCycle) Reset(duration, false);
        return;
    }
    currentTime -= static_cast<float>(engine::Time::GameTime() - lastTime);
    UpdateLastTimeInfo();
}

float CountDownTimer::CurrentTime() {
    UpdateTime();
    return currentTime;
}

float CountDownTimer::GetPercent() {
    UpdateTime();
    if (currentTime <= 0 || duration <= 0) return 1;
    return 1 - currentTime / duration;
}

void CountDownTimer::Pause() {
    UpdateTime();
    isStoped = true;
}

void CountDownTimer::Continue() {
    UpdateLastTimeInfo();
    isStoped = false;
}

void CountDownTimer::End() {
    isStoped = true;
    currentTime = 0;
}
