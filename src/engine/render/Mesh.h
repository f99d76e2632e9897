#pragma once
// Triangles in a node's own units, with texture coordinates and colours: what a graphic builds once and
// the draw list transforms to the window each frame.

#include <array>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/render/Color.h"

namespace engine {

struct MeshVertex {
    glm::vec2 position;
    glm::vec2 uv;
    Color color;
};

struct Mesh {
    std::vector<MeshVertex> vertices;
    std::vector<int> indices;

    void Clear() {
        vertices.clear();
        indices.clear();
    }
    bool Empty() const { return indices.empty(); }
    /// A quad from its lower-left and upper-right corners and uv corners (u0, v0 at lower-left).
    void AddQuad(glm::vec2 min, glm::vec2 max, glm::vec2 uvMin, glm::vec2 uvMax, Color color);
    /// A quad from four corners (bottom-left, top-left, top-right, bottom-right) with their uvs.
    void AddQuad(const std::array<glm::vec2, 4>& corners, const std::array<glm::vec2, 4>& uvs, Color color);
    void AddTriangle(int a, int b, int c) { indices.insert(indices.end(), {a, b, c}); }
    int AddVertex(glm::vec2 position, glm::vec2 uv, Color color) {
        vertices.push_back({position, uv, color});
        return static_cast<int>(vertices.size()) - 1;
    }
};

}  // namespace engine
