#pragma once
// Work handed to the main thread from any other thread; the engine runs it early in each frame.

#include <functional>

namespace engine::MainThread {

/// Queues `work` to run on the main thread at the start of the next frame. Safe from any thread.
void Post(std::function<void()> work);
/// Runs everything queued so far; called by the engine loop.
void Drain();
/// True on the thread that started the engine.
bool IsMain();

}  // namespace engine::MainThread
