/*
 * Keeps the runs started by Forget in one list and moves each on when its wait is over. StartRoot
 * runs a task up to its first wait, where Park notes on the TaskRoot the innermost frame and the
 * frame count or time to wait for. Pass compares that target with the clocks and resumes the
 * frame, after which the task parks again or ends. Roots are freed only while depth is zero, so a
 * task may call Clear without losing the frame it is running in.
 */
#include "engine/task/TaskScheduler.h"

#include <cmath>
#include <exception>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/task/EveryUpdate.h"
#include "engine/task/Waits.h"

namespace engine {

// One run started by Forget: it owns the outermost frame, which owns the frames it awaits.
struct detail::TaskRoot {
    std::coroutine_handle<> frame;
    // Points into the frame, so it is valid only until the frame is destroyed.
    PromiseBase* promise = nullptr;
    Owner owner;
    // Shared with the handles, which may outlive the root and still ask whether the task runs.
    std::shared_ptr<TaskStatus> status = std::make_shared<TaskStatus>();

    // Where the innermost task waits and for what.
    bool waiting = false;
    std::coroutine_handle<> resumeAt;
    WaitRequest wait;
    std::int64_t frameTarget = 0;
    double timeTarget = 0;
    std::uint64_t parkedInPass = 0;  // a pass resumes only what was parked before it began
    std::exception_ptr waitError;

    // True while the coroutine is on the call stack; a pass then neither resumes nor frees it.
    bool running = false;
    bool finished = false;

    TaskRoot() = default;
    // A copy would destroy the frame a second time, and promise.root holds this object's address.
    TaskRoot(const TaskRoot&) = delete;
    TaskRoot& operator=(const TaskRoot&) = delete;
    ~TaskRoot() {
        if (frame) frame.destroy();
    }

    bool Dead() const { return finished || status->stopRequested || !owner.Alive(); }
};

namespace {

using detail::TaskRoot;
using detail::WaitKind;

// Floating frame times summed up to a wait's length may fall short of it by rounding.
constexpr double timeTolerance = 1e-5;  // seconds

struct Scheduler {
    std::vector<std::unique_ptr<TaskRoot>> roots;
    std::uint64_t tickPass = 0;
    std::uint64_t endPass = 0;
    int depth = 0;  // passes under way (a task may start a nested pass only through Clear)

    ~Scheduler() {
        // Frames are freed from the outside in; what they free must not see a half-destroyed list.
        auto dying = std::move(roots);
        dying.clear();
    }
} scheduler;

// Needs a non-null error, since rethrowing a null one is undefined. The text is copied out before
// the exception can go away.
std::string Describe(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& exception) {
        return exception.what();
    } catch (...) {
        return "unknown exception";
    }
}

// Continues the innermost frame. A child that ends passes control to its awaiter within the same
// resume call, so one call may run through several frames; the run is over only when the outermost
// frame is done.
void Resume(TaskRoot& root, std::coroutine_handle<> at) {
    root.running = true;
    at.resume();
    root.running = false;
    if (!root.frame.done()) return;
    root.finished = true;
    root.status->running = false;
    if (root.promise->error) LogError("Task failed: {}", Describe(root.promise->error));
}

// With a target of 0.5 s and a clock at 0.499995 s, the tolerance lifts the clock to 0.500005 and
// the wait is over, instead of costing one more frame.
bool RanOut(TaskRoot& root) {
    switch (root.wait.kind) {
        case WaitKind::Frames: return Time::FrameCount() >= root.frameTarget;
        case WaitKind::GameSeconds: return Time::GameTime() + timeTolerance >= root.timeTarget;
        case WaitKind::UnscaledSeconds: return Time::UnscaledTime() + timeTolerance >= root.timeTarget;
        case WaitKind::WallSeconds: return Clock::Now() + timeTolerance >= root.timeTarget;
        case WaitKind::Condition: try { return root.wait.condition();
            } catch (...) {
                // A failed condition ends the wait: the task is resumed and Unpark throws the
                // error inside it.
                root.waitError = std::current_exception();
                return true;
            }
        case WaitKind::EndOfFrame: return true;
    }
    return false;
}

void Pass(bool endOfFrame) {
    // The two kinds of pass count separately, so a task resumed by Tick that then awaits
    // EndOfFrame still gets its turn in the same frame.
    const std::uint64_t pass = endOfFrame ? ++scheduler.endPass : ++scheduler.tickPass;
    ++scheduler.depth;
    // Tasks started during the pass are appended and wait for the next one.
    const std::size_t count = scheduler.roots.size();
    for (std::size_t i = 0; i < count; ++i) {
        // The list may reallocate while a task runs, but the root itself stays where it is on the
        // heap.
        TaskRoot& root = *scheduler.roots[i];
        if (!root.waiting || root.running || root.parkedInPass >= pass || root.Dead() || root.status->held)
            continue;
        if ((root.wait.kind == WaitKind::EndOfFrame) != endOfFrame || !RanOut(root)) continue;
        // The wait is cleared before resuming, because the task may park again during the call;
        // clearing afterwards would wipe out its new wait.
        root.waiting = false;
        root.wait.condition = nullptr;
        Resume(root, root.resumeAt);
    }
    --scheduler.depth;
    // An outer pass or a task's first run may still refer to a root, so a nested pass leaves the
    // freeing to a later one.
    if (scheduler.depth > 0) return;
    // The dead are taken out first and freed afterwards, since their frames' destructors may start tasks.
    std::vector<std::unique_ptr<TaskRoot>> dead;
    std::erase_if(scheduler.roots, [&](std::unique_ptr<TaskRoot>& root) {
        if (root->running || !root->Dead()) return false;
        root->status->running = false;
        dead.push_back(std::move(root));
        return true;
    });
}

}  // namespace

TaskHandle detail::StartRoot(std::coroutine_handle<> frame, PromiseBase& promise, Owner owner) {
    auto root = std::make_unique<TaskRoot>();
    root->frame = frame;
    root->promise = &promise;
    root->owner = std::move(owner);
    promise.root = root.get();
    TaskHandle handle(root->status);
    TaskRoot& started = *root;
    // Listed before its first run, so that a Clear called by the task itself reaches it too.
    scheduler.roots.push_back(std::move(root));
    if (started.owner.Alive()) {
        ++scheduler.depth;  // the task may call Clear; its own frame must outlive the call
        Resume(started, frame);
        --scheduler.depth;
    } else {
        // With a dead owner the body never starts; the next pass frees the frame.
        started.status->running = false;
    }
    return handle;
}

// Zero game or unscaled seconds still wait for a pass, unlike zero frames or wall seconds. An
// empty condition counts as met, so a Wait never parks with one that RanOut could not call.
bool detail::WaitReady(const WaitRequest& request) {
    switch (request.kind) {
        case WaitKind::Frames: return request.frames <= 0;
        case WaitKind::WallSeconds: return request.seconds <= 0;
        case WaitKind::Condition: return !request.condition || request.condition();
        default: return false;
    }
}

void detail::Park(TaskRoot* root, std::coroutine_handle<> at, WaitRequest request) {
    if (!root) throw std::logic_error("a task waits outside the scheduler; start it with Forget");
    root->waiting = true;
    root->resumeAt = at;
    root->waitError = nullptr;
    // Parked during tick pass 7, a wait is skipped for the rest of that pass and first looked at
    // in pass 8, even if its time is already up.
    root->parkedInPass = request.kind == WaitKind::EndOfFrame ? scheduler.endPass : scheduler.tickPass;
    switch (request.kind) {
        // At frame 10, a wait of 3 frames gets the target 13.
        case WaitKind::Frames: root->frameTarget = Time::FrameCount() + request.frames; break;
        case WaitKind::GameSeconds: root->timeTarget = Time::GameTime() + request.seconds; break;
        case WaitKind::UnscaledSeconds: root->timeTarget = Time::UnscaledTime() + request.seconds; break;
        case WaitKind::WallSeconds: root->timeTarget = Clock::Now() + request.seconds; break;
        default: break;
    }
    root->wait = std::move(request);
}

void detail::Unpark(TaskRoot* root) {
    if (auto error = std::exchange(root->waitError, nullptr)) std::rethrow_exception(error);
}

Wait NextFrame() {
    return Frames(1);
}
Wait Frames(int count) {
    return Wait({.kind = WaitKind::Frames, .frames = count});
}
Wait Seconds(float seconds) {
    return Wait({.kind = WaitKind::GameSeconds, .seconds = seconds});
}
Wait UnscaledSeconds(float seconds) {
    return Wait({.kind = WaitKind::UnscaledSeconds, .seconds = seconds});
}
Wait WallSeconds(double seconds) {
    return Wait({.kind = WaitKind::WallSeconds, .seconds = seconds});
}
Wait Until(std::function<bool()> condition) {
    return Wait({.kind = WaitKind::Condition, .condition = std::move(condition)});
}
Wait EndOfFrame() {
    return Wait({.kind = WaitKind::EndOfFrame});
}

void TaskScheduler::Tick() {
    // Handlers go first, so a task they start with a wait of zero seconds is resumed by the pass
    // right below.
    detail::RunFrameHandlers();
    Pass(false);
}

void TaskScheduler::TickEndOfFrame() {
    Pass(true);
}

void TaskScheduler::Clear() {
    for (auto& root : scheduler.roots) root->status->stopRequested = true;
    // Code further up the stack may belong to one of these roots; being marked as stopped, they
    // are freed by a later pass.
    if (scheduler.depth > 0) return;
    // Taken out of the list first: a destructor that starts a task adds it to the scheduler's own
    // list, not to the one being freed.
    auto dying = std::move(scheduler.roots);
    scheduler.roots.clear();
    for (auto& root : dying) root->status->running = false;
    dying.clear();
}

std::size_t TaskScheduler::Count() {
    return scheduler.roots.size();
}

}  // namespace engine
