// Whole frames of a scene of 2,000 canvas nodes of which 50 move. Without drawing, a frame must take at
// most 1/200 of a 60 Hz frame (read `budget_used`, 1 = the whole allowance); drawn, it must cost at most
// 1.25 times the same quads sent straight to SDL (read `frame_over_straight`).

#include <chrono>

#include <benchmark/benchmark.h>

#include "bench/backend/StraightQuads.h"
#include "engine/app/Engine.h"
#include "engine/core/Random.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"

namespace {

constexpr int nodeCount = 2000;
constexpr int movingCount = 50;
constexpr glm::ivec2 target{540, 960};
// About 83.3 microseconds: the 16.67 ms of one frame at 60 Hz, divided by 200.
constexpr double budgetSeconds = 1.0 / 60 / 200;

/// A component that moves its node a little every frame, as walking customers and tweens do.
class Wobble : public engine::Component {
protected:
    // The position is worked out from the fixed origin, not from the last position, so rounding
    // errors don't add up and the node stays on a circle of radius 20. The step is per call and
    // ignores frame time: a full turn takes about 126 updates (2 pi / 0.05).
    void Update() override {
        phase += 0.05f;
        GetNode().SetPosition(origin + glm::vec2(std::sin(phase), std::cos(phase)) * 20.0f);
    }
    // Has to run before the first Update, which would otherwise circle around {0, 0}.
    void Start() override { origin = GetNode().Position(); }

private:
    glm::vec2 origin{0, 0};
    float phase = 0;
};

// Fills the active scene with 100 panels of 19 icons each: 2,000 nodes without the canvas, 1,900
// of them leaves with an image. The fixed seed gives each run the same layout.
struct Shop {
    std::vector<engine::Node*> leaves;

    Shop() {
        engine::Screen::SetSize(target);
        engine::Random::Seed(3);
        std::vector<std::uint8_t> pixels(32 * 32 * 4, 200);
        const engine::Sprite sprite =
            engine::Sprite::FromTexture(engine::Texture::FromPixels(32, 32, pixels, "bench"), "bench");
        engine::Node& canvas = engine::SceneManager::Active().AddRoot("Canvas");
        canvas.AddComponent<engine::Canvas>();
        // Panels of twenty icons, as screens nest them.
        for (int panel = 0; panel < nodeCount / 20; ++panel) {
            engine::Node& group = canvas.AddChild("panel");
            group.SetPosition(
                {engine::Random::Range(-400.0f, 400.0f), engine::Random::Range(-800.0f, 800.0f)});
            group.SetSizeDelta({200, 200});
            for (int i = 0; i < 19; ++i) {
                engine::Node& icon = group.AddChild("icon");
                icon.SetPosition(
                    {engine::Random::Range(-90.0f, 90.0f), engine::Random::Range(-90.0f, 90.0f)});
                icon.SetSizeDelta({48, 48});
                icon.AddComponent<engine::Image>().SetSprite(sprite);
                leaves.push_back(&icon);
            }
        }
        // Spreads the movers evenly: i * 1900 / 50 picks leaves 0, 38, 76 and so on up to 1862,
        // the first icon of every second panel.
        for (int i = 0; i < movingCount; ++i)
            leaves[static_cast<std::size_t>(i) * leaves.size() / movingCount]->AddComponent<Wobble>();
        engine::Engine::Frame(1.0f / 60, false);
    }
    // The library may call a benchmark function several times; without the reset, each new Shop
    // would join the nodes of the one before. The pointers in `leaves` are not to be used after
    // it.
    ~Shop() { engine::SceneManager::Reset(); }
};

void SceneFrame(benchmark::State& state) {
    Shop shop;
    using Clock = std::chrono::steady_clock;
    Clock::duration spent{};
    for (auto _ : state) {
        const auto start = Clock::now();
        engine::Engine::Frame(1.0f / 60, false);
        spent += Clock::now() - start;
    }
    const double perFrame =
        std::chrono::duration<double>(spent).count() / static_cast<double>(state.iterations());
    // A mean frame of 41.7 microseconds, for example, reads as 0.5.
    state.counters["budget_used"] = perFrame / budgetSeconds;
}

/// The same quads as the canvas draws them, for the straight path: read back from the graphics.
std::vector<engine::Vertex> QuadsOf(const Shop& shop, std::vector<int>& indices) {
    std::vector<engine::Vertex> vertices;
    const glm::mat3 toScreen = engine::DefaultWorldToScreen();
    for (const engine::Node* leaf : shop.leaves) {
        const auto corners = leaf->WorldCorners();
        const int base = static_cast<int>(vertices.size());
        // These pair with the corners by index, and the triangles below (0, 1, 3 and 1, 2, 3) meet
        // along the diagonal from corner 1 to corner 3. A different corner order would need both
        // changed.
        const glm::vec2 uvs[4] = {{0, 1}, {0, 0}, {1, 0}, {1, 1}};
        for (int i = 0; i < 4; ++i) {
            const glm::vec2 p = glm::vec2(toScreen * glm::vec3(corners[static_cast<std::size_t>(i)], 1));
            vertices.push_back({p, engine::Color::White(), uvs[i]});
        }
        indices.insert(indices.end(), {base, base + 1, base + 3, base + 1, base + 2, base + 3});
    }
    return vertices;
}

void DrawnFrameRatio(benchmark::State& state) {
    Shop shop;
    auto device = engine::RenderDevice::Offscreen(target.x, target.y);
    // One frame is run and drawn before any timing, which keeps first-draw work out of the ratio.
    engine::Engine::Frame(1.0f / 60, false);
    engine::RenderSystem::Draw(*device);
    std::vector<int> indices;
    // A snapshot of 1,900 quads (7,600 vertices, 11,400 indices). The movers go on moving in the
    // engine's frames while the straight path repeats these positions.
    const std::vector<engine::Vertex> vertices = QuadsOf(shop, indices);
    // All leaves share one sprite, so the first one's texture serves for every quad.
    const auto* image = shop.leaves.front()->GetComponent<engine::Image>();
    bench::StraightQuads straight(*device, image->GetSprite().GetTexture(), vertices, indices);
    using Clock = std::chrono::steady_clock;
    Clock::duration engineTime{}, straightTime{};
    for (auto _ : state) {
        const auto start = Clock::now();
        engine::Engine::Frame(1.0f / 60, true);
        engine::RenderSystem::Draw(*device);
        const auto middle = Clock::now();
        straight.Frame();
        engineTime += middle - start;
        straightTime += Clock::now() - middle;
    }
    state.counters["frame_over_straight"] = std::chrono::duration<double>(engineTime).count() /
                                            std::chrono::duration<double>(straightTime).count();
}

BENCHMARK(SceneFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(DrawnFrameRatio)->Unit(benchmark::kMicrosecond);

}  // namespace
