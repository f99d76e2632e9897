// Anchored rectangles, transforms, paths and hit-relevant geometry.

#include <gtest/gtest.h>

#include "engine/scene/Scene.h"

namespace engine {
namespace {

// Gives each test one 1080 by 1920 root whose rectangle is centred on the world origin, so its
// edges lie at x ±540 and y ±960, with y pointing up. The expected numbers below are worked out
// from these edges. The canvas pointer is borrowed from the active scene and must not be used
// after the reset in TearDown.
class NodeTest : public testing::Test {
protected:
    void SetUp() override {
        canvas = &SceneManager::Active().AddRoot("Canvas");
        canvas->SetSizeDelta({1080, 1920});
    }
    void TearDown() override { SceneManager::Reset(); }
    Node* canvas = nullptr;
};

TEST_F(NodeTest, AnchorsAndPivotPlaceTheRectangle) {
    struct Case {
        glm::vec2 anchorMin, anchorMax, pivot, size, pos;
        glm::vec2 worldCenter, worldSize;
    };
    // The last two columns follow from the canvas edges. In the second row anchor (0, 1) is the
    // corner (-540, 960), the pivot pins the node's own top-left there, and half of 100 by 50
    // leads to the centre (-490, 935). With spread anchors the size is added to the anchored span:
    // 1080 - 40 = 1040.
    const Case cases[] = {
        {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {100, 50}, {10, 20}, {10, 20}, {100, 50}},
        {{0, 1}, {0, 1}, {0, 1}, {100, 50}, {0, 0}, {-490, 935}, {100, 50}},       // top-left corner
        {{0, 0}, {1, 1}, {0.5f, 0.5f}, {-40, -40}, {0, 0}, {0, 0}, {1040, 1880}},  // stretched with margins
        {{0, 0}, {1, 0}, {0.5f, 0}, {0, 120}, {0, 0}, {0, -900}, {1080, 120}},     // bottom bar
    };
    for (const Case& c : cases) {
        Node& node = canvas->AddChild("n");
        node.SetAnchors(c.anchorMin, c.anchorMax);
        node.SetPivot(c.pivot);
        node.SetSizeDelta(c.size);
        node.SetPosition(c.pos);
        const auto corners = node.WorldCorners();
        // Corners 0 and 2 are diagonal opposites, so their midpoint is the centre whatever the
        // pivot is.
        const glm::vec2 center = (corners[0] + corners[2]) * 0.5f;
        EXPECT_FLOAT_EQ(center.x, c.worldCenter.x);
        EXPECT_FLOAT_EQ(center.y, c.worldCenter.y);
        EXPECT_FLOAT_EQ(node.Size().x, c.worldSize.x);
        EXPECT_FLOAT_EQ(node.Size().y, c.worldSize.y);
    }
}

TEST_F(NodeTest, ChildFollowsParentMoveRotationAndResize) {
    Node& panel = canvas->AddChild("panel");
    panel.SetSizeDelta({200, 100});
    Node& fill = panel.AddChild("fill");
    fill.SetAnchors({0, 0}, {1, 1});
    // The version is taken before any change, so the checks below can tell a move, which must
    // leave it alone, from a resize of the parent, which reaches the stretched child.
    const auto version = fill.RectVersion();
    panel.SetPosition({100, 0});
    EXPECT_FLOAT_EQ(fill.WorldPosition().x, 100);
    EXPECT_EQ(fill.RectVersion(), version);  // moving does not resize
    panel.SetSizeDelta({400, 100});
    EXPECT_FLOAT_EQ(fill.Size().x, 400);
    EXPECT_NE(fill.RectVersion(), version);
    panel.SetAngle(90);
    // The panel is now 400 by 100 around (100, 0). Its bottom-left offset (-200, -50) turned by 90
    // degrees counterclockwise becomes (50, -200), which gives (150, -200) in the world.
    const glm::vec2 corner = fill.WorldCorners()[0];  // bottom-left turns to bottom-right
    EXPECT_NEAR(corner.x, 150, 1e-3);
    EXPECT_NEAR(corner.y, -200, 1e-3);
}

TEST_F(NodeTest, WorldPositionRoundTripsThroughScaledParent) {
    canvas->SetScale({0.01f, 0.01f});
    Node& item = canvas->AddChild("item");
    item.SetWorldPosition({1, 2});
    EXPECT_NEAR(item.Position().x, 100, 1e-3);
    EXPECT_NEAR(item.Position().y, 200, 1e-3);
    // The item sits at world x 1, and the canvas scale still applies below it: (1.5 - 1) / 0.01 =
    // 50.
    const glm::vec2 local = item.InverseTransformPoint({1.5f, 2});
    EXPECT_NEAR(local.x, 50, 1e-3);
}

TEST_F(NodeTest, FindByPathWithIndexesAndParents) {
    Node& a = canvas->AddChild("a");
    a.AddChild("item");
    Node& second = a.AddChild("item");
    second.AddChild("label");
    // Indexes count from zero among siblings of the same name, so [1] is the second "item" and [2]
    // finds nothing.
    EXPECT_EQ(canvas->Find("a/item[1]"), &second);
    EXPECT_EQ(canvas->Find("a/item[1]/label/../.."), &a);
    EXPECT_EQ(canvas->Find("a/item[2]"), nullptr);
    EXPECT_EQ(second.Path(), "Canvas/a/item");
    // A search from the scene starts with the root's name, while a search from a node starts with
    // its children.
    EXPECT_EQ(SceneManager::Active().Find("Canvas/a/item[1]/label"), second.Find("label"));
}

TEST_F(NodeTest, ReparentingKeepsWorldPositionWhenAsked) {
    Node& left = canvas->AddChild("left");
    left.SetPosition({-300, 0});
    Node& right = canvas->AddChild("right");
    right.SetPosition({300, 0});
    Node& item = left.AddChild("item");
    item.SetPosition({10, 0});
    // The item stood at -300 + 10 = -290. To stay there under a parent at 300, its local x has to
    // become -590.
    item.SetParent(&right, true);
    EXPECT_FLOAT_EQ(item.WorldPosition().x, -290);
    EXPECT_EQ(item.Parent(), &right);
    // The argument is evaluated first, so "inner" already exists under left when the move is
    // refused.
    left.SetParent(&left.AddChild("inner"));  // a node cannot go under itself
    EXPECT_EQ(left.Parent(), canvas);
}

}  // namespace
}  // namespace engine
