// Where layout groups put children, what a size fitter makes of them, and that layouts run only when
// something they read has changed.

#include <gtest/gtest.h>

#include "engine/app/Engine.h"
#include "engine/scene/Scene.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/LayoutGroup.h"

namespace engine {
namespace {

constexpr float frame = 1.0f / 60;

class LayoutTest : public testing::Test {
protected:
    void SetUp() override { root = &SceneManager::Active().AddRoot("Root"); }
    void TearDown() override { SceneManager::Reset(); }

    Node& Group(glm::vec2 size) {
        Node& node = root->AddChild("group");
        node.SetSizeDelta(size);
        return node;
    }
    static Node& Child(Node& parent, glm::vec2 size) {
        Node& child = parent.AddChild("child");
        child.SetSizeDelta(size);
        return child;
    }
    static void ExpectAt(const Node& node, glm::vec2 center, glm::vec2 size) {
        const glm::vec2 at = node.TransformPoint(node.LocalRect().Center());
        EXPECT_NEAR(at.x, center.x, 1e-3) << node.Path();
        EXPECT_NEAR(at.y, center.y, 1e-3) << node.Path();
        EXPECT_NEAR(node.Size().x, size.x, 1e-3) << node.Path();
        EXPECT_NEAR(node.Size().y, size.y, 1e-3) << node.Path();
    }

    Node* root = nullptr;
};

TEST_F(LayoutTest, VerticalStacksActiveChildrenInsidePadding) {
    Node& group = Group({300, 400});
    auto& layout = group.AddComponent<VerticalLayoutGroup>();
    layout.SetPadding({10, 0, 20, 0});
    layout.SetSpacing(5);
    Node& first = Child(group, {100, 50});
    Node& hidden = Child(group, {100, 80});
    Node& third = Child(group, {100, 50});
    third.SetPivot({0, 1});  // the pivot does not move the box
    hidden.SetActive(false);
    Engine::Frame(frame);
    ExpectAt(first, {-90, 155}, {100, 50});
    ExpectAt(third, {-90, 100}, {100, 50});

    hidden.SetActive(true);
    Engine::Frame(frame);
    ExpectAt(hidden, {-90, 85}, {100, 80});
    ExpectAt(third, {-90, 15}, {100, 50});
}

TEST_F(LayoutTest, HorizontalAlignsAndSharesOutFlexibleSpace) {
    Node& group = Group({300, 100});
    auto& layout = group.AddComponent<HorizontalLayoutGroup>();
    layout.SetPadding({10, 10, 0, 0});
    layout.SetSpacing(10);
    layout.SetChildAlignment(ChildAlignment::MiddleCenter);
    Node& a = Child(group, {50, 40});
    Node& b = Child(group, {50, 40});
    Engine::Frame(frame);
    ExpectAt(a, {-30, 0}, {50, 40});  // the pair of 110 centred in 280
    ExpectAt(b, {30, 0}, {50, 40});

    // Sized by the group: preferred widths, and the flexible child takes what is left.
    layout.SetChildControlSize(true, false);
    a.AddComponent<LayoutElement>().SetPreferredSize(50, -1);
    auto& grow = b.AddComponent<LayoutElement>();
    grow.SetPreferredSize(50, -1);
    grow.SetFlexibleSize(1, -1);
    Engine::Frame(frame);
    ExpectAt(a, {-115, 0}, {50, 40});
    ExpectAt(b, {30, 0}, {220, 40});

    grow.SetIgnoreLayout(true);  // out of the row: the lone child is centred again
    b.SetSizeDelta({10, 10});
    Engine::Frame(frame);
    ExpectAt(a, {0, 0}, {50, 40});
    ExpectAt(b, {30, 0}, {10, 10});
}

TEST_F(LayoutTest, GridFillsRowsOfFixedColumnCount) {
    Node& group = Group({400, 400});
    auto& grid = group.AddComponent<GridLayoutGroup>();
    grid.SetPadding({5, 0, 5, 0});
    grid.SetCellSize({100, 100});
    grid.SetSpacing({10, 10});
    grid.SetConstraint(GridConstraint::FixedColumnCount, 2);
    Node& c0 = Child(group, {1, 1});
    Child(group, {1, 1}).SetActive(false);
    Node& c1 = Child(group, {1, 1});
    Node& c2 = Child(group, {1, 1});
    Engine::Frame(frame);
    ExpectAt(c0, {-145, 145}, {100, 100});
    ExpectAt(c1, {-35, 145}, {100, 100});
    ExpectAt(c2, {-145, 35}, {100, 100});
    EXPECT_NEAR(grid.PreferredHeight(), 215, 1e-3);  // two rows, their gap and the top padding

    grid.SetConstraint(GridConstraint::Flexible);  // as many columns as fit: three in 395
    grid.SetStartAxis(GridAxis::Horizontal);
    Engine::Frame(frame);
    ExpectAt(c2, {75, 145}, {100, 100});
}

TEST_F(LayoutTest, FitterGrowsListAndNestedGroupsFollow) {
    Node& list = Group({200, 0});
    list.SetPivot({0.5f, 1});
    auto& column = list.AddComponent<VerticalLayoutGroup>();
    column.SetPadding({0, 0, 10, 10});
    column.SetSpacing(4);
    column.SetChildControlSize(true, true);
    column.SetChildForceExpand(true, false);
    list.AddComponent<ContentSizeFitter>().SetFit(FitMode::Unconstrained, FitMode::PreferredSize);
    // Each row is itself a row of two fixed boxes; its height comes from them.
    for (int i = 0; i < 3; ++i) {
        Node& row = list.AddChild("row");
        row.AddComponent<HorizontalLayoutGroup>();
        Child(row, {30, 60});
        Child(row, {30, 40});
    }
    Engine::Frame(frame);
    EXPECT_NEAR(list.Size().y, 10 + 3 * 60 + 2 * 4 + 10, 1e-3);
    ExpectAt(*list.Child(2), {0, -(10 + 2 * 64 + 30)}, {200, 60});

    list.Child(1)->Child(0)->SetSizeDelta({30, 100});  // a grandchild grows: every level follows
    Engine::Frame(frame);
    EXPECT_NEAR(list.Size().y, 10 + 220 + 8 + 10, 1e-3);
    ExpectAt(*list.Child(2), {0, -(10 + 64 + 104 + 30)}, {200, 60});
}

TEST_F(LayoutTest, RebuildsOnlyWhenSomethingChanged) {
    Node& group = Group({300, 400});
    auto& layout = group.AddComponent<VerticalLayoutGroup>();
    Node& child = Child(group, {100, 50});
    Engine::Frame(frame);
    const std::size_t start = LayoutRebuilder::RebuildCount();
    Engine::Frame(frame);
    group.SetPosition({40, 0});  // moving the group changes nothing inside it
    Engine::Frame(frame);
    EXPECT_EQ(LayoutRebuilder::RebuildCount(), start);

    const std::function<void()> changes[] = {
        [&] { layout.SetSpacing(8); },          [&] { Child(group, {10, 10}); },
        [&] { child.SetActive(false); },        [&] { child.SetActive(true); },
        [&] { child.SetSizeDelta({100, 70}); }, [&] { group.SetSizeDelta({300, 500}); },
        [&] { group.Child(1)->Destroy(); },
    };
    std::size_t expected = start;
    for (const auto& change : changes) {
        change();
        change();  // twice in a frame is still one rebuild
        Engine::Frame(frame);
        Engine::Frame(frame);
        EXPECT_EQ(LayoutRebuilder::RebuildCount(), ++expected);
    }
    EXPECT_NEAR(child.WorldPosition().y, 250 - 35, 1e-3);
}

}  // namespace
}  // namespace engine
