#include "standin/Pictures.h"

#include <array>
#include <cmath>

#include "engine/render/Png.h"

namespace standin {
namespace {

struct Rgb {
    std::uint8_t r, g, b;
};

// The game's palette: cream, milk tea, brown sugar, matcha, taro, red packet, gold.
constexpr std::array<Rgb, 7> palette{{{0xFF, 0xF4, 0xE0},
                                      {0xD9, 0xA8, 0x6C},
                                      {0x6B, 0x3E, 0x26},
                                      {0x8D, 0xBF, 0x67},
                                      {0xB7, 0x9C, 0xD9},
                                      {0xE5, 0x39, 0x2F},
                                      {0xFF, 0xC8, 0x3D}}};

struct Canvas {
    engine::Capture capture;
    Canvas(int size, Rgb fill) {
        capture.width = capture.height = size;
        capture.rgba.resize(static_cast<std::size_t>(size) * size * 4);
        Rect(0, 0, size, size, fill);
    }
    void Put(int x, int y, Rgb c) {
        if (x < 0 || y < 0 || x >= capture.width || y >= capture.height) return;
        auto* p = &capture.rgba[(static_cast<std::size_t>(y) * capture.width + x) * 4];
        p[0] = c.r, p[1] = c.g, p[2] = c.b, p[3] = 0xFF;
    }
    void Rect(int x0, int y0, int x1, int y1, Rgb c) {
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) Put(x, y, c);
    }
    void Disc(float cx, float cy, float radius, Rgb c) {
        for (int y = static_cast<int>(cy - radius); y <= static_cast<int>(cy + radius); ++y)
            for (int x = static_cast<int>(cx - radius); x <= static_cast<int>(cx + radius); ++x)
                if (std::hypot(x + 0.5f - cx, y + 0.5f - cy) <= radius) Put(x, y, c);
    }
};

Rgb Pick(std::uint64_t seed, int salt) {
    return palette[(seed * 7 + static_cast<std::uint64_t>(salt)) % palette.size()];
}

}  // namespace

std::vector<std::uint8_t> HeadPicture(std::uint64_t seed) {
    constexpr int size = 96;
    Canvas canvas(size, Pick(seed, 3));
    const Rgb brown = palette[2];
    canvas.Disc(48, 52, 34, brown);               // hair
    canvas.Disc(48, 56, 30, {0xFF, 0xE0, 0xC4});  // face
    canvas.Disc(37, 54, 4, brown);                // eyes
    canvas.Disc(59, 54, 4, brown);
    canvas.Disc(30, 64, 5, {0xF5, 0xA0, 0x9A});  // cheeks
    canvas.Disc(66, 64, 5, {0xF5, 0xA0, 0x9A});
    canvas.Rect(42, 70, 54, 73, brown);  // smile
    return engine::EncodePng(canvas.capture);
}

std::vector<std::uint8_t> PrizePicture(std::uint64_t seed) {
    constexpr int size = 128;
    Canvas canvas(size, palette[0]);
    canvas.Disc(64, 64, 58, Pick(seed, 1));
    const Rgb cup{0xF2, 0xD9, 0xB8};
    for (int y = 40; y < 104; ++y) {  // a cup narrowing to its foot
        const int half = 26 - (y - 40) / 8;
        canvas.Rect(64 - half, y, 64 + half, y + 1, cup);
    }
    canvas.Rect(34, 32, 94, 40, palette[2]);                                          // lid
    canvas.Rect(70, 12, 75, 34, palette[5]);                                          // straw
    for (int i = 0; i < 6; ++i) canvas.Disc(48.0f + 6.5f * i, 94, 3.5f, palette[2]);  // pearls
    return engine::EncodePng(canvas.capture);
}

}  // namespace standin
