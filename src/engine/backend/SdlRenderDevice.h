#pragma once
// The drawing device over an SDL renderer. Draws are gathered into one vertex and index list while the
// texture and clip stay the same and go out as one SDL_RenderGeometry call.

#include <memory>
#include <optional>
#include <vector>

#include <SDL.h>

#include "engine/backend/TextureData.h"
#include "engine/render/RenderDevice.h"

namespace engine {

class SdlRenderDevice final : public RenderDevice {
public:
    /// Takes over `renderer` and, for an off-screen device, the `surface` it draws on.
    explicit SdlRenderDevice(SDL_Renderer* renderer, SDL_Surface* surface = nullptr);
    ~SdlRenderDevice() override;
    SdlRenderDevice(const SdlRenderDevice&) = delete;
    SdlRenderDevice& operator=(const SdlRenderDevice&) = delete;

    glm::ivec2 Size() const override;
    void Clear(Color color) override;
    void Draw(const Texture& texture, std::span<const Vertex> vertices,
              std::span<const int> indices) override;
    void SetClip(std::optional<PixelRect> clip) override;
    void Present() override;
    Capture Read() override;
    RenderStats Stats() const override { return stats; }

    /// Sends the gathered batch now.
    void Flush();
    SDL_Renderer* Renderer() const { return token->renderer; }
    /// The device copy of `texture`, made or refreshed as needed; null for an empty texture.
    SDL_Texture* DeviceTexture(const Texture& texture);
    /// After SDL reports the device reset (its textures' contents lost): every picture makes its copy
    /// again on the next draw.
    void Renew();

private:
    std::shared_ptr<RendererToken> token;
    std::vector<std::shared_ptr<RendererToken>> retired;  // before resets; their copies are still SDL's
    SDL_Surface* surface = nullptr;                       // owned; the target of an off-screen device
    Texture batchTexture;
    std::vector<SDL_Vertex> vertices;
    std::vector<int> indices;
    std::optional<PixelRect> clip;
    RenderStats stats;
};

}  // namespace engine
