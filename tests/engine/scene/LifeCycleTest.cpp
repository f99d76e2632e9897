// Order of the component moments, and destruction from inside callbacks.

#include <gtest/gtest.h>

#include "engine/app/Engine.h"
#include "engine/scene/Scene.h"
#include "engine/scene/World.h"

namespace engine {
namespace {

// The Recorders write their moments into this one list, so the order between components can be
// compared as well as the order within one. It outlives a test, which is why SetUp empties it.
std::vector<std::string> trace;

// Logs each moment as its tag and the moment's name. The onUpdate hook lets a test add or destroy
// things in the middle of a frame, while the engine is walking its components.
class Recorder : public Component {
public:
    std::string tag = "r";
    // Runs after the update line is logged, and may be left empty.
    std::function<void(Recorder&)> onUpdate;

protected:
    void Awake() override { trace.push_back(tag + ".awake"); }
    void OnEnable() override { trace.push_back(tag + ".enable"); }
    void Start() override { trace.push_back(tag + ".start"); }
    void Update() override {
        trace.push_back(tag + ".update");
        if (onUpdate) onUpdate(*this);
    }
    void LateUpdate() override { trace.push_back(tag + ".late"); }
    void FixedUpdate() override { trace.push_back(tag + ".fixed"); }
    void OnDisable() override { trace.push_back(tag + ".disable"); }
    void OnDestroy() override { trace.push_back(tag + ".destroy"); }
    void OnApplicationPause(bool paused) override { trace.push_back(tag + (paused ? ".pause" : ".resume")); }
    void OnApplicationQuit() override { trace.push_back(tag + ".quit"); }
};

/// A component with no per-frame work: it must not stay scheduled.
class Idle : public Component {};

class LifeCycleTest : public testing::Test {
protected:
    void SetUp() override { trace.clear(); }
    // Clears the scenes so that no component of this test gets frames in the next one. Lines
    // logged on the way are wiped by the next SetUp.
    void TearDown() override { SceneManager::Reset(); }
};

TEST_F(LifeCycleTest, MomentsRunInFrameOrder) {
    Node& node = SceneManager::Active().AddRoot("a");
    node.AddComponent<Recorder>();
    // Both moments run inside AddComponent; start waits for the first frame.
    EXPECT_EQ(trace, (std::vector<std::string>{"r.awake", "r.enable"}));
    trace.clear();
    Engine::Frame(0.01f);  // fixed steps come before start, so the first one is next frame's
    EXPECT_EQ(trace, (std::vector<std::string>{"r.start", "r.update", "r.late"}));
    trace.clear();
    Engine::Frame(0.01f);  // together with the first frame: one fixed step
    EXPECT_EQ(trace, (std::vector<std::string>{"r.fixed", "r.update", "r.late"}));
    trace.clear();
    // Only 0.005 has gathered since the fixed step, too little for another.
    Engine::Frame(0.005f);
    EXPECT_EQ(trace, (std::vector<std::string>{"r.update", "r.late"}));
}

TEST_F(LifeCycleTest, InactiveNodeWakesOnFirstActivation) {
    Node& node = SceneManager::Active().AddRoot("a");
    // Switched off before the component is added, so that even its awake has to wait.
    node.SetActive(false);
    Recorder& recorder = node.AddComponent<Recorder>();
    EXPECT_TRUE(trace.empty());
    node.SetActive(true);
    EXPECT_EQ(trace, (std::vector<std::string>{"r.awake", "r.enable"}));
    trace.clear();
    // This call logs the one disable. The component's own switch then stays off, so turning the
    // node off and on adds nothing.
    recorder.SetEnabled(false);
    node.SetActive(false);  // already disabled: no second disable
    node.SetActive(true);
    EXPECT_EQ(trace, (std::vector<std::string>{"r.disable"}));
}

TEST_F(LifeCycleTest, ComponentAddedDuringUpdateStartsNextFrame) {
    Node& node = SceneManager::Active().AddRoot("a");
    auto& first = node.AddComponent<Recorder>();
    first.onUpdate = [](Recorder& self) {
        // The Idle component marks that the work is done; without this check another child would
        // be added on every frame.
        if (self.GetNode().GetComponent<Idle>()) return;
        self.GetNode().AddComponent<Idle>();
        auto& late = self.GetNode().AddChild("b").AddComponent<Recorder>();
        late.tag = "b";
    };
    Engine::Frame(0.005f);
    // Drops the frame that did the adding, so that the list below is the second frame alone.
    trace.clear();
    Engine::Frame(0.005f);
    // The new component starts ahead of all updates, and each moment runs through both components
    // before the next begins.
    EXPECT_EQ(trace, (std::vector<std::string>{"b.start", "r.update", "b.update", "r.late", "b.late"}));
    // The two are the Recorders r and b.
    EXPECT_EQ(World::Get().Scheduled(Moment::Update), 2u);  // the idle one is not scheduled
}

TEST_F(LifeCycleTest, MomentListsStayBoundedWhenFramesAreNotDrawn) {
    // Frames without drawing never walk the drawing moment; components made and destroyed frame after
    // frame must not leave their slots in its list.
    Node& root = SceneManager::Active().AddRoot("root");
    // If dead slots were never removed, 300 rounds would leave about 300 of them, far above the
    // limit of 8 checked below.
    for (int frame = 0; frame < 300; ++frame) {
        root.AddChild("short-lived").AddComponent<Recorder>();
        // The second argument turns drawing off.
        Engine::Frame(0.005f, false);
        Node* child = root.Find("short-lived");
        ASSERT_NE(child, nullptr);
        // Takes effect at the end of the next frame, so each round needs a second one.
        child->Destroy();
        Engine::Frame(0.005f, false);
    }
    for (const Moment moment : {Moment::Update, Moment::LateUpdate, Moment::GUI})
        EXPECT_LE(World::Get().Slots(moment), 8u) << static_cast<int>(moment);
}

TEST_F(LifeCycleTest, DestroyInsideUpdateIsDeferredToTheEndOfTheFrame) {
    Node& root = SceneManager::Active().AddRoot("root");
    Node& victim = root.AddChild("victim");
    auto& killer = root.AddComponent<Recorder>();
    killer.tag = "k";
    auto& target = victim.AddComponent<Recorder>();
    target.tag = "v";
    // The handle does not keep the node alive; it turns false once the node is destroyed, so it
    // can be tested where the plain reference no longer may be used.
    const Ref<Node> handle = &victim;
    killer.onUpdate = [&](Recorder&) {
        victim.Destroy();
        victim.Destroy();     // twice is harmless
        EXPECT_TRUE(handle);  // still there until the end of the frame
    };
    // Drops the awake and enable lines from the setup.
    trace.clear();
    Engine::Frame(0.01f);
    EXPECT_FALSE(handle);
    EXPECT_EQ(root.ChildCount(), 0u);
    // The victim still gets its update and late update after being marked. Its disable and destroy
    // come last, and only once although Destroy was called twice.
    const std::vector<std::string> expected{"k.start", "v.start", "k.update",  "v.update",
                                            "k.late",  "v.late",  "v.disable", "v.destroy"};
    EXPECT_EQ(trace, expected);
}

TEST_F(LifeCycleTest, DestroyingOwnNodeFromItsOwnUpdate) {
    Node& node = SceneManager::Active().AddRoot("self");
    auto& recorder = node.AddComponent<Recorder>();
    // The hook belongs to a component of the node it destroys, so removing the node at once would
    // free the function while it is still running.
    recorder.onUpdate = [](Recorder& self) { self.GetNode().Destroy(); };
    const Ref<Component> handle = &recorder;
    Engine::Frame(0.01f);
    EXPECT_FALSE(handle);
    Engine::Frame(0.01f);  // nothing left to run
    EXPECT_TRUE(SceneManager::Active().Roots().empty());
}

TEST_F(LifeCycleTest, PauseAndQuitReachLiveComponents) {
    Node& node = SceneManager::Active().AddRoot("a");
    node.AddComponent<Recorder>();
    Node& off = SceneManager::Active().AddRoot("off");
    off.AddComponent<Recorder>().tag = "off";
    // Its component has already been woken, but while its node is off it must get none of the
    // three calls.
    off.SetActive(false);
    trace.clear();
    Engine::SetPaused(true);
    Engine::SetPaused(false);
    Engine::Quit();
    EXPECT_EQ(trace, (std::vector<std::string>{"r.pause", "r.resume", "r.quit"}));
}

TEST_F(LifeCycleTest, PersistentRootsMoveToThePersistentSceneAndOutliveDestroyedOnes) {
    Node& keep = SceneManager::Active().AddRoot("keep");
    keep.MarkPersistent();
    SceneManager::Active().AddRoot("drop");
    const Ref<Node> kept = &keep;
    Node* dropped = SceneManager::Active().Find("drop");
    // After the frame the plain pointer no longer points to a live node, so the check goes through
    // this handle.
    const Ref<Node> droppedRef = dropped;
    dropped->Destroy();
    Engine::Frame(0.01f);
    EXPECT_TRUE(kept);
    EXPECT_FALSE(droppedRef);
    // Marking the node moved it out of the active scene, where it was made.
    EXPECT_EQ(kept->GetScene(), &SceneManager::Persistent());
}

}  // namespace
}  // namespace engine
