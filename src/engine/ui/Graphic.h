#pragma once
// Base of everything drawn on a canvas. A graphic builds its mesh in its node's own units only when
// something changed (its fields, its rectangle's size or its material), and is transformed to the
// window each frame. It lets taps through unless `blocksInput` is set; a subclass can filter touches.

#include <cstdint>

#include <glm/mat3x3.hpp>

#include "engine/render/DrawList.h"
#include "engine/render/Mesh.h"
#include "engine/render/Texture.h"
#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Material.h"

namespace engine {

class Graphic : public Component {
public:
    void Describe(Fields& f) override;

    Color GetColor() const { return color; }
    void SetColor(Color value);
    float Alpha() const { return color.a; }
    void SetAlpha(float alpha);
    bool BlocksInput() const { return blocksInput; }
    void SetBlocksInput(bool value) { blocksInput = value; }
    Material& GetMaterial() { return material; }
    /// Asks for the mesh to be built again before the next draw.
    void SetVerticesDirty() { dirty = true; }

    /// Whether a touch at a window point counts for this graphic (the touch filter); the point is
    /// already known to lie in the rectangle.
    virtual bool AcceptsTouch(glm::vec2 screen, const glm::mat3& localToScreen) const;
    /// Draws it; called by the canvas with the node's local-to-window transform and inherited alpha.
    virtual void Render(DrawList& list, const glm::mat3& localToScreen, float alpha);
    /// The mesh as last built (for tests).
    const Mesh& CurrentMesh();

protected:
    /// Fills the mesh in local units. The plain graphic is one rectangle over the node in its colour.
    virtual void BuildMesh(Mesh& mesh);
    virtual const Texture& MainTexture() const;
    void OnFieldsLoaded() override { dirty = true; }

    Color color = Color::White();
    bool blocksInput = false;
    Material material;

private:
    void Rebuild();

    Mesh mesh;
    bool dirty = true;
    std::uint32_t builtRect = ~0u;
    std::uint32_t builtMaterial = ~0u;
};

/// The dim of a material of kind "DimHole": the whole rectangle except a disc.
void BuildDimWithHole(Mesh& mesh, glm::vec2 min, glm::vec2 max, glm::vec2 center, float radius, Color color);

}  // namespace engine
