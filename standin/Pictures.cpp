#include "standin/Pictures.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

#include <glm/geometric.hpp>
#include <glm/vec2.hpp>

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

/// Smooth-edged drawing by signed distances (negative inside, in pixels), blended over what is there.
struct Painter {
    engine::Capture capture;
    explicit Painter(int size) {
        capture.width = capture.height = size;
        capture.rgba.assign(static_cast<std::size_t>(size) * size * 4, 0);  // clear
    }
    void Blend(int x, int y, Rgb c, float a) {
        if (a <= 0) return;
        auto* p = &capture.rgba[(static_cast<std::size_t>(y) * capture.width + x) * 4];
        const float under = p[3] / 255.0f, out = a + under * (1 - a);
        const auto mix = [&](std::uint8_t top, std::uint8_t below) {
            return static_cast<std::uint8_t>(std::lround((top * a + below * under * (1 - a)) / out));
        };
        p[0] = mix(c.r, p[0]), p[1] = mix(c.g, p[1]), p[2] = mix(c.b, p[2]);
        p[3] = static_cast<std::uint8_t>(std::lround(out * 255));
    }
    /// Fills where `distance` is negative, with an outline of `width` pixels around it if one is given.
    template <class Distance>
    void Shape(Distance distance, Rgb fill, std::optional<Rgb> outline, float width, float opacity = 1) {
        for (int y = 0; y < capture.height; ++y)
            for (int x = 0; x < capture.width; ++x) {
                const float d = distance(glm::vec2(x + 0.5f, y + 0.5f));
                if (outline) Blend(x, y, *outline, std::clamp(0.5f - (d - width), 0.0f, 1.0f) * opacity);
                Blend(x, y, fill, std::clamp(0.5f - d, 0.0f, 1.0f) * opacity);
            }
    }
};

float RoundBox(glm::vec2 p, glm::vec2 centre, glm::vec2 half, float radius) {
    const glm::vec2 q = glm::abs(p - centre) - half + radius;
    return glm::length(glm::max(q, 0.0f)) + std::min(std::max(q.x, q.y), 0.0f) - radius;
}

float Capsule(glm::vec2 p, glm::vec2 a, glm::vec2 b, float radius) {
    const glm::vec2 ab = b - a;
    const float t = std::clamp(glm::dot(p - a, ab) / glm::dot(ab, ab), 0.0f, 1.0f);
    return glm::length(p - a - ab * t) - radius;
}

/// Distance to a convex polygon whose corners run clockwise on screen (y down).
template <std::size_t N>
float Polygon(glm::vec2 p, const std::array<glm::vec2, N>& corners) {
    float outside = -1e9f, nearest = 1e9f;
    for (std::size_t i = 0; i < N; ++i) {
        const glm::vec2 a = corners[i], b = corners[(i + 1) % N], edge = b - a;
        const glm::vec2 normal = glm::normalize(glm::vec2(edge.y, -edge.x));  // pointing out
        outside = std::max(outside, glm::dot(p - a, normal));
        const float t = std::clamp(glm::dot(p - a, edge) / glm::dot(edge, edge), 0.0f, 1.0f);
        nearest = std::min(nearest, glm::length(p - a - edge * t));
    }
    return outside > 0 ? nearest : outside;
}

Rgb Pick(std::uint64_t seed, int salt) {
    return palette[(seed * 7 + static_cast<std::uint64_t>(salt)) % palette.size()];
}

}  // namespace

std::vector<std::uint8_t> HeadPicture(std::uint64_t seed) {
    // Round and clear around, so that the square picture sits inside a round frame without corners
    // showing; smooth-edged and large enough for a full-size window.
    constexpr float size = 192;
    Painter paint(static_cast<int>(size));
    const Rgb brown = palette[2], skin{0xFF, 0xE0, 0xC4}, cheek{0xF5, 0xA0, 0x9A};
    const auto disc = [](glm::vec2 centre, float radius) {
        return [=](glm::vec2 p) { return glm::length(p - centre) - radius; };
    };
    paint.Shape(disc({96, 96}, 95), Pick(seed, 3), std::nullopt, 0);
    paint.Shape(disc({96, 104}, 68), brown, std::nullopt, 0);  // hair
    paint.Shape(disc({96, 114}, 58), skin, std::nullopt, 0);   // face
    paint.Shape(
        [](glm::vec2 p) {
            return RoundBox(p, {96, 62}, {46, 12}, 12);
        },
        brown, std::nullopt, 0);  // fringe
    for (const float x : {74.0f, 118.0f}) {
        paint.Shape(disc({x, 110}, 8), brown, std::nullopt, 0);  // eyes
        paint.Shape(disc({x + (x < 96 ? -12.0f : 12.0f), 130}, 10), cheek, std::nullopt, 0, 0.8f);
    }
    paint.Shape(
        [](glm::vec2 p) {
            return std::abs(glm::length(p - glm::vec2(96, 128)) - 14) - 3 + std::max(0.0f, 132 - p.y);
        },
        brown, std::nullopt, 0);  // smile
    return engine::EncodePng(paint.capture);
}

std::vector<std::uint8_t> PrizePicture(std::uint64_t seed) {
    // Drawn as the game's own art is: flat shapes in one brown outline on a rounded card, smooth-edged
    // and clear around the card, so that it sits on any panel and turns on the piece wheel without a
    // square showing. Large enough to stay sharp on a full-size window.
    constexpr float size = 256, ink = 7;
    Painter paint(static_cast<int>(size));
    const Rgb outline = palette[2];
    static constexpr std::array<Rgb, 4> cards{
        {{0xF6, 0xD2, 0x8A}, {0xC4, 0xDE, 0xA8}, {0xD9, 0xC8, 0xEE}, {0xF7, 0xC0, 0xA6}}};
    const Rgb card = cards[seed % cards.size()];
    const auto cardShape = [](glm::vec2 p) { return RoundBox(p, {128, 128}, {116, 116}, 44); };
    paint.Shape(cardShape, card, outline, ink);
    paint.Shape(
        [](glm::vec2 p) {
            return RoundBox(p, {128, 52}, {84, 12}, 12);
        },
        {0xFF, 0xFF, 0xFF}, std::nullopt, 0,
        0.35f);  // the card's shine
    // The cup: a beaker narrowing to its foot, milk tea in its lower part, pearls at the bottom.
    const std::array<glm::vec2, 4> cupCorners{{{72, 96}, {184, 96}, {166, 220}, {90, 220}}};
    const auto cup = [&](glm::vec2 p) { return Polygon(p, cupCorners) - 4; };
    const Rgb straw = palette[5];
    paint.Shape([](glm::vec2 p) { return Capsule(p, {150, 30}, {134, 104}, 9); }, straw, outline, ink);
    paint.Shape(cup, {0xFF, 0xFB, 0xF2}, outline, ink);
    paint.Shape([&](glm::vec2 p) { return std::max(cup(p) + 3, 128 - p.y); }, palette[1], std::nullopt, 0);
    for (int i = 0; i < 5; ++i) {
        const glm::vec2 pearl{100.0f + 14.0f * i, 200.0f - (i % 2) * 6.0f};
        paint.Shape([=](glm::vec2 p) { return glm::length(p - pearl) - 7; }, palette[2], std::nullopt, 0);
    }
    // A smiling face on the tea, as the shop's own cups have.
    for (const float x : {110.0f, 146.0f})
        paint.Shape([=](glm::vec2 p) { return glm::length(p - glm::vec2(x, 152)) - 6; }, palette[2],
                    std::nullopt, 0);
    paint.Shape(
        [](glm::vec2 p) {
            return std::abs(glm::length(p - glm::vec2(128, 156)) - 12) - 3 + std::max(0.0f, 158 - p.y);
        },
        palette[2], std::nullopt, 0);
    for (const float x : {98.0f, 158.0f})
        paint.Shape([=](glm::vec2 p) { return glm::length(p - glm::vec2(x, 166)) - 8; }, {0xF5, 0x9A, 0x8C},
                    std::nullopt, 0, 0.7f);
    paint.Shape(
        [](glm::vec2 p) {
            return RoundBox(p, {128, 92}, {66, 14}, 12);
        },
        {0xFF, 0xFF, 0xFF}, outline, ink);  // lid
    return engine::EncodePng(paint.capture);
}

}  // namespace standin
