/*
 * Bakes a small folder of SVG files into real pages in a temporary folder and checks what lands on
 * disk. The fixture writes a palette, a sliced box and a two-view sheet and fills the job that the
 * tests hand to BakeGroup; a test adds its own files before that call. Results are read from the
 * returned index text, the PNG pages and the files in the output folder.
 */
#include <fstream>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <unistd.h>

#include "tools/bake-art/ArtBaker.h"
#include "tools/bake-art/BakeError.h"
#include "tools/bake-art/Image.h"

namespace bake {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

class ArtBakerTest : public testing::Test {
protected:
    // The process id in the name keeps test processes that run side by side apart, and a folder
    // left under the same id is cleared first. "Group" must exist before Write, since an ofstream
    // creates no folders.
    void SetUp() override {
        root = fs::temp_directory_path() / ("milktea-art-" + std::to_string(::getpid()));
        fs::remove_all(root);
        fs::create_directories(root / "Group");
        Write("palette.css",
              ".f-red { fill: #FF0000; } .f-green { fill: #00FF00; } .f-blue { fill: #0000FF; }");
        Write("Group/Box.svg",
              R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 10 6" data-slice="2 2 2 2">
  <rect width="10" height="6" class="f-red"/></svg>)");
        // Two views that touch: neither may bleed into the other on the page.
        Write("Group/Sheet.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 20 10">
  <view id="left" viewBox="0 0 10 10" data-pivot="5 10"/>
  <view id="right" viewBox="10 0 10 10"/>
  <rect width="10" height="10" class="f-green"/><rect x="10" width="10" height="10" class="f-blue"/></svg>)");
        // The output folder is only named here; the bake has to create it.
        job = {.group = root / "Group", .stylesheet = root / "palette.css", .output = root / "out"};
    }
    void TearDown() override { fs::remove_all(root); }

    void Write(const std::string& name, const std::string& text) { std::ofstream(root / name) << text; }

    fs::path root;
    ArtJob job;
};

TEST_F(ArtBakerTest, WritesPagesAndAnIndexWithExtrudedPadding) {
    const nlohmann::json index = nlohmann::json::parse(BakeGroup(job));
    ASSERT_EQ(index["pages"].size(), 1u);
    EXPECT_EQ(index["pages"][0]["file"], "Group.0.png");
    EXPECT_EQ(index["pages"][0]["half"], "Group.0.half.png");
    EXPECT_EQ(index["sprites"]["Box"]["slice"], nlohmann::json({2, 2, 2, 2}));
    // The pivot "5 10" in a 10 by 10 view becomes fractions counted from the bottom: 5/10 = 0.5
    // across and 1 - 10/10 = 0 up. A view without data-pivot gets its centre.
    EXPECT_EQ(index["sprites"]["left"]["pivot"], nlohmann::json({0.5, 0}));
    EXPECT_EQ(index["sprites"]["right"]["pivot"], nlohmann::json({0.5, 0.5}));
    EXPECT_FALSE(index["sprites"]["right"].contains("slice"));

    const Image page = LoadPng(job.output / "Group.0.png");
    EXPECT_EQ(page.width, index["pages"][0]["size"][0]);
    const Image half = LoadPng(job.output / "Group.0.half.png");
    EXPECT_EQ(half.width, page.width / 2);

    const auto colour = [&](int x, int y) {
        const std::uint8_t* p = page.At(x, y);
        return std::array<int, 4>{p[0], p[1], p[2], p[3]};
    };
    const std::map<std::string, std::array<int, 4>> expected = {
        {"Box", {255, 0, 0, 255}}, {"left", {0, 255, 0, 255}}, {"right", {0, 0, 255, 255}}};
    for (const auto& [name, want] : expected) {
        const auto rect = index["sprites"][name]["rect"].get<std::array<int, 4>>();
        const auto [x, y, w, h] = rect;
        // The sprite itself, and two pixels of padding all round, all in its colour.
        for (int j = y - 2; j < y + h + 2; ++j) {
            for (int i = x - 2; i < x + w + 2; ++i)
                ASSERT_EQ(colour(i, j), want) << name << " at " << i << "," << j;
        }
    }
}

TEST_F(ArtBakerTest, RemovesPagesLeftFromAnEarlierBake) {
    fs::create_directories(job.output);
    // The bake fills page 0 only, so files numbered 3 would not be overwritten; they go only if
    // the bake deletes them.
    Write("out/Group.3.png", "old");
    Write("out/Group.3.half.png", "old");
    BakeGroup(job);
    EXPECT_TRUE(fs::exists(job.output / "Group.0.png"));
    EXPECT_FALSE(fs::exists(job.output / "Group.3.png"));
    EXPECT_FALSE(fs::exists(job.output / "Group.3.half.png"));
}

TEST_F(ArtBakerTest, FailsNamingTheFileAtFault) {
    Write("Group/Broken.svg", "<svg viewBox=\"0 0 10 10\">\n  <rect x=\"1\" y=\"2\"\n</svg>\n");
    try {
        BakeGroup(job);
        FAIL() << "a malformed file was accepted";
    } catch (const BakeError& error) {
        EXPECT_THAT(error.what(), HasSubstr((job.group / "Broken.svg").string() + ":3:"));
    }
    EXPECT_FALSE(fs::exists(job.output / "Group.atlas.json"));

    // Two files that define the same sprite name.
    fs::remove(job.group / "Broken.svg");
    // A file without views gives one sprite named after the file, here "Left", which collides with
    // the view id in More.svg. Broken.svg had to go first, as its own error would end the bake.
    Write("Group/Left.svg", "<svg viewBox=\"0 0 4 4\"/>");
    Write("Group/More.svg", "<svg viewBox=\"0 0 8 4\"><view id=\"Left\" viewBox=\"0 0 4 4\"/></svg>");
    EXPECT_THROW(
        {
            try {
                BakeGroup(job);
            } catch (const BakeError& error) {
                EXPECT_THAT(error.what(), HasSubstr("Left is also defined in"));
                // Thrown on so that EXPECT_THROW still sees the BakeError after its text was
                // checked.
                throw;
            }
        },
        BakeError);
}

}  // namespace
}  // namespace bake
