/*
 * Adds up fixed-step time in currentTime and fires when it reaches `delay`, which serves as the
 * threshold of the next firing. The start forms with arguments store callbacks and counts, reset
 * the counters and end in the plain start, which enables the component. FixedUpdate then does the
 * rest, up to disabling and perhaps destroying it.
 */
#include "framework/Timer.h"

#include <limits>

#include "engine/core/Time.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"

ENGINE_COMPONENT(Timer);

void Timer::Describe(engine::Fields& f) {
    f("delay", delay)("interval", interval)("repeatCount", repeatCount)("autoStart", autoStart)("autoDestory",
                                                                                                autoDestory);
}

void Timer::Awake() {
    SetEnabled(autoStart);
}

void Timer::start() {  // NOLINT(bugprone-virtual-near-miss): see the declaration
    // Awake sets the enabled state from autoStart, so the flag is written too; otherwise an Awake
    // that comes after this call could undo it. The same holds in stop.
    autoStart = true;
    SetEnabled(true);
}

void Timer::stop() {
    autoStart = false;
    SetEnabled(false);
}

void Timer::reset() {
    currentCount = 0;
    currentTime = 0;
    lastTime = 0;
}

void Timer::restart() {
    reset();
    start();
}

void Timer::start(float time, std::function<void(Timer&)> onComplete) {
    onIntervalCall = nullptr;
    onCompleteCall = std::move(onComplete);
    interval = time;
    repeatCount = 1;
    reset();
    start();
}

void Timer::start(float newInterval, int count, std::function<void(Timer&)> onInterval,
                  std::function<void(Timer&)> onComplete) {
    onIntervalCall = std::move(onInterval);
    onCompleteCall = std::move(onComplete);
    interval = newInterval;
    repeatCount = count;
    reset();
    start();
}

void Timer::start(float newInterval, int count, std::function<void(Timer&)> onComplete) {
    start(newInterval, count, nullptr, std::move(onComplete));
}

void Timer::FixedUpdate() {
    if (!Enabled()) return;
    currentTime += engine::Time::fixedDeltaTime;
    if (currentTime >= delay / 2 && !OnonIntervalCount && currentCount == 0) {
        OnonIntervalCount = true;
        onIntervalEvent.Invoke();
    }
    if (currentTime < delay) return;
    lastTime = currentTime;
    const int before = currentCount++;
    if (repeatCount <= 0) {
        // An endless timer starts its count again before it would overflow.
        if (before == std::numeric_limits<int>::max() - 1) reset();
        if (onIntervalCall) onIntervalCall(*this);
        onIntervalEvent.Invoke();
    } else if (currentCount < repeatCount) {
        if (onIntervalCall) onIntervalCall(*this);
        onIntervalEvent.Invoke();
        // currentTime keeps growing, so the threshold moves instead. With delay 2, interval 1 and
        // repeatCount 3, the firings at 2 and 3 seconds go to the interval callback and the one at
        // 4 only to the completion.
        delay += interval;
    } else {
        autoStart = false;
        // Disabled before the callbacks run, so that one of them may start the timer again; the
        // Enabled test below then keeps the component alive.
        SetEnabled(false);
        if (onCompleteCall) onCompleteCall(*this);
        onCompleteEvent.Invoke();
        if (autoDestory && !Enabled()) engine::Node::DestroyComponent(*this);
    }
}
