#pragma once
// Node operations for layers and activation that skip work when nothing changes.

#include <string_view>

#include "engine/scene/Layers.h"
#include "engine/scene/Node.h"

namespace ExpandMethod {

/// Puts the node and all below it on the named layer, unless the node is on it already.
inline void SetLayer(engine::Node& node, std::string_view layerName) {
    const std::optional<int> layer = engine::Layers::FromName(layerName);
    if (!layer || node.Layer() == *layer) return;
    node.SetLayerDeep(*layer);
}
/// Switches the node's own active flag only when it differs.
inline void SetActiveOptimize(engine::Node& node, bool active) {
    if (node.ActiveSelf() != active) node.SetActive(active);
}

}  // namespace ExpandMethod
