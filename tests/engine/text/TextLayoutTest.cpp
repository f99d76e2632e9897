/*
 * Lays out text with the default font and checks the result at three levels: line metrics, glyph
 * boxes with their atlas coordinates, and the pixels drawn from them. Layouts of one test share a
 * glyph cache, which is how repeated builds show what is reused. Expected positions are derived
 * from the box and the measured lines, so few font metrics are written down. In these layouts y
 * grows downward from the top of the box.
 */
#include <algorithm>

#include <gtest/gtest.h>

#include "engine/render/RenderDevice.h"
#include "engine/text/GlyphCache.h"
#include "engine/text/TextLayout.h"

namespace engine {
namespace {

class TextLayoutTest : public testing::Test {
protected:
    // The framework makes a new fixture for each test, so the counts of rasterised glyphs start
    // from zero.
    GlyphCache cache{FontFace::Default()};

    TextLayout Build(std::string_view text, const TextStyle& style, float pixelScale = 1) {
        return TextLayout::Build(text, style, pixelScale, &cache);
    }
};

TEST_F(TextLayoutTest, TheGameFontOpens) {
    ASSERT_TRUE(FontFace::Default());
}

TEST_F(TextLayoutTest, AlignsLinesInTheBox) {
    TextStyle style;
    style.box = {400, 200};
    style.fontSize = 40;
    // Measured on a single character first, as the reference for the distance between two lines
    // below.
    const float lineHeight = Build("奶", style).lines.at(0).height;
    ASSERT_GT(lineHeight, 40.0f);
    ASSERT_LT(lineHeight, 60.0f);
    // The nine alignments are read as a grid: index / 3 picks top, middle or bottom, and index % 3
    // picks left, centre or right. Index 5 is row 1, column 2, so middle right.
    for (int index = 0; index < 9; ++index) {
        style.alignment = static_cast<TextAlignment>(index);
        const TextLayout layout = Build("奶茶\n珍珠奶茶", style);
        ASSERT_EQ(layout.lines.size(), 2u);
        const LineMetrics& first = layout.lines[0];
        const LineMetrics& second = layout.lines[1];
        EXPECT_FLOAT_EQ(second.width, 2 * first.width);
        EXPECT_NEAR(first.width, 80, 1);  // CJK characters are one em wide
        // Two characters and the line feed come before the second line, so it starts at character
        // 3. In UTF-8 that is 3 + 3 + 1 = 7 bytes.
        EXPECT_EQ(second.firstChar, 3);
        EXPECT_EQ(second.firstByte, 7);
        const float textHeight = second.top + second.height - first.top;
        const float expectedTop[] = {0, (200 - textHeight) / 2, 200 - textHeight};
        EXPECT_FLOAT_EQ(first.top, expectedTop[index / 3]) << index;
        EXPECT_FLOAT_EQ(second.top - first.top, lineHeight);
        EXPECT_GT(first.baseline, first.top);
        EXPECT_LT(first.baseline, first.top + first.height);
        for (const LineMetrics& line : layout.lines) {
            // The sides follow from each line's own width: an 80 wide line in the 400 wide box
            // starts at 0, 160 or 320.
            const float expectedLeft[] = {0, (400 - line.width) / 2, 400 - line.width};
            EXPECT_FLOAT_EQ(line.left, expectedLeft[index % 3]) << index;
        }
        // Each glyph lies within its line's box.
        ASSERT_EQ(layout.quads.size(), 6u);
        for (const GlyphQuad& quad : layout.quads) {
            const LineMetrics& line = quad.character < 3 ? first : second;
            // One unit of slack on each side allows for glyph boxes that reach slightly past the
            // line's metrics.
            EXPECT_GE(quad.min.x, line.left - 1);
            EXPECT_LE(quad.max.x, line.left + line.width + 1);
            EXPECT_GE(quad.min.y, line.top - 1);
            EXPECT_LE(quad.max.y, line.top + line.height + 1);
        }
        EXPECT_EQ(layout.size, glm::vec2(second.width, textHeight));
    }
}

TEST_F(TextLayoutTest, WrapsToTheBoxAndTruncatesLinesBelowIt) {
    TextStyle style;
    style.fontSize = 30;
    // Wide enough for five characters of 30 units with 2 to spare. The 22 characters of the text
    // therefore need at least five lines.
    style.box = {30 * 5 + 2, 75};
    style.lineSpacing = 1.2f;
    const std::string text = "今天的奶茶特别好喝，要不要来一杯？还有珍珠。";
    const TextLayout wrapped = Build(text, style);
    ASSERT_GE(wrapped.lines.size(), 5u);
    for (const LineMetrics& line : wrapped.lines) EXPECT_LE(line.width, style.box.x);
    EXPECT_NEAR(wrapped.lines[1].top - wrapped.lines[0].top, wrapped.lines[0].height * 1.2f, 0.01f);
    EXPECT_EQ(static_cast<int>(wrapped.chars.size()), wrapped.codePoints);

    style.overflow = VerticalOverflow::Truncate;
    const TextLayout cut = Build(text, style);
    ASSERT_EQ(cut.lines.size(), 1u);  // a second line would reach below 75
    // The preferred height still covers the lines that were cut, so a caller can learn how tall
    // the box would have to be.
    EXPECT_FLOAT_EQ(cut.preferredHeight, wrapped.size.y);
    EXPECT_EQ(static_cast<int>(cut.chars.size()), cut.lines[0].charCount);

    // Truncation is still on, but without wrapping the text is a single line that fits the height.
    // It runs past the box's width, as nothing cuts it sideways.
    style.wrap = false;
    const TextLayout single = Build(text, style);
    ASSERT_EQ(single.lines.size(), 1u);
    EXPECT_FLOAT_EQ(single.lines[0].width, single.preferredWidth);
    EXPECT_GT(single.preferredWidth, style.box.x);
}

TEST_F(TextLayoutTest, BadBytesAndMissingGlyphsStillDraw) {
    TextStyle style;
    style.box = {600, 100};
    // The literal is split because a hex escape takes in as many hex digits as follow, and "b" is
    // one of them.
    const TextLayout bad = Build(
        "a\xFF\xFE"
        "b",
        style);
    // Each invalid byte counts as one character of its own, so a, FF, FE and b make four, and the
    // bad ones are drawn too.
    EXPECT_EQ(bad.codePoints, 4);
    EXPECT_EQ(bad.quads.size(), 4u);
    const TextLayout missing = Build("\U0001F600\u0378", style);  // not in the font
    ASSERT_EQ(missing.quads.size(), 2u);
    const TextLayout replacement = Build("\uFFFD", style);
    ASSERT_EQ(replacement.quads.size(), 1u);
    // Equal atlas coordinates show that a character the font lacks is drawn with the glyph of
    // U+FFFD.
    EXPECT_EQ(missing.quads[0].uvMin, replacement.quads[0].uvMin);
    EXPECT_GT(missing.lines[0].width, 0);
}

TEST_F(TextLayoutTest, GlyphsAreRasterisedOnceAndMetricsDoNotDependOnPixelScale) {
    TextStyle style;
    style.box = {300, 300};
    style.color = Color::Hex(0xFFF4E0);
    const std::string text = "奶茶 tea 奶茶";
    const TextLayout first = Build(text, style);
    const int made = cache.RasterisedCount();
    EXPECT_EQ(made, 5);  // 奶, 茶, t, e, a: repeats and spaces cost nothing
    const TextLayout again = Build(text, style);
    EXPECT_EQ(cache.RasterisedCount(), made);
    ASSERT_EQ(again.quads.size(), first.quads.size());
    EXPECT_EQ(again.quads[0].min, first.quads[0].min);

    // Twice the pixels: the same lines, glyphs in the same places, sharper textures.
    const TextLayout sharp = Build(text, style, 2);
    // The five glyphs are made again at the larger size, because the pixel scale is part of what
    // tells cached glyphs apart.
    EXPECT_EQ(cache.RasterisedCount(), made + 5);
    EXPECT_EQ(sharp.lines[0].width, first.lines[0].width);
    ASSERT_EQ(sharp.quads.size(), first.quads.size());
    for (std::size_t i = 0; i < sharp.quads.size(); ++i) {
        // Boxes may shift by up to a unit between the two scales, while the line width above has
        // to stay exactly the same.
        EXPECT_NEAR(sharp.quads[i].min.x, first.quads[i].min.x, 1.0f);
        EXPECT_NEAR(sharp.quads[i].max.y, first.quads[i].max.y, 1.0f);
        // Texture coordinates are fractions of a 1024 texel wide atlas page, so this gives texels.
        // At scale 2 a glyph 20 units wide covers 40 of them.
        const glm::vec2 texels = (sharp.quads[i].uvMax - sharp.quads[i].uvMin) * 1024.0f;
        const glm::vec2 size = sharp.quads[i].max - sharp.quads[i].min;
        EXPECT_NEAR(texels.x, size.x * 2, 0.01f);
    }

    // An outline is one more glyph set, drawn first in its own colour.
    style.outlineWidth = 3;
    style.outlineColor = Color::Hex(0x6B3E26);
    const TextLayout outlined = Build(text, style);
    // Five more for the outline on top of the five sharp ones. The fill glyphs at scale 1 are
    // still cached and cost nothing.
    EXPECT_EQ(cache.RasterisedCount(), made + 10);
    ASSERT_EQ(outlined.quads.size(), 2 * first.quads.size());
    EXPECT_EQ(outlined.quads.front().color, style.outlineColor);
    EXPECT_EQ(outlined.quads.back().color, style.color);
    // The outline adds its width of 3 on both sides, so the box grows by 6.
    EXPECT_NEAR(outlined.quads[0].max.x - outlined.quads[0].min.x,
                first.quads[0].max.x - first.quads[0].min.x + 6, 0.01f);
}

TEST_F(TextLayoutTest, GlyphQuadsDrawTheirInkFromTheAtlas) {
    TextStyle style;
    style.fontSize = 40;
    style.box = {120, 60};
    const TextLayout layout = Build("奶茶", style);
    // The target has the size of the text box, so one layout unit is one pixel and quads can be
    // compared with pixels directly.
    const auto device = RenderDevice::Offscreen(120, 60);
    device->Clear(Color::Black());
    for (const GlyphQuad& quad : layout.quads) {
        const std::array<Vertex, 4> corners{
            Vertex{quad.min, quad.color, quad.uvMin},
            Vertex{{quad.max.x, quad.min.y}, quad.color, {quad.uvMax.x, quad.uvMin.y}},
            Vertex{quad.max, quad.color, quad.uvMax},
            Vertex{{quad.min.x, quad.max.y}, quad.color, {quad.uvMin.x, quad.uvMax.y}}};
        // Two triangles that share the diagonal from corner 0 to corner 2. The corners run around
        // the quad, each with its matching atlas coordinate.
        const std::array<int, 6> indices{0, 1, 2, 0, 2, 3};
        device->Draw(quad.texture, corners, indices);
    }
    EXPECT_EQ(device->Stats().batches, 0);  // still gathering: both glyphs share a page
    // Reading the frame sends out what was gathered, so the batch count goes from 0 to 1 here.
    const Capture frame = device->Read();
    EXPECT_EQ(device->Stats().batches, 1);
    // Ink only inside the glyph boxes, and a fair share of them covered.
    int inside = 0, outside = 0;
    for (int y = 0; y < frame.height; ++y) {
        for (int x = 0; x < frame.width; ++x) {
            // Looks at the first channel of a four-byte pixel. The background is black, so values
            // of 128 and up are ink, and faint edge pixels are left out.
            if (frame.rgba[(static_cast<std::size_t>(y) * frame.width + x) * 4] < 128) continue;
            const bool covered = std::ranges::any_of(layout.quads, [&](const GlyphQuad& quad) {
                // Pixel x spans from x to x + 1, so a pixel that only touches a box whose edge
                // falls between pixels still counts as inside.
                return x + 1 >= quad.min.x && x <= quad.max.x && y + 1 >= quad.min.y && y <= quad.max.y;
            });
            ++(covered ? inside : outside);
        }
    }
    EXPECT_EQ(outside, 0);
    EXPECT_GT(inside, 200);
}

}  // namespace
}  // namespace engine
