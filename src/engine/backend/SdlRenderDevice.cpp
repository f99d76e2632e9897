/*
 * Gathers triangles in two lists on the processor's side and hands them to SDL in batches: Draw
 * only appends, and Flush is what reaches the renderer. Whatever changes the state a batch depends
 * on, or needs the picture complete, flushes first, so that gathered triangles come out in the
 * order and under the clip they were asked for. The token stands for the renderer: textures file
 * their device copies under it, so replacing it makes those copies stale while the renderer itself
 * stays.
 */
#include "engine/backend/SdlRenderDevice.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"

namespace engine {

namespace {

// Rounds to the nearest step instead of cutting off: 0.5 gives 127.5 and so 128, and 1.2 is
// clamped to 255.
Uint8 Byte(float value) {
    return static_cast<Uint8>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255.0f));
}

}  // namespace

SdlRenderDevice::SdlRenderDevice(SDL_Renderer* renderer, SDL_Surface* surface)
    : token(std::make_shared<RendererToken>(RendererToken{renderer})), surface(surface) {
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    RendererToken::Live().push_back(token);
    // Starting room only, enough for 1024 quads of four vertices and six indices; clearing the
    // lists after a batch keeps their capacity.
    vertices.reserve(4096);
    indices.reserve(6144);
}

SdlRenderDevice::~SdlRenderDevice() {
    batchTexture = {};
    // SDL frees this renderer's textures with it; the token going first tells every Texture so.
    SDL_Renderer* renderer = token->renderer;
    token.reset();
    retired.clear();
    std::erase_if(RendererToken::Live(), [](const auto& live) { return live.expired(); });
    SDL_DestroyRenderer(renderer);
    // Freed after the renderer that draws on it; null for a device without a surface, which SDL
    // accepts.
    SDL_FreeSurface(surface);
}

glm::ivec2 SdlRenderDevice::Size() const {
    int width = 0, height = 0;
    SDL_GetRendererOutputSize(token->renderer, &width, &height);
    return {width, height};
}

void SdlRenderDevice::Clear(Color color) {
    Flush();
    SDL_SetRenderDrawColor(token->renderer, Byte(color.r), Byte(color.g), Byte(color.b), Byte(color.a));
    // Clearing ignores the clip in SDL, which is what a new frame wants.
    SDL_RenderClear(token->renderer);
}

void SdlRenderDevice::Draw(const Texture& texture, std::span<const Vertex> source,
                           std::span<const int> order) {
    if (source.empty()) return;
    ++stats.draws;
    if (texture.Id() != batchTexture.Id()) {
        Flush();
        batchTexture = texture;
    }
    // Indices arrive relative to their own draw and are shifted by what is already gathered: with
    // 4 vertices in the list, index 2 becomes 6.
    const int base = static_cast<int>(vertices.size());
    const int count = static_cast<int>(source.size());
    const std::size_t firstIndex = indices.size();
    // Without an order the vertices are taken three at a time; 7 of them give two triangles and
    // the last is left out.
    if (order.empty()) {
        for (int i = 0; i + 2 < count; i += 3)
            indices.insert(indices.end(), {base + i, base + i + 1, base + i + 2});
    } else {
        indices.resize(firstIndex + order.size());
        int* out = indices.data() + firstIndex;
        unsigned bad = 0;
        for (const int index : order) {
            bad |= static_cast<unsigned>(index >= count || index < 0);
            *out++ = base + index;
        }
        // The range check is summed up over the whole loop and acted on here, before any vertex is
        // appended. Cutting the indices back to where this draw began leaves the earlier draws of
        // the batch intact.
        if (bad) {
            indices.resize(firstIndex);
            LogError("RenderDevice: a draw names vertices beyond its {}; skipped", count);
            return;
        }
    }
    vertices.resize(vertices.size() + source.size());
    SDL_Vertex* out = vertices.data() + base;
    for (const Vertex& vertex : source) {
        *out++ = SDL_Vertex{
            {vertex.position.x, vertex.position.y},
            {Byte(vertex.color.r), Byte(vertex.color.g), Byte(vertex.color.b), Byte(vertex.color.a)},
            {vertex.uv.x, vertex.uv.y}};
    }
}

SDL_Texture* SdlRenderDevice::DeviceTexture(const Texture& texture) {
    return texture ? texture.Internal()->On(token) : nullptr;
}

void SdlRenderDevice::Renew() {
    Flush();
    batchTexture = {};
    // The old token is kept alive because textures destroy a device copy only while its token
    // lives; the renderer, and so those copies, still exist.
    retired.push_back(std::move(token));
    token = std::make_shared<RendererToken>(RendererToken{retired.back()->renderer});
    RendererToken::Live().push_back(token);
    // Taken off the live list so that textures do not hold their pixels back for a copy on a token
    // that no longer draws.
    std::erase_if(RendererToken::Live(), [this](const auto& live) { return live.lock() == retired.back(); });
}

void SdlRenderDevice::Flush() {
    if (indices.empty()) {
        vertices.clear();
        return;
    }
    SDL_Texture* deviceTexture = DeviceTexture(batchTexture);
    // A null device texture is right for an empty texture, which draws plain colour. For any other
    // it means the copy could not be made, and the batch is dropped rather than drawn untextured.
    if (batchTexture && !deviceTexture) {
        vertices.clear();
        indices.clear();
        return;
    }
    if (SDL_RenderGeometry(token->renderer, deviceTexture, vertices.data(), static_cast<int>(vertices.size()),
                           indices.data(), static_cast<int>(indices.size())) != 0) {
        LogError("RenderDevice: drawing failed: {}", SDL_GetError());
    }
    ++stats.batches;
    stats.triangles += static_cast<int>(indices.size() / 3);
    vertices.clear();
    indices.clear();
}

void SdlRenderDevice::SetClip(std::optional<PixelRect> next) {
    if (clip == next) return;
    // The gathered triangles belong to the old clip, so they go out before it changes.
    Flush();
    clip = next;
    if (clip) {
        const SDL_Rect rect{clip->x, clip->y, std::max(clip->w, 0), std::max(clip->h, 0)};
        SDL_RenderSetClipRect(token->renderer, &rect);
    } else {
        SDL_RenderSetClipRect(token->renderer, nullptr);
    }
}

void SdlRenderDevice::Present() {
    Flush();
    SDL_RenderPresent(token->renderer);
    // Counts start again with each presented frame, after the flush above has added its last
    // batch.
    stats = {};
}

Capture SdlRenderDevice::Read() {
    Flush();
    Capture capture;
    const glm::ivec2 size = Size();
    capture.width = size.x;
    capture.height = size.y;
    capture.rgba.resize(static_cast<std::size_t>(size.x) * size.y * 4);
    if (SDL_RenderReadPixels(token->renderer, nullptr, SDL_PIXELFORMAT_RGBA32, capture.rgba.data(),
                             size.x * 4) != 0) {
        LogError("RenderDevice: cannot read the frame back: {}", SDL_GetError());
        return {};
    }
    return capture;
}

std::unique_ptr<RenderDevice> RenderDevice::Offscreen(int width, int height) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    if (!surface) {
        LogError("RenderDevice: no off-screen surface of {}x{}: {}", width, height, SDL_GetError());
        return nullptr;
    }
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    if (!renderer) {
        LogError("RenderDevice: no software renderer: {}", SDL_GetError());
        SDL_FreeSurface(surface);
        return nullptr;
    }
    return std::make_unique<SdlRenderDevice>(renderer, surface);
}

}  // namespace engine
