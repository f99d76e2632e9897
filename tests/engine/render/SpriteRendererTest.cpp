// A sprite in the world: its size in world units, its pivot, mirroring and its hit bounds.

#include <gtest/gtest.h>

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Scene.h"

namespace engine {
namespace {

/// Keeps what is drawn.
class Recorder : public RenderDevice {
public:
    std::vector<Vertex> vertices;
    glm::ivec2 Size() const override { return {1080, 1920}; }
    void Clear(Color) override {}
    void Draw(const Texture&, std::span<const Vertex> drawn, std::span<const int>) override {
        vertices.assign(drawn.begin(), drawn.end());
    }
    void SetClip(std::optional<PixelRect>) override {}
    void Present() override {}
    Capture Read() override { return {}; }
    RenderStats Stats() const override { return {}; }
};

Sprite MakeSprite() {
    auto data = std::make_shared<Sprite::Data>();
    data->name = "Figures/board";
    data->rect = {0, 0, 200, 100};
    data->pivot = {0.25f, 0.5f};
    return Sprite(data);
}

TEST(SpriteRendererTest, DrawnAroundItsPivotAtAHundredthOfItsSize) {
    Node& node = SceneManager::Active().AddRoot("board");
    node.SetPosition({1, 2});
    auto& renderer = node.AddComponent<SpriteRenderer>();
    glm::vec2 min, max;
    EXPECT_FALSE(renderer.Bounds(min, max));  // nothing to hit without a sprite
    renderer.sprite = MakeSprite();

    struct Case {
        bool flipX, flipY;
        glm::vec2 min, max;
    };
    const Case cases[] = {
        {false, false, {0.5f, 1.5f}, {2.5f, 2.5f}},
        {true, false, {-0.5f, 1.5f}, {1.5f, 2.5f}},  // mirrored about the pivot, a quarter from the left
        {false, true, {0.5f, 1.5f}, {2.5f, 2.5f}},
    };
    for (const Case& c : cases) {
        renderer.flipX = c.flipX;
        renderer.flipY = c.flipY;
        ASSERT_TRUE(renderer.Bounds(min, max));
        EXPECT_FLOAT_EQ(min.x, c.min.x);
        EXPECT_FLOAT_EQ(min.y, c.min.y);
        EXPECT_FLOAT_EQ(max.x, c.max.x);
        EXPECT_FLOAT_EQ(max.y, c.max.y);
    }

    // Mirrored in x, the leftmost corner shows the right edge of the picture.
    renderer.flipX = true;
    renderer.flipY = false;
    renderer.color = Color{1, 0, 0, 0.5f};
    Recorder device;
    {
        DrawList list(device);
        // A hundred pixels to a world unit: the draw list puts vertices on whole pixels.
        glm::mat3 toScreen(1.0f);
        toScreen[0][0] = toScreen[1][1] = 100;
        renderer.Render(list, toScreen);
    }
    ASSERT_EQ(device.vertices.size(), 4u);
    const auto left =
        std::min_element(device.vertices.begin(), device.vertices.end(),
                         [](const Vertex& a, const Vertex& b) { return a.position.x < b.position.x; });
    EXPECT_FLOAT_EQ(left->position.x, -50);
    EXPECT_FLOAT_EQ(left->uv.x, 1);
    EXPECT_EQ(left->color, (Color{1, 0, 0, 0.5f}));
    SceneManager::Reset();
}

}  // namespace
}  // namespace engine
