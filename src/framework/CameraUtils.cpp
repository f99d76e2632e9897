#include "framework/CameraUtils.h"

#include <glm/mat3x3.hpp>

#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "framework/Global.h"

namespace CameraUtils {
namespace {

glm::vec2 Apply(const glm::mat3& m, glm::vec2 p) {
    const glm::vec3 r = m * glm::vec3(p, 1);
    return {r.x, r.y};
}

glm::vec2 ToScreen(const engine::Camera* camera, glm::vec2 world) {
    return camera ? camera->WorldToScreen(world) : Apply(engine::DefaultWorldToScreen(), world);
}

glm::vec2 ToWorld(const engine::Camera* camera, glm::vec2 screen) {
    return camera ? camera->ScreenToWorld(screen)
                  : Apply(glm::inverse(engine::DefaultWorldToScreen()), screen);
}

glm::vec2 Viewport(glm::vec2 screen) {
    const glm::vec4 view = engine::Screen::Viewport();  // x, y, width, height; y down
    return {(screen.x - view.x) / view.z, 1 - (screen.y - view.y) / view.w};
}

}  // namespace

glm::vec2 CameraObjW2U(glm::vec2 point) {
    return ToWorld(Global::UICamera(), ToScreen(Global::Camera(), point));
}

glm::vec2 CameraObjW2U(const engine::Node& node) {
    return CameraObjW2U(node.WorldPosition());
}

glm::vec2 CameraUIW2U(const engine::Node& node) {
    return Viewport(ToScreen(Global::Camera(), node.WorldPosition()));
}

glm::vec2 CameraU2W(glm::vec2 screenPoint) {
    return ToWorld(Global::Camera(), screenPoint);
}

glm::vec2 WorldToCanvasPos(const engine::Canvas& canvas, glm::vec2 screenPoint) {
    const engine::Camera* camera = canvas.camera.Get();
    const glm::vec2 world = camera ? camera->ScreenToWorld(screenPoint) : screenPoint;
    return canvas.GetNode().InverseTransformPoint(world);
}

bool IsInView(glm::vec2 worldPos) {
    const glm::vec2 view = Viewport(ToScreen(Global::Camera(), worldPos));
    return view.x >= 0 && view.x <= 1 && view.y >= 0 && view.y <= 1;
}

}  // namespace CameraUtils
