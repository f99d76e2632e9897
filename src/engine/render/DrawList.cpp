/*
 * Gathers transformed meshes until the texture or clip changes, then sends them in one device
 * call. Code that uses the device directly must flush first, or the drawing order changes.
 */
#include "engine/render/DrawList.h"

#include <cmath>

namespace engine {

void DrawList::Add(const Texture& meshTexture, const Mesh& mesh, const glm::mat3& toScreen, Color tint) {
    if (mesh.Empty()) return;
    if (meshTexture.Id() != textureId) {
        Flush();
        texture = meshTexture;
        textureId = meshTexture.Id();
    }
    // Mesh indices count from 0, so they shift by the vertices already gathered: with 4 held,
    // index 2 becomes 6.
    const int base = static_cast<int>(vertices.size());
    for (const MeshVertex& v : mesh.vertices) {
        // Whole pixels: neighbouring quads (nine-slices, glyphs) then meet without hairline gaps, and
        // text lands on the pixel grid.
        const glm::vec3 p = toScreen * glm::vec3(v.position, 1);
        vertices.push_back({{std::round(p.x), std::round(p.y)}, v.color * tint, v.uv});
    }
    for (const int index : mesh.indices) indices.push_back(base + index);
}

void DrawList::SetClip(std::optional<PixelRect> next) {
    if (clip == next) return;
    // Pending triangles belong to the old clip, so they go out before it changes.
    Flush();
    clip = next;
    device.SetClip(clip);
}

void DrawList::Flush() {
    if (indices.empty()) return;
    device.Draw(texture, vertices, indices);
    ++calls;
    vertices.clear();
    indices.clear();
}

}  // namespace engine
