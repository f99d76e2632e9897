/*
 * Finds the canvas a node sits on and maps a target's corners into another node's local units,
 * with the camera conversion applied just to targets that are off any canvas.
 */
#include "guide/GuideGeometry.h"

#include "engine/scene/Node.h"
#include "engine/ui/Canvas.h"
#include "framework/CameraUtils.h"

namespace GuideGeometry {

const engine::Node* CanvasNodeOf(const engine::Node& node) {
    // The search starts at the node itself, so a canvas node is its own answer.
    for (const engine::Node* at = &node; at; at = at->Parent())
        if (at->GetComponent<engine::Canvas>()) return at;
    return nullptr;
}

std::array<glm::vec2, 4> CornersIn(const engine::Node& target, const engine::Node& space) {
    std::array<glm::vec2, 4> corners = target.WorldCorners();
    const bool onCanvas = CanvasNodeOf(target) != nullptr;
    for (glm::vec2& corner : corners) {
        const glm::vec2 world = onCanvas ? corner : CameraUtils::CameraObjW2U(corner);
        corner = space.InverseTransformPoint(world);
    }
    return corners;
}

}  // namespace GuideGeometry
