/*
 * Drives coroutine tasks by hand, one simulated frame at a time, and checks on which frame they go
 * on, in what order, and when their locals are freed. Small coroutines write "name@frame" entries
 * to a log, Forget starts them, and the scheduler's two passes move them on. Time, the clock, the
 * log and the scheduler are shared by the whole process, so the expected numbers rely on the first
 * BeginFrame of a test being frame 1. Logs and counters are passed by reference and have to
 * outlive the tasks that write to them.
 */
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/task/EveryUpdate.h"
#include "engine/task/Task.h"
#include "engine/task/TaskScheduler.h"
#include "engine/task/Waits.h"

using namespace engine;

namespace {

constexpr float step = 1.0f / 60;

// One engine frame as far as tasks see it: frame time, the tasks' pass, then the end of the frame.
void RunFrames(int count = 1) {
    // The order matters: time moves first, so the waits compare against the new frame, and the
    // end-of-frame pass comes last, so tasks the normal pass left waiting for it still go on in
    // the same frame.
    for (int i = 0; i < count; ++i) {
        Time::BeginFrame(step);
        TaskScheduler::Tick();
        TaskScheduler::TickEndOfFrame();
    }
}

std::int64_t Frame() {
    return Time::FrameCount();
}

// Counts how many frames' locals are still alive, to see that frames are freed.
struct Alive {
    // The parameter hides the member of the same name in the body, but both refer to the caller's
    // counter, so the increment reaches it.
    explicit Alive(int& count) : count(count) { ++count; }
    ~Alive() { --count; }
    int& count;
};

Task<int> Twice(int value) {
    co_await NextFrame();
    co_return value * 2;
}

// The name is taken by value so that it lives in the coroutine frame. A reference to the temporary
// made from "a" would dangle after the first wait.
Task<> Record(std::string name, std::vector<std::string>& log) {
    log.push_back(name + "@" + std::to_string(Frame()));
    co_await NextFrame();
    log.push_back(name + "@" + std::to_string(Frame()));
    co_await Frames(2);
    log.push_back(name + "@" + std::to_string(Frame()));
    // Twice starts at once inside this await and waits one frame itself. Started on frame 4, it
    // hands back 42 on frame 5.
    const int doubled = co_await Twice(21);
    log.push_back(name + "=" + std::to_string(doubled) + "@" + std::to_string(Frame()));
}

TEST(Task, RunsEagerlyThenResumesInStartOrderOnCountedFrames) {
    Time::BeginFrame(step);  // frame 1, as if started during update
    std::vector<std::string> log;
    Forget(Record("a", log));
    Forget(Record("b", log));
    EXPECT_EQ(log, (std::vector<std::string>{"a@1", "b@1"}));

    TaskScheduler::Tick();  // the same frame's pass does not count as the next frame
    EXPECT_EQ(log.size(), 2u);
    // Runs frames 2 to 6. The entries fall on 2, on 4 after Frames(2), and on 5 after Twice, with
    // a before b each time because a was started first.
    RunFrames(5);
    EXPECT_EQ(log, (std::vector<std::string>{"a@1", "b@1", "a@2", "b@2", "a@4", "b@4", "a=42@5", "b=42@5"}));
    EXPECT_EQ(TaskScheduler::Count(), 0u);
}

TEST(Task, LazyUntilAwaitedOrForgotten) {
    bool ran = false;
    // The flag is a parameter and not a capture: a lambda's captures stay in the lambda object,
    // while parameters are kept in the coroutine frame.
    auto body = [](bool& flag) -> Task<> {
        flag = true;
        co_return;
    };
    {
        Task<> task = body(ran);
        EXPECT_FALSE(ran);
    }  // dropped without running
    EXPECT_FALSE(ran);
    Forget(body(ran));
    EXPECT_TRUE(ran);
}

Task<> WaitAll(std::vector<std::string>& log) {
    co_await Seconds(1.0f);
    log.push_back("game@" + std::to_string(Frame()));
}
Task<> WaitUnscaled(std::vector<std::string>& log) {
    co_await UnscaledSeconds(0.5f);
    log.push_back("unscaled@" + std::to_string(Frame()));
}
Task<> WaitWall(double seconds, std::vector<std::string>& log) {
    co_await WallSeconds(seconds);
    log.push_back("wall" + std::to_string(static_cast<int>(seconds)) + "@" + std::to_string(Frame()));
}

TEST(Task, GameTimeStopsAtScaleZeroWhileUnscaledAndWallClockRunOut) {
    // From here the wall clock moves only through Advance, so the result does not depend on how
    // fast the test runs.
    Clock::Freeze(1'700'000'000);
    Time::BeginFrame(step);  // frame 1
    Time::SetTimeScale(0);
    std::vector<std::string> log;
    Forget(WaitAll(log));
    Forget(WaitUnscaled(log));
    Forget(WaitWall(2, log));
    Forget(WaitWall(-1, log));
    EXPECT_EQ(log, (std::vector<std::string>{"wall-1@1"}));  // a negative wait goes on at once

    for (int frame = 0; frame < 120; ++frame) {
        // The clock moves before the frame, so that frame's pass already sees the new time. 120
        // steps of 1/60 make 2 s, which ends the wait on frame 1 + 120 = 121.
        Clock::Advance(step);
        RunFrames();
    }
    // 2 s of wall clock pass while the game stands still; 0.5 s of frame time is 30 frames.
    EXPECT_EQ(log, (std::vector<std::string>{"wall-1@1", "unscaled@31", "wall2@121"}));

    Time::SetTimeScale(1);
    // Game time starts to count only now. 59 frames fall just short of one second, and the 60th
    // completes it on frame 121 + 60 = 181.
    RunFrames(59);
    EXPECT_EQ(log.size(), 3u);
    RunFrames(1);
    EXPECT_EQ(log.back(), "game@181");
}

Task<> Guarded(int& alive, int& resumed) {
    Alive guard(alive);
    auto inner = [](int& alive, int& resumed) -> Task<> {
        Alive guard(alive);
        co_await Seconds(10);
        ++resumed;
    };
    // Two frames are alive during this wait, each with its own guard, which is why the test
    // expects a count of 2.
    co_await inner(alive, resumed);
    ++resumed;
}

TEST(Task, OwnerDeathDuringAwaitFreesEveryFrameWithoutResuming) {
    auto life = std::make_shared<Life>();
    int alive = 0, resumed = 0;
    const TaskHandle handle = Forget(Guarded(alive, resumed), Owner(life));
    EXPECT_EQ(alive, 2);
    RunFrames(2);
    EXPECT_TRUE(handle.Running());

    // Clearing the flag alone frees nothing. The frames go during the next run of the scheduler.
    life->alive = false;
    RunFrames();
    EXPECT_EQ(alive, 0);  // the awaited task's frame went with its awaiter's
    EXPECT_EQ(resumed, 0);
    EXPECT_FALSE(handle.Running());
    EXPECT_EQ(TaskScheduler::Count(), 0u);

    // A stopped task goes the same way; an owner that is already dead never starts it.
    const TaskHandle stopped = Forget(Guarded(alive, resumed));
    stopped.Stop();
    RunFrames();
    Forget(Guarded(alive, resumed), Owner(life));
    // 700 frames are about 11.7 s, more than the 10 s wait, so a task that had survived would have
    // resumed and been counted.
    RunFrames(700);
    EXPECT_EQ(alive, 0);
    EXPECT_EQ(resumed, 0);
}

Task<> Throws() {
    co_await NextFrame();
    throw std::runtime_error("no milk left");
}

Task<> Catches(std::string& caught) {
    try {
        co_await Throws();
    } catch (const std::runtime_error& error) {
        caught = error.what();
    }
    auto failing = []() -> bool { throw std::runtime_error("bad condition"); };
    try {
        // The exception is thrown by the condition itself while the wait is checking it, and it
        // has to surface at this await as well.
        co_await Until(failing);
    } catch (const std::runtime_error& error) {
        caught += std::string("; ") + error.what();
    }
}

TEST(Task, ExceptionsReachTheAwaiterAndForgetLogsThem) {
    std::vector<std::string> errors;
    EngineLog::SetEcho(false);
    EngineLog::SetCallback([&](LogType type, const std::string& message, const std::string&) {
        if (type == LogType::Error) errors.push_back(message);
    });
    std::string caught;
    Forget(Catches(caught));
    // This second run has no awaiter to catch its exception, so it is the one that ends up in the
    // log. The one caught above must not be logged.
    Forget(Throws());
    RunFrames(2);
    EXPECT_EQ(caught, "no milk left; bad condition");
    // The collected errors are read only after a flush.
    EngineLog::Flush();
    EXPECT_EQ(errors, (std::vector<std::string>{"Task failed: no milk left"}));
    // The callback holds a reference to the local list, so it has to be removed before the list
    // goes out of scope.
    EngineLog::SetCallback({});
}

Task<> Phases(std::vector<std::string>& log, bool& ready) {
    auto isReady = [&ready] { return ready; };
    co_await Until(isReady);
    log.push_back("ready@" + std::to_string(Frame()));
    co_await EndOfFrame();
    log.push_back("end@" + std::to_string(Frame()));
    // Asked for during the end of frame 4, this wait does not end in that same pass but on frame
    // 5.
    co_await EndOfFrame();
    log.push_back("end@" + std::to_string(Frame()));
    // Three waits of zero seconds begun at the end of frame 5 take the passes of frames 6, 7 and
    // 8.
    for (int i = 0; i < 3; ++i) co_await Seconds(0);  // at most once a pass, never a busy loop
    log.push_back("zero@" + std::to_string(Frame()));
}

TEST(Task, ConditionsAndEndOfFrame) {
    std::vector<std::string> log;
    bool ready = false;
    Time::BeginFrame(step);
    Forget(Phases(log, ready));
    TaskScheduler::Tick();
    RunFrames(2);
    EXPECT_TRUE(log.empty());
    ready = true;
    Time::BeginFrame(step);  // frame 4
    // The two passes are called one by one here, not through RunFrames, so the log can be checked
    // between them.
    TaskScheduler::Tick();
    EXPECT_EQ(log, (std::vector<std::string>{"ready@4"}));
    TaskScheduler::TickEndOfFrame();
    EXPECT_EQ(log.size(), 2u);
    RunFrames(4);
    EXPECT_EQ(log, (std::vector<std::string>{"ready@4", "end@4", "end@5", "zero@8"}));
}

TEST(EveryUpdate, RunsEachFrameUntilDroppedOrOwnerDies) {
    auto life = std::make_shared<Life>();
    int plain = 0, owned = 0;
    // The subscription is kept in a variable because the handler runs only as long as it is held.
    Subscription first = EveryUpdate([&] { ++plain; });
    Subscription second = EveryUpdate([&] { ++owned; }, Owner(life));
    RunFrames(3);
    // The owner dies after three frames, so owned stays at 3 while plain goes on to 5. The later
    // Reset stops plain as well.
    life->alive = false;
    RunFrames(2);
    EXPECT_FALSE(second.Active());
    first.Reset();
    RunFrames(2);
    EXPECT_EQ(plain, 5);
    EXPECT_EQ(owned, 3);

    // A handler may drop itself while it runs.
    int once = 0;
    // Declared before it is assigned so that the handler can capture it. The handler first runs in
    // a later frame, when the assignment is done.
    Subscription self;
    self = EveryUpdate([&] {
        ++once;
        self.Reset();
    });
    RunFrames(3);
    EXPECT_EQ(once, 1);
}

}  // namespace
