// The per-frame tick, ordered behaviours, the component timer, the countdown and the wall-clock wait.

#include <gtest/gtest.h>

#include "engine/app/Engine.h"
#include "engine/core/Time.h"
#include "engine/scene/Scene.h"
#include "engine/scene/World.h"
#include "engine/task/Task.h"
#include "framework/BehaviourManager.h"
#include "framework/CountDownTimer.h"
#include "framework/DelayUtil.h"
#include "framework/ObservableMgr.h"
#include "framework/Timer.h"

namespace {

// Drives the engine frame by frame with chosen frame lengths and records which callbacks ran, so
// no result depends on real elapsed time. The time scale, the clock and the active scene are
// reached through static calls and shared by the whole process, which is why the fixture puts them
// back after each test. Each check compares counts or times against the sum of the frames run so
// far.
constexpr float frame = 1.0f / 60;

class RelaysTest : public testing::Test {
protected:
    // The wall-clock test leaves the time scale at 0 and the clock frozen. Without this reset,
    // game time would stand still for the next test in the process.
    void TearDown() override {
        engine::Time::SetTimeScale(1);
        engine::Clock::Release();
        engine::SceneManager::Reset();
    }
};

TEST_F(RelaysTest, TickHandlersRegisteredBeforeTheTickExistsAreLost) {
    int early = 0, late = 0;
    ObservableMgr::RegisterRefreshUpdateFun(GameUpdate(&early, 0, [&] { ++early; }));
    engine::Node& host = engine::SceneManager::Active().AddRoot("GameManager");
    ObservableMgr::Init(host);
    ObservableMgr::Init(host);  // one tick only
    EXPECT_EQ(host.Components().size(), 1u);
    // Kept in a variable because removal below is given this same object.
    const GameUpdate lateHandler(&late, 0, [&] { ++late; });
    ObservableMgr::RegisterRefreshUpdateFun(lateHandler);
    for (int i = 0; i < 3; ++i) engine::Engine::Frame(frame);
    EXPECT_EQ(early, 0);
    EXPECT_EQ(late, 3);  // the tick starts in its first frame
    ObservableMgr::RemoveRefreshUpdateFun(lateHandler);
    engine::Engine::Frame(frame);
    EXPECT_EQ(late, 3);
}

// Filled by Ordered::OnUpdate. The fixture does not clear it, so the test empties it between its
// two checks.
std::vector<std::string> order;

class Ordered : public BehaviourExtend {
public:
    std::string name;
    void OnUpdate() override { order.push_back(name); }
};

TEST_F(RelaysTest, BehavioursAreCalledByAscendingCallLevel) {
    engine::Node& node = engine::SceneManager::Active().AddRoot("behaviours");
    Ordered& one = node.AddComponent<Ordered>();
    one.name = "one";
    // The child joins second, so joining order alone would give "one" first. Only its lower call
    // level can put "zero" ahead.
    Ordered& zero = node.AddChild("child").AddComponent<Ordered>();
    zero.name = "zero";
    zero.callLevel = 0;
    zero.SetEnabled(false);  // the list sorts when a member joins
    zero.SetEnabled(true);
    engine::Engine::Frame(frame);
    EXPECT_EQ(order, (std::vector<std::string>{"zero", "one"}));
    order.clear();
    zero.GetNode().Destroy();
    // Completes the destruction before the next frame, so that frame runs with "one" alone.
    engine::World::Get().FlushDestroyed();
    engine::Engine::Frame(frame);
    EXPECT_EQ(order, (std::vector<std::string>{"one"}));
}

TEST_F(RelaysTest, TimerFiresAfterItsDelayThenEachIntervalAndRemovesItself) {
    engine::Node& node = engine::SceneManager::Active().AddRoot("timer");
    Timer& timer = node.AddComponent<Timer>();
    std::vector<int> intervals;
    int completed = 0, halfway = 0;
    timer.delay = 0.1f;
    timer.onIntervalEvent.AddListener([&] { ++halfway; });
    // A repeat count of 3 gives two interval calls, with 1 and 2, and one completion call. No
    // interval call reports 3.
    timer.start(
        0.1f, 3, [&](Timer& t) { intervals.push_back(t.currentCount); }, [&](Timer&) { ++completed; });
    // The delay and three intervals need 0.4 s, so 0.6 s leaves room for rounding.
    for (int i = 0; i < 30; ++i) engine::Engine::Frame(0.02f);  // 0.6 s of fixed steps
    EXPECT_EQ(intervals, (std::vector<int>{1, 2}));
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(halfway, 3);  // once half-way, then with each of the two interval firings
    // The component is gone from the node, so the reference `timer` must not be used from here on.
    EXPECT_EQ(node.GetComponent<Timer>(), nullptr);
}

TEST_F(RelaysTest, CountDownSubtractsGameTimeOnceAFrameAndCyclesWhenAsked) {
    engine::Engine::Frame(frame);
    // Built after the first frame, so only the 0.05 s frame below counts: 1.0 - 0.05 = 0.95.
    CountDownTimer countdown(1.0f);
    engine::Engine::Frame(0.05f);
    const float once = countdown.CurrentTime();
    EXPECT_NEAR(once, 0.95f, 1e-4);
    EXPECT_EQ(countdown.CurrentTime(), once);  // the second read in the frame takes nothing
    // The percentage is the share already used, 0.05 of 1.0, not the share left.
    EXPECT_NEAR(countdown.GetPercent(), 0.05f, 1e-4);

    countdown.Pause();
    engine::Engine::Frame(0.05f);
    EXPECT_EQ(countdown.CurrentTime(), once);
    countdown.Continue();
    // 1.2 s against about 0.95 s left. The surplus does not push the percentage above 1.
    for (int i = 0; i < 12; ++i) engine::Engine::Frame(0.1f);
    EXPECT_TRUE(countdown.IsTimeUp());
    EXPECT_EQ(countdown.GetPercent(), 1.0f);

    CountDownTimer cycling(0.1f, true);
    engine::Engine::Frame(0.1f);
    EXPECT_TRUE(cycling.IsTimeUp());
    engine::Engine::Frame(0.05f);
    // The frame that starts the cycle over takes nothing off: the reading is the full 0.1, not
    // 0.05.
    EXPECT_NEAR(cycling.CurrentTime(), 0.1f, 1e-4);  // started over
}

// The flag is taken by reference and written after the wait, so it must outlive the coroutine.
engine::Task<> Waited(float seconds, bool& done) {
    co_await DelayUtil::WaitForTaskDailyTime(seconds);
    done = true;
}

TEST_F(RelaysTest, WallClockWaitRunsOutWithTheGameStopped) {
    engine::Clock::Freeze(1'000'000);
    engine::Time::SetTimeScale(0);
    bool now = false, later = false;
    // A negative wait is over at once: the flag is set before any frame has run.
    engine::Forget(Waited(-1, now));
    EXPECT_TRUE(now);
    engine::Forget(Waited(2, later));
    engine::Clock::Advance(1.9);
    engine::Engine::Frame(frame);
    EXPECT_FALSE(later);
    // 1.9 + 0.1 reaches the 2 s asked for, and the frame after it lets the waiting coroutine go
    // on.
    engine::Clock::Advance(0.1);
    engine::Engine::Frame(frame);
    EXPECT_TRUE(later);
}

}  // namespace
