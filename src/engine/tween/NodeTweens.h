#pragma once
// Tweens of what screens animate most: a node's place, scale and angle, and the alpha of a graphic or
// a canvas group. Each belongs to the thing it moves, so it stops when that is destroyed.

#include <glm/vec2.hpp>

#include "engine/tween/Tween.h"

namespace engine {

class Node;
class Graphic;
class CanvasGroup;

namespace NodeTweens {

/// The anchored position (canvas units for UI, world units otherwise).
Tween Move(Node& node, glm::vec2 to, float seconds);
Tween MoveWorld(Node& node, glm::vec2 to, float seconds);
Tween Scale(Node& node, glm::vec2 to, float seconds);
Tween Rotate(Node& node, float degrees, float seconds);
Tween Fade(Graphic& graphic, float alpha, float seconds);
Tween Fade(CanvasGroup& group, float alpha, float seconds);
/// A node's size as it is seen (both axes).
Tween Size(Node& node, glm::vec2 to, float seconds);

}  // namespace NodeTweens

}  // namespace engine
