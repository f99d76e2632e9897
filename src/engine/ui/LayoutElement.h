#pragma once
// What a node says about its own size to the layout around it. Anything that knows how big it wants
// to be (a text, a layout group, a LayoutElement) implements ILayoutElement; layout groups and size
// fitters read the combined answer through LayoutUtility. A value below zero means "no opinion". The
// getters are not const, so that an element may build and cache what it measures (a text's layout).

#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"

namespace engine {

class Node;

class ILayoutElement {
public:
    virtual ~ILayoutElement() = default;
    virtual float MinWidth() { return -1; }
    virtual float MinHeight() { return -1; }
    virtual float PreferredWidth() { return -1; }
    virtual float PreferredHeight() { return -1; }
    /// Share of the space left over after every child has its preferred size.
    virtual float FlexibleWidth() { return -1; }
    virtual float FlexibleHeight() { return -1; }
    /// Among the elements of one node, answers of the highest priority win.
    virtual int LayoutPriority() const { return 0; }
};

/// The sizes a node asks for along one axis (0 across, 1 up), in its parent's units.
struct LayoutSizes {
    float min = 0;
    float preferred = 0;  // never below min
    float flexible = 0;
};

namespace LayoutUtility {

/// The node's sizes from its layout elements; zero where none has an opinion.
LayoutSizes Sizes(const Node& node, int axis);
inline float PreferredSize(const Node& node, int axis) {
    return Sizes(node, axis).preferred;
}
/// Whether a layout group should leave the node where it is.
bool IgnoresLayout(const Node& node);

}  // namespace LayoutUtility

/// Overrides the sizes a child asks of its layout group, or takes it out of the layout.
class LayoutElement : public Component, public ILayoutElement {
public:
    void Describe(Fields& f) override;

    bool IgnoreLayout() const { return ignoreLayout; }
    void SetIgnoreLayout(bool value);
    void SetMinSize(float width, float height);
    void SetPreferredSize(float width, float height);
    void SetFlexibleSize(float width, float height);

    float MinWidth() override { return minWidth; }
    float MinHeight() override { return minHeight; }
    float PreferredWidth() override { return preferredWidth; }
    float PreferredHeight() override { return preferredHeight; }
    float FlexibleWidth() override { return flexibleWidth; }
    float FlexibleHeight() override { return flexibleHeight; }
    int LayoutPriority() const override { return layoutPriority; }

protected:
    void OnEnable() override { Changed(); }
    void OnDisable() override { Changed(); }
    void OnFieldsLoaded() override { Changed(); }

private:
    void Changed();

    bool ignoreLayout = false;
    float minWidth = -1, minHeight = -1;
    float preferredWidth = -1, preferredHeight = -1;
    float flexibleWidth = -1, flexibleHeight = -1;
    int layoutPriority = 1;  // above texts and groups, so that its values override theirs
};

}  // namespace engine
