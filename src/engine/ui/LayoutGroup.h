#pragma once
// Layout groups place the active children of their node in a row, a column or a grid, inside the
// node's rectangle less its padding. A group also tells its own parent and size fitter how big it
// wants to be, from what its children ask for. Placed children get anchors at the top-left corner on
// each axis the group sets.

#include <optional>
#include <vector>

#include <boost/describe/enum.hpp>

#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutRebuilder.h"

namespace engine {

/// Where the children sit in the group's rectangle when they do not fill it.
BOOST_DEFINE_ENUM_CLASS(ChildAlignment, UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter,
                        MiddleRight, LowerLeft, LowerCenter, LowerRight)

/// Space kept free inside a group's edges, canvas units.
struct Padding {
    float left = 0, right = 0, top = 0, bottom = 0;
    bool operator==(const Padding&) const = default;
};

class LayoutGroup : public LayoutController, public ILayoutElement {
public:
    void Describe(Fields& f) override;

    void SetPadding(Padding value);
    void SetChildAlignment(ChildAlignment value);

    /// The children it places: active ones that do not ignore layout, in order.
    std::vector<Node*> RectChildren() const;
    /// What the group asks for along an axis, from its children.
    virtual LayoutSizes Calc(int axis) const = 0;

    float MinWidth() override { return Calc(0).min; }
    float MinHeight() override { return Calc(1).min; }
    float PreferredWidth() override { return Calc(0).preferred; }
    float PreferredHeight() override { return Calc(1).preferred; }
    float FlexibleWidth() override { return Calc(0).flexible; }
    float FlexibleHeight() override { return Calc(1).flexible; }

protected:
    void OnChildrenChanged() override { SetDirty(); }
    /// Padding along an axis, both sides together.
    float PaddingOn(int axis) const {
        return axis == 0 ? padding.left + padding.right : padding.top + padding.bottom;
    }
    /// 0 at the left or top, 1 at the right or bottom.
    float AlignmentOn(int axis) const;
    /// From the left or top edge to where a block of `required` units (padding not counted) starts.
    float StartOffset(int axis, float required) const;
    /// Puts a child `pos` units from the left or top edge, and sizes it when `size` is given.
    static void SetChildAlongAxis(Node& child, int axis, float pos, std::optional<float> size);

    Padding padding;
    ChildAlignment childAlignment = ChildAlignment::UpperLeft;
};

/// A row or a column of children with spacing between them.
class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    void Describe(Fields& f) override;
    LayoutSizes Calc(int axis) const override;
    void SetLayout(int axis) override;

    void SetSpacing(float value);
    /// Whether the group sets its children's widths and heights (from their layout sizes).
    void SetChildControlSize(bool width, bool height);
    /// Whether children share out the space left over even without a flexible size of their own.
    void SetChildForceExpand(bool width, bool height);

protected:
    explicit HorizontalOrVerticalLayoutGroup(bool vertical) : vertical(vertical) {}

    float spacing = 0;
    bool childControlWidth = false, childControlHeight = false;
    bool childForceExpandWidth = false, childForceExpandHeight = false;

private:
    LayoutSizes ChildSizes(const Node& child, int axis) const;
    bool vertical;
};

class HorizontalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    HorizontalLayoutGroup() : HorizontalOrVerticalLayoutGroup(false) {}
};

class VerticalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    VerticalLayoutGroup() : HorizontalOrVerticalLayoutGroup(true) {}
};

}  // namespace engine
