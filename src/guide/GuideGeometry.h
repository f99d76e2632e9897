#pragma once
// Where a target lies in the guide overlay's canvas: a UI widget's corners are already canvas points;
// a shop node's corners are seen through the main camera and put on the UI camera's canvas.

#include <array>

#include <glm/vec2.hpp>

namespace engine {
class Node;
}

namespace GuideGeometry {

/// The canvas node above `node`, or null when it is not on a canvas.
const engine::Node* CanvasNodeOf(const engine::Node& node);
/// The target's corners (bottom-left, top-left, top-right, bottom-right) in `space`'s local units.
std::array<glm::vec2, 4> CornersIn(const engine::Node& target, const engine::Node& space);

}  // namespace GuideGeometry
