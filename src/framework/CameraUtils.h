#pragma once
// Conversions between the world, the window and the UI camera: where a shop object appears on the
// interface, and where a window point falls in the world or on a canvas. The main camera is
// Global::Camera(), the interface's Global::UICamera().

#include <glm/vec2.hpp>

#include "engine/scene/Node.h"

namespace engine {
class Canvas;
}

namespace CameraUtils {

/// The world point under the UI camera that shows where the main camera shows `point`.
glm::vec2 CameraObjW2U(glm::vec2 point);
glm::vec2 CameraObjW2U(const engine::Node& node);
/// The node's place as a viewport point of the main camera, 0 to 1 from the bottom left.
glm::vec2 CameraUIW2U(const engine::Node& node);
/// The world point of a window point by the main camera.
glm::vec2 CameraU2W(glm::vec2 screenPoint);
/// The point inside the canvas's rectangle that a window point falls on. A canvas without a camera
/// takes the point as a world point.
glm::vec2 WorldToCanvasPos(const engine::Canvas& canvas, glm::vec2 screenPoint);
/// Whether the main camera sees the point (the view is flat, so nothing lies behind it).
bool IsInView(glm::vec2 worldPos);

}  // namespace CameraUtils
