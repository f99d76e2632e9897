#pragma once
// An orthographic camera over the world. The world camera draws the shop; the UI camera draws the
// canvases after it. Both see the portrait canvas area: 10.8 x 19.2 world units around their node.

#include <cstdint>
#include <vector>

#include <glm/mat3x3.hpp>
#include <glm/vec2.hpp>

#include "engine/render/Color.h"
#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"

namespace engine {

class Camera : public Component {
public:
    float orthographicSize = 9.6f;           // half the view's height, world units
    float depth = 0;                         // lower depths draw first
    std::uint32_t cullingMask = 0xFFFFFFFF;  // bit per node layer
    bool clear = true;
    Color clearColor = Color::Hex(0xFFF4E0);
    bool drawsCanvases = false;  // the UI camera: draws the canvases that name it, after the world

    void Describe(Fields& f) override;

    /// Window pixels (y down) of a world point, and back.
    glm::vec2 WorldToScreen(glm::vec2 world) const;
    glm::vec2 ScreenToWorld(glm::vec2 screen) const;
    /// World to window pixels as a matrix.
    glm::mat3 WorldToScreenMatrix() const;
    bool Sees(int layer) const { return (cullingMask >> layer) & 1u; }

    /// Live cameras, by depth.
    static std::vector<Camera*> All();
    /// The first live camera that is not the UI camera, if any.
    static Camera* Main();

protected:
    void OnEnable() override;
    void OnDisable() override;
};

/// World to window pixels when no camera is named: a view centred on the origin.
glm::mat3 DefaultWorldToScreen();

}  // namespace engine
