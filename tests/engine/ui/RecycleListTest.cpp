// A long list makes only the item nodes that fit in view plus one, and fills the same nodes again as
// it scrolls.

#include <map>

#include "UiFixture.h"
#include "engine/scene/Templates.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RecycleList.h"
#include "engine/ui/ScrollRect.h"

namespace engine {
namespace {

class RecycleListTest : public UiFixture {
protected:
    /// A 400 x 600 view with 100-unit items and 20 between them: five fit, six are made.
    RecycleList& MakeList(ListDirection direction) {
        Node& view = root->AddChild("view");
        view.SetSizeDelta(direction == ListDirection::Vertical ? glm::vec2(400, 600) : glm::vec2(600, 400));
        Node& content = view.AddChild("content");
        content.SetAnchors({0, 0}, {1, 1});
        Node& item = content.AddChild("item");
        item.SetSizeDelta({100, 100});
        auto& scroll = view.AddComponent<ScrollRect>();
        scroll.SetContent(&content);
        scroll.SetDirections(direction == ListDirection::Horizontal, direction == ListDirection::Vertical);
        scroll.SetInertia(false);
        auto& list = view.AddComponent<RecycleList>();
        list.SetDirection(direction);
        list.SetSpacing(20);
        list.SetFill([this](int index, Node& node) {
            shown[&node] = index;
            ++fills;
        });
        return list;
    }
    /// Where a node's pivot is on the canvas, canvas units.
    glm::vec2 OnCanvas(const Node& node) const { return root->InverseTransformPoint(node.WorldPosition()); }

    std::map<Node*, int> shown;  // item node -> the index it was last filled with
    int fills = 0;
};

TEST_F(RecycleListTest, MakesOnlyWhatShowsAndReusesItToTheEnd) {
    for (const ListDirection direction : {ListDirection::Vertical, ListDirection::Horizontal}) {
        RecycleList& list = MakeList(direction);
        list.SetItemCount(1000);
        Frames(1);
        EXPECT_EQ(list.ItemNodeCount(), 6u);
        EXPECT_EQ(list.FirstShown(), 0);
        EXPECT_EQ(list.LastShown(), 5);
        Node* firstItem = list.ItemAt(0);
        ASSERT_NE(firstItem, nullptr);
        // Item 0 starts at the view's start edge, item 1 one stride further on.
        const glm::vec2 start = direction == ListDirection::Vertical ? glm::vec2(0, 300) : glm::vec2(-300, 0);
        const glm::vec2 along = direction == ListDirection::Vertical ? glm::vec2(0, -1) : glm::vec2(1, 0);
        EXPECT_NEAR(glm::dot(OnCanvas(*firstItem) - start, along), 50, 1e-2);
        EXPECT_NEAR(glm::dot(OnCanvas(*list.ItemAt(1)) - start, along), 170, 1e-2);

        // A drag by two strides brings in two new indexes on recycled nodes.
        const glm::vec2 drag = direction == ListDirection::Vertical ? glm::vec2(0, -240) : glm::vec2(-240, 0);
        Drag(Center(list.GetNode()), drag, 6);
        Frames(1);
        EXPECT_EQ(list.FirstShown(), 2);
        EXPECT_EQ(list.ItemNodeCount(), 6u);
        EXPECT_EQ(list.ItemAt(0), nullptr);
        EXPECT_EQ(shown[list.ItemAt(7)], 7);

        list.ScrollToIndex(999);
        Frames(1);
        EXPECT_EQ(list.LastShown(), 999);
        EXPECT_EQ(list.ItemNodeCount(), 6u);
        EXPECT_EQ(shown.size(), 6u);  // every fill went to one of the six nodes
        Node* lastItem = list.ItemAt(999);
        ASSERT_NE(lastItem, nullptr);
        EXPECT_EQ(shown[lastItem], 999);
        EXPECT_NEAR(glm::dot(OnCanvas(*lastItem) + start, along), -50, 1e-1);

        // Fewer items than fit: only those are shown, the rest stay spare.
        list.SetItemCount(3);
        Frames(1);
        EXPECT_EQ(list.LastShown(), 2);
        int active = 0;
        for (const auto& child : list.GetNode().Child(0)->Children()) active += child->ActiveSelf();
        EXPECT_EQ(active, 3);
        const int before = fills;
        list.Refresh();
        EXPECT_EQ(fills, before + 3);
        list.GetNode().Destroy();
        shown.clear();
        Frames(1);
    }
}

TEST_F(RecycleListTest, BuiltFromTemplateWithItsFields) {
    auto built = Templates::BuildFromText(R"({ "size": [400, 600], "RectMask": {},
        "ScrollRect": { "content": "content", "horizontal": false, "movement": "Clamped", "inertia": false },
        "RecycleList": { "spacing": 20, "paddingStart": 10 },
        "children": [{ "name": "content", "anchor": "stretch",
            "children": [{ "name": "item", "size": [400, 100],
                "HorizontalLayoutGroup": { "spacing": 4, "childAlignment": "MiddleCenter" } }] }] })",
                                          "list.node.json", "list");
    ASSERT_NE(built, nullptr);
    Node& view = root->Adopt(std::move(built));
    auto* list = view.GetComponent<RecycleList>();
    ASSERT_NE(list, nullptr);
    list->SetItemCount(50);
    EXPECT_EQ(list->ItemNodeCount(), 6u);
    EXPECT_NEAR(view.GetComponent<ScrollRect>()->ContentBounds().Size().y, 10 + 50 * 100 + 49 * 20, 1e-2);
    EXPECT_EQ(view.GetComponent<ScrollRect>()->Movement(), ScrollMovement::Clamped);
    EXPECT_NE(list->ItemAt(0)->GetComponent<HorizontalLayoutGroup>(), nullptr);  // items are whole copies
}

}  // namespace
}  // namespace engine
