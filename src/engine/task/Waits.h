#pragma once
// What a task can wait for. Each wait is resumed by the scheduler's pass of the frame in which it runs
// out (TaskScheduler::Tick, after update; end-of-frame waits in TaskScheduler::TickEndOfFrame).
// A task resumes at most once per pass, so a loop of short waits cannot hold up a frame.
//
//     co_await NextFrame();            // the next frame's pass
//     co_await Frames(3);              // three frames on
//     co_await Seconds(0.5f);          // game time: stands still while paused or at time scale 0
//     co_await UnscaledSeconds(0.5f);  // frame time regardless of the time scale
//     co_await WallSeconds(2.0);       // the wall clock: runs out also while the game is paused
//     co_await Until(ready);           // checked once a pass; name the lambda on the line before
//     co_await EndOfFrame();           // after this frame has been drawn

#include <concepts>
#include <coroutine>
#include <cstdint>
#include <functional>

#include "engine/task/Task.h"

namespace engine {

namespace detail {

enum class WaitKind { Frames, GameSeconds, UnscaledSeconds, WallSeconds, Condition, EndOfFrame };

struct WaitRequest {
    WaitKind kind = WaitKind::Frames;
    std::int64_t frames = 0;
    double seconds = 0;
    std::function<bool()> condition;
};

/// True when the wait is over before it begins (no frames, no wall time, condition already true).
bool WaitReady(const WaitRequest& request);
/// Records where the root's innermost task waits and for what.
void Park(TaskRoot* root, std::coroutine_handle<> at, WaitRequest request);
/// Called on resuming: rethrows a failure of the wait's condition into the task.
void Unpark(TaskRoot* root);

}  // namespace detail

/// An awaitable wait; made by the functions below and usable only inside a Task.
class Wait {
public:
    explicit Wait(detail::WaitRequest request) : request(std::move(request)) {}

    bool await_ready() const { return detail::WaitReady(request); }
    template <std::derived_from<detail::PromiseBase> P>
    void await_suspend(std::coroutine_handle<P> task) {
        root = task.promise().root;
        detail::Park(root, task, std::move(request));
    }
    void await_resume() const {
        if (root) detail::Unpark(root);
    }

private:
    detail::WaitRequest request;
    detail::TaskRoot* root = nullptr;
};

/// Resumes in the next frame.
Wait NextFrame();
/// Resumes `count` frames on; zero or less goes on at once.
Wait Frames(int count);
/// Resumes after `seconds` of game time. Zero or less resumes at the scheduler's next pass.
Wait Seconds(float seconds);
/// Resumes after `seconds` of unscaled frame time. Zero or less resumes at the next pass.
Wait UnscaledSeconds(float seconds);
/// Resumes once the wall clock (engine::Clock) has moved on by `seconds`; zero or less goes on at once.
Wait WallSeconds(double seconds);
/// Resumes once `condition` holds; goes on at once when it already does. It is not asked again after
/// the owner has died. If it throws, the exception comes out of the `co_await`.
Wait Until(std::function<bool()> condition);
/// Resumes after this frame has been drawn.
Wait EndOfFrame();

}  // namespace engine
