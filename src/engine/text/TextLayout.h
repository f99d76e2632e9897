#pragma once
// A text set in its box: glyph quads to draw and the metrics of each line, for the text component,
// input fields (caret places) and size fitting. Positions are canvas units from the box's top-left
// corner, x right and y down; the caller maps them into its rectangle.
//
// Line breaks and metrics come from the font at the canvas size, so they do not move when the window
// does. Glyphs are rasterised at `pixelScale` pixels per canvas unit, so that text stays sharp on a big
// window: the quads keep their canvas size and only their textures gain pixels.

#include <string_view>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/render/Color.h"
#include "engine/render/Texture.h"
#include "engine/text/FontFace.h"
#include "engine/text/TextStyle.h"

namespace engine {

class GlyphCache;

struct GlyphQuad {
    glm::vec2 min{0}, max{0};  // top-left and bottom-right corners
    glm::vec2 uvMin{0}, uvMax{0};
    Texture texture;
    Color color;        // the style's colour, or its outline colour for outline quads
    int character = 0;  // index of the code point it draws
};

struct LineMetrics {
    float left = 0;      // x where the line starts after alignment
    float width = 0;     // without trailing spaces
    float height = 0;    // the font's line height
    float top = 0;       // y of the line's top
    float baseline = 0;  // y of the baseline
    int firstChar = 0;   // code point index of its first character
    int firstByte = 0;   // byte offset of its first character
    int charCount = 0;   // code points shown on it
};

/// Where one code point sits, for carets and hit tests on text.
struct CharPlace {
    glm::vec2 position{0};  // left edge on the line's top
    float advance = 0;
    int line = 0;
};

/// The font sizes a text is set in: line breaks and metrics at the canvas size (`metric`, scaled by
/// `metricScale` into canvas units), glyph images at the drawn size (`raster`, by `rasterScale`), with
/// `outline` pixels of outline at that size (0 for none).
struct TextKeys {
    FontKey metric;
    float metricScale = 1;
    FontKey raster;
    float rasterScale = 1;
    int outline = 0;

    static TextKeys Of(const TextStyle& style, float pixelScale);
};

struct TextLayout {
    std::vector<GlyphQuad> quads;  // outline quads first, then fill, so outlines sit behind
    std::vector<LineMetrics> lines;
    std::vector<CharPlace> chars;  // one per code point on a shown line; fewer when lines were cut off
    glm::vec2 size{0};             // of the lines shown: the widest line, and the height of all
    float preferredWidth = 0;      // the widest line if nothing wrapped
    float preferredHeight = 0;     // height of all lines with the current wrapping, none cut off
    int codePoints = 0;

    /// Sets `text` (UTF-8; bad bytes show as U+FFFD) in `style`, with glyphs from `cache` (the game's
    /// font when null).
    static TextLayout Build(std::string_view text, const TextStyle& style, float pixelScale = 1,
                            GlyphCache* cache = nullptr);
    /// What a code point takes a place in a line as: tabs count as spaces, line feeds stay, other
    /// control characters and zero-width spaces are nothing (0).
    static char32_t Shown(char32_t code);
};

}  // namespace engine
