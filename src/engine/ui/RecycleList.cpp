/*
 * Turns the scroll position into a range of indices and keeps a pool of cloned nodes matched to
 * it. SizeContent gives the content the length of the whole list, so the scroll view can move over
 * items that have no node. Scrolling, the frame update and changes to the list lead to
 * UpdateShown, which holds off nested calls and passes to UpdateShownNow. The content must be
 * sized before that, because the range is read from the scroll view's bounds.
 */
#include "engine/ui/RecycleList.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Node.h"
#include "engine/scene/Templates.h"
#include "engine/ui/ScrollRect.h"

namespace engine {
ENGINE_COMPONENT(RecycleList);

void RecycleList::Describe(Fields& f) {
    f("scrollRect", scrollRect)("itemTemplate", itemTemplate)("direction", direction)("spacing", spacing)(
        "paddingStart", paddingStart)("paddingEnd", paddingEnd);
}

ScrollRect* RecycleList::Scroll() const {
    if (ScrollRect* scroll = scrollRect.Get()) return scroll;
    return GetNode().GetComponent<ScrollRect>();
}

Node* RecycleList::Content() const {
    const ScrollRect* scroll = Scroll();
    return scroll ? scroll->Content() : nullptr;
}

Node* RecycleList::Template() const {
    if (Node* node = itemTemplate.Get()) return node;
    const Node* content = Content();
    return content ? content->Child(0) : nullptr;
}

float RecycleList::ItemSize() const {
    const Node* item = Template();
    return item ? item->Size()[Axis()] : 0;
}

void RecycleList::Awake() {
    if (Node* item = Template()) item->SetActive(false);
}

void RecycleList::OnEnable() {
    if (ScrollRect* scroll = Scroll())
        listener = scroll->onValueChanged.AddListener([this](glm::vec2) { UpdateShown(false); }, AsOwner());
    // The view may have scrolled while the list was not listening.
    UpdateShown(false);
}

void RecycleList::OnDisable() {
    if (ScrollRect* scroll = Scroll()) scroll->onValueChanged.RemoveListener(listener);
    listener = 0;
}

void RecycleList::SetSpacing(float between, float start, float end) {
    spacing = between;
    paddingStart = start;
    paddingEnd = end;
    SizeContent();
    UpdateShown(false);
}

void RecycleList::SetItemCount(int value) {
    count = std::max(0, value);
    SizeContent();
    UpdateShown(true);
}

void RecycleList::Refresh() {
    UpdateShown(true);
}

void RecycleList::SizeContent() {
    Node* content = Content();
    if (!content) return;
    const int axis = Axis();
    // The content hangs from the top edge (or the left one), so that index 0 is where the list starts.
    const float edge = axis == 1 ? 1.0f : 0.0f;
    glm::vec2 anchorMin = content->AnchorMin(), anchorMax = content->AnchorMax(), pivot = content->Pivot();
    anchorMin[axis] = anchorMax[axis] = pivot[axis] = edge;
    // Three items of 100 with spacing 10 and paddings of 5 give 5 + 5 + 300 + 20 = 330.
    const float length = paddingStart + paddingEnd + static_cast<float>(count) * ItemSize() +
                         static_cast<float>(std::max(0, count - 1)) * spacing;
    glm::vec2 sizeDelta = content->SizeDelta();
    sizeDelta[axis] = length;
    glm::vec2 position = content->Position();
    // The old anchor has to be tested before SetAnchors replaces it. Once the content hangs from
    // the edge, later calls keep its position, so a new count does not throw the list back to the
    // start.
    if (content->AnchorMin()[axis] != edge) position[axis] = 0;  // newly hung: start at the beginning
    content->SetAnchors(anchorMin, anchorMax);
    content->SetPivot(pivot);
    content->SetSizeDelta(sizeDelta);
    content->SetPosition(position);
}

void RecycleList::Place(Node& item, int index) const {
    const int axis = Axis();
    const float size = ItemSize();
    const float offset = paddingStart + static_cast<float>(index) * (size + spacing);
    glm::vec2 anchorMin = item.AnchorMin(), anchorMax = item.AnchorMax();
    anchorMin[axis] = anchorMax[axis] = axis == 1 ? 1.0f : 0.0f;
    item.SetAnchors(anchorMin, anchorMax);
    glm::vec2 sizeDelta = item.SizeDelta();
    sizeDelta[axis] = size;
    item.SetSizeDelta(sizeDelta);
    glm::vec2 position = item.Position();
    // In a vertical list with start padding 5, size 100 and spacing 10, index 2 has offset 225; a
    // pivot of 0.5 puts it at -(225 + 50) = -275, negative because y points up.
    position[axis] = axis == 1 ? -(offset + size * (1 - item.Pivot().y)) : offset + size * item.Pivot().x;
    item.SetPosition(position);
}

void RecycleList::UpdateShown(bool refill) {
    // A fill callback may change the list (its count, a refresh): that waits until this pass is done,
    // then runs once.
    if (filling) {
        // Even a plain range update requested during a fill comes back as a full refill.
        pendingRefill = true;
        return;
    }
    filling = true;
    UpdateShownNow(refill);
    filling = false;
    // The flag is cleared before the next pass, so a callback in that pass can ask for another.
    if (std::exchange(pendingRefill, false)) UpdateShown(true);
}

void RecycleList::UpdateShownNow(bool refill) {
    ScrollRect* scroll = Scroll();
    Node* content = Content();
    Node* prototype = Template();
    const float stride = ItemSize() + spacing;
    if (!scroll || !content || !prototype || stride <= 0) return;
    const int axis = Axis();
    const ScrollRect::Bounds view = scroll->ViewBounds();
    // SizeContent put the pivot on the start edge, so bounds grown to the size of the view still
    // begin where the list begins.
    const ScrollRect::Bounds all = scroll->ContentBounds();
    // How far the start of the content has been scrolled past the start of the view.
    const float scrolled = axis == 1 ? all.max.y - view.max.y : view.min.x - all.min.x;
    // The extra item covers one cut off at each end: a view of 250 with stride 110 gives 3 + 1 =
    // 4. With start padding 5 and 240 scrolled, a list of 20 shows floor(235 / 110) = 2 to 5.
    const int visible = static_cast<int>(std::ceil(view.Size()[axis] / stride)) + 1;
    int from = static_cast<int>(std::floor((scrolled - paddingStart) / stride));
    // Overscroll stays within the list; a count of 0 gives from 0 and to -1, which shows nothing.
    from = std::clamp(from, 0, std::max(0, count - visible));
    const int to = std::min(count - 1, from + visible - 1);
    if (!refill && from == first && to == last) return;
    first = from;
    last = to;

    // Slots are released before indices are assigned, so nodes leaving at one end serve those
    // entering at the other.
    for (Slot& slot : slots) {
        Node* node = slot.node.Get();
        if (!node || slot.index < first || slot.index > last) {
            slot.index = -1;
            if (node) node->SetActive(false);
        }
    }
    // The loop below dereferences the nodes it picks, so slots without one must be gone by then.
    std::erase_if(slots, [](const Slot& slot) { return !slot.node; });
    for (int index = first; index <= last; ++index) {
        auto shown =
            std::find_if(slots.begin(), slots.end(), [index](const Slot& s) { return s.index == index; });
        if (shown != slots.end()) {
            if (refill && fill) fill(index, *shown->node);
            continue;
        }
        auto spare = std::find_if(slots.begin(), slots.end(), [](const Slot& s) { return s.index < 0; });
        if (spare == slots.end()) {
            Node& made = Templates::Clone(*prototype, *content);
            slots.push_back({&made, -1});
            spare = slots.end() - 1;
        }
        spare->index = index;
        Node& item = *spare->node;
        Place(item, index);
        item.SetActive(true);
        if (fill) fill(index, item);
    }
}

void RecycleList::ScrollToIndex(int index) {
    ScrollRect* scroll = Scroll();
    if (!scroll || count == 0) return;
    const int axis = Axis();
    const ScrollRect::Bounds view = scroll->ViewBounds();
    const ScrollRect::Bounds all = scroll->ContentBounds();
    const float hidden = all.Size()[axis] - view.Size()[axis];
    if (hidden <= 0) return;
    const float offset =
        paddingStart + static_cast<float>(std::clamp(index, 0, count - 1)) * (ItemSize() + spacing);
    // Content of 1000 in a view of 400 hides 600, so an item at offset 225 gives 0.375; a vertical
    // list passes 0.625, since 1 is the top there.
    const float share = std::clamp(offset / hidden, 0.0f, 1.0f);
    scroll->StopMovement();
    if (axis == 1)
        scroll->SetVerticalNormalizedPosition(1 - share);
    else
        scroll->SetHorizontalNormalizedPosition(share);
    UpdateShown(false);
}

Node* RecycleList::ItemAt(int index) const {
    for (const Slot& slot : slots)
        if (slot.index == index) return slot.node.Get();
    return nullptr;
}

}  // namespace engine
