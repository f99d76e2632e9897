#pragma once
// The yardstick for the drawing device: the same quads handed to SDL_RenderGeometry in one call, with
// the SDL vertices made beforehand, on the renderer of an off-screen RenderDevice.

#include <memory>
#include <span>

#include "engine/render/RenderDevice.h"

namespace bench {

class StraightQuads {
public:
    /// `device` must be one made by RenderDevice::Offscreen; it must outlive this.
    StraightQuads(engine::RenderDevice& device, const engine::Texture& texture,
                  std::span<const engine::Vertex> vertices, std::span<const int> indices);
    ~StraightQuads();
    /// One frame: clear, all quads in one call, and the frame finished.
    void Frame();

private:
    struct Impl;
    std::unique_ptr<Impl> impl;
};

}  // namespace bench
