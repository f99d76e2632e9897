/*
 * Keeps a mesh per graphic in node units and adds it to the DrawList on each Render. Changes mark
 * the mesh as dirty and build nothing themselves. Render and CurrentMesh go through Rebuild, which
 * calls the virtual BuildMesh if the flag, the rectangle's version or the material's version shows
 * that the mesh is stale.
 */
#include "engine/ui/Graphic.h"

#include <cmath>

#include <glm/gtc/constants.hpp>

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Node.h"

namespace engine {
ENGINE_COMPONENT(Graphic);

void Graphic::Describe(Fields& f) {
    f("color", color)("blocksInput", blocksInput)("material", material.kind);
}

void Graphic::SetColor(Color value) {
    // The colour is baked into the vertices, so a change costs a new mesh; an equal value skips
    // that.
    if (color == value) return;
    color = value;
    dirty = true;
}

void Graphic::SetAlpha(float alpha) {
    Color next = color;
    next.a = alpha;
    SetColor(next);
}

bool Graphic::AcceptsTouch(glm::vec2, const glm::mat3&) const {
    return true;
}

const Texture& Graphic::MainTexture() const {
    static const Texture none;
    return none;
}

void Graphic::BuildMesh(Mesh& target) {
    const Rect r = GetNode().LocalRect();
    if (material.kind == "DimHole") {
        // Centre and radius are in the node's local units, like r.
        const glm::vec4 center = material.GetVector("_Center");
        BuildDimWithHole(target, r.min, r.Max(), {center.x, center.y}, material.GetFloat("_Slider"), color);
        return;
    }
    target.AddQuad(r.min, r.Max(), {0, 1}, {1, 0}, color);
}

void Graphic::Rebuild() {
    const std::uint32_t rectVersion = GetNode().RectVersion();
    if (!dirty && rectVersion == builtRect && material.Version() == builtMaterial) return;
    // BuildMesh appends, so the old vertices have to go first.
    mesh.Clear();
    BuildMesh(mesh);
    dirty = false;
    builtRect = rectVersion;
    builtMaterial = material.Version();
}

const Mesh& Graphic::CurrentMesh() {
    Rebuild();
    return mesh;
}

void Graphic::Render(DrawList& list, const glm::mat3& localToScreen, float alpha) {
    Rebuild();
    if (mesh.Empty() || alpha <= 0) return;
    // The inherited alpha goes in as a tint at draw time, so a fading group doesn't force the
    // meshes below it to be rebuilt.
    list.Add(MainTexture(), mesh, localToScreen, Color{1, 1, 1, alpha});
}

void BuildDimWithHole(Mesh& mesh, glm::vec2 min, glm::vec2 max, glm::vec2 center, float radius, Color color) {
    // A fan of quads from the disc's rim out to the rectangle's edge: each rim point is pushed along
    // its ray until it meets the border, so the dim covers everything outside the disc exactly.
    constexpr int segments = 64;
    if (radius <= 0) {
        mesh.AddQuad(min, max, {0, 1}, {1, 0}, color);
        return;
    }
    const auto toEdge = [&](glm::vec2 direction) {
        // Finds the distance to the nearest side the ray heads for. Components near zero are
        // skipped, which avoids dividing by them.
        float t = 1e9f;
        if (direction.x > 1e-6f) t = std::min(t, (max.x - center.x) / direction.x);
        if (direction.x < -1e-6f) t = std::min(t, (min.x - center.x) / direction.x);
        if (direction.y > 1e-6f) t = std::min(t, (max.y - center.y) / direction.y);
        if (direction.y < -1e-6f) t = std::min(t, (min.y - center.y) / direction.y);
        // Where the disc reaches past a side, the outer point stays on the rim and the quad there
        // shrinks to nothing.
        return center + direction * std::max(t, radius);
    };
    const int base = static_cast<int>(mesh.vertices.size());
    // This makes 65 pairs, the last at the same place as the first, so the quads need no
    // wrap-around. Pair i has its rim vertex at base + 2i and its edge vertex right after it.
    for (int i = 0; i <= segments; ++i) {
        const float a = glm::two_pi<float>() * static_cast<float>(i) / segments;
        const glm::vec2 direction{std::cos(a), std::sin(a)};
        mesh.AddVertex(center + direction * radius, {0, 0}, color);
        mesh.AddVertex(toEdge(direction), {0, 0}, color);
    }
    for (int i = 0; i < segments; ++i) {
        const int inner = base + 2 * i;
        mesh.AddTriangle(inner, inner + 1, inner + 3);
        mesh.AddTriangle(inner, inner + 3, inner + 2);
    }
    // The rays miss the rectangle's corners; cover them with the corner-to-edge triangles.
    const glm::vec2 corners[] = {min, {max.x, min.y}, max, {min.x, max.y}};
    for (const glm::vec2 corner : corners) {
        const glm::vec2 offset = corner - center;
        const float angle = std::atan2(offset.y, offset.x);
        // Finds the two rays the corner lies between. In a 200 x 100 rectangle with the hole in
        // the middle, the upper right corner is at 0.464 radians, which is 4.72 segments: step 4,
        // so the triangle joins edge vertices base + 9 and base + 11.
        const int step = static_cast<int>(
            std::floor((angle < 0 ? angle + glm::two_pi<float>() : angle) / glm::two_pi<float>() * segments));
        const int a = mesh.AddVertex(corner, {0, 0}, color);
        mesh.AddTriangle(a, base + 2 * step + 1, base + 2 * (step + 1) + 1);
    }
}

}  // namespace engine
