/*
 * Checks eases, curves, tweens and sequences against values worked out by hand. The ease and curve
 * tests only evaluate functions; the others drive the clock themselves at 60 frames a second. Such
 * a test opens a frame, makes its tweens, usually runs one pass that applies them at time zero,
 * and then runs n more frames to reach n/60 s. The clock and the tween manager are reached through
 * static calls, so their state is shared between the steps of a test, and the order of opening,
 * making and ticking decides which frame a value belongs to.
 */
#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>
#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenManager.h"

using namespace engine;

namespace {

constexpr float step = 1.0f / 60;
// Absorbs rounding in the summed steps, yet is far below the 0.0167 that a one-second linear tween
// moves per frame, so being a frame off still fails.
constexpr float tolerance = 1e-3f;

// Starts a frame; what is made now is applied at its start in this frame's pass.
void Begin() {
    Time::BeginFrame(step);
}
// Unlike Begin, each turn opens a frame and also runs its pass, the clock first so that the pass
// sees the new frame's time.
void RunFrames(int count) {
    for (int i = 0; i < count; ++i) {
        Time::BeginFrame(step);
        TweenManager::Tick();
    }
}

// No start value is passed: the tween gets it from the getter. Both lambdas hold the caller's
// variable by reference, so a test reads progress straight from its own float.
Tween Linear(float& value, float end = 1, float duration = 1) {
    return Tween::To<float>([&value] { return value; }, [&value](float v) { value = v; }, end, duration)
        .SetEase(Ease::Linear);
}

TEST(Ease, EveryEaseRunsFromZeroToOne) {
    // Relies on InOutBounce being the last enumerator; an ease added after it would not be
    // covered.
    for (int e = 0; e <= static_cast<int>(Ease::InOutBounce); ++e) {
        const auto ease = static_cast<Ease>(e);
        EXPECT_NEAR(EaseValue(ease, 0), 0, 1e-5) << e;
        EXPECT_NEAR(EaseValue(ease, 1), 1, 1e-5) << e;
    }
    // At half time OutQuad gives 1 - 0.5² = 0.75; the next line is 4 * 0.25³ = 0.0625.
    EXPECT_FLOAT_EQ(EaseValue(Ease::OutQuad, 0.5f), 0.75f);
    EXPECT_FLOAT_EQ(EaseValue(Ease::InOutCubic, 0.25f), 0.0625f);
    EXPECT_GT(EaseValue(Ease::OutBack, 0.7f), 1.0f);  // overshoots
}

TEST(AnimationCurve, HermiteBetweenKeys) {
    const AnimationCurve smooth = AnimationCurve::EaseInOut();
    EXPECT_FLOAT_EQ(smooth.Evaluate(0.25f), 0.15625f);  // 3t² − 2t³
    EXPECT_FLOAT_EQ(smooth.Evaluate(0.5f), 0.5f);
    EXPECT_FLOAT_EQ(AnimationCurve::Linear().Evaluate(0.3f), 0.3f);
    const AnimationCurve steps{{2, 10}, {0, 0, 0, 0}, {1, 4}};  // sorted on construction
    // Outside the keys the curve holds the nearest end value. Halfway between the keys at 1 and 2
    // it gives the mean of 4 and 10, which is 7.
    EXPECT_FLOAT_EQ(steps.Evaluate(-1), 0);
    EXPECT_FLOAT_EQ(steps.Evaluate(1.5f), 7);
    EXPECT_FLOAT_EQ(steps.Evaluate(5), 10);
}

TEST(Tween, ValueAtKnownFramesWithDelayEaseAndCurve) {
    Begin();
    float linear = 0, delayed = 0, eased = 0, curved = 0;
    std::vector<std::string> log;
    Linear(linear);
    Linear(delayed).SetDelay(0.25f).OnStart(
        [&] { log.push_back("start@" + std::to_string(Time::FrameCount())); });
    Tween::To<float>([&] { return eased; }, [&](float v) { eased = v; }, 1, 1);  // default ease
    Linear(curved).SetEase(AnimationCurve::EaseInOut());
    TweenManager::Tick();
    EXPECT_TRUE(log.empty());

    RunFrames(15);  // 0.25 s
    // The frame number is absolute: Begin's frame counts as 1, and 15 more reach 16, just when the
    // 0.25 s delay has passed.
    EXPECT_EQ(log, (std::vector<std::string>{"start@16"}));
    EXPECT_NEAR(delayed, 0, tolerance);
    RunFrames(15);  // 0.5 s
    EXPECT_NEAR(linear, 0.5f, tolerance);
    // Only 0.25 s of its own time has run, since the delay comes off the 0.5 s.
    EXPECT_NEAR(delayed, 0.25f, tolerance);
    EXPECT_NEAR(eased, 0.75f, tolerance);
    EXPECT_NEAR(curved, 0.5f, tolerance);
    RunFrames(30);
    EXPECT_FLOAT_EQ(linear, 1);
    EXPECT_EQ(TweenManager::ActiveCount(), 1u);  // only the delayed one is left
}

TEST(Tween, GenericTargetsAndFromTo) {
    Begin();
    glm::vec3 position{0, 0, 0};
    Color tint = Color::Black();
    glm::vec2 size{};
    Tween::To<glm::vec3>([&] { return position; }, [&](glm::vec3 p) { position = p; }, {2, 4, 6}, 1)
        .SetEase(Ease::Linear);
    Tween::To<Color>([&] { return tint; }, [&](Color c) { tint = c; }, Color::White(), 1)
        .SetEase(Ease::Linear);
    Tween::FromTo<glm::vec2>([&](glm::vec2 s) { size = s; }, {10, 10}, {20, 0}, 1).SetEase(Ease::Linear);
    TweenManager::Tick();
    EXPECT_EQ(size, glm::vec2(10, 10));  // the start shows in the frame the tween was made
    RunFrames(30);
    EXPECT_NEAR(position.y, 2, tolerance);
    EXPECT_NEAR(tint.g, 0.5f, tolerance);
    EXPECT_NEAR(tint.a, 1, tolerance);
    EXPECT_NEAR(size.x, 15, tolerance);
}

struct LoopCase {
    LoopType type;
    float at15, atEnd;  // values after 1.5 s and at the end of two 1 s loops from 0 to 1
};

TEST(Tween, LoopsRestartYoyoIncremental) {
    // At 1.5 s the second loop is half done: Restart climbs again to 0.5, Yoyo falls from 1 to
    // 0.5, Incremental adds 0.5 to the 1 already gained.
    const LoopCase cases[] = {
        {LoopType::Restart, 0.5f, 1}, {LoopType::Yoyo, 0.5f, 0}, {LoopType::Incremental, 1.5f, 2}};
    for (const LoopCase& loop : cases) {
        Begin();
        float value = 0;
        int steps = 0, completes = 0, kills = 0;
        Linear(value)
            .SetLoops(2, loop.type)
            .OnStepComplete([&] { ++steps; })
            .OnComplete([&] { ++completes; })
            .OnKill([&] { ++kills; });
        TweenManager::Tick();
        RunFrames(90);
        EXPECT_NEAR(value, loop.at15, tolerance) << static_cast<int>(loop.type);
        EXPECT_EQ(steps, 1);
        // Reaches frame 121, one past the 120 that make 2 s, so rounding in the summed time cannot
        // leave the last loop unfinished.
        RunFrames(31);
        EXPECT_NEAR(value, loop.atEnd, tolerance) << static_cast<int>(loop.type);
        EXPECT_EQ(steps, 2);
        EXPECT_EQ(completes, 1);
        EXPECT_EQ(kills, 1);  // auto-kill
    }
    // Endless loops go on.
    Begin();
    float endless = 0;
    const Tween forever = Linear(endless).SetLoops(-1, LoopType::Yoyo);
    RunFrames(60 * 5 + 15);
    EXPECT_TRUE(forever.IsActive());
    // 5.25 s is a quarter into the sixth loop, which runs backwards: 1 - 0.25. The tolerance
    // exceeds one frame's movement because no separate first pass was run here.
    EXPECT_NEAR(endless, 0.75f, 0.02f);
}

TEST(Tween, TimeScalesAndUnscaledTime) {
    Begin();
    float scaled = 0, unscaled = 0, fast = 0;
    Linear(scaled);
    Linear(unscaled).SetUpdate(true);
    Linear(fast).SetTimeScale(2);
    TweenManager::Tick();
    Time::SetTimeScale(0);
    RunFrames(15);
    EXPECT_FLOAT_EQ(scaled, 0);
    EXPECT_FLOAT_EQ(fast, 0);
    EXPECT_NEAR(unscaled, 0.25f, tolerance);
    // The scale is global, so it has to go back to 1 before scaled tweens can move again. The 15
    // frames that follow give 0.25 s, doubled to 0.5 for the fast one.
    Time::SetTimeScale(1);
    RunFrames(15);
    EXPECT_NEAR(scaled, 0.25f, tolerance);
    EXPECT_NEAR(fast, 0.5f, tolerance);
}

TEST(Tween, KillInCallbacksAndOwnerDeath) {
    Begin();
    float a = 0, b = 0, c = 0;
    std::vector<std::string> log;
    // Declared before it is assigned because the callback captures the handle by reference and
    // uses it during a later pass.
    Tween first;
    first = Linear(a)
                .OnUpdate([&] {
                    if (a >= 0.25f) first.Kill();
                })
                .OnComplete([&] { log.push_back("a complete"); })
                .OnKill([&] { log.push_back("a kill"); });
    Tween second;
    second = Linear(b)
                 .OnStart([&] { second.Kill(true); })
                 .OnComplete([&] { log.push_back("b complete"); })
                 .OnKill([&] { log.push_back("b kill"); });
    auto life = std::make_shared<Life>();
    Linear(c).SetOwner(Owner(life)).OnKill([&] { log.push_back("c kill"); });
    TweenManager::Tick();
    EXPECT_FLOAT_EQ(b, 1);  // completed at once from its own callback
    RunFrames(15);
    const float stopped = a;
    // The shared pointer is still held here, so it is the flag alone that ends the tween.
    life->alive = false;
    const float lastC = c;
    RunFrames(30);
    EXPECT_NEAR(stopped, 0.25f, tolerance);
    EXPECT_FLOAT_EQ(a, stopped);
    EXPECT_FLOAT_EQ(c, lastC);  // not applied once the owner died
    EXPECT_FALSE(first.IsActive());
    // A plain Kill skips the complete callback, while Kill(true) runs it before the kill callback.
    // The owner's death drops the tween without calling OnKill, so "c kill" is absent.
    EXPECT_EQ(log, (std::vector<std::string>{"b complete", "b kill", "a kill"}));
    EXPECT_EQ(TweenManager::ActiveCount(), 0u);
}

TEST(Sequence, TimelineOrder) {
    Begin();
    std::vector<std::string> log;
    const auto frame = [] {
        return std::to_string(Time::FrameCount() - 1);
    };  // frames since the pass it was made in
    float a = 0, b = 0, c = 0, d = 0;
    // The name is copied into the callback, but the frame is read only when the callback fires.
    auto mark = [&](std::string name) {
        return [&log, &frame, name] { log.push_back(name + "@" + frame()); };
    };
    Sequence sequence = Sequence::Create();
    sequence
        .Append(Linear(a).OnStart(mark("a")))                   // 0.5 .. 1.5 after the prepend
        .Join(Linear(b, 1, 0.5f).OnStart(mark("b")))            // 0.5 .. 1.0
        .AppendInterval(0.5f)                                   // end 2.0 after the prepend
        .AppendCallback(mark("callback"))                       // 2.0
        .Append(Linear(c, 1, 0.5f).OnStart(mark("c")))          // 2.0 .. 2.5
        .Insert(0.25f, Linear(d, 1, 0.25f).OnStart(mark("d")))  // 0.75 .. 1.0
        .PrependInterval(0.5f)
        .OnComplete(mark("done"));
    // 0.5 prepended + 1 for a + 0.5 interval + 0.5 for c. The joined and inserted tweens lie
    // within a's span and add nothing.
    EXPECT_FLOAT_EQ(sequence.Duration(), 2.5f);
    TweenManager::Tick();
    RunFrames(60);
    EXPECT_NEAR(a, 0.5f, tolerance);
    EXPECT_NEAR(b, 1, tolerance);
    EXPECT_NEAR(d, 1, tolerance);
    EXPECT_FLOAT_EQ(c, 0);
    RunFrames(90);
    // Times in seconds multiplied by 60, so d at 0.75 s is frame 45. Entries that fall on the same
    // frame fire in the order they were added.
    EXPECT_EQ(log, (std::vector<std::string>{"a@30", "b@30", "d@45", "callback@120", "c@120", "done@150"}));
    EXPECT_FLOAT_EQ(c, 1);
    EXPECT_EQ(TweenManager::ActiveCount(), 0u);
}

TEST(Sequence, YoyoLoopsPlayBackwardsAndKillTakesChildren) {
    Begin();
    float a = 0, b = 0;
    int calls = 0;
    Sequence sequence = Sequence::Create();
    sequence.Append(Linear(a)).Append(Linear(b)).AppendCallback([&] { ++calls; }).SetLoops(3, LoopType::Yoyo);
    TweenManager::Tick();
    RunFrames(150);  // 2.5 s: halfway back through the first tween's second half
    EXPECT_NEAR(a, 1, tolerance);
    // One loop lasts 2 s, so 2.5 s lies at 1.5 s on the timeline, seen backwards: a is complete
    // and b half done.
    EXPECT_NEAR(b, 0.5f, tolerance);
    RunFrames(60);  // 3.5 s
    EXPECT_NEAR(a, 0.5f, tolerance);
    EXPECT_NEAR(b, 0, tolerance);
    RunFrames(60 * 2);  // 5.5 s, forward again
    EXPECT_NEAR(a, 1, tolerance);
    EXPECT_NEAR(b, 0.5f, tolerance);
    // The callback sits at the 2 s end. It fired when the first loop got there, not again on the
    // way back, and the third loop is still at 1.5 s.
    EXPECT_EQ(calls, 1);

    sequence.Kill();
    RunFrames(60);
    // Without the kill, these 60 frames would have carried b to its end at 6 s; staying at 0.5
    // shows the children stopped with the sequence.
    EXPECT_NEAR(b, 0.5f, tolerance);
    EXPECT_EQ(TweenManager::ActiveCount(), 0u);
}

}  // namespace
