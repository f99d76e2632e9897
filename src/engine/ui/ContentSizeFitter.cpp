#include "engine/ui/ContentSizeFitter.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Node.h"
#include "engine/ui/LayoutElement.h"

namespace engine {
ENGINE_COMPONENT(ContentSizeFitter);

void ContentSizeFitter::SetFit(FitMode horizontal, FitMode vertical) {
    horizontalFit = horizontal;
    verticalFit = vertical;
    SetDirty();
}

void ContentSizeFitter::SetLayout(int axis) {
    const FitMode mode = axis == 0 ? horizontalFit : verticalFit;
    if (mode == FitMode::Unconstrained) return;
    Node& node = GetNode();
    const LayoutSizes sizes = LayoutUtility::Sizes(node, axis);
    const float wanted = mode == FitMode::MinSize ? sizes.min : sizes.preferred;
    // Keep the anchors: on a stretched axis the parent's share stays and the rest is the delta.
    const float parentShare =
        node.Parent() ? node.Parent()->Size()[axis] * (node.AnchorMax() - node.AnchorMin())[axis] : 0;
    glm::vec2 sizeDelta = node.SizeDelta();
    sizeDelta[axis] = wanted - parentShare;
    node.SetSizeDelta(sizeDelta);
}

}  // namespace engine
