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

#include "engine/anim/ParticleSystem.h"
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

struct Figure {
    std::string skeleton;
    std::vector<std::string> animations;
};

std::vector<Figure> Figures() {
    constexpr int skins = 15;
    std::vector<Figure> figures;
    figures.reserve(skins + 3);
    for (int skin = 0; skin < skins; ++skin)
        figures.push_back({fmt::format("Figures/Customer{:02}", skin), {"walk", "stand", "stand2"}});
    figures.push_back({"Figures/Owner", {"DaZhaoHu", "CaoZuo", "CaoZuo2", "ZouDong"}});
    figures.push_back({"Figures/Cat", {"wave", "idle"}});
    figures.push_back({"Figures/Walker", {"walk"}});
    return figures;
}

TEST_F(ShopArtTest, EveryFigureHasTheAnimationsTheShopPlaysAndItsSprites) {
    for (const Figure& figure : Figures()) {
        SCOPED_TRACE(figure.skeleton);
        const auto data = engine::Skeletons::Load(figure.skeleton);
        ASSERT_NE(data, nullptr);
        for (const std::string& name : figure.animations) {
            const engine::AnimationData* animation = data->FindAnimation(name);
            ASSERT_NE(animation, nullptr) << name;
            EXPECT_GT(animation->duration, 0) << name;
            EXPECT_FALSE(animation->bones.empty()) << name << " moves nothing";
        }
        for (const std::string& sprite : data->attachments)
            EXPECT_TRUE(engine::Sprites::Find(sprite)) << sprite;
    }
}

TEST_F(ShopArtTest, TheExtrasHaveThePartsTheShopReaches) {
    auto bubble = engine::Templates::Build("Game/Bubble");
    ASSERT_NE(bubble, nullptr);
    EXPECT_NE(bubble->GetComponent<engine::SpriteRenderer>(), nullptr);  // the shell, which taps reach
    for (const char* reward : {"Red", "Gold", "Exp"}) {
        Node* child = bubble->Find(reward);
        ASSERT_NE(child, nullptr) << reward;
        auto* renderer = child->GetComponent<engine::SpriteRenderer>();
        ASSERT_NE(renderer, nullptr) << reward;
        EXPECT_TRUE(renderer->sprite) << reward;
        EXPECT_FALSE(child->ActiveSelf()) << reward;
    }
    auto cat = engine::Templates::Build("Game/Cat");
    ASSERT_NE(cat, nullptr);
    ASSERT_NE(cat->Find("FX"), nullptr);
    EXPECT_NE(cat->Find("FX")->GetComponent<engine::ParticleSystem>(), nullptr);
    auto owner = engine::Templates::Build("Game/Owner");
    ASSERT_NE(owner, nullptr);
    ASSERT_GT(owner->ChildCount(), 0u);
    EXPECT_NE(owner->Child(0)->GetComponent<engine::SkeletonAnimation>(), nullptr);
    auto walker = engine::Templates::Build("Game/Walker");
    ASSERT_NE(walker, nullptr);
    EXPECT_NE(walker->GetComponent<engine::SkeletonAnimation>(), nullptr);
}

TEST_F(ShopArtTest, TheCustomerHoldsFifteenHiddenSkinsInOrder) {
    auto customer = engine::Templates::Build("Game/Customer");
    ASSERT_NE(customer, nullptr);
    Node* ani = customer->Find("ani");
    ASSERT_NE(ani, nullptr);
    ASSERT_EQ(ani->ChildCount(), 15u);
    for (std::size_t skin = 0; skin < 15; ++skin) {
        Node& look = *ani->Child(skin);
        EXPECT_EQ(look.Name(), fmt::format("sp{}", skin + 1));
        EXPECT_FALSE(look.ActiveSelf());
        auto* figure = look.GetComponent<engine::SkeletonAnimation>();
        ASSERT_NE(figure, nullptr);
        EXPECT_EQ(figure->skeleton, fmt::format("Figures/Customer{:02}", skin));
    }
}

/// A customer of the given skin at a world point, playing an animation from a given time.
Node& PlaceCustomer(Node& parent, int skin, glm::vec2 at, const std::string& animation, float time,
                    int order) {
    Node* customer = engine::Templates::Instantiate("Game/Customer", parent);
    customer->SetPosition(at);
    Node& look = *customer->Find("ani")->Child(static_cast<std::size_t>(skin));
    look.SetActive(true);
    auto* figure = look.GetComponent<engine::SkeletonAnimation>();
    figure->sortingOrder = order;
    figure->Initialize();
    figure->State()->SetAnimation(0, animation, true)->trackTime = time;
    return *customer;
}

Node& Place(Node& parent, const char* path, glm::vec2 at) {
    Node* node = engine::Templates::Instantiate(path, parent);
    node->SetPosition(at);
    return *node;
}

/// Builds the whole shop in a scene, as the game will lay it out, and writes pictures of it.
TEST_F(ShopArtTest, APictureOfTheShop) {
    const char* folder = std::getenv("MILKTEA_SHOT_DIR");
    if (!folder) GTEST_SKIP() << "MILKTEA_SHOT_DIR names no folder";
    auto& scene = engine::SceneManager::Active();
    scene.AddRoot("Main Camera").AddComponent<engine::Camera>();
    Node& root = scene.AddRoot("GameBg");
    ASSERT_NE(engine::Templates::Instantiate("Game/ShopBg", root), nullptr);
    // The queue as the shop lays it out: one customer at the counter, five waiting, one walking in.
    PlaceCustomer(root, 6, {-2.7f, -2.6f}, "stand", 0, 40);
    const float waiting[] = {-1.1f, 0.35f, 1.8f, 3.25f, 4.7f};
    const int skins[] = {2, 10, 3, 11, 0};
    const char* poses[] = {"stand2", "stand", "stand", "stand", "walk"};
    for (int i = 0; i < 5; ++i)
        PlaceCustomer(root, skins[i], {waiting[i], -2.6f}, poses[i], 0.3f * i, 41 + i);
    // The owner, the cat, three bubbles drifting up and the walker on its way across.
    Place(root, "Game/Owner", {-4.0f, -0.9f});
    Place(root, "Game/Cat", {-2.3f, -0.6f});
    const char* rewards[] = {"Red", "Gold", "Exp"};
    const glm::vec2 bubbles[] = {{-0.6f, 1.2f}, {1.6f, 2.8f}, {3.4f, 0.9f}};
    for (int i = 0; i < 3; ++i) Place(root, "Game/Bubble", bubbles[i]).Find(rewards[i])->SetActive(true);
    Place(root, "Game/Walker", {1.2f, -4.6f});
    Frames(40);
    ASSERT_TRUE(engine::ScreenCapture::ToFile((std::filesystem::path(folder) / "shop.png").string()));
    engine::Screen::SetSize({540, 960});
    Frames(1);
    ASSERT_TRUE(engine::ScreenCapture::ToFile((std::filesystem::path(folder) / "shop-540.png").string()));
}

/// The owner in each of his four animations, the cat waving and resting, and the walker.
TEST_F(ShopArtTest, APictureOfTheOwnerCatAndWalker) {
    const char* folder = std::getenv("MILKTEA_SHOT_DIR");
    if (!folder) GTEST_SKIP() << "MILKTEA_SHOT_DIR names no folder";
    auto& scene = engine::SceneManager::Active();
    scene.AddRoot("Main Camera").AddComponent<engine::Camera>();
    Node& root = scene.AddRoot("Figures");
    const char* owner[] = {"DaZhaoHu", "CaoZuo", "CaoZuo2", "ZouDong"};
    const char* time = std::getenv("MILKTEA_SHOT_TIME");  // seconds into each animation
    const float at = time ? std::stof(time) : 0.4f;
    auto play = [at](Node& node, const char* animation) {
        auto* figure = node.GetComponent<engine::SkeletonAnimation>();
        figure->Initialize();
        figure->State()->SetAnimation(0, animation, true)->trackTime = at;
    };
    for (int i = 0; i < 4; ++i) play(*Place(root, "Game/Owner", {-3.6f + 2.4f * i, 4.f}).Child(0), owner[i]);
    play(Place(root, "Game/Cat", {-2.f, -1.f}), "wave");
    play(Place(root, "Game/Cat", {0.f, -1.f}), "idle");
    play(Place(root, "Game/Walker", {2.5f, -1.f}), "walk");
    Frames(1);
    ASSERT_TRUE(engine::ScreenCapture::ToFile((std::filesystem::path(folder) / "figures.png").string()));
}

/// All fifteen customers side by side, half of them walking, to tell them apart.
TEST_F(ShopArtTest, APictureOfTheCustomers) {
    const char* folder = std::getenv("MILKTEA_SHOT_DIR");
    if (!folder) GTEST_SKIP() << "MILKTEA_SHOT_DIR names no folder";
    auto& scene = engine::SceneManager::Active();
    scene.AddRoot("Main Camera").AddComponent<engine::Camera>();
    Node& root = scene.AddRoot("Lineup");
    for (int skin = 0; skin < 15; ++skin) {
        const int row = skin / 5, column = skin % 5;
        PlaceCustomer(root, skin, {-4.f + 2.f * column, 3.6f - 4.f * row}, skin % 2 ? "walk" : "stand",
                      0.1f * skin, 40 + skin);
    }
    Frames(20);
    ASSERT_TRUE(engine::ScreenCapture::ToFile((std::filesystem::path(folder) / "customers.png").string()));
}

}  // namespace
