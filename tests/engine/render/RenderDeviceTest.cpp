/*
 * Draws into offscreen devices and reads the pixels back to check colours, clipping, texture
 * updates, batching and the handling of bad indices. Positions are in pixels with y pointing down,
 * and a capture holds its rows in the same order. Batches are counted after Read and before
 * Present, which sets the count back to zero.
 */
#include <array>

#include <gtest/gtest.h>

#include "engine/render/RenderDevice.h"

namespace engine {
namespace {

// Rows follow each other without gaps, four bytes a pixel: in a capture 64 wide, pixel (4, 28)
// starts at byte (28 * 64 + 4) * 4 = 7184. The position must lie inside the capture.
std::array<std::uint8_t, 4> PixelAt(const Capture& capture, int x, int y) {
    const std::size_t at = (static_cast<std::size_t>(y) * capture.width + x) * 4;
    return {capture.rgba[at], capture.rgba[at + 1], capture.rgba[at + 2], capture.rgba[at + 3]};
}

/// A quad over the pixel rectangle, in one colour, sampling the whole texture.
void DrawQuad(RenderDevice& device, const Texture& texture, float x, float y, float w, float h,
              Color color = Color::White()) {
    const std::array<Vertex, 4> vertices{Vertex{{x, y}, color, {0, 0}}, Vertex{{x + w, y}, color, {1, 0}},
                                         Vertex{{x + w, y + h}, color, {1, 1}},
                                         Vertex{{x, y + h}, color, {0, 1}}};
    // Two triangles that share the diagonal from the first corner to the third.
    const std::array<int, 6> indices{0, 1, 2, 0, 2, 3};
    device.Draw(texture, vertices, indices);
}

TEST(RenderDevice, OffscreenDrawsAColouredTriangleAndReadsItBack) {
    const auto device = RenderDevice::Offscreen(64, 32);
    ASSERT_TRUE(device);
    EXPECT_EQ(device->Size(), glm::ivec2(64, 32));
    device->Clear(Color::Black());
    // Lower-left half of the left square, red; the right square, a texture of two colours.
    const Color red{1, 0, 0, 1};
    const std::array<Vertex, 3> triangle{Vertex{{0, 0}, red, {}}, Vertex{{32, 32}, red, {}},
                                         Vertex{{0, 32}, red, {}}};
    // Without indices the vertices are taken in order, three to a triangle. An empty texture
    // leaves the plain vertex colour.
    device->Draw(Texture(), triangle, {});
    const std::array<std::uint8_t, 8> pixels{0, 0, 255, 255, 0, 255, 0, 255};  // blue | green
    const Texture texture = Texture::FromPixels(2, 1, pixels, "two");
    // The two texels are stretched over 32 pixels, so blue covers x from 32 to 47 and green from
    // 48 to 63.
    DrawQuad(*device, texture, 32, 0, 32, 32);

    const Capture capture = device->Read();
    ASSERT_EQ(capture.width, 64);
    ASSERT_EQ(capture.height, 32);
    EXPECT_EQ(PixelAt(capture, 4, 28), (std::array<std::uint8_t, 4>{255, 0, 0, 255}));
    // This point lies above the diagonal, so it still has the clear colour.
    EXPECT_EQ(PixelAt(capture, 28, 4), (std::array<std::uint8_t, 4>{0, 0, 0, 255}));
    // Both samples keep well away from the seam at 48, where filtering could blend the colours.
    EXPECT_EQ(PixelAt(capture, 36, 16), (std::array<std::uint8_t, 4>{0, 0, 255, 255}));
    EXPECT_EQ(PixelAt(capture, 60, 16), (std::array<std::uint8_t, 4>{0, 255, 0, 255}));
}

TEST(RenderDevice, ClipAndTextureUpdatesShowInTheFrame) {
    const auto device = RenderDevice::Offscreen(32, 32);
    std::vector<std::uint8_t> white(4 * 4 * 4, 255);
    Texture texture = Texture::FromPixels(4, 4, white, "patch");
    device->Clear(Color::Black());
    DrawQuad(*device, texture, 0, 0, 32, 32);  // uploads the texture
    device->SetClip(PixelRect{0, 0, 16, 32});
    const std::vector<std::uint8_t> red{255, 0, 0, 255};
    // Sixteen updates of one texel each turn the whole 4 by 4 texture red.
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x) texture.Update(x, y, 1, 1, red);
    DrawQuad(*device, texture, 0, 0, 32, 32);
    device->SetClip(std::nullopt);

    const Capture capture = device->Read();
    EXPECT_EQ(PixelAt(capture, 8, 16), (std::array<std::uint8_t, 4>{255, 0, 0, 255}));
    // Outside the clip the first quad must still be white: it was drawn before the updates, and
    // the later pixels may not reach back into it.
    EXPECT_EQ(PixelAt(capture, 24, 16), (std::array<std::uint8_t, 4>{255, 255, 255, 255}));
}

TEST(RenderDevice, BatchesDrawsThatShareTextureAndClip) {
    const std::array<std::uint8_t, 4> pixel{255, 255, 255, 255};
    const Texture a = Texture::FromPixels(1, 1, pixel, "a");
    const Texture b = Texture::FromPixels(1, 1, pixel, "b");
    const Texture aCopy = a;  // copies share one picture and so one batch

    struct Case {
        const char* name;
        std::function<void(RenderDevice&)> draw;
        int batches;
    };
    const std::vector<Case> cases{
        {"one texture",
         [&](RenderDevice& d) {
             for (int i = 0; i < 100; ++i) DrawQuad(d, i % 2 ? a : aCopy, i, 0, 4, 4);
         },
         1},
        {"alternating",
         [&](RenderDevice& d) {
             // The texture changes with each quad, so none can join the one before it.
             for (int i = 0; i < 10; ++i) DrawQuad(d, i % 2 ? a : b, i, 0, 4, 4);
         },
         10},
        {"runs",
         [&](RenderDevice& d) {
             for (int i = 0; i < 10; ++i) DrawQuad(d, a, i, 0, 4, 4);
             for (int i = 0; i < 10; ++i) DrawQuad(d, Texture(), i, 0, 4, 4);
             // The same texture as the first run, but joining that run would draw these quads
             // before the untextured ones, so it needs a batch of its own.
             for (int i = 0; i < 10; ++i) DrawQuad(d, a, i, 0, 4, 4);
         },
         3},
        {"clip splits",
         [&](RenderDevice& d) {
             // One batch before the clip, one for the two clipped quads, and one after the clip is
             // lifted.
             DrawQuad(d, a, 0, 0, 4, 4);
             d.SetClip(PixelRect{0, 0, 8, 8});
             DrawQuad(d, a, 0, 0, 4, 4);
             d.SetClip(PixelRect{0, 0, 8, 8});  // the same clip again changes nothing
             DrawQuad(d, a, 0, 0, 4, 4);
             d.SetClip(std::nullopt);
             DrawQuad(d, a, 0, 0, 4, 4);
         },
         3},
    };
    for (const Case& test : cases) {
        // A device for each case, so no count carries over from the one before.
        const auto device = RenderDevice::Offscreen(128, 16);
        device->Clear(Color::Black());
        test.draw(*device);
        // Reading needs the finished picture, so draws still being gathered into a batch are out
        // before the count is taken.
        device->Read();
        EXPECT_EQ(device->Stats().batches, test.batches) << test.name;
        device->Present();
        EXPECT_EQ(device->Stats().batches, 0) << test.name;
    }
}

TEST(RenderDevice, ADrawWithBadIndicesIsSkippedAlone) {
    const auto device = RenderDevice::Offscreen(8, 8);
    device->Clear(Color::Black());
    const std::array<Vertex, 3> vertices{Vertex{{0, 0}, Color::White(), {}},
                                         Vertex{{8, 0}, Color::White(), {}},
                                         Vertex{{0, 8}, Color::White(), {}}};
    // Index 3 is one past the last of the three vertices.
    const std::array<int, 3> bad{0, 1, 3};
    device->Draw(Texture(), vertices, bad);
    // The same triangle without indices must still appear, which gives the white pixel and the
    // count of one.
    device->Draw(Texture(), vertices, {});
    EXPECT_EQ(PixelAt(device->Read(), 1, 1), (std::array<std::uint8_t, 4>{255, 255, 255, 255}));
    EXPECT_EQ(device->Stats().triangles, 1);
}

}  // namespace
}  // namespace engine
