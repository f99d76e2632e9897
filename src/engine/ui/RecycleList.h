#pragma once
// A long list in a scroll view that makes only as many item nodes as can be seen at once, plus one,
// and reuses them as the list scrolls: the game says how many items there are and fills an item
// node for an index when it comes into view. The items are copies of one template child of the
// content, which stays hidden; they all have the template's size along the list.

#include <functional>
#include <vector>

#include <boost/describe/enum.hpp>

#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"

namespace engine {

class Node;
class ScrollRect;

BOOST_DEFINE_ENUM_CLASS(ListDirection, Vertical, Horizontal)

class RecycleList : public Component {
public:
    using Fill = std::function<void(int index, Node& item)>;

    void Describe(Fields& f) override;

    /// Called whenever an item node starts showing an index (and for every shown item on Refresh).
    void SetFill(Fill callback) { fill = std::move(callback); }
    void SetDirection(ListDirection value) { direction = value; }
    /// Canvas units between items, and before the first and after the last.
    void SetSpacing(float between, float start = 0, float end = 0);
    /// Sizes the content for `count` items and fills what is in view.
    void SetItemCount(int count);
    /// Fills the shown items again (their data changed).
    void Refresh();
    /// Scrolls so that the item starts at the top (or left) edge, as far as the content allows.
    void ScrollToIndex(int index);
    /// The node showing `index`; null when it is out of view.
    Node* ItemAt(int index) const;
    /// Item nodes made so far, shown or spare.
    std::size_t ItemNodeCount() const { return slots.size(); }
    /// First and last index shown; last < first when nothing is.
    int FirstShown() const { return first; }
    int LastShown() const { return last; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override { UpdateShown(false); }

private:
    ScrollRect* Scroll() const;
    Node* Content() const;
    Node* Template() const;
    int Axis() const { return direction == ListDirection::Vertical ? 1 : 0; }
    float ItemSize() const;
    void SizeContent();
    void UpdateShown(bool refill);
    void UpdateShownNow(bool refill);
    void Place(Node& item, int index) const;

    struct Slot {
        Ref<Node> node;
        int index = -1;  // -1: spare
    };

    Ref<ScrollRect> scrollRect;  // none: the scroll view on this node
    Ref<Node> itemTemplate;      // none: the content's first child
    ListDirection direction = ListDirection::Vertical;
    float spacing = 0;
    float paddingStart = 0, paddingEnd = 0;  // before the first item and after the last, canvas units

    Fill fill;
    int count = 0;
    int first = 0, last = -1;
    bool filling = false;        // inside a fill callback
    bool pendingRefill = false;  // the callback asked for another pass
    std::vector<Slot> slots;
    int listener = 0;
};

}  // namespace engine
