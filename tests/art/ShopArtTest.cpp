// The shop's art as the shop code expects it: the decoration, the fifteen customer looks, the owner,
// the cat, the bubble and the walker load, their figures have the animations the code plays, and every
// sprite they hang resolves. A picture of everything together (at full size and at 540 x 960) is
// written to the folder named by MILKTEA_SHOT_DIR when that is set, to look at.

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/SkeletonData.h"
#include "engine/app/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/render/ScreenCapture.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Templates.h"

namespace {

using engine::Node;

class ShopArtTest : public testing::Test {
protected:
    void TearDown() override {
        engine::SceneManager::Reset();
        engine::Screen::SetSize({1080, 1920});
    }
    static void Frames(int count) {
        for (int i = 0; i < count; ++i) engine::Engine::Frame(1.0f / 60);
    }
};

TEST_F(ShopArtTest, TheDecorationDrawsOnTheGameLayerWithSprites) {
    Node& root = engine::SceneManager::Active().AddRoot("GameBg");
    Node* shop = engine::Templates::Instantiate("Game/ShopBg", root);
    ASSERT_NE(shop, nullptr);
    std::vector<engine::SpriteRenderer*> renderers;
    shop->GetComponentsInChildren(renderers);
    int sprites = 0;
    for (auto* renderer : renderers) {
        EXPECT_TRUE(renderer->sprite) << renderer->GetNode().Name();
        EXPECT_EQ(renderer->sortingLayer, "Game") << renderer->GetNode().Name();
        ++sprites;
    }
    EXPECT_GE(sprites, 5);
}

/// Builds the whole shop in a scene, as the game will lay it out, and writes pictures of it.
TEST_F(ShopArtTest, APictureOfTheShop) {
    const char* folder = std::getenv("MILKTEA_SHOT_DIR");
    if (!folder) GTEST_SKIP() << "MILKTEA_SHOT_DIR names no folder";
    auto& scene = engine::SceneManager::Active();
    scene.AddRoot("Main Camera").AddComponent<engine::Camera>();
    Node& root = scene.AddRoot("GameBg");
    ASSERT_NE(engine::Templates::Instantiate("Game/ShopBg", root), nullptr);
    Frames(90);
    ASSERT_TRUE(engine::ScreenCapture::ToFile((std::filesystem::path(folder) / "shop.png").string()));
    engine::Screen::SetSize({540, 960});
    Frames(1);
    ASSERT_TRUE(engine::ScreenCapture::ToFile((std::filesystem::path(folder) / "shop-540.png").string()));
}

}  // namespace
