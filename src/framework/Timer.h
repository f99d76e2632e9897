#pragma once
// A component timer driven by the fixed step: it fires first after `delay` seconds, then every
// `interval` seconds, `repeatCount` times in all (0 or less: without end), and may remove itself
// when done. Half-way to the first firing it raises the interval event once, as a warning sign.

#include <functional>

#include "engine/core/Signal.h"
#include "engine/scene/Component.h"

class Timer : public engine::Component {
public:
    float delay = 0;          // seconds to the first firing
    float interval = 1;       // seconds between later firings
    int repeatCount = 1;      // firings in all; 0 or less repeats without end
    bool autoStart = true;    // runs as soon as it wakes
    bool autoDestory = true;  // removes itself when done
    float currentTime = 0;    // seconds accumulated
    float totalTime = 0;
    int currentCount = 0;
    bool OnonIntervalCount = false;  // the half-way event was raised
    engine::Signal<> onIntervalEvent;
    engine::Signal<> onCompleteEvent;
    float lastTime = 0;
    std::function<void(Timer&)> onIntervalCall;
    std::function<void(Timer&)> onCompleteCall;

    void start();  // NOLINT(bugprone-virtual-near-miss): the count's own start, beside the component's Start
    void stop();
    void reset();
    void restart();
    /// Fires once after `time` seconds.
    void start(float time, std::function<void(Timer&)> onComplete);
    void start(float interval, int repeatCount, std::function<void(Timer&)> onInterval,
               std::function<void(Timer&)> onComplete);
    void start(float interval, int repeatCount, std::function<void(Timer&)> onComplete);

    void Describe(engine::Fields& f) override;

protected:
    void Awake() override;
    void FixedUpdate() override;
};
