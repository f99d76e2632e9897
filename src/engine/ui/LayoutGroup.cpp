/*
 * Measures and places children in a row or column, one axis at a time. Calc works upwards,
 * building the group's wishes from its children's, which may themselves be groups. SetLayout works
 * downwards, dividing the size the node really has among the same children. Both use RectChildren
 * and ChildSizes, so what was asked for and what is handed out rest on the same numbers. The
 * rebuilder settles widths for a whole tree before it starts on heights.
 */
#include "engine/ui/LayoutGroup.h"

#include <algorithm>

#include <glm/common.hpp>

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Node.h"

namespace engine {
ENGINE_COMPONENT(HorizontalLayoutGroup);
ENGINE_COMPONENT(VerticalLayoutGroup);

// --- LayoutGroup ----------------------------------------------------------------------------------------

void LayoutGroup::Describe(Fields& f) {
    f("paddingLeft", padding.left)("paddingRight", padding.right)("paddingTop", padding.top)(
        "paddingBottom", padding.bottom)("childAlignment", childAlignment);
}

void LayoutGroup::SetPadding(Padding value) {
    if (padding == value) return;
    padding = value;
    SetDirty();
}

void LayoutGroup::SetChildAlignment(ChildAlignment value) {
    if (childAlignment == value) return;
    childAlignment = value;
    SetDirty();
}

std::vector<Node*> LayoutGroup::RectChildren() const {
    std::vector<Node*> out;
    // Children being destroyed can still be in the list, and they must not take up room.
    for (const auto& child : GetNode().Children())
        if (child->ActiveSelf() && !child->Destroying() && !LayoutUtility::IgnoresLayout(*child))
            out.push_back(child.get());
    return out;
}

float LayoutGroup::AlignmentOn(int axis) const {
    // The alignments run row by row through a three by three grid: upper left, upper centre, ...
    const int index = static_cast<int>(childAlignment);
    // Relies on the declaration order of ChildAlignment: MiddleRight is 5, so column 2 and row 1,
    // which gives 1 across and 0.5 down.
    const int column = index % 3, row = index / 3;
    return static_cast<float>(axis == 0 ? column : row) * 0.5f;
}

float LayoutGroup::StartOffset(int axis, float required) const {
    const float available = GetNode().Size()[axis];
    const float surplus = available - (required + PaddingOn(axis));
    // With 200 available, padding of 10 on each side and 100 required, the surplus is 80 and a
    // centred block starts at 50. A block that is too big makes the surplus negative, so centring
    // lets it overflow evenly on both sides.
    return (axis == 0 ? padding.left : padding.top) + surplus * AlignmentOn(axis);
}

void LayoutGroup::SetChildAlongAxis(Node& child, int axis, float pos, std::optional<float> size) {
    // Read before the anchors move, because the size of a stretched child depends on them.
    const float span = size ? *size : child.Size()[axis];
    // Anchor the axis at the parent's left or top edge, keeping the size the child had.
    glm::vec2 anchorMin = child.AnchorMin(), anchorMax = child.AnchorMax();
    // The y axis points up, so the top edge is anchor 1. With both anchors together, the size
    // delta set below is the size itself.
    anchorMin[axis] = anchorMax[axis] = axis == 0 ? 0.0f : 1.0f;
    child.SetAnchors(anchorMin, anchorMax);
    glm::vec2 sizeDelta = child.SizeDelta();
    sizeDelta[axis] = span;
    child.SetSizeDelta(sizeDelta);
    glm::vec2 position = child.Position();
    const glm::vec2 pivot = child.Pivot();
    // Position refers to the pivot, and distances down from the top are negative in y: pos 10,
    // span 40 and a pivot of 0.5 give -30.
    position[axis] = axis == 0 ? pos + span * pivot.x : -(pos + span * (1 - pivot.y));
    child.SetPosition(position);
}

// --- HorizontalOrVerticalLayoutGroup -------------------------------------------------------------------

void HorizontalOrVerticalLayoutGroup::Describe(Fields& f) {
    LayoutGroup::Describe(f);
    f("spacing", spacing)("childControlWidth", childControlWidth)("childControlHeight", childControlHeight)(
        "childForceExpandWidth", childForceExpandWidth)("childForceExpandHeight", childForceExpandHeight);
}

void HorizontalOrVerticalLayoutGroup::SetSpacing(float value) {
    if (spacing == value) return;
    spacing = value;
    SetDirty();
}

void HorizontalOrVerticalLayoutGroup::SetChildControlSize(bool width, bool height) {
    childControlWidth = width;
    childControlHeight = height;
    SetDirty();
}

void HorizontalOrVerticalLayoutGroup::SetChildForceExpand(bool width, bool height) {
    childForceExpandWidth = width;
    childForceExpandHeight = height;
    SetDirty();
}

LayoutSizes HorizontalOrVerticalLayoutGroup::ChildSizes(const Node& child, int axis) const {
    const bool control = axis == 0 ? childControlWidth : childControlHeight;
    const bool expand = axis == 0 ? childForceExpandWidth : childForceExpandHeight;
    LayoutSizes sizes;
    if (control) {
        sizes = LayoutUtility::Sizes(child, axis);
    } else {
        // A child whose size the group leaves alone counts as exactly as big as it is.
        sizes.min = sizes.preferred = child.Size()[axis];
    }
    // Forcing expansion raises a missing share to 1 but leaves a larger one, such as 3, as it is.
    if (expand) sizes.flexible = std::max(sizes.flexible, 1.0f);
    return sizes;
}

LayoutSizes HorizontalOrVerticalLayoutGroup::Calc(int axis) const {
    const float pad = PaddingOn(axis);
    LayoutSizes total{pad, pad, 0};
    // True for a column's width and a row's height, where the largest child decides; false along
    // the run of children, where sizes add up.
    const bool across = vertical != (axis == 1);  // the axis along which children sit side by side
    const std::vector<Node*> children = RectChildren();
    for (const Node* child : children) {
        const LayoutSizes sizes = ChildSizes(*child, axis);
        if (across) {
            total.min = std::max(total.min, sizes.min + pad);
            total.preferred = std::max(total.preferred, sizes.preferred + pad);
            total.flexible = std::max(total.flexible, sizes.flexible);
        } else {
            total.min += sizes.min + spacing;
            total.preferred += sizes.preferred + spacing;
            total.flexible += sizes.flexible;
        }
    }
    // The loop adds a spacing after each child, one too many: three children of 50 with spacing 10
    // and padding 20 reach 200, corrected to 190. An empty group must skip this, or it would ask
    // for less than its padding.
    if (!across && !children.empty()) {
        total.min -= spacing;
        total.preferred -= spacing;
    }
    total.preferred = std::max(total.min, total.preferred);
    return total;
}

void HorizontalOrVerticalLayoutGroup::SetLayout(int axis) {
    // The node's own size must be settled by now, which is why the rebuilder runs a node's fitter
    // and its parent group first.
    const float size = GetNode().Size()[axis];
    const bool control = axis == 0 ? childControlWidth : childControlHeight;
    const float alignment = AlignmentOn(axis);
    const bool across = vertical != (axis == 1);
    const std::vector<Node*> children = RectChildren();
    if (across) {
        const float inner = size - PaddingOn(axis);
        for (Node* child : children) {
            const LayoutSizes sizes = ChildSizes(*child, axis);
            const float space = std::clamp(inner, sizes.min, sizes.flexible > 0 ? size : sizes.preferred);
            const float start = StartOffset(axis, space);
            if (control) {
                SetChildAlongAxis(*child, axis, start, space);
            } else {
                // A child that keeps its size is aligned within its space: 40 wide in 100,
                // centred, it moves 30 further in.
                const float inCell = (space - child->Size()[axis]) * alignment;
                SetChildAlongAxis(*child, axis, start + inCell, std::nullopt);
            }
        }
        return;
    }
    const LayoutSizes total = Calc(axis);
    float pos = axis == 0 ? padding.left : padding.top;
    float perFlexible = 0;
    const float surplus = size - total.preferred;
    if (surplus > 0) {
        // Alignment moves the whole block only when no child takes the surplus. StartOffset adds
        // the padding itself, so it is taken out of the total here. Otherwise a surplus of 100
        // over shares of 1 and 3 gives 25 per share, so 25 and 75.
        if (total.flexible == 0)
            pos = StartOffset(axis, total.preferred - PaddingOn(axis));
        else
            perFlexible = surplus / total.flexible;
    }
    // Below the preferred total, children shrink from preferred towards min together.
    float towardsPreferred = 0;
    // The check avoids dividing by zero when both totals are equal. With a size of 150 between 100
    // and 200 the factor is 0.5, so a child asking for 40 to 80 gets 60. Below the minimum total
    // the factor stays 0, and the children overflow at their minimum sizes.
    if (total.min != total.preferred)
        towardsPreferred = std::clamp((size - total.min) / (total.preferred - total.min), 0.0f, 1.0f);
    for (Node* child : children) {
        const LayoutSizes sizes = ChildSizes(*child, axis);
        float span = glm::mix(sizes.min, sizes.preferred, towardsPreferred) + sizes.flexible * perFlexible;
        if (control) {
            SetChildAlongAxis(*child, axis, pos, span);
        } else {
            const float inCell = (span - child->Size()[axis]) * alignment;
            SetChildAlongAxis(*child, axis, pos + inCell, std::nullopt);
        }
        // Advances by the share given out, not by the child's own size, so a smaller child still
        // keeps its whole cell.
        pos += span + spacing;
    }
}

}  // namespace engine
