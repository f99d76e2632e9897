/*
 * Maps between world units and window pixels for each camera, and keeps the list of enabled
 * cameras that the renderer walks. A camera is placed by depth when enabled and leaves when
 * disabled. Both conversions use one matrix, built afresh from the node's position on each call.
 */
#include "engine/render/Camera.h"

#include <algorithm>

#include "engine/render/Screen.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Node.h"

namespace engine {
ENGINE_COMPONENT(Camera);

namespace {

std::vector<Camera*>& Live() {
    static std::vector<Camera*> cameras;
    return cameras;
}

// With a 1080 x 1920 viewport and orthographicSize 9.6, s is 1920 / 19.2 = 100, so the world point
// (1, 1) seen from (0, 0) lands at (640, 860). orthographicSize must not be 0.
glm::mat3 Projection(glm::vec2 center, float orthographicSize) {
    const glm::vec4 view = Screen::Viewport();
    const float s = view.w / (2 * orthographicSize);  // pixels per world unit
    // x' = vx + vw/2 + (x - cx) s ; y' = vy + vh/2 - (y - cy) s
    glm::mat3 m(1.0f);
    m[0][0] = s;
    m[1][1] = -s;
    m[2][0] = view.x + view.z / 2 - center.x * s;
    m[2][1] = view.y + view.w / 2 + center.y * s;
    return m;
}

}  // namespace

void Camera::Describe(Fields& f) {
    // The mask travels as an int; the default with all bits set becomes -1 and comes back
    // unchanged.
    int mask = static_cast<int>(cullingMask);
    f("orthographicSize", orthographicSize)("depth", depth)("clear", clear)("clearColor", clearColor)(
        "drawsCanvases", drawsCanvases)("cullingMask", mask);
    cullingMask = static_cast<std::uint32_t>(mask);
}

glm::mat3 Camera::WorldToScreenMatrix() const {
    return Projection(GetNode().WorldPosition(), orthographicSize);
}

glm::vec2 Camera::WorldToScreen(glm::vec2 world) const {
    return glm::vec2(WorldToScreenMatrix() * glm::vec3(world, 1));
}

glm::vec2 Camera::ScreenToWorld(glm::vec2 screen) const {
    return glm::vec2(glm::inverse(WorldToScreenMatrix()) * glm::vec3(screen, 1));
}

void Camera::OnEnable() {
    auto& cameras = Live();
    cameras.push_back(this);
    // Stable, so cameras of equal depth keep the order they were enabled in.
    std::stable_sort(cameras.begin(), cameras.end(),
                     [](Camera* a, Camera* b) { return a->depth < b->depth; });
}

void Camera::OnDisable() {
    std::erase(Live(), this);
}

std::vector<Camera*> Camera::All() {
    return Live();
}

Camera* Camera::Main() {
    for (Camera* camera : Live())
        if (!camera->drawsCanvases) return camera;
    return nullptr;
}

glm::mat3 DefaultWorldToScreen() {
    return Projection({0, 0}, Screen::designSize.y / Screen::unitsPerWorldUnit / 2);
}

}  // namespace engine
