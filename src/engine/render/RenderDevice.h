#pragma once
// What the engine needs of a drawing device: coloured, textured triangles in window pixels, a clip
// rectangle, and reading the frame back. The SDL back end is the one implementation; the game never
// sees it.

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/render/Color.h"
#include "engine/render/Texture.h"

namespace engine {

struct Vertex {
    glm::vec2 position;  // window pixels, y down
    Color color;
    glm::vec2 uv;  // 0..1 over the texture
};

/// A rectangle in window pixels, y down.
struct PixelRect {
    int x = 0, y = 0, w = 0, h = 0;
    bool operator==(const PixelRect&) const = default;
};

/// A picture read back from the device: RGBA rows from the top.
struct Capture {
    int width = 0, height = 0;
    std::vector<std::uint8_t> rgba;
};

/// What the device has sent to the back end since the last Present: consecutive draws with the same
/// texture and clip go out as one call.
struct RenderStats {
    int draws = 0;    // Draw calls received
    int batches = 0;  // calls made to the back end
    int triangles = 0;
};

class RenderDevice {
public:
    virtual ~RenderDevice() = default;

    /// Output size in pixels.
    virtual glm::ivec2 Size() const = 0;
    virtual void Clear(Color color) = 0;
    /// Triangles of `indices` over `vertices` (or of the vertices in threes when there are no indices);
    /// an empty texture draws plain colour. Colours are straight alpha and multiply the texture.
    virtual void Draw(const Texture& texture, std::span<const Vertex> vertices,
                      std::span<const int> indices) = 0;
    virtual void SetClip(std::optional<PixelRect> clip) = 0;
    /// Sends the frame to the screen and starts counting a new one.
    virtual void Present() = 0;
    /// The frame drawn so far (everything batched is sent first).
    virtual Capture Read() = 0;
    virtual RenderStats Stats() const = 0;

    /// An off-screen device of the given size, for the driver and tests (no display needed).
    static std::unique_ptr<RenderDevice> Offscreen(int width, int height);
};

}  // namespace engine
