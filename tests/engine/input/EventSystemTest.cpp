// One hit test for canvas and world: the topmost handler wins, graphics let taps through unless they
// block, masks, groups and touch filters cut taps off; presses turn into clicks or drags.

#include <gtest/gtest.h>

#include "engine/app/Engine.h"
#include "engine/input/EventSystem.h"
#include "engine/render/Screen.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"

namespace engine {
namespace {

/// Counts drags and clicks; takes drags like a scroll view.
class Dragger : public Component, public PointerHandler {
public:
    int begins = 0, drags = 0, ends = 0, clicks = 0;
    void OnBeginDrag(PointerEvent&) override { ++begins; }
    void OnDrag(PointerEvent&) override { ++drags; }
    void OnEndDrag(PointerEvent&) override { ++ends; }
    void OnPointerClick(PointerEvent&) override { ++clicks; }
    bool WantsDrag() const override { return true; }
};

/// A graphic that lets taps through only on its left half.
class LeftHalf : public Graphic {
public:
    // The inverse matrix takes the screen point back into the node's own space, where x is 0 at
    // the centre here. For the node at canvas {0, 500}, a tap at {50, 500} gives x = 50 and is
    // accepted, while {-50, 500} gives x = -50 and falls through.
    bool AcceptsTouch(glm::vec2 screen, const glm::mat3& localToScreen) const override {
        return glm::vec2(glm::inverse(localToScreen) * glm::vec3(screen, 1)).x > 0;
    }
};

// Each test starts with one empty canvas in the active scene and adds its own nodes. Buttons made
// by AddButton report their names into clicked, so a test reads both which buttons fired and in
// what order.
class EventSystemTest : public testing::Test {
protected:
    void SetUp() override {
        // The fixture also has a function named Screen, but lookup before :: skips functions, so
        // this still reaches the class. The size must match the 540 and 960 used in that function.
        Screen::SetSize({1080, 1920});  // one pixel per canvas unit
        canvasNode = &SceneManager::Active().AddRoot("Canvas");
        canvasNode->AddComponent<Canvas>();
    }
    // The active scene is global state, so it is dropped here for the next test. The button
    // listeners hold this fixture's address, and the reset comes while the fixture still exists.
    void TearDown() override { SceneManager::Reset(); }

    Node& AddButton(Node& parent, const std::string& name, glm::vec2 pos, glm::vec2 size) {
        Node& node = parent.AddChild(name);
        node.SetPosition(pos);
        node.SetSizeDelta(size);
        node.AddComponent<Image>();
        // The name is captured by value because the parameter is a reference that may be gone by
        // the time a click arrives.
        node.AddComponent<Button>().onClick.AddListener([this, name] { clicked.push_back(name); });
        return node;
    }
    // Canvas points have their origin at the centre with y up, screen points at the top left with
    // y down. Canvas {150, 0} becomes {690, 960}, and {0, 500} becomes {540, 460}.
    static glm::vec2 Screen(glm::vec2 canvas) { return {540 + canvas.x, 960 - canvas.y}; }
    // No move lies between press and release, so the pair counts as a click and not a drag.
    void Tap(glm::vec2 canvas) {
        EventSystem::PointerDown(Screen(canvas));
        EventSystem::PointerUp(Screen(canvas));
    }

    Node* canvasNode = nullptr;
    std::vector<std::string> clicked;
};

TEST_F(EventSystemTest, TopmostHandlerWinsAndPlainGraphicsLetTapsThrough) {
    // The back button covers x from -200 to 200 and the front one from 0 to 200. At x = 150 they
    // overlap and the later sibling wins; at x = -150 only the back one is there.
    Node& back = AddButton(*canvasNode, "back", {0, 0}, {400, 400});
    Node& front = AddButton(*canvasNode, "front", {100, 0}, {200, 200});
    Node& veil = canvasNode->AddChild("veil");  // a picture over both, not blocking
    veil.SetSizeDelta({1080, 1920});
    veil.AddComponent<Image>();
    EXPECT_EQ(EventSystem::HitTest(Screen({150, 0})), &front);
    EXPECT_EQ(EventSystem::HitTest(Screen({-150, 0})), &back);
    // Only the veil covers this point, and a graphic that neither handles nor blocks input is no
    // target.
    EXPECT_EQ(EventSystem::HitTest(Screen({500, 900})), nullptr);
    // Once it blocks, the veil is itself the hit, though it has no handler. It is then switched
    // off so that the taps below reach the buttons again.
    veil.GetComponent<Image>()->SetBlocksInput(true);
    EXPECT_EQ(EventSystem::HitTest(Screen({150, 0})), &veil);
    veil.SetActive(false);
    Tap({150, 0});
    Tap({-150, 0});
    EXPECT_EQ(clicked, (std::vector<std::string>{"front", "back"}));
}

TEST_F(EventSystemTest, MasksGroupsAndTouchFiltersCutTapsOff) {
    Node& viewport = canvasNode->AddChild("viewport");
    viewport.SetSizeDelta({200, 200});
    viewport.AddComponent<RectMask>();
    // The button spans x from -300 to 300 but the mask only -100 to 100, so x = 250 is on the
    // button and still gets nothing.
    Node& inside = AddButton(viewport, "inside", {0, 0}, {600, 100});  // sticks out of the mask
    EXPECT_EQ(EventSystem::HitTest(Screen({50, 0})), &inside);
    EXPECT_EQ(EventSystem::HitTest(Screen({250, 0})), nullptr);
    // The group sits on the parent, yet it takes the button inside out of the hit test: the same
    // point hit a moment ago.
    viewport.AddComponent<CanvasGroup>().blocksRaycasts = false;
    EXPECT_EQ(EventSystem::HitTest(Screen({50, 0})), nullptr);

    Node& filtered = canvasNode->AddChild("filtered");
    filtered.SetSizeDelta({200, 200});
    filtered.SetPosition({0, 500});
    // Without blocking, this graphic would let taps through everywhere, and the filter's two
    // halves could not be told apart.
    filtered.AddComponent<LeftHalf>().SetBlocksInput(true);
    EXPECT_EQ(EventSystem::HitTest(Screen({50, 500})), &filtered);
    EXPECT_EQ(EventSystem::HitTest(Screen({-50, 500})), nullptr);
}

TEST_F(EventSystemTest, DisabledButtonCatchesTheTapButDoesNothing) {
    Node& button = AddButton(*canvasNode, "off", {0, 0}, {200, 100});
    button.GetComponent<Button>()->SetInteractable(false);
    EXPECT_EQ(EventSystem::HitTest(Screen({0, 0})), &button);
    Tap({0, 0});
    EXPECT_TRUE(clicked.empty());
    EXPECT_EQ(button.GetComponent<Image>()->GetColor(), (Color{0.62f, 0.62f, 0.62f, 1}));
}

// The press lands on the row's button, but the drag goes to its parent, which wants drags. The
// move to 40 both begins the drag and counts as its first step, and the move to 80 is the second,
// hence one begin and two drags.
TEST_F(EventSystemTest, MovingPastTheThresholdDragsTheScrollerAndCancelsTheClick) {
    Node& list = canvasNode->AddChild("list");
    list.SetSizeDelta({600, 600});
    auto& dragger = list.AddComponent<Dragger>();
    Node& row = AddButton(list, "row", {0, 0}, {600, 100});
    EventSystem::PointerDown(Screen({0, 0}));
    EventSystem::PointerMove(Screen({0, 5}));  // within the threshold: still a press
    EXPECT_EQ(dragger.begins, 0);
    EventSystem::PointerMove(Screen({0, 40}));
    EventSystem::PointerMove(Screen({0, 80}));
    EventSystem::PointerUp(Screen({0, 80}));
    EXPECT_EQ(dragger.begins, 1);
    EXPECT_EQ(dragger.drags, 2);
    EXPECT_EQ(dragger.ends, 1);
    EXPECT_TRUE(clicked.empty());
    // The cancelled click belonged to that one press; a fresh tap on the row clicks again.
    Tap({0, 0});
    EXPECT_EQ(clicked, std::vector<std::string>{"row"});
    EXPECT_EQ(dragger.clicks, 0);  // the row's button took the click
    (void)row;
}

TEST_F(EventSystemTest, TargetsListsWhatATapWouldReach) {
    AddButton(*canvasNode, "a", {-300, 0}, {100, 100});
    AddButton(*canvasNode, "b", {300, 0}, {100, 100});
    Node& hidden = AddButton(*canvasNode, "hidden", {300, 0}, {50, 50});
    // Both share a centre, and the 50-unit button lies wholly within the 100-unit "b", so no tap
    // could reach it once it is underneath.
    hidden.SetAsFirstSibling();  // under "b"
    EXPECT_EQ(EventSystem::Targets(), (std::vector<std::string>{"Canvas/a", "Canvas/b"}));
}

}  // namespace
}  // namespace engine
