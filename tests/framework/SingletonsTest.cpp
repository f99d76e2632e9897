// The three singleton bases and the life cycle's phases.

#include <gtest/gtest.h>

#include "engine/app/Engine.h"
#include "engine/scene/Scene.h"
#include "framework/Global.h"
#include "framework/LifeCycle.h"
#include "framework/Singletons.h"

namespace {

// Checks the singleton bases through small subclasses, then the life cycle with fake members that
// log what is called on them. Init calls go to the list `calls`, and update calls to each member's
// own list of frame numbers, so order and spacing can be compared afterwards. Scene objects are
// removed by the reset after each test. The life cycle's lists and start-up slots are reached
// through static calls instead, so those tests register and unregister what they need.
class Plain : public NormalSingleton<Plain> {
public:
    int value = 0;
};

// Being an engine component is what sets it apart from Plain, and NormalSingleton answers null for
// it.
class Widget : public engine::Component {};
class WidgetSingleton : public NormalSingleton<Widget> {};

class Gate : public SceneSingleton<Gate> {};

class Made : public AutoSingleton<Made> {};

class SingletonsTest : public testing::Test {
protected:
    void TearDown() override { engine::SceneManager::Reset(); }
};

TEST_F(SingletonsTest, NormalSingletonIsMadeOnceAndRefusesComponentTypes) {
    Plain* first = Plain::Inst();
    ASSERT_NE(first, nullptr);
    first->value = 7;
    EXPECT_EQ(Plain::Inst(), first);
    EXPECT_EQ(NormalSingleton<Widget>::Inst(), nullptr);
    EXPECT_EQ(NormalSingleton<Widget>::Inst(), nullptr);  // tried again, still refused
}

TEST_F(SingletonsTest, SceneSingletonKeepsTheFirstAndAnyDestructionClearsIt) {
    engine::Node& root = engine::SceneManager::Active().AddRoot("scene");
    Gate& first = root.AddChild("a").AddComponent<Gate>();
    // The second Gate joins as an ordinary component. It stays alive but does not replace the
    // first as the instance.
    Gate& second = root.AddChild("b").AddComponent<Gate>();
    EXPECT_EQ(Gate::Inst(), &first);

    // Destroying the other one clears the instance, though the first still lives.
    second.GetNode().Destroy();
    // Destruction is carried out within the frame, so the checks come after it.
    engine::Engine::Frame(0.01f);
    EXPECT_TRUE(first.Alive());
    EXPECT_EQ(Gate::Inst(), nullptr);

    // With the instance empty, the next Gate to join takes the place. The first one, older and
    // still alive, does not get it back.
    Gate& third = root.AddChild("c").AddComponent<Gate>();
    EXPECT_EQ(Gate::Inst(), &third);
}

TEST_F(SingletonsTest, AutoSingletonLivesOnAPersistentNodeAndComesBack) {
    Made* made = Made::Inst();
    ASSERT_NE(made, nullptr);
    // The node is made by the first Inst() call and carries the class's name.
    EXPECT_EQ(made->GetNode().Name(), "Made");
    EXPECT_TRUE(made->GetNode().Persistent());
    EXPECT_EQ(Made::Inst(), made);
    made->GetNode().Destroy();
    engine::Engine::Frame(0.01f);
    // The new object may be given the old one's memory, so the test asks whether it is alive
    // instead of comparing addresses.
    Made* again = Made::Inst();
    ASSERT_NE(again, nullptr);
    EXPECT_TRUE(again->Alive());
}

// --- Life cycle -----------------------------------------------------------------------------------

std::vector<std::string> calls;

// Holds the counter that callers read and write through Times and SetTimes, while UpdateTimes
// gives the fixed gap. The test sets `frame` before each engine frame, and UpdateFun notes it.
class Counted : public IUpdate {
public:
    explicit Counted(int every) : every(every) {}
    int Times() const override { return times; }
    void SetTimes(int value) override { times = value; }
    int UpdateTimes() const override { return every; }
    void UpdateFun() override { frames.push_back(frame); }

    int every;
    int times = 0;
    int frame = 0;
    std::vector<int> frames;
};

class Starter : public IInit {
public:
    explicit Starter(std::string name) : name(std::move(name)) {}
    void Init() override { calls.push_back(name); }
    std::string name;
};

// Implements both phases at once, to show which list such an object joins.
class Both : public IInit, public IUpdate {
public:
    void Init() override { calls.push_back("both"); }
    int Times() const override { return 0; }
    void SetTimes(int) override {}
    int UpdateTimes() const override { return 0; }
    void UpdateFun() override { calls.push_back("both.update"); }
};

// Inherits the scene reset. The call log is shared by the whole file, so it is emptied before each
// test.
class LifeCycleManagerTest : public SingletonsTest {
protected:
    void SetUp() override { calls.clear(); }
};

TEST_F(LifeCycleManagerTest, UpdateMembersRunEveryUpdateTimesPlusOneFrames) {
    // A gap of 2 means two frames passed over and a run in the third: 3, 6, 9. A gap of 0 means a
    // run in each frame.
    Counted everyThird(2);
    Counted everyFrame(0);
    ASSERT_TRUE(LifeCycleManager::Add(LifeName::UPDATE, LifeObject::Of(&everyThird)));
    ASSERT_TRUE(LifeCycleManager::Add(LifeName::UPDATE, LifeObject::Of(&everyFrame)));
    EXPECT_FALSE(LifeCycleManager::Add(LifeName::UPDATE, LifeObject::Of(&everyFrame)));  // already in
    EXPECT_FALSE(LifeCycleManager::Add(LifeName::INIT, LifeObject::Of(&everyFrame)));    // wrong kind
    // The result is dropped on purpose: the manager has to exist before the frames below can run
    // its phases.
    LifeCycleManager::Inst();
    for (int frame = 1; frame <= 9; ++frame) {
        everyThird.frame = everyFrame.frame = frame;
        engine::Engine::Frame(0.01f);
    }
    EXPECT_EQ(everyThird.frames, (std::vector<int>{3, 6, 9}));
    EXPECT_EQ(everyFrame.frames.size(), 9u);

    // Switched off, the phases never run again, not even when switched back on.
    LifeCycleManager::Inst()->SetEnabled(false);
    LifeCycleManager::Inst()->SetEnabled(true);
    engine::Engine::Frame(0.01f);
    EXPECT_EQ(everyFrame.frames.size(), 9u);
}

TEST_F(LifeCycleManagerTest, StartUpListRunsInSlotOrderAndASecondInitAddsOnlyNewObjects) {
    // The test holds these two itself, and their factories hand out the same pointer at each Init.
    // That is how the second Init finds them already listed.
    auto kept = std::make_shared<Starter>("pool");
    auto both = std::make_shared<Both>();
    int made = 0;
    // Later rows fill slots of their own; only these are under test.
    LifeCycleAddConfig::Unregister(StartupSlot::UILayerMgr);
    LifeCycleAddConfig::Unregister(StartupSlot::InitCustomAttributes);
    // Registered out of order: the slots decide.
    LifeCycleAddConfig::Register(StartupSlot::AudioManager, [&] {
        return std::optional(LifeObject::Owned(std::make_shared<Starter>("fresh" + std::to_string(++made))));
    });
    LifeCycleAddConfig::Register(StartupSlot::PoolManager,
                                 [&] { return std::optional(LifeObject::Of(kept.get())); });
    LifeCycleAddConfig::Register(StartupSlot::WXLogin,
                                 [&] { return std::optional(LifeObject::Of(both.get())); });
    // An int belongs to neither phase. It is passed over without an error and is missing from the
    // counts below.
    LifeCycleAddConfig::Register(StartupSlot::GameManager,
                                 [] { return std::optional(LifeObject::Owned(std::make_shared<int>(1))); });
    // The failure sits inside the factory because the rule is that the factory is not even called
    // while the switch is off.
    LifeCycleAddConfig::Register(StartupSlot::EFPS, [] {
        ADD_FAILURE() << "the frame-rate overlay is asked for while ShowFPS is off";
        return std::optional<LifeObject>();
    });

    Global::ShowFPS = false;
    LifeCycleManager::Inst()->Init();
    EXPECT_EQ(calls, (std::vector<std::string>{"both", "pool", "fresh1"}));
    EXPECT_EQ(LifeCycleConfig::UpdateList().Count(), 0u);  // a member of both phases joins INIT only

    calls.clear();
    LifeCycleAddConfig::Unregister(StartupSlot::EFPS);
    LifeCycleManager::Inst()->Init();
    // The second Init calls the whole list again, old members included, and not just the newcomer.
    EXPECT_EQ(calls, (std::vector<std::string>{"both", "pool", "fresh1", "fresh2"}));
    EXPECT_EQ(LifeCycleConfig::InitList().Count(), 4u);
}

}  // namespace
