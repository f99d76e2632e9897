#pragma once
// Chainable shortcuts on nodes: show, hide, rename, layer, put on the world axes, and get-or-add a
// component. The world is flat, so the z axis has nothing to reset.

#include <string>
#include <string_view>

#include "engine/scene/Node.h"

namespace NodeExtends {

inline engine::Node& Show(engine::Node& node) {
    node.SetActive(true);
    return node;
}
inline engine::Node& Hide(engine::Node& node) {
    node.SetActive(false);
    return node;
}
inline const std::string& Name(const engine::Node& node) {
    return node.Name();
}
inline engine::Node& SetName(engine::Node& node, std::string name) {
    node.SetName(std::move(name));
    return node;
}
inline engine::Node& Layer(engine::Node& node, int layer) {
    node.SetLayer(layer);
    return node;
}
inline engine::Node& ResetAxis_X(engine::Node& node) {
    node.SetWorldPosition({0, node.WorldPosition().y});
    return node;
}
inline engine::Node& ResetAxis_Y(engine::Node& node) {
    node.SetWorldPosition({node.WorldPosition().x, 0});
    return node;
}
inline engine::Node& ResetAxis_Z(engine::Node& node) {
    return node;
}
inline engine::Node& ResetAxis_All(engine::Node& node) {
    node.SetWorldPosition({0, 0});
    return node;
}
inline void DestroySelf(engine::Node& node) {
    node.Destroy();
}
/// The node's T, added when missing.
template <class T>
T& Get(engine::Node& node) {
    return node.GetOrAddComponent<T>();
}

}  // namespace NodeExtends
