/*
 * Converts the engine's vertices to SDL's form once, in the constructor, so that Frame does
 * nothing but SDL calls. The vertices and indices are copied, while the renderer and texture are
 * borrowed from the device and not freed here.
 */
#include "bench/backend/StraightQuads.h"

#include <vector>

#include <SDL.h>

#include "engine/backend/SdlRenderDevice.h"

namespace bench {

struct StraightQuads::Impl {
    SDL_Renderer* renderer = nullptr;
    SDL_Texture* texture = nullptr;
    std::vector<SDL_Vertex> vertices;
    std::vector<int> indices;
};

StraightQuads::StraightQuads(engine::RenderDevice& device, const engine::Texture& texture,
                             std::span<const engine::Vertex> vertices, std::span<const int> indices)
    : impl(std::make_unique<Impl>()) {
    // Throws std::bad_cast for any other kind of device.
    auto& sdl = dynamic_cast<engine::SdlRenderDevice&>(device);
    impl->renderer = sdl.Renderer();
    impl->texture = sdl.DeviceTexture(texture);
    for (const engine::Vertex& vertex : vertices) {
        // Red is in the top byte: 0xFF8000C0 unpacks to 255, 128, 0, 192.
        const std::uint32_t rgba = vertex.color.ToRgba8();
        impl->vertices.push_back({{vertex.position.x, vertex.position.y},
                                  {Uint8(rgba >> 24), Uint8(rgba >> 16), Uint8(rgba >> 8), Uint8(rgba)},
                                  {vertex.uv.x, vertex.uv.y}});
    }
    impl->indices.assign(indices.begin(), indices.end());
}

// Defined here because unique_ptr needs the complete Impl to delete it.
StraightQuads::~StraightQuads() = default;

void StraightQuads::Frame() {
    SDL_SetRenderDrawColor(impl->renderer, 0, 0, 0, 255);
    SDL_RenderClear(impl->renderer);
    SDL_RenderGeometry(impl->renderer, impl->texture, impl->vertices.data(),
                       static_cast<int>(impl->vertices.size()), impl->indices.data(),
                       static_cast<int>(impl->indices.size()));
    SDL_RenderPresent(impl->renderer);
}

}  // namespace bench
