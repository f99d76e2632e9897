// The meshes images build: nine slices that keep their borders, fills that cut the picture, and the
// dim whose round hole lets the target show.

#include <gtest/gtest.h>

#include "engine/scene/Scene.h"
#include "engine/ui/Image.h"

namespace engine {
namespace {

Sprite SlicedSprite() {
    auto data = std::make_shared<Sprite::Data>();
    data->name = "Kit/Test";
    data->texture = Texture::FromPixels(100, 100, std::vector<std::uint8_t>(100 * 100 * 4, 255), "test");
    data->rect = {0, 0, 100, 100};
    data->slice = {20, 10, 30, 40};  // left, top, right, bottom
    return Sprite(data);
}

/// Lower-left and upper-right of all vertices.
std::pair<glm::vec2, glm::vec2> Extent(const Mesh& mesh) {
    glm::vec2 lo(1e9f), hi(-1e9f);
    for (const auto& v : mesh.vertices) {
        lo = glm::min(lo, v.position);
        hi = glm::max(hi, v.position);
    }
    return {lo, hi};
}

/// Whether a point lies inside any triangle of the mesh.
bool Covered(const Mesh& mesh, glm::vec2 p) {
    const auto cross = [](glm::vec2 a, glm::vec2 b, glm::vec2 c) {
        return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
    };
    for (std::size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
        const glm::vec2 a = mesh.vertices[static_cast<std::size_t>(mesh.indices[i])].position;
        const glm::vec2 b = mesh.vertices[static_cast<std::size_t>(mesh.indices[i + 1])].position;
        const glm::vec2 c = mesh.vertices[static_cast<std::size_t>(mesh.indices[i + 2])].position;
        const float d1 = cross(a, b, p), d2 = cross(b, c, p), d3 = cross(c, a, p);
        const bool negative = d1 < 0 || d2 < 0 || d3<0, positive = d1> 0 || d2 > 0 || d3 > 0;
        if (!(negative && positive)) return true;
    }
    return false;
}

class ImageTest : public testing::Test {
protected:
    void SetUp() override {
        node = &SceneManager::Active().AddRoot("image");
        node->SetSizeDelta({400, 200});
        image = &node->AddComponent<Image>();
    }
    void TearDown() override { SceneManager::Reset(); }
    Node* node = nullptr;
    Image* image = nullptr;
};

TEST_F(ImageTest, NineSlicesKeepTheirBordersAndShrinkWhenTooSmall) {
    image->SetSprite(SlicedSprite());
    image->SetType(ImageType::Sliced);
    const Mesh& mesh = image->CurrentMesh();
    EXPECT_EQ(mesh.indices.size(), 9u * 6);
    std::set<float> xs, ys;
    for (const auto& v : mesh.vertices) {
        xs.insert(v.position.x);
        ys.insert(v.position.y);
    }
    EXPECT_EQ(xs, (std::set<float>{-200, -180, 170, 200}));  // left 20, right 30 kept
    EXPECT_EQ(ys, (std::set<float>{-100, -60, 90, 100}));    // bottom 40, top 10 kept
    node->SetSizeDelta({25, 200});                           // narrower than both borders
    const auto [lo, hi] = Extent(image->CurrentMesh());
    EXPECT_FLOAT_EQ(lo.x, -12.5f);
    EXPECT_FLOAT_EQ(hi.x, 12.5f);
}

TEST_F(ImageTest, FillsCutThePicture) {
    image->SetSprite(SlicedSprite());
    image->SetType(ImageType::Filled);
    image->SetFillAmount(0.25f);
    auto [lo, hi] = Extent(image->CurrentMesh());
    EXPECT_FLOAT_EQ(hi.x - lo.x, 100);  // a quarter of 400 from the left
    EXPECT_FLOAT_EQ(lo.x, -200);
    image->SetFillMethod(FillMethod::Vertical, 1);
    std::tie(lo, hi) = Extent(image->CurrentMesh());
    EXPECT_FLOAT_EQ(lo.y, 50);  // a quarter of 200 from the top
    image->SetFillMethod(FillMethod::Radial360, 2, true);
    image->SetFillAmount(0.5f);
    const Mesh& radial = image->CurrentMesh();
    EXPECT_TRUE(Covered(radial, {100, 0}));  // from the top, clockwise: the right half
    EXPECT_FALSE(Covered(radial, {-100, 0}));
    image->SetFillAmount(0);
    EXPECT_TRUE(image->CurrentMesh().Empty());
}

TEST_F(ImageTest, DimWithARoundHoleCoversAllButTheDisc) {
    Material& material = image->GetMaterial();
    material.kind = "DimHole";
    material.SetVector("_Center", {50, 20, 0, 0});
    material.SetFloat("_Slider", 40);
    const Mesh& mesh = image->CurrentMesh();
    EXPECT_FALSE(Covered(mesh, {50, 20}));
    EXPECT_FALSE(Covered(mesh, {50 + 38, 20}));
    EXPECT_TRUE(Covered(mesh, {50 + 45, 20}));
    EXPECT_TRUE(Covered(mesh, {-199, -99}));  // corners of the rectangle are dimmed too
    EXPECT_TRUE(Covered(mesh, {199, 99}));
    material.SetFloat("_Slider", 0);  // a closed hole: a plain dim
    EXPECT_TRUE(Covered(image->CurrentMesh(), {50, 20}));
}

}  // namespace
}  // namespace engine
