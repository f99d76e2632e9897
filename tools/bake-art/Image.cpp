/*
 * Carries RGBA pixels, four bytes each, between PNG files and memory through SDL, and provides the
 * copying and halving that atlas pages need. Loading and saving report failure as
 * std::runtime_error with the path and the library's message.
 */
#include "tools/bake-art/Image.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <stdexcept>

#include <SDL.h>
#include <SDL_image.h>
#include <fmt/format.h>

namespace bake {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

}  // namespace

Image LoadPng(const std::filesystem::path& file) {
    const Surface loaded(IMG_Load(file.c_str()), SDL_FreeSurface);
    if (!loaded) throw std::runtime_error(fmt::format("cannot read {}: {}", file.string(), IMG_GetError()));
    const Surface rgba(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0), SDL_FreeSurface);
    if (!rgba) throw std::runtime_error(fmt::format("cannot convert {}: {}", file.string(), SDL_GetError()));
    Image image(rgba->w, rgba->h);
    // Rows are copied one at a time because a surface's pitch may be larger than its width times
    // four.
    for (int y = 0; y < rgba->h; ++y) {
        std::memcpy(image.At(0, y), static_cast<const std::uint8_t*>(rgba->pixels) + y * rgba->pitch,
                    std::size_t(rgba->w) * 4);
    }
    return image;
}

void SavePng(const Image& image, const std::filesystem::path& file) {
    // The surface borrows the image's pixels without copying, so the image must outlive it;
    // freeing the surface leaves them alone.
    const Surface surface(
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(image.pixels.data()), image.width,
                                           image.height, 32, image.width * 4, SDL_PIXELFORMAT_RGBA32),
        SDL_FreeSurface);
    if (!surface || IMG_SavePNG(surface.get(), file.c_str()) != 0) {
        throw std::runtime_error(fmt::format("cannot write {}: {}", file.string(), IMG_GetError()));
    }
}

// Repeats the sprite's edge pixels into the border: with width 3 and border 1, the columns read
// are 0, 0, 1, 2, 2. Parts falling off the page are skipped. Width and height must be at least 1
// for the clamp ranges to hold.
void BlitExtruded(const Image& source, int sx, int sy, int width, int height, Image& page, int dx, int dy,
                  int border) {
    for (int y = -border; y < height + border; ++y) {
        const int ty = dy + y;
        if (ty < 0 || ty >= page.height) continue;
        const int from = sy + std::clamp(y, 0, height - 1);
        for (int x = -border; x < width + border; ++x) {
            const int tx = dx + x;
            if (tx < 0 || tx >= page.width) continue;
            std::memcpy(page.At(tx, ty), source.At(sx + std::clamp(x, 0, width - 1), from), 4);
        }
    }
}

// Odd sizes round up, so a width of 5 gives 3, and the last column is averaged with itself.
Image Half(const Image& image) {
    Image half((image.width + 1) / 2, (image.height + 1) / 2);
    for (int y = 0; y < half.height; ++y) {
        for (int x = 0; x < half.width; ++x) {
            unsigned sum[4] = {0, 0, 0, 0};
            for (int j = 0; j < 2; ++j) {
                for (int i = 0; i < 2; ++i) {
                    const std::uint8_t* p =
                        image.At(std::min(2 * x + i, image.width - 1), std::min(2 * y + j, image.height - 1));
                    for (int c = 0; c < 3; ++c) sum[c] += unsigned(p[c]) * p[3];
                    sum[3] += p[3];
                }
            }
            std::uint8_t* out = half.At(x, y);
            // Colours are weighted by alpha so that clear pixels don't tint the edges. One opaque
            // pixel of value 200 beside three clear ones keeps 200, with alpha 64. Four clear
            // pixels give 0, avoiding a division by zero.
            for (int c = 0; c < 3; ++c) out[c] = sum[3] ? std::uint8_t((sum[c] + sum[3] / 2) / sum[3]) : 0;
            out[3] = std::uint8_t((sum[3] + 2) / 4);
        }
    }
    return half;
}

}  // namespace bake
