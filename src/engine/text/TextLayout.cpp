/*
 * Turns a string into positioned lines, caret places and textured quads. Build decodes the text
 * into code points, measures each at the metric size, lets LineBreak split them, drops lines that
 * do not fit if asked, aligns the rest and then places glyph images made at the raster size.
 * `decoded`, `codes` and `advances` run in parallel, so one code point index serves them all, the
 * line ranges and the quads.
 */
#include "engine/text/TextLayout.h"

#include <algorithm>
#include <cmath>

#include "engine/text/GlyphCache.h"
#include "engine/text/LineBreak.h"
#include "engine/text/Utf8.h"

namespace engine {

namespace {

constexpr float truncateSlack = 0.5f;  // canvas units a line may reach below the box and still count as in it

// Relies on the enum listing three columns per row: MiddleRight is 5, giving column 2 and row 1.
int Column(TextAlignment alignment) {
    return static_cast<int>(alignment) % 3;
}
int Row(TextAlignment alignment) {
    return static_cast<int>(alignment) / 3;
}

}  // namespace

char32_t TextLayout::Shown(char32_t code) {
    if (code == U'\t') return U' ';
    if (code == U'\r' || code == 0x200B || (code < 0x20 && code != U'\n')) return 0;
    return code;
}

// Whole pixel sizes go to the font and the scales make up for the rounding. Font size 28.4 at
// pixelScale 1.5 gives metric size 28 with scale 1.014, and raster size 43 (from 42.6) with scale
// 0.66; an outline of 1 unit is then 1.51 pixels, rounded to 2.
TextKeys TextKeys::Of(const TextStyle& style, float pixelScale) {
    TextKeys keys;
    const float fontSize = std::max(style.fontSize, 1.0f);
    keys.metric = {std::max(1, static_cast<int>(std::lround(fontSize))), style.bold, style.italic};
    keys.metricScale = fontSize / static_cast<float>(keys.metric.pixelSize);
    keys.raster = {std::max(1, static_cast<int>(std::lround(fontSize * std::max(pixelScale, 0.01f)))),
                   style.bold, style.italic};
    keys.rasterScale = fontSize / static_cast<float>(keys.raster.pixelSize);
    // An outline thinner than half a pixel still gets one pixel instead of vanishing.
    keys.outline = style.outlineWidth > 0
                       ? std::max(1, static_cast<int>(std::lround(style.outlineWidth / keys.rasterScale)))
                       : 0;
    return keys;
}

TextLayout TextLayout::Build(std::string_view text, const TextStyle& style, float pixelScale,
                             GlyphCache* cache) {
    if (!cache) cache = &GlyphCache::Default();
    TextLayout layout;
    const TextKeys keys = TextKeys::Of(style, pixelScale);
    const FontKey& metricKey = keys.metric;
    const float metricScale = keys.metricScale;  // canvas units per pixel

    const std::vector<Utf8::CodePoint> decoded = Utf8::Decode(text);
    const int count = static_cast<int>(decoded.size());
    layout.codePoints = count;
    std::vector<char32_t> codes(count);
    std::vector<float> advances(count);
    float hardLineWidth = 0;
    for (int i = 0; i < count; ++i) {
        const char32_t shown = Shown(decoded[i].code);
        codes[i] = shown == 0 || shown == U'\n' ? shown : cache->Resolve(shown);
        advances[i] = shown == 0 || shown == U'\n' ? 0 : cache->Advance(codes[i], metricKey) * metricScale;
        if (shown == 0) codes[i] = 0x200B;  // keeps break rules neutral for characters that take no room
        // The maximum below has already kept the finished line's width when a line feed resets the
        // sum. Trailing spaces count here, unlike in the widths Break reports.
        hardLineWidth = shown == U'\n' ? 0 : hardLineWidth + advances[i];
        layout.preferredWidth = std::max(layout.preferredWidth, hardLineWidth);
    }

    const FontMetrics font = cache->Metrics(metricKey);
    const float ascent = font.ascent * metricScale;
    const float lineHeight = font.height * metricScale;
    const float lineStep = lineHeight * style.lineSpacing;
    const float wrapWidth = style.wrap ? style.box.x : 0;
    const std::vector<LineBreak::Line> ranges = LineBreak::Break(codes, advances, wrapWidth);

    // Break gives at least one line, so the subtraction cannot wrap around, and empty text is one
    // line high.
    layout.preferredHeight = static_cast<float>(ranges.size() - 1) * lineStep + lineHeight;
    std::size_t shownLines = ranges.size();
    if (style.overflow == VerticalOverflow::Truncate) {
        shownLines = 1;
        // Tests whether one more line fits. With height and step 30 and a box of 89.6, the third
        // line needs 90 against 90.1 and stays; a fourth would need 120.
        while (shownLines < ranges.size() &&
               static_cast<float>(shownLines) * lineStep + lineHeight <= style.box.y + truncateSlack) {
            ++shownLines;
        }
    }
    const float textHeight = static_cast<float>(shownLines - 1) * lineStep + lineHeight;
    const int row = Row(style.alignment), column = Column(style.alignment);
    // Negative when the text is taller than the box: 90 units centred in 60 start at -15, spilling
    // equally above and below.
    const float offsetY = row == 0 ? 0 : row == 1 ? (style.box.y - textHeight) / 2 : style.box.y - textHeight;

    for (std::size_t index = 0; index < shownLines; ++index) {
        const LineBreak::Line& range = ranges[index];
        LineMetrics line;
        line.width = range.width;
        line.height = lineHeight;
        line.top = offsetY + static_cast<float>(index) * lineStep;
        line.baseline = line.top + ascent;
        line.left = column == 0   ? 0
                    : column == 1 ? (style.box.x - range.width) / 2
                                  : style.box.x - range.width;
        line.firstChar = range.begin;
        // Empty text, or text ending in a line feed, has a last line that starts past the final
        // code point; its byte offset is then the end of the text.
        line.firstByte = range.begin < count ? decoded[range.begin].byte : static_cast<int>(text.size());
        line.charCount = range.end - range.begin;
        float x = line.left;
        // Runs to `next`, not `end`, so hanging spaces and the line feed get places too. Ranges
        // follow each other without gaps, which keeps `chars[i]` the place of code point i.
        for (int i = range.begin; i < range.next; ++i) {
            layout.chars.push_back({{x, line.top}, advances[i], static_cast<int>(index)});
            x += advances[i];
        }
        layout.lines.push_back(line);
        layout.size.x = std::max(layout.size.x, line.width);
    }
    layout.size.y = layout.lines.empty() ? 0 : textHeight;

    // Glyph images come from the font at the drawn size; their placement is scaled back to canvas units.
    const FontKey& rasterKey = keys.raster;
    const float rasterScale = keys.rasterScale;
    const int outline = keys.outline;
    // Each pass walks the pen again with the canvas-size advances, so outline and fill share the
    // positions in `chars` and the raster size never shifts a glyph.
    const auto emit = [&](int outlinePixels, Color color) {
        for (std::size_t index = 0; index < layout.lines.size(); ++index) {
            const LineMetrics& line = layout.lines[index];
            // Truncation only cuts lines from the end, so the same index fits both lists.
            const LineBreak::Line& range = ranges[index];
            float x = line.left;
            for (int i = range.begin; i < range.end; ++i) {
                const char32_t code = codes[i];
                const float advance = advances[i];
                if (code == U' ' || code == 0x200B) {
                    x += advance;
                    continue;
                }
                const AtlasGlyph& glyph = cache->Glyph(code, rasterKey, outlinePixels);
                if (glyph.page) {
                    const glm::vec2 min = glm::vec2(x, line.baseline) + glyph.offset * rasterScale;
                    layout.quads.push_back({min, min + glyph.size * rasterScale, glyph.uvMin, glyph.uvMax,
                                            glyph.page, color, i});
                }
                x += advance;
            }
        }
    };
    if (outline > 0) emit(outline, style.outlineColor);
    emit(0, style.color);
    return layout;
}

}  // namespace engine
