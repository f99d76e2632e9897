#pragma once
// What a Texture holds: its pixels on the CPU side and, made lazily on first draw, one copy on each
// drawing device that has drawn it. A device copy is refreshed from the rectangle that Update touched.
// A picture read from a file lets its CPU pixels go once every live device holds a copy, and reads
// the file again when a device made later (or reset) needs one, or when its pixels are asked for.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <SDL.h>

#include "engine/render/Texture.h"

namespace engine {

/// Ties device copies to their renderer: once the renderer is gone, SDL has freed its textures and
/// the copies must not be touched again.
struct RendererToken {
    SDL_Renderer* renderer = nullptr;

    /// Every drawing device alive now (the drawing thread's list).
    static std::vector<std::weak_ptr<RendererToken>>& Live();
};

struct Texture::Data {
    int width = 0, height = 0;
    std::string name;
    std::vector<std::uint8_t> rgba;  // straight alpha, row by row from the top; empty when let go
    std::string source;              // the image file that gives the same pixels again; empty: none

    struct DeviceCopy {
        std::weak_ptr<RendererToken> device;
        SDL_Texture* texture = nullptr;
        SDL_Rect dirty{0, 0, 0, 0};  // pixels changed since the last upload; empty when none
    };
    std::vector<DeviceCopy> copies;

    Data() = default;
    Data(const Data&) = delete;
    Data& operator=(const Data&) = delete;
    ~Data();

    /// The device copy for `device`, made or refreshed as needed; null when the device cannot make one.
    SDL_Texture* On(const std::shared_ptr<RendererToken>& device);
    /// Makes sure the CPU pixels are there, reading the source file again if they were let go.
    bool HasPixels();

private:
    /// Lets the CPU pixels go when the file can give them again and every live device is up to date.
    void ReleaseIfHeld();
};

}  // namespace engine
