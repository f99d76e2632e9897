/*
 * Checks that pictures pass through PNG unchanged, in memory and by way of a file, and that bad
 * input gives an empty texture and one logged error. The log callback is shared by the whole
 * process, so ErrorsDuring installs its own around one piece of work and then removes it.
 */
#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/render/Png.h"
#include "engine/render/Texture.h"
#include "tests/support/TempFolder.h"

namespace engine {
namespace {

/// The error lines logged while `work` runs.
std::vector<std::string> ErrorsDuring(const std::function<void()>& work) {
    // Shared with the callback, so the list lives as long as either side needs it.
    auto lines = std::make_shared<std::vector<std::string>>();
    EngineLog::SetCallback([lines](LogType type, const std::string& message, const std::string&) {
        if (type == LogType::Error) lines->push_back(message);
    });
    work();
    // Flushed while the callback is still installed, so that waiting messages reach the list.
    EngineLog::Flush();
    EngineLog::SetCallback({});
    return *lines;
}

// Six different pixels; the fourth is 120, 135, 7, 150. The first has alpha 0 but a green of 255,
// which would be lost if colours were multiplied by alpha on the way.
Capture Sample() {
    Capture capture{3, 2, {}};
    for (int i = 0; i < 6; ++i) {
        const auto v = static_cast<std::uint8_t>(i * 40);
        capture.rgba.insert(capture.rgba.end(),
                            {v, static_cast<std::uint8_t>(255 - v), 7, static_cast<std::uint8_t>(i * 50)});
    }
    return capture;
}

TEST(Texture, PngRoundTripKeepsEveryByte) {
    const Capture capture = Sample();
    const std::vector<std::uint8_t> png = EncodePng(capture);
    ASSERT_GT(png.size(), 8u);
    // A PNG file opens with an eight-byte signature whose second byte is the letter P.
    EXPECT_EQ(png[1], 'P');
    const Texture decoded = Texture::Decode(png, "memory");
    ASSERT_TRUE(decoded);
    EXPECT_EQ(decoded.Width(), 3);
    EXPECT_EQ(decoded.Height(), 2);
    EXPECT_TRUE(std::ranges::equal(decoded.Pixels(), capture.rgba));

    const TempFolder folder;
    const auto path = folder / "shot.png";
    ASSERT_TRUE(SavePng(path.string(), capture));
    EXPECT_FALSE(std::filesystem::exists(path.string() + ".part"));
    const Texture loaded = Texture::Load(path.string());
    EXPECT_EQ(loaded.Name(), path.string());
    EXPECT_TRUE(std::ranges::equal(loaded.Pixels(), capture.rgba));
}

TEST(Texture, BadImagesGiveAnEmptyTextureAndAnErrorNamingTheFile) {
    const TempFolder folder;
    const auto path = folder / "broken.png";
    // The right first bytes alone must not be enough to pass as a picture.
    std::ofstream(path) << "\x89PNG but not really";
    struct Case {
        std::string name;
        std::function<Texture()> make;
    };
    const std::vector<Case> cases{
        {"garbage.png",
         [] {
             const std::string bytes = "not a picture";
             return Texture::Decode(
                 std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()), "garbage.png");
         }},
        {"empty.jpg", [] { return Texture::Decode({}, "empty.jpg"); }},
        {path.string(), [&] { return Texture::Load(path.string()); }},
        {"/no/such/dir/x.png", [] { return Texture::Load("/no/such/dir/x.png"); }},
        {"pixels",
         [] {
             const std::vector<std::uint8_t> few(5);
             // 2 by 2 pixels at four bytes each need 16 bytes, and only 5 are given.
             return Texture::FromPixels(2, 2, few, "pixels");
         }},
    };
    for (const Case& test : cases) {
        Texture texture;
        const auto errors = ErrorsDuring([&] { texture = test.make(); });
        EXPECT_FALSE(texture) << test.name;
        EXPECT_EQ(texture.Width(), 0);
        ASSERT_EQ(errors.size(), 1u) << test.name;
        // The case name doubles as the text to look for, so it has to be the name or path handed
        // to the texture.
        EXPECT_NE(errors[0].find(test.name), std::string::npos) << errors[0];
    }
    // Saving does not create missing folders at this path; it reports failure.
    EXPECT_FALSE(SavePng("/no/such/dir/x.png", Sample()));
    EXPECT_TRUE(EncodePng(Capture{}).empty());
}

}  // namespace
}  // namespace engine
