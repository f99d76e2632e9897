#pragma once
// Runs the tasks started with Forget. The engine loop calls Tick once a frame after update (it also
// runs the per-frame subscriptions of EveryUpdate.h first) and TickEndOfFrame after drawing. A task
// whose owner has died or that was stopped is never resumed; its frames are freed by the next pass.

#include <cstddef>

namespace engine::TaskScheduler {

/// Runs the per-frame subscriptions, then resumes every task whose wait has run out.
void Tick();
/// Resumes the tasks waiting for the end of the frame.
void TickEndOfFrame();
/// Frees every task without resuming it (scene teardown, tests). Inside a pass it only stops them.
void Clear();
/// Number of tasks held, finished ones included until the next pass frees them.
std::size_t Count();

}  // namespace engine::TaskScheduler
