#pragma once
// Task<T>: the engine's one coroutine type, for asynchronous work and for routines that run over
// several frames. A task is lazy: it does nothing until another task awaits it or Forget hands it to
// the scheduler, which runs it at once up to its first wait and resumes it from then on (see Waits.h).
// An exception leaves a task through the `co_await` of whoever awaits it; Forget logs it instead.
//
// g++ 12 destroys an aggregate temporary or a capturing lambda twice when it is written inside a
// `co_await` expression: give such a value a name on the line before. Coroutines take parameters by
// value, since a reference parameter outlives its caller's full expression only by luck.

#include <concepts>
#include <coroutine>
#include <exception>
#include <memory>
#include <optional>
#include <stdexcept>
#include <utility>

#include "engine/core/Object.h"

namespace engine {

template <class T = void>
class Task;

namespace detail {

struct TaskRoot;  // one run of the scheduler: the outermost task and where it waits

/// State shared by the promises of every task type.
struct PromiseBase {
    std::coroutine_handle<> continuation;  // the awaiting task, resumed when this one ends
    TaskRoot* root = nullptr;              // set when the task starts
    std::exception_ptr error;

    /// At its end a task hands control straight back to its awaiter (or to the scheduler).
    struct FinalAwaiter {
        bool await_ready() noexcept { return false; }
        std::coroutine_handle<> await_suspend(std::coroutine_handle<>) noexcept {
            return promise->continuation ? promise->continuation : std::noop_coroutine();
        }
        void await_resume() noexcept {}
        PromiseBase* promise;
    };

    std::suspend_always initial_suspend() noexcept { return {}; }
    FinalAwaiter final_suspend() noexcept { return FinalAwaiter{this}; }
    void unhandled_exception() noexcept { error = std::current_exception(); }
    void Rethrow() const {
        if (error) std::rethrow_exception(error);
    }
};

template <class T>
struct Promise : PromiseBase {
    std::optional<T> value;
    Task<T> get_return_object() noexcept;
    template <class U>
    void return_value(U&& result) {
        value.emplace(std::forward<U>(result));
    }
    T Result() {
        Rethrow();
        return std::move(*value);
    }
};

template <>
struct Promise<void> : PromiseBase {
    Task<void> get_return_object() noexcept;
    void return_void() noexcept {}
    void Result() const { Rethrow(); }
};

/// What a TaskHandle sees of a run.
struct TaskStatus {
    bool running = true;
    bool stopRequested = false;
    bool held = false;  // kept where it waits, not resumed, until released
};

}  // namespace detail

/// A run started by Forget. Copies watch the same run; an empty handle is never running.
class TaskHandle {
public:
    TaskHandle() = default;
    explicit TaskHandle(std::shared_ptr<detail::TaskStatus> status) : status(std::move(status)) {}

    /// True until the task has ended, failed, been stopped or lost its owner.
    bool Running() const { return status && status->running && !status->stopRequested; }
    /// The task never resumes again; its frames are freed by the scheduler's next pass.
    void Stop() const {
        if (status) status->stopRequested = true;
    }
    /// While held, the task stays where it waits and is neither resumed nor freed; released, it goes
    /// on once its wait has run out (routines that are paused and later restarted).
    void Hold(bool held) const {
        if (status) status->held = held;
    }
    bool Held() const { return status && status->held; }

private:
    std::shared_ptr<detail::TaskStatus> status;
};

/// Runs a task without awaiting it: at once up to its first wait, then from the scheduler. It never
/// resumes once `owner` has died. A failure is written to the engine log as an error; a value is dropped.
template <class T>
TaskHandle Forget(Task<T> task, Owner owner = {});

namespace detail {
TaskHandle StartRoot(std::coroutine_handle<> frame, PromiseBase& promise, Owner owner);

}  // namespace detail

/// A coroutine that yields a T. Move-only; dropping an unfinished task destroys its frame.
template <class T>
class Task {
public:
    using promise_type = detail::Promise<T>;

    Task() = default;
    Task(Task&& other) noexcept : frame(std::exchange(other.frame, {})) {}
    Task& operator=(Task other) noexcept {
        std::swap(frame, other.frame);
        return *this;
    }
    ~Task() {
        if (frame) frame.destroy();
    }

    /// True once the task has run to its end (or thrown).
    bool Done() const { return frame && frame.done(); }

    /// Starts the awaited task in the awaiter's run; the awaiter resumes when it ends.
    struct Awaiter {
        std::coroutine_handle<promise_type> child;
        bool await_ready() const noexcept { return !child || child.done(); }
        template <std::derived_from<detail::PromiseBase> P>
        std::coroutine_handle<> await_suspend(std::coroutine_handle<P> parent) noexcept {
            child.promise().continuation = parent;
            child.promise().root = parent.promise().root;
            return child;
        }
        T await_resume() {
            if (!child) throw std::logic_error("awaited an empty task");
            return child.promise().Result();
        }
    };
    Awaiter operator co_await() const noexcept { return Awaiter{frame}; }

private:
    friend promise_type;
    template <class U>
    friend TaskHandle Forget(Task<U> task, Owner owner);
    explicit Task(std::coroutine_handle<promise_type> frame) : frame(frame) {}

    std::coroutine_handle<promise_type> frame;
};

template <class T>
Task<T> detail::Promise<T>::get_return_object() noexcept {
    return Task<T>(std::coroutine_handle<Promise>::from_promise(*this));
}
inline Task<void> detail::Promise<void>::get_return_object() noexcept {
    return Task<void>(std::coroutine_handle<Promise>::from_promise(*this));
}

template <class T>
TaskHandle Forget(Task<T> task, Owner owner) {
    if (!task.frame) return {};
    auto frame = std::exchange(task.frame, {});
    return detail::StartRoot(frame, frame.promise(), std::move(owner));
}

}  // namespace engine
