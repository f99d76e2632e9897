// The full-screen trial component: its rule replaces the game's, every third tap of its button shows
// the advert and starts the count again, and its rule outlives it without touching it.

#include <gtest/gtest.h>

#include "economy/reward/NodeTest.h"
#include "engine/app/Engine.h"
#include "engine/core/Log.h"
#include "engine/scene/Scene.h"
#include "tests/ads/ADFixture.h"

namespace {

class NodeTestTest : public ADFixture {
protected:
    void TearDown() override {
        engine::EngineLog::SetCallback({});
        ADFixture::TearDown();
    }
};

TEST_F(NodeTestTest, EveryThirdTapShowsTheFullScreenAdvertUnderItsOwnRule) {
    ADRuler::SetADRuler([] {});  // the game's rule, which the component replaces
    std::vector<std::string> lines;
    engine::EngineLog::SetCallback(
        [&](engine::LogType, const std::string& message, const std::string&) { lines.push_back(message); });
    engine::Node& root = engine::SceneManager::Active().AddRoot("Trial");
    engine::Node& buttonNode = root.AddChild("button");
    engine::Button& button = buttonNode.AddComponent<engine::Button>();
    NodeTest& probe = root.AddComponent<NodeTest>();
    probe.button = &button;
    engine::Engine::Frame(1.0f / 60, false);  // its first frame registers the rule and the tap

    std::vector<int> shownAt;
    for (int tap = 1; tap <= 6; ++tap) {
        button.onClick.Invoke();
        if (Count("showInterFullAd2") > static_cast<int>(shownAt.size())) shownAt.push_back(tap);
    }
    EXPECT_EQ(shownAt, (std::vector<int>{3, 6}));
    EXPECT_EQ(probe.count, 0);
    engine::EngineLog::Flush();
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "Count清零 3"), 2);
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "按钮点击 *********  "), 6);

    // Gone, the component's rule refuses every offer.
    root.Destroy();
    engine::Engine::Frame(1.0f / 60, false);
    for (int offer = 0; offer < 4; ++offer) ADMgr::PlayADQuanpin({1, 0});
    EXPECT_EQ(Count("showInterFullAd2"), 2);
}

}  // namespace
