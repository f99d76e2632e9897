#pragma once
// Advances every tween once a frame. The engine loop calls Tick after update, with the tasks.

#include <cstddef>

namespace engine::TweenManager {

/// Moves each playing tween on by this frame's time (scaled or not, times its own scale).
void Tick();
/// Kills every tween; with `complete` each first jumps to its end.
void KillAll(bool complete = false);
/// Tweens that are alive and not held by a sequence.
std::size_t ActiveCount();

}  // namespace engine::TweenManager
