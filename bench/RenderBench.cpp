// A drawn frame through the engine's RenderDevice against the same quads sent straight to SDL, on one
// off-screen device in one run. The device must cost at most 1.25 times the straight path: compare
// Device/N with Straight/N, or read the ratio that Ratio/N measures with the two interleaved.

#include <array>
#include <chrono>

#include <benchmark/benchmark.h>

#include "bench/backend/StraightQuads.h"
#include "engine/core/Random.h"
#include "engine/render/RenderDevice.h"

namespace {

constexpr glm::ivec2 target{540, 960};
constexpr float quadSize = 24;  // pixels: the size of an icon or a glyph on a phone-sized window

struct Scene {
    std::unique_ptr<engine::RenderDevice> device = engine::RenderDevice::Offscreen(target.x, target.y);
    engine::Texture texture;
    std::vector<engine::Vertex> vertices;  // four per quad
    std::vector<int> indices;              // all quads, for the straight path
    std::unique_ptr<bench::StraightQuads> straight;

    explicit Scene(int quads) {
        std::vector<std::uint8_t> pixels(64 * 64 * 4);
        for (std::size_t i = 0; i < pixels.size(); ++i) pixels[i] = static_cast<std::uint8_t>(i * 37);
        texture = engine::Texture::FromPixels(64, 64, pixels, "bench");
        engine::Random::Seed(7);
        for (int q = 0; q < quads; ++q) {
            const float x = engine::Random::Range(0.0f, target.x - quadSize);
            const float y = engine::Random::Range(0.0f, target.y - quadSize);
            const engine::Color tint{engine::Random::Value(), engine::Random::Value(), 1, 0.9f};
            const int base = static_cast<int>(vertices.size());
            vertices.push_back({{x, y}, tint, {0, 0}});
            vertices.push_back({{x + quadSize, y}, tint, {1, 0}});
            vertices.push_back({{x + quadSize, y + quadSize}, tint, {1, 1}});
            vertices.push_back({{x, y + quadSize}, tint, {0, 1}});
            indices.insert(indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
        }
        DeviceFrame();  // uploads the texture
        straight = std::make_unique<bench::StraightQuads>(*device, texture, vertices, indices);
    }

    /// One frame as the engine draws it: a Draw call per quad, batched by the device.
    void DeviceFrame() {
        static constexpr std::array<int, 6> quad{0, 1, 2, 0, 2, 3};
        device->Clear(engine::Color::Black());
        for (std::size_t v = 0; v < vertices.size(); v += 4) {
            device->Draw(texture, std::span(vertices).subspan(v, 4), quad);
        }
        device->Present();
    }
};

void Device(benchmark::State& state) {
    Scene scene(static_cast<int>(state.range(0)));
    for (auto _ : state) scene.DeviceFrame();
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void Straight(benchmark::State& state) {
    Scene scene(static_cast<int>(state.range(0)));
    for (auto _ : state) scene.straight->Frame();
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

/// Both paths in turn, frame by frame, so that the machine's mood touches both alike.
void Ratio(benchmark::State& state) {
    Scene scene(static_cast<int>(state.range(0)));
    using Clock = std::chrono::steady_clock;
    Clock::duration device{}, straight{};
    for (auto _ : state) {
        const auto start = Clock::now();
        scene.DeviceFrame();
        const auto middle = Clock::now();
        scene.straight->Frame();
        device += middle - start;
        straight += Clock::now() - middle;
    }
    state.counters["device_over_straight"] =
        std::chrono::duration<double>(device).count() / std::chrono::duration<double>(straight).count();
}

BENCHMARK(Device)->Arg(500)->Arg(2000)->Unit(benchmark::kMicrosecond);
BENCHMARK(Straight)->Arg(500)->Arg(2000)->Unit(benchmark::kMicrosecond);
BENCHMARK(Ratio)->Arg(500)->Arg(2000)->Unit(benchmark::kMicrosecond);

}  // namespace
