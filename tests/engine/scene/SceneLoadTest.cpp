// Scene loads from data: at once, and in the background with activation held back.

#include <fstream>
#include <thread>

#include <gtest/gtest.h>

#include "engine/app/Engine.h"
#include "engine/core/Assets.h"
#include "engine/scene/MessageReceiver.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Templates.h"
#include "tests/support/TempFolder.h"

namespace engine {
namespace {

/// Takes one message and keeps its text.
class Listener : public Component, public MessageReceiver {
public:
    std::string got;
    // The return value tells the sender whether the message was taken, so an unknown method has to
    // answer false and leave the stored text as it was.
    bool OnMessage(const std::string& method, const std::string& text) override {
        if (method != "GetToken") return false;
        got = text;
        return true;
    }
};

class SceneLoadTest : public testing::Test {
protected:
    void SetUp() override {
        Assets::SetRoot(folder.Path());
        Templates::ClearCache();
        std::filesystem::create_directories(folder.Path() / "assets/Scenes");
        // The stream is a temporary that closes at the end of this statement, so the whole file is
        // on disk before a test loads it.
        std::ofstream(folder.Path() / "assets/Scenes/Game.scene.json")
            << R"({ "children": [ { "name": "Shop" }, { "name": "Canvas", "children": [ { "name": "GameView" } ] } ] })";
    }
    void TearDown() override { SceneManager::Reset(); }
    TempFolder folder;
};

TEST_F(SceneLoadTest, LoadReplacesTheActiveScenesRootsButNotPersistentOnes) {
    Node& old = SceneManager::Active().AddRoot("Old");
    // A plain reference would dangle once the node is destroyed. The Ref turns empty instead,
    // which is what the check after the frame reads.
    const Ref<Node> oldRef = &old;
    Node& keep = SceneManager::Active().AddRoot("Keep");
    keep.MarkPersistent();
    ASSERT_TRUE(SceneManager::Load("Game"));
    // The outcome is checked after a full frame, not straight after the load call.
    Engine::Frame(0.01f);
    EXPECT_FALSE(oldRef);
    EXPECT_TRUE(SceneManager::Active().Find("Canvas/GameView"));
    EXPECT_TRUE(SceneManager::Persistent().Find("Keep"));
    EXPECT_FALSE(SceneManager::Load("Nowhere"));
}

TEST_F(SceneLoadTest, BackgroundLoadWaitsForActivation) {
    auto load = SceneManager::LoadAsync("Game");
    // Activation is held back before the first frame runs, so the load has no chance to finish and
    // replace the scene early.
    load->SetAllowActivation(false);
    bool done = false;
    load->OnDone([&] { done = true; });
    // The file is read on a worker; give it real time.
    for (int i = 0; i < 500 && load->Progress() < 0.9f; ++i) {
        // Frames keep the engine going while the sleep gives the worker time. 500 turns of 2 ms
        // allow at least a second, and the bound keeps a stuck load from hanging the test.
        Engine::Frame(0.01f);
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    // A held load stops at 0.9: the data is ready, but neither the callback nor the new nodes may
    // show yet.
    EXPECT_FLOAT_EQ(load->Progress(), 0.9f);
    EXPECT_FALSE(done);
    EXPECT_FALSE(SceneManager::Active().Find("Shop"));
    load->SetAllowActivation(true);
    // One frame after the release is enough for the scene to be swapped in and the callback to
    // run.
    Engine::Frame(0.01f);
    EXPECT_TRUE(done);
    EXPECT_TRUE(load->IsDone());
    EXPECT_TRUE(SceneManager::Active().Find("Shop"));
}

TEST_F(SceneLoadTest, MessagesReachNamedNodes) {
    ASSERT_TRUE(SceneManager::Load("Game"));
    Node* view = SceneManager::Active().Find("Canvas/GameView");
    auto& listener = view->AddComponent<Listener>();
    // The target is given by its bare name, although the node lies below Canvas.
    EXPECT_TRUE(Messages::Send("GameView", "GetToken", "abc"));
    EXPECT_EQ(listener.got, "abc");
    // The two refusals differ: here the node exists but its listener turns the method down, while
    // below no node has the name.
    EXPECT_FALSE(Messages::Send("GameView", "Unknown", ""));
    EXPECT_FALSE(Messages::Send("Nobody", "GetToken", ""));
}

}  // namespace
}  // namespace engine
