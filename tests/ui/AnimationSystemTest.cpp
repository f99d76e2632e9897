// The switching loops' timing, the animator kind's parameters and the skeletal kind's preparation.

#include <cmath>

#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "engine/anim/SkeletonData.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Layers.h"
#include "engine/scene/Scene.h"
#include "tests/ui/UiTestSupport.h"
#include "ui/AnimationSystem.h"
#include "ui/SkeletalAnimationSystem.h"

namespace {

/// Records each play with the wall-clock second it happened at.
class RecordingSystem : public AnimationSystemBase {
public:
    // `last` holds the second argument of Play, which the list loop fills with the name that comes
    // next, and `at` counts seconds from `start`, not from the epoch.
    struct Played {
        std::string name, last;
        double at;
    };
    void InitAnimator(const std::vector<std::any>&) override {}
    void SetDefaultAnimationLayer(const std::string&, int) override {}
    // The base Play runs first and the record is added after it, so an entry in `played` means the
    // base call has returned.
    void Play(const std::string& name, const std::string& last, bool closeSwitch) override {
        AnimationSystemBase::Play(name, last, closeSwitch);
        played.push_back({name, last, engine::Clock::Now() - start});
    }
    // Only counts the call and does not pass it to the base class, so a test can tell how often
    // the system asked for a stop.
    void Stop() override { ++stops; }
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const Played& p : played) names.push_back(p.name);
        return names;
    }
    // Read when the object is built, so a system must be created after SetUp has frozen the clock.
    // Otherwise `at` would mix real time with frozen time.
    double start = engine::Clock::Now();
    std::vector<Played> played;
    int stops = 0;
};

class AnimationLoopTest : public testing::Test {
protected:
    // The recorded times are differences from `start`, so the second chosen here does not affect
    // the checks.
    void SetUp() override { engine::Clock::Freeze(1'000'000); }
    // The scenes are dropped while the clock is still frozen. Node and component pointers taken
    // from the active scene must not be used after this.
    void TearDown() override {
        engine::SceneManager::Reset();
        engine::Clock::Release();
    }
};

TEST_F(AnimationLoopTest, ListLoopPlaysInOrderStartsOverAndEndsAtTheNextCheckAfterAClosingPlay) {
    RecordingSystem system;
    system.PlaySwitchingAnimations({"idle", "wave", "walk", "sit"}, {5, 5, 5, 5});
    EXPECT_TRUE(system.IsRunningSwitch());
    // With waits of 5 the plays fall at 0, 5, 10, 15 and 20 seconds. A run of 21 therefore
    // includes the restart with "idle" and ends before "wave" is due again at 25.
    uitest::Run(21);
    ASSERT_EQ(system.Names(), (std::vector<std::string>{"idle", "wave", "walk", "sit", "idle"}));
    EXPECT_EQ(system.played[0].last, "wave");
    EXPECT_EQ(system.played[3].last, "idle");  // the last entry names the first as the next
    // The tolerance of 0.05 is three frames at 60 frames a second, since a wait can only end on a
    // frame.
    for (std::size_t i = 0; i < system.played.size(); ++i) EXPECT_NEAR(system.played[i].at, 5.0 * i, 0.05);

    uitest::Run(2);
    system.PlayDefaultAnimation("cheer");  // closes the loop during the wait of "idle"
    EXPECT_FALSE(system.IsRunningSwitch());
    // The loop stands at 23 seconds here and would play "wave" at 25. Running on to 33 shows that
    // the closed loop adds nothing after "cheer": five loop plays and this one make six.
    uitest::Run(10);
    EXPECT_EQ(system.Names().back(), "cheer");
    EXPECT_EQ(system.played.size(), 6u);
}

TEST_F(AnimationLoopTest, MismatchedListsLogAndPlayNothing) {
    uitest::ErrorLines errors;
    RecordingSystem system;
    // Three names against two waits: the lists are refused as a whole, so not even "a" with its
    // valid wait is played.
    system.PlaySwitchingAnimations({"a", "b", "c"}, {1, 1});
    uitest::Run(3);
    EXPECT_TRUE(system.played.empty());
    EXPECT_FALSE(system.IsRunningSwitch());
    EXPECT_TRUE(errors.Has("动画的数量与等待时间不相同"));
}

TEST_F(AnimationLoopTest, TwoNameLoopAlternatesWithItsOwnWaitsAndANewerLoopTakesOver) {
    RecordingSystem system;
    system.PlaySwitchingAnimations("eat", "drink", 1, 3);
    // Each wait follows its own name: "eat" at 0 waits 1, "drink" at 1 waits 3, "eat" comes back
    // at 4. The next "drink" is due at 5, after this run ends.
    uitest::Run(4.5);
    ASSERT_EQ(system.Names(), (std::vector<std::string>{"eat", "drink", "eat"}));
    EXPECT_NEAR(system.played[1].at, 1, 0.05);
    EXPECT_NEAR(system.played[2].at, 4, 0.05);
    EXPECT_EQ(system.played[1].last, "eat");

    // A loop of zero waits moves on once a frame instead of spinning; the older loop has ended.
    system.played.clear();
    system.PlaySwitchingAnimations({"x"}, {0});
    uitest::Run(5.0 / 60);
    EXPECT_EQ(system.Names(), std::vector<std::string>(6, "x"));  // at once, then in each frame

    // Disabling must both call Stop once and end the zero-wait loop, which would otherwise add a
    // play in each frame of the run below.
    system.DisableComponent();
    EXPECT_EQ(system.stops, 1);
    system.played.clear();
    uitest::Run(5);
    EXPECT_TRUE(system.played.empty());
}

TEST_F(AnimationLoopTest, ALoopNeverRunsAfterItsSystemIsGone) {
    {
        // The inner scope destroys the system while its loop is still waiting for the second play,
        // due at 1 second. The run of 3 seconds outside the scope goes past that moment.
        RecordingSystem system;
        system.PlaySwitchingAnimations("a", "b", 1, 1);
    }
    uitest::Run(3);  // would touch freed memory (the sanitizer build sees it)
    SUCCEED();
}

TEST_F(AnimationLoopTest, AnimatorKindSetsOnlyTheBoolOfThePlayedAnimation) {
    // Both transitions start from any state and depend on a bool named like their target, so
    // playing an animation comes down to setting the bool of that name.
    auto parsed = engine::AnimatorControllers::Parse(
        R"({"default": "idle", "states": {"idle": {"frames": []}, "walk": {"frames": []}, "wave": {"frames": []}},
            "transitions": [{"from": "*", "to": "walk", "when": ["walk"]},
                            {"from": "*", "to": "wave", "when": ["wave"]}]})",
        "Cat.animator.json");
    ASSERT_EQ(parsed.error, "");
    engine::Node& cat = engine::SceneManager::Active().AddRoot("cat");
    cat.AddComponent<engine::SpriteRenderer>();
    engine::Animator& animator = cat.AddComponent<engine::Animator>();
    animator.SetController(parsed.data);

    uitest::ErrorLines errors;
    AnimationSystem unprepared;
    unprepared.Play("walk", "", true);  // nothing before InitAnimator
    // An empty list counts as preparation but supplies no animator, so the next Play logs an error
    // instead of setting a bool.
    unprepared.InitAnimator({});
    unprepared.Play("walk", "", true);  // prepared without an animator
    EXPECT_TRUE(errors.Has("动画组件为空"));

    std::unique_ptr<AnimationSystem> system = AnimationSystem::InitAniSys(cat);
    // The count is two because `unprepared` is listed as well, although it has no animator.
    EXPECT_EQ(AnimationSystem::All().size(), 2u);
    system->Play("walk", "", true);
    // Play only sets the bool. The animator takes the transition when a frame runs, so the state
    // is checked after one.
    engine::Engine::Frame(0.02f, false);
    EXPECT_EQ(animator.CurrentState(), "walk");
    system->Play("wave", "walk", true);
    EXPECT_TRUE(animator.GetBool("wave"));
    EXPECT_FALSE(animator.GetBool("walk"));

    // Clearing empties the shared list and switches the animator off, but `system` still belongs
    // to this test, so it can be played again below.
    AnimationSystem::ClearAnimation();
    EXPECT_FALSE(animator.Enabled());
    EXPECT_TRUE(AnimationSystem::All().empty());
    system->Play("walk", "wave", true);  // playing switches it back on
    EXPECT_TRUE(animator.Enabled());
}

/// A shop figure: a parent with the figure child "body".
class SkeletalTest : public AnimationLoopTest {
protected:
    // The base SetUp goes first, so the clock is frozen before the scene and any system are made.
    void SetUp() override {
        AnimationLoopTest::SetUp();
        auto parsed = engine::Skeletons::Parse(
            R"({"bones": [{"name": "root"}], "animations": {"idle": {"duration": 1}, "walk": {"duration": 1}}})",
            "Cat.skeleton.json");
        data = parsed.data;
        parent = &engine::SceneManager::Active().AddRoot("customer");
        body = &parent->AddChild("body");
        // The skeleton starts without data. A test sets it directly, passes it to InitAnimator, or
        // leaves it out to provoke the exception.
        skeleton = &body->AddComponent<engine::SkeletonAnimation>();
    }
    std::shared_ptr<const engine::SkeletonData> data;
    engine::Node* parent = nullptr;
    engine::Node* body = nullptr;
    engine::SkeletonAnimation* skeleton = nullptr;
};

TEST_F(SkeletalTest, ThreeEntriesSetTheSortingLayerButNotTheOrder) {
    skeleton->SetSkeletonData(data);
    engine::SortingGroup& group = parent->AddComponent<engine::SortingGroup>();
    // A value set beforehand, so an order that was overwritten would show.
    group.sortingOrder = 7;
    SkeletalAnimationSystem system;
    // The entries go by position: parent node, child name, sorting layer, sorting order, skeleton
    // data. With three entries the order is not given and stays 7, and the group already on the
    // parent is reused.
    system.InitAnimator({parent, std::string("body"), std::string("Foreground")});
    EXPECT_EQ(system.Group(), &group);
    EXPECT_EQ(group.sortingLayer, "Foreground");
    EXPECT_EQ(group.sortingOrder, 7);
    // The node's layer is separate from the sorting layer: it becomes Game even though the group
    // sorts in "Foreground".
    EXPECT_EQ(body->Layer(), engine::Layers::Game);

    system.InitAnimator({parent, std::string("body"), std::string("Game"), 12});
    EXPECT_EQ(group.sortingOrder, 12);
}

TEST_F(SkeletalTest, DefaultLayerWithoutANameIsGameAtOrderThree) {
    body->SetActive(false);
    SkeletalAnimationSystem system;
    // The figure gets its data from entry 4 and is switched on.
    system.InitAnimator({parent, std::string("body"), std::any(), std::any(), data});
    ASSERT_NE(skeleton->State(), nullptr);
    EXPECT_TRUE(body->ActiveSelf());
    // Moved away from Game on purpose, so the check below proves that SetDefaultAnimationLayer
    // itself sets the layer.
    body->SetLayer(engine::Layers::Default);
    // With an empty name the order argument is not used: -999 is passed and the group ends up at
    // 3. With the name "Game" further down, the given 5 is taken.
    system.SetDefaultAnimationLayer("", -999);
    EXPECT_EQ(system.Group()->sortingLayer, "Game");
    EXPECT_EQ(system.Group()->sortingOrder, 3);
    EXPECT_EQ(body->Layer(), engine::Layers::Game);
    system.SetDefaultAnimationLayer("Game", 5);
    EXPECT_EQ(system.Group()->sortingOrder, 5);
}

TEST_F(SkeletalTest, AfterStopAPlaySetsTheAnimationButTheFigureStaysOffUntilPreparedAgain) {
    skeleton->SetSkeletonData(data);
    SkeletalAnimationSystem system;
    system.InitAnimator({parent, std::string("body")});
    system.Play("walk", "", true);
    EXPECT_EQ(skeleton->State()->Current(0)->Name(), "walk");
    EXPECT_TRUE(skeleton->State()->Current(0)->loop);

    system.Stop();
    EXPECT_FALSE(skeleton->Enabled());
    // Unlike the animator kind, where Play switches the component back on, this kind changes the
    // animation on track 0 and leaves the component disabled. InitAnimator enables it again.
    system.Play("idle", "", true);
    EXPECT_EQ(skeleton->State()->Current(0)->Name(), "idle");
    EXPECT_FALSE(skeleton->Enabled());
    EXPECT_EQ(system.Group(), nullptr);  // two entries: no sorting group

    system.InitAnimator({parent, std::string("body")});
    EXPECT_TRUE(skeleton->Enabled());
}

TEST_F(SkeletalTest, BadPreparationsAreLoggedOrRaised) {
    uitest::ErrorLines errors;
    SkeletalAnimationSystem system;
    // A first entry that is not a node is logged and leaves the system unprepared, without an
    // exception.
    system.InitAnimator({std::string("not a node")});
    EXPECT_TRUE(errors.Has("InitAnimator Parent is Null"));
    EXPECT_FALSE(system.HasInitComponent());

    try {
        // Here the parent is valid but the child name is an int instead of a string, which raises
        // an exception rather than a log line.
        system.InitAnimator({parent, 42});
        FAIL();
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), "SkeletalAnimationSystem InitAnimator Fail !!!!!");
    }
    // No data: no animation state, which the developer must fix on the figure.
    EXPECT_THROW(system.InitAnimator({parent, std::string("body")}), std::runtime_error);
}

TEST_F(SkeletalTest, RandomLoopWaitsWholeSecondsFromTwentyToAHundred) {
    /// Notes the wall-clock second of each play.
    struct Timed : SkeletalAnimationSystem {
        // The loop's own plays arrive here through the virtual call, so `times` holds the start of
        // each wait.
        void Play(const std::string& name, const std::string& last, bool closeSwitch) override {
            SkeletalAnimationSystem::Play(name, last, closeSwitch);
            times.push_back(engine::Clock::Now() - start);
        }
        double start = engine::Clock::Now();
        std::vector<double> times;
    };
    skeleton->SetSkeletonData(data);
    Timed system;
    system.InitAnimator({parent, std::string("body")});
    system.PlaySwitchingAnimations(std::vector<std::string>{"idle", "walk"});
    // Even if each wait were the longest, 100 seconds, plays would fall at 0, 100, 200, 300 and
    // 400, so 401 seconds guarantee the five plays required below.
    uitest::Run(401, 0.1f);
    ASSERT_GE(system.times.size(), 5u);
    for (std::size_t i = 1; i < system.times.size(); ++i) {
        const double wait = system.times[i] - system.times[i - 1];
        // The margin of 0.11 is just over one step of 0.1 seconds, because a wait is noticed as
        // over only on a step.
        EXPECT_GE(wait, 20 - 0.11);
        EXPECT_LE(wait, 100 + 0.11);
        // A wait of 37 may measure 37.1 and pass, while one of 37.5 is half a second from a whole
        // number and fails.
        EXPECT_NEAR(wait, std::round(wait), 0.11);
    }
    EXPECT_TRUE(skeleton->State()->Current(0)->loop);
}

}  // namespace
