#pragma once
// An RGBA image in memory, 8 bits a channel, rows top to bottom, as the baker composes atlas pages.

#include <cstdint>
#include <filesystem>
#include <vector>

namespace bake {

struct Image {
    int width = 0, height = 0;
    std::vector<std::uint8_t> pixels;  // width * height * 4 bytes, not premultiplied

    Image() = default;
    Image(int width, int height) : width(width), height(height), pixels(std::size_t(width) * height * 4, 0) {}

    std::uint8_t* At(int x, int y) { return pixels.data() + (std::size_t(y) * width + x) * 4; }
    const std::uint8_t* At(int x, int y) const { return pixels.data() + (std::size_t(y) * width + x) * 4; }
};

/// Throws std::runtime_error with the reason.
Image LoadPng(const std::filesystem::path& file);
void SavePng(const Image& image, const std::filesystem::path& file);

/// Copies the `width` x `height` region at (sx, sy) of `source` to (dx, dy) of `page`, and repeats its
/// outermost pixels `border` times around it.
void BlitExtruded(const Image& source, int sx, int sy, int width, int height, Image& page, int dx, int dy,
                  int border);

/// Half the size, each pixel the alpha-weighted mean of four, so transparent pixels do not darken edges.
Image Half(const Image& image);

}  // namespace bake
