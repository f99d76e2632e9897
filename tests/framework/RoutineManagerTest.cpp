// Routines by id: numbering, stop and pause, restart from the step reached, and forgetting once-routines.

#include <gtest/gtest.h>

#include "engine/app/Engine.h"
#include "engine/scene/Scene.h"
#include "engine/task/Waits.h"
#include "framework/RoutineManager.h"

namespace {

using State = RoutineItem::RoutineState;

// Counts one step a frame, `steps` times.
engine::Task<> Steps(int* count, int steps) {
    // The count goes up before the wait, so the first step happens as the routine starts, and
    // after one frame the count is 2. With zero steps the body ends without ever waiting.
    for (int i = 0; i < steps; ++i) {
        ++*count;
        co_await engine::NextFrame();
    }
}

// Moves routines on by whole frames and looks at them through the ids the manager gave out. gtest
// builds a new fixture for each test, so `routines` is fetched again after the previous test's
// scene reset.
class RoutineManagerTest : public testing::Test {
protected:
    void TearDown() override { engine::SceneManager::Reset(); }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine::Engine::Frame(1.0f / 60);
    }
    RoutineManager& routines = *RoutineManager::Inst();
};

TEST_F(RoutineManagerTest, IdsCountUpAcrossBothKindsAndFinishedOnceRoutinesAreForgotten) {
    int a = 0, b = 0, c = 0;
    EXPECT_EQ(routines.Execute(Steps(&a, 2)), 1);
    EXPECT_EQ(routines.ExecuteOnce(Steps(&b, 2)), 2);
    EXPECT_EQ(routines.Execute(Steps(&c, 2), false), 3);
    EXPECT_EQ(c, 0);  // not started
    // Two steps take the start and one frame, and the routine ends in the second frame. The third
    // is spare.
    Frames(3);
    EXPECT_EQ(a, 2);
    EXPECT_EQ(b, 2);
    EXPECT_EQ(routines.GetController(1)->State(), State::STOP);  // finished, entry kept
    EXPECT_EQ(routines.GetController(2), nullptr);               // finished once: forgotten
    EXPECT_EQ(routines.OnceCount(), 0u);
    // Id 3 was registered without being started, and this sets it going.
    routines.StartExecute(3);
    Frames(3);
    EXPECT_EQ(c, 2);
    EXPECT_EQ(routines.GetController(99), nullptr);
    routines.Pause(99);  // unknown ids do nothing

    // An effect that ends at once is forgotten too.
    int instant = 0;
    // Ends inside ExecuteOnce itself. No frame follows, so the count must already be back to zero.
    routines.ExecuteOnce(Steps(&instant, 0));
    EXPECT_EQ(routines.OnceCount(), 0u);
}

TEST_F(RoutineManagerTest, StopEndsARoutineAndOnlyOnceIdsAreForgotten) {
    int kept = 0, once = 0;
    const int keptId = routines.Execute(Steps(&kept, 10));
    const int onceId = routines.ExecuteOnce(Steps(&once, 10));
    Frames(1);
    routines.Stop(keptId);
    routines.Stop(onceId);
    Frames(3);
    // One step at the start and one in the single frame. The three frames after the stop add
    // nothing.
    EXPECT_EQ(kept, 2);
    EXPECT_EQ(once, 2);
    ASSERT_NE(routines.GetController(keptId), nullptr);
    EXPECT_EQ(routines.GetController(keptId)->State(), State::STOP);
    EXPECT_EQ(routines.GetController(onceId), nullptr);
}

TEST_F(RoutineManagerTest, PauseThenContinueLeavesItEndedUntilRestartGoesOnFromTheStepReached) {
    int count = 0;
    const int id = routines.Execute(Steps(&count, 5));
    Frames(1);
    routines.Pause(id);
    // Continue brings back the RUNNING state but not the stepping: three more frames leave the
    // count at 2.
    routines.Continue(id);
    Frames(3);
    EXPECT_EQ(count, 2);
    EXPECT_EQ(routines.GetController(id)->State(), State::RUNNING);  // the state only
    routines.Restart(id);
    // Three of the five steps are left, so five frames cover them and the routine's end.
    Frames(5);
    EXPECT_EQ(count, 5);  // not rewound
    EXPECT_EQ(routines.GetController(id)->State(), State::STOP);
}

TEST_F(RoutineManagerTest, DelayCallsBackAfterGameTime) {
    int called = 0;
    routines.Delay(0.5f, [&] { ++called; });
    // 0.4 s is short of the 0.5 s delay. The two frames further down bring it to 0.6 s, clear of
    // any rounding at exactly 0.5.
    for (int i = 0; i < 4; ++i) engine::Engine::Frame(0.1f);
    EXPECT_EQ(called, 0);
    for (int i = 0; i < 2; ++i) engine::Engine::Frame(0.1f);
    EXPECT_EQ(called, 1);
}

}  // namespace
