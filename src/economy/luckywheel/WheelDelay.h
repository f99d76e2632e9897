#pragma once
// The wheels' wall-clock waits. They run on while the game is paused, as wall-clock waits do, and a
// clock set forward ends them early; a clock set back does not stretch them, so that a phone whose
// clock moves back in the middle of a spin still stops the disc on time.

#include "engine/task/Task.h"

namespace WheelDelay {

/// Completes once `seconds` of the wall clock have passed, counting no time while it runs backward.
engine::Task<> Wait(float seconds);

}  // namespace WheelDelay
