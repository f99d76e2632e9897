#include "engine/render/Mesh.h"

namespace engine {

void Mesh::AddQuad(glm::vec2 min, glm::vec2 max, glm::vec2 uvMin, glm::vec2 uvMax, Color color) {
    AddQuad({min, glm::vec2(min.x, max.y), max, glm::vec2(max.x, min.y)},
            {uvMin, glm::vec2(uvMin.x, uvMax.y), uvMax, glm::vec2(uvMax.x, uvMin.y)}, color);
}

void Mesh::AddQuad(const std::array<glm::vec2, 4>& corners, const std::array<glm::vec2, 4>& uvs,
                   Color color) {
    const int base = static_cast<int>(vertices.size());
    for (int i = 0; i < 4; ++i) vertices.push_back({corners[i], uvs[i], color});
    // Split along the top-left to bottom-right diagonal: SDL's software renderer maps textures exactly
    // on that split and skews the other one.
    indices.insert(indices.end(), {base, base + 1, base + 3, base + 1, base + 2, base + 3});
}

}  // namespace engine
