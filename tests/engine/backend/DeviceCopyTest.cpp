// A picture read from a file gives up its CPU pixels once every drawing device holds it, and still
// draws on a device made later, after a device reset, and after an update of its pixels.

#include <array>
#include <filesystem>

#include <gtest/gtest.h>

#include "engine/backend/SdlRenderDevice.h"
#include "engine/core/Log.h"
#include "engine/render/Png.h"
#include "tests/support/TempFolder.h"

namespace engine {
namespace {

using Rgba = std::array<std::uint8_t, 4>;

constexpr Rgba blue{0, 0, 255, 255};
constexpr Rgba red{255, 0, 0, 255};

/// Fills the device with the whole texture and reads back the centre pixel.
Rgba DrawnCentre(RenderDevice& device, const Texture& texture) {
    device.Clear(Color::Black());
    const glm::vec2 size(device.Size());
    const std::array<Vertex, 4> vertices{
        Vertex{{0, 0}, Color::White(), {0, 0}}, Vertex{{size.x, 0}, Color::White(), {1, 0}},
        Vertex{{size.x, size.y}, Color::White(), {1, 1}}, Vertex{{0, size.y}, Color::White(), {0, 1}}};
    const std::array<int, 6> indices{0, 1, 2, 0, 2, 3};
    device.Draw(texture, vertices, indices);
    const Capture capture = device.Read();
    const std::size_t at =
        (static_cast<std::size_t>(capture.height / 2) * capture.width + capture.width / 2) * 4;
    return {capture.rgba[at], capture.rgba[at + 1], capture.rgba[at + 2], capture.rgba[at + 3]};
}

std::unique_ptr<SdlRenderDevice> Device() {
    auto device = RenderDevice::Offscreen(8, 8);
    return std::unique_ptr<SdlRenderDevice>(static_cast<SdlRenderDevice*>(device.release()));
}

class DeviceCopyTest : public testing::Test {
protected:
    // A folder of the test's own: the tests run side by side, and one deletes its file.
    TempFolder folder;
    std::filesystem::path file = folder / "device-copy.png";

    void SetUp() override {
        Capture picture{4, 4, {}};
        for (int i = 0; i < 16; ++i) picture.rgba.insert(picture.rgba.end(), blue.begin(), blue.end());
        ASSERT_TRUE(SavePng(file.string(), picture));
    }
};

TEST_F(DeviceCopyTest, ALoadedPictureLetsItsPixelsGoOnceEveryDeviceHoldsIt) {
    Texture texture = Texture::Load(file.string());
    ASSERT_TRUE(texture.HoldsPixels());
    auto first = Device();
    auto second = Device();
    EXPECT_EQ(DrawnCentre(*first, texture), blue);
    EXPECT_TRUE(texture.HoldsPixels()) << "the second device has no copy yet";
    EXPECT_EQ(DrawnCentre(*second, texture), blue);
    EXPECT_FALSE(texture.HoldsPixels());

    // Asked for, the pixels are read again from the file.
    ASSERT_EQ(texture.Pixels().size(), 64u);
    EXPECT_TRUE(std::equal(blue.begin(), blue.end(), texture.Pixels().begin()));

    // A device reset loses its copies; one made later has none: both draw the picture again.
    EXPECT_EQ(DrawnCentre(*first, texture), blue);  // lets the pixels go again
    ASSERT_FALSE(texture.HoldsPixels());
    first->Renew();
    EXPECT_EQ(DrawnCentre(*first, texture), blue);
    second.reset();
    first.reset();
    EXPECT_EQ(DrawnCentre(*Device(), texture), blue);

    // Pixels changed by hand are not the file's: they are kept, and drawn on the next device too.
    std::vector<std::uint8_t> reds;
    for (int i = 0; i < 16; ++i) reds.insert(reds.end(), red.begin(), red.end());
    texture.Update(0, 0, 4, 4, reds);
    auto third = Device();
    EXPECT_EQ(DrawnCentre(*third, texture), red);
    EXPECT_TRUE(texture.HoldsPixels());
    EXPECT_EQ(DrawnCentre(*Device(), texture), red);
}

TEST_F(DeviceCopyTest, MadePicturesKeepTheirPixelsAndAVanishedFileDrawsNothing) {
    const std::array<std::uint8_t, 4> pixel{255, 0, 0, 255};
    const Texture made = Texture::FromPixels(1, 1, pixel, "made");
    EXPECT_EQ(DrawnCentre(*Device(), made), red);
    EXPECT_TRUE(made.HoldsPixels());

    const Texture loaded = Texture::Load(file.string());
    EXPECT_EQ(DrawnCentre(*Device(), loaded), blue);
    ASSERT_FALSE(loaded.HoldsPixels());
    std::filesystem::remove(file);
    std::vector<std::string> errors;
    EngineLog::SetCallback([&errors](LogType type, const std::string& message, const std::string&) {
        if (type == LogType::Error) errors.push_back(message);
    });
    const Rgba drawn = DrawnCentre(*Device(), loaded);
    EngineLog::Flush();
    EngineLog::SetCallback({});
    EXPECT_EQ(drawn, (Rgba{0, 0, 0, 255}));
    EXPECT_FALSE(errors.empty());
}

}  // namespace
}  // namespace engine
