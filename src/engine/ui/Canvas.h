#pragma once
// The root of a UI tree: a 1080 x 1920 portrait rectangle standing in the world at 100 canvas units to
// a world unit. Its subtree draws in tree order (later siblings in front), clipped by masks and faded
// by canvas groups; the hit test walks the same order backwards.

#include <functional>
#include <optional>
#include <vector>

#include <glm/mat3x3.hpp>

#include "engine/core/Object.h"
#include "engine/render/DrawList.h"
#include "engine/render/RenderDevice.h"
#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"

namespace engine {

class Camera;
class Node;

class Canvas : public Component {
public:
    Ref<Camera> camera;    // the UI camera; none: the default view of the world
    int sortingOrder = 0;  // canvases draw by this, lower first

    void Describe(Fields& f) override;

    /// Canvas-local to window pixels for a node of this canvas.
    glm::mat3 WorldToScreen() const;
    void Draw(DrawList& list);

    /// Live canvases in draw order.
    static std::vector<Canvas*> Sorted();
    static void DrawAll(DrawList& list);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
};

/// Fades a subtree and can make it ignore taps.
class CanvasGroup : public Component {
public:
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
    void Describe(Fields& f) override {
        f("alpha", alpha)("interactable", interactable)("blocksRaycasts", blocksRaycasts);
    }
};

/// Clips its subtree to its own rectangle (axis-aligned on screen).
class RectMask : public Component {};

/// The window-pixel rectangle a node covers (its axis-aligned bounds).
std::optional<PixelRect> ScreenBounds(const Node& node, const glm::mat3& worldToScreen);

}  // namespace engine
