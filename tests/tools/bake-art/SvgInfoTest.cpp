/*
 * Reads SVG text through ReadSvg and checks the sprites, canvas and faults it reports. The text is
 * passed in directly with a file name and a sprite name, so no files are needed. The first two
 * tests cover the two shapes of input, a single picture and a sheet of views; the last runs a
 * table of malformed texts.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tools/bake-art/BakeError.h"
#include "tools/bake-art/SvgInfo.h"

namespace bake {
namespace {

using testing::HasSubstr;

// With no view in the text, the whole picture is one sprite that takes the name passed as the last
// argument. The XML declaration and the comment before the root are skipped, and numbers may be
// separated by spaces or a comma.
TEST(SvgInfoTest, ReadsSliceAndPivotOfTheRoot) {
    const SvgInfo info = ReadSvg(R"(<?xml version="1.0"?>
<!-- a panel -->
<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 200 100" data-slice="10 20, 30 40" data-pivot="50 25">
  <rect x="0" y="0" width="200" height="100"/>
</svg>)",
                                 "Panel.svg", "Panel");
    ASSERT_EQ(info.sprites.size(), 1u);
    const SvgSprite& sprite = info.sprites[0];
    EXPECT_EQ(sprite.name, "Panel");
    EXPECT_EQ(sprite.box.width, 200);
    ASSERT_TRUE(sprite.slice);
    EXPECT_EQ(sprite.slice->left, 10);
    EXPECT_EQ(sprite.slice->top, 20);
    EXPECT_EQ(sprite.slice->right, 30);
    EXPECT_EQ(sprite.slice->bottom, 40);
    ASSERT_TRUE(sprite.pivot);
    // The pivot stays in the picture's own units here: 50 25, not a fraction of 200 by 100.
    EXPECT_EQ(sprite.pivot->x, 50);
    EXPECT_EQ(sprite.pivot->y, 25);
}

TEST(SvgInfoTest, ASheetHasOneSpritePerView) {
    // Views replace the sprite of the root, so the name "Body" does not appear. They are found
    // inside a group too, and are listed in document order.
    const SvgInfo info = ReadSvg(R"(<svg width="300px" height="100">
  <view id="head" viewBox="0 0 100 100" data-pivot="50 90"/>
  <g><view id="arm" viewBox="100 0 200 50" data-slice="5 5 5 5"></view></g>
</svg>)",
                                 "Body.svg", "Body");
    ASSERT_EQ(info.sprites.size(), 2u);
    // There is no viewBox, so the canvas comes from width and height; the "px" suffix is accepted.
    EXPECT_EQ(info.canvas.width, 300);
    EXPECT_EQ(info.sprites[0].name, "head");
    EXPECT_EQ(info.sprites[0].pivot->y, 90);
    EXPECT_FALSE(info.sprites[0].slice);
    EXPECT_EQ(info.sprites[1].name, "arm");
    EXPECT_EQ(info.sprites[1].box.x, 100);
    EXPECT_EQ(info.sprites[1].slice->right, 5);
}

// Each fault names the file, the line and the column where it is.
TEST(SvgInfoTest, FaultsNameTheFileAndThePlace) {
    // A place that ends after the line number leaves the column open. Where it is given, it is the
    // start of the attribute or tag at fault: data-slice begins at column 26 of its line. For a
    // text that stops early it is the end, column 8 after the seven characters of <rect/>. The
    // slice "5 0 5 0" fails because 5 + 5 uses up the width of 10.
    const struct {
        const char* text;
        const char* where;
        const char* reason;
    } cases[] = {
        {"<svg viewBox=\"0 0 10 10\">\n  <rect x=\"1\" </svg>", "Bad.svg:2:", "expected a name"},
        {"<svg viewBox=\"0 0 10 10\">\n<g>\n</svg>", "Bad.svg:3:1:", "does not match <g>"},
        {"<svg viewBox=\"0 0 10 10\">\n<rect/>", "Bad.svg:2:8:", "ends inside <svg>"},
        {"<svg viewBox=\"0 0 10 10\" x=1/>", "Bad.svg:1:", "needs quotes"},
        {"<svg viewBox=\"0 0 10 10\"\n     data-slice=\"1 2 3\"/>", "Bad.svg:2:6:", "expected 4 numbers"},
        {"<svg viewBox=\"0 0 10 10\" data-slice=\"1 a 3 4\"/>", "Bad.svg:1:26:", "not a number"},
        {"<svg viewBox=\"0 0 10 10\" data-slice=\"5 0 5 0\"/>", "Bad.svg:1:26:", "no middle"},
        {"<svg viewBox=\"0 0 10 10\" data-pivot=\"1\"/>", "Bad.svg:1:26:", "expected 2 numbers"},
        {"<svg viewBox=\"0 0 10 10\">\n<view id=\"a\" viewBox=\"5 5 10 10\"/></svg>",
         "Bad.svg:2:", "outside"},
        {"<svg viewBox=\"0 0 10 10\">\n<view viewBox=\"0 0 5 5\"/></svg>", "Bad.svg:2:1:", "needs an id"},
        {"<svg>\n</svg>", "Bad.svg:1:1:", "needs a viewBox"},
        {"<html/>", "Bad.svg:1:1:", "not <svg>"},
    };
    for (const auto& c : cases) {
        try {
            ReadSvg(c.text, "Bad.svg", "Bad");
            // Records the failure without leaving the test, so the remaining cases still run.
            ADD_FAILURE() << "accepted: " << c.text;
        } catch (const BakeError& error) {
            EXPECT_THAT(error.what(), HasSubstr(c.where)) << c.text;
            EXPECT_THAT(error.what(), HasSubstr(c.reason)) << c.text;
        }
    }
}

}  // namespace
}  // namespace bake
