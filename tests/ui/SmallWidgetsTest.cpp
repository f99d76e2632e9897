// Hit-testing the interface, fades that switch use at once, alpha-only colour changes, the pull-to-load
// indicator's states, and the pointer-forwarding components.

#include <gtest/gtest.h>

#include "engine/app/Engine.h"
#include "engine/input/EventSystem.h"
#include "engine/input/Input.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/CanvasGroupUtil.h"
#include "ui/SpriteButtonBase.h"
#include "ui/UIClickHelper.h"
#include "ui/UIEventAction.h"
#include "ui/UIUtils.h"
#include "ui/UpdateIconItem.h"

namespace {

class SmallWidgetsTest : public testing::Test {
protected:
    void SetUp() override {
        canvasNode = &engine::SceneManager::Active().AddRoot("Canvas");
        canvas = &canvasNode->AddComponent<engine::Canvas>();
    }
    // The scene outlives the fixture, so it is reset here; the next SetUp adds its own canvas and
    // sets both pointers anew.
    void TearDown() override { engine::SceneManager::Reset(); }
    engine::Node* canvasNode = nullptr;
    engine::Canvas* canvas = nullptr;
};

// Covers three overloads at one point: those taking the canvas or true need the pointer held down,
// while the one without arguments is content with hovering.
TEST_F(SmallWidgetsTest, ClickPointInUINeedsATouchForTheCanvasFormAndSomethingThatTakesTaps) {
    engine::Node& panel = canvasNode->AddChild("panel");
    panel.SetSize({400, 400});
    panel.AddComponent<engine::Image>().SetBlocksInput(true);
    engine::Engine::Frame(0.02f, false);
    const glm::vec2 over = engine::EventSystem::CenterOnScreen(panel);

    engine::Input::SetPointer(over, false);  // the mouse hovers, no button held
    EXPECT_FALSE(UIClickHelper::IsClickPointInUI(*canvas));
    EXPECT_FALSE(UIClickHelper::IsClickPointInUI(true));
    EXPECT_TRUE(UIClickHelper::IsClickPointInUI());
    engine::Input::SetPointer(over, true);
    EXPECT_TRUE(UIClickHelper::IsClickPointInUI(*canvas));
    EXPECT_TRUE(UIClickHelper::IsClickPointInUI(true));

    // The pointer is still held at the same spot, so hiding the panel is what changes the answers.
    // The canvas left behind does not count as a hit.
    panel.SetActive(false);  // nothing of the interface there now
    EXPECT_FALSE(UIClickHelper::IsClickPointInUI(*canvas));
    EXPECT_FALSE(UIClickHelper::IsClickPointInUI());
}

TEST_F(SmallWidgetsTest, FadesSwitchUseAtOnceAndRunWholeSeconds) {
    auto& group = canvasNode->AddComponent<engine::CanvasGroup>();
    // Both flags are read before a frame runs: the switch comes with the call, not at the end of
    // the fade.
    CanvasGroupUtil::DoFade(group, 0.5f);
    EXPECT_FALSE(group.interactable);
    EXPECT_FALSE(group.blocksRaycasts);
    CanvasGroupExtends::DoFade(group, 1, 1.9f);  // one whole second
    EXPECT_TRUE(group.interactable);
    EXPECT_TRUE(group.blocksRaycasts);
    // These frames add up to 1.1 s, past one second but short of 1.9 s. Alpha already at 1 shows
    // that the fraction of the duration was dropped.
    for (int i = 0; i < 11; ++i) engine::Engine::Frame(0.1f, false);
    EXPECT_FLOAT_EQ(group.alpha, 1);

    // With false as the last argument the flags keep the values from the fade before, although the
    // target is 0.
    CanvasGroupUtil::DoFade(group, 0, 1, false);  // use left as it is
    EXPECT_TRUE(group.interactable);
    // 0.5 s is cut to zero seconds. The one-second fade started just above would still be near 1
    // after 0.02 s, so reaching 0 here comes from this call.
    CanvasGroupUtil::DoFade(group, 0, 0.5f);  // no whole second: there at once
    engine::Engine::Frame(0.02f, false);
    EXPECT_FLOAT_EQ(group.alpha, 0);
}

TEST_F(SmallWidgetsTest, AlphaChangesKeepTheColour) {
    auto& text = canvasNode->AddChild("t").AddComponent<engine::Text>();
    // Three different channel values, so that a swapped or reset channel would show up in the
    // comparison.
    text.SetColor({0.2f, 0.4f, 0.6f, 1});
    UIUtils::ChangeColorAlpha(text, 0);
    EXPECT_EQ(text.GetColor(), (engine::Color{0.2f, 0.4f, 0.6f, 0}));
    auto& image = canvasNode->AddChild("i").AddComponent<engine::Image>();
    UIUtils::ChangeColorAlaph(image, 0.25f);
    // No colour was set on this image, so the expected 1, 1, 1 is its default white.
    EXPECT_EQ(image.GetColor(), (engine::Color{1, 1, 1, 0.25f}));
}

TEST_F(SmallWidgetsTest, PullToLoadIndicatorShowsOneStateAtATime) {
    engine::Node& root = canvasNode->AddChild("update");
    auto& item = root.AddComponent<UpdateIconItem>();
    item.mRoot = &root;
    item.mText = &root.AddChild("text").AddComponent<engine::Text>();
    item.mFailTex = &root.AddChild("fail").AddComponent<engine::Text>();
    item.mArrow = &root.AddChild("arrow");
    item.mWaitingIcon = &root.AddChild("waiting");
    // The fields point to different things: texts are components and are asked through GetNode(),
    // while the arrow and the waiting icon are nodes themselves. The choice is made at compile
    // time, so the branch that does not fit a type is never compiled for it.
    const auto shown = [](const auto& ref) {
        if constexpr (requires { ref->GetNode(); }) {
            return ref->GetNode().ActiveSelf();
        } else {
            return ref->ActiveSelf();
        }
    };

    item.LoadWaitRelease();
    EXPECT_TRUE(shown(item.mArrow));
    EXPECT_FALSE(shown(item.mWaitingIcon));
    EXPECT_EQ(item.mText->GetText(), "Release to Load More");

    // The states follow one another on the same item, so the checks also prove that a state hides
    // what the one before it showed: here the arrow, and after LoadWait() the failure text.
    item.LoadFail();
    EXPECT_FALSE(shown(item.mArrow));
    EXPECT_FALSE(shown(item.mText));
    EXPECT_TRUE(shown(item.mFailTex));
    EXPECT_EQ(item.mFailTex->GetText(), "加载失败 ...");

    item.LoadWait();
    EXPECT_TRUE(shown(item.mText));
    EXPECT_FALSE(shown(item.mFailTex));
    EXPECT_TRUE(shown(item.mWaitingIcon));
    EXPECT_EQ(item.mText->GetText(), "加载中 ...");

    item.Loaded();
    EXPECT_FALSE(root.ActiveSelf());
}

TEST_F(SmallWidgetsTest, PointerComponentsRunTheirActionsOnARealTap) {
    engine::Node& node = canvasNode->AddChild("spot");
    node.SetSize({200, 200});
    auto& events = node.AddComponent<UIEventAction>();
    std::vector<std::string> seen;
    events.RegisterClickListener([&] { seen.push_back("click"); });
    events.RegisterClickDownListener([&] { seen.push_back("down"); });
    events.RegisterClickEnterListener([&] { seen.push_back("enter"); });
    events.RegisterClickExitListener([&] { seen.push_back("exit"); });
    events.RegisterClickListener([&] { seen.push_back("click2"); });  // replaces the first
    engine::Engine::Frame(0.02f, false);
    const glm::vec2 at = engine::EventSystem::CenterOnScreen(node);
    engine::EventSystem::PointerDown(at);
    engine::EventSystem::PointerUp(at);
    // Pressing gives enter and then down; releasing gives exit before the click. "click" is
    // missing because the second click listener took its place.
    EXPECT_EQ(seen, (std::vector<std::string>{"enter", "down", "exit", "click2"}));
    events.RemoveClickListener();
    events.RemoveClickDownListener();
    events.RemoveClickEnterListener();
    events.RemoveClickExitListener();
    // Cleared after the removals, so anything found below could only come from a listener that was
    // still registered.
    seen.clear();
    engine::EventSystem::PointerDown(at);
    engine::EventSystem::PointerUp(at);
    EXPECT_TRUE(seen.empty());

    // The old component is destroyed and a frame passes before the same node gets its next pointer
    // component, so the tap below is meant for the new one alone.
    engine::Node::DestroyComponent(events);
    engine::Engine::Frame(0.02f, false);
    auto& sprite = node.AddComponent<SpriteButtonBase>();
    int total = 0;
    // The list given after the listener is handed back to it on the tap. at(0) and any_cast<int>
    // throw if the value is absent or not an int, and a total of 7 rather than 14 shows that one
    // tap ran the listener once.
    sprite.SetClickListener(
        [&](engine::PointerEvent&, const std::vector<std::any>& objs) {
            total += std::any_cast<int>(objs.at(0));
        },
        {7});
    engine::EventSystem::PointerDown(at);
    engine::EventSystem::PointerUp(at);
    EXPECT_EQ(total, 7);
}

}  // namespace
