/*
 * Turns a sprite into one tinted quad placed around the node's origin. Rendering and bounds both
 * start from LocalCorners, so the drawn area and the reported one agree. Mirroring takes two
 * halves: the corners move about the pivot, and Render swaps the texture coordinates to reverse
 * the picture.
 */
#include "engine/render/SpriteRenderer.h"

#include <utility>

#include "engine/render/Screen.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Node.h"

namespace engine {
ENGINE_COMPONENT(SpriteRenderer);

void SpriteRenderer::Describe(Fields& f) {
    Renderer::Describe(f);
    f("sprite", sprite)("color", color)("flipX", flipX)("flipY", flipY);
}

std::array<glm::vec2, 4> SpriteRenderer::LocalCorners() const {
    const glm::vec2 size = sprite.Size() / Screen::unitsPerWorldUnit;
    glm::vec2 min = -sprite.Pivot() * size;
    glm::vec2 max = min + size;
    // Mirroring about the pivot (the origin) swaps and negates the edges.
    if (flipX) min.x = -std::exchange(max.x, -min.x);
    // With min.y -0.25 and max.y 0.75, max.y becomes 0.25 and min.y -0.75, so min stays the lower
    // edge.
    if (flipY) min.y = -std::exchange(max.y, -min.y);
    return {min, glm::vec2(min.x, max.y), max, glm::vec2(max.x, min.y)};
}

void SpriteRenderer::Render(DrawList& list, const glm::mat3& worldToScreen) {
    if (!sprite || color.a <= 0) return;
    const auto corners = LocalCorners();
    auto uv = sprite.Uv();  // u0, v0 top-left; u1, v1 bottom-right
    if (flipX) std::swap(uv[0], uv[2]);
    if (flipY) std::swap(uv[1], uv[3]);
    mesh.Clear();
    // Corners run y up but v runs down, so the bottom-left corner takes v1.
    mesh.AddQuad(corners[0], corners[2], {uv[0], uv[3]}, {uv[2], uv[1]}, color);
    list.Add(sprite.GetTexture(), mesh, worldToScreen * GetNode().LocalToWorld(), Color::White());
}

bool SpriteRenderer::Bounds(glm::vec2& min, glm::vec2& max) const {
    if (!sprite) return false;
    // Inverted extremes let the first corner replace both.
    min = glm::vec2(1e30f);
    max = glm::vec2(-1e30f);
    for (const glm::vec2 corner : LocalCorners()) {
        const glm::vec2 p = GetNode().TransformPoint(corner);
        min = glm::min(min, p);
        max = glm::max(max, p);
    }
    return true;
}

}  // namespace engine
