/*
 * Adds up the wall clock's forward steps, frame by frame, until they reach the requested seconds.
 */
#include "economy/luckywheel/WheelDelay.h"

#include "engine/core/Time.h"
#include "engine/task/Waits.h"

namespace WheelDelay {

engine::Task<> Wait(float seconds) {
    double waited = 0;
    double last = engine::Clock::Now();
    while (waited < seconds) {
        co_await engine::NextFrame();
        const double now = engine::Clock::Now();
        // For a 2 second wait, readings of 10, 11, 5 and 6 add 1, 0 and 1, which completes it.
        if (now > last) waited += now - last;
        last = now;
    }
}

}  // namespace WheelDelay
