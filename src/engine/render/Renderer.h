#pragma once
// Things drawn in the world (sprites, skeletons, particles), ordered by sorting layer and order; a
// sorting group on an ancestor makes its subtree draw as one unit at the group's place.

#include <string>
#include <vector>

#include <glm/mat3x3.hpp>

#include "engine/render/DrawList.h"
#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"

namespace engine {

class Renderer : public Component {
public:
    std::string sortingLayer = "Default";
    int sortingOrder = 0;

    void Describe(Fields& f) override { f("sortingLayer", sortingLayer)("sortingOrder", sortingOrder); }
    /// Draws with the given world-to-window transform.
    virtual void Render(DrawList& list, const glm::mat3& worldToScreen) = 0;
    /// World-space bounds for hit tests of nodes without a size: lower-left and upper-right.
    virtual bool Bounds(glm::vec2& min, glm::vec2& max) const {
        (void)min, (void)max;
        return false;
    }

    /// Live renderers in draw order.
    static std::vector<Renderer*> Sorted();

protected:
    void OnEnable() override;
    void OnDisable() override;
};

class SortingGroup : public Component {
public:
    std::string sortingLayer = "Default";
    int sortingOrder = 0;
    void Describe(Fields& f) override { f("sortingLayer", sortingLayer)("sortingOrder", sortingOrder); }
};

namespace RenderSystem {

/// Draws the frame: each camera's world renderers, then the canvases, then presents.
void Draw(RenderDevice& device, bool present = true);
/// Device calls of the last frame.
int LastCalls();

}  // namespace RenderSystem

}  // namespace engine
