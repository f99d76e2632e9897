#pragma once
// Placement shortcuts: reset a node to the world's origin, place it in the world and detach it, and
// anchor a rectangle to the top, bottom or middle of its parent.

#include <glm/vec2.hpp>

#include "engine/scene/Node.h"

namespace TransformExtends {

inline constexpr glm::vec2 topAnchors{0.5f, 1};
inline constexpr glm::vec2 bottomAnchors{0.5f, 0};
inline constexpr glm::vec2 pivot{0.5f, 0.5f};

/// The node's angle in the world, degrees counter-clockwise.
float WorldAngle(const engine::Node& t);
/// World position at the origin, no rotation in the world, own scale 1.
void ResetTransform(engine::Node& t);
/// The world is flat: there is no z to reset.
inline void ResetTransform_Z(engine::Node&) {}
/// Places the node in the world (position, angle in degrees, own scale), then makes it a root of its
/// scene where it stands.
void SetTOWorldTransform(engine::Node& t, glm::vec2 position, float angle, glm::vec2 localScale);
void SetAnchorsTop(engine::Node& rect);
void SetAnchorsBottom(engine::Node& rect);
void SetAnchorsMiddle(engine::Node& rect);

}  // namespace TransformExtends
