#pragma once
// Collects a frame's triangles and hands them to the device in as few calls as possible: consecutive
// meshes with the same texture and clip go out together.

#include <optional>
#include <vector>

#include <glm/mat3x3.hpp>

#include "engine/render/Mesh.h"
#include "engine/render/RenderDevice.h"

namespace engine {

class DrawList {
public:
    explicit DrawList(RenderDevice& device) : device(device) {}
    ~DrawList() { Flush(); }

    /// Adds `mesh`, taken from its own units to window pixels by `toScreen`, tinted by `tint`.
    void Add(const Texture& texture, const Mesh& mesh, const glm::mat3& toScreen, Color tint);
    void SetClip(std::optional<PixelRect> clip);
    std::optional<PixelRect> Clip() const { return clip; }
    void Flush();
    /// Device calls so far (for the benchmark and tests).
    int Calls() const { return calls; }
    RenderDevice& Device() { return device; }

private:
    RenderDevice& device;
    Texture texture;
    const void* textureId = nullptr;
    std::optional<PixelRect> clip;
    std::vector<Vertex> vertices;
    std::vector<int> indices;
    int calls = 0;
};

}  // namespace engine
