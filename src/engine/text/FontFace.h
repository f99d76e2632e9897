#pragma once
// A font file seen as the text layout needs it: metrics, advances and glyph images, all in pixels of a
// given size. The back end reads the file; the game's one font is Default().

#include <compare>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

/// One size and style of the font; bold and italic are made from the regular face where it has none.
struct FontKey {
    int pixelSize = 28;  // the em size in pixels
    bool bold = false;
    bool italic = false;
    auto operator<=>(const FontKey&) const = default;  // NOLINT(modernize-use-nullptr): no pointer here
};

struct FontMetrics {
    float ascent = 0;   // from the baseline up to the top of a line
    float descent = 0;  // from the baseline down to the bottom of a line (positive)
    float height = 0;   // of a line, ascent plus descent
};

/// The coverage of one glyph, trimmed to its ink.
struct GlyphImage {
    int width = 0, height = 0;
    int left = 0;                     // from the pen to the image's left edge
    int top = 0;                      // from the baseline up to the image's top edge
    std::vector<std::uint8_t> alpha;  // row by row from the top
};

class FontFace {
public:
    virtual ~FontFace() = default;

    virtual const std::string& Path() const = 0;
    virtual FontMetrics Metrics(const FontKey& key) = 0;
    /// True when the font has a glyph of its own for the code point.
    virtual bool Provides(char32_t code) = 0;
    virtual float Advance(char32_t code, const FontKey& key) = 0;
    /// The glyph's image; an empty one for glyphs without ink, such as spaces.
    virtual GlyphImage Rasterise(char32_t code, const FontKey& key) = 0;

    /// Opens a font file (the first face of a collection); null and an error line naming it on failure.
    static std::shared_ptr<FontFace> Open(const std::string& path);
    /// The game's font, opened once; null (with the error logged once) when it cannot be read.
    static std::shared_ptr<FontFace> Default();
};

}  // namespace engine
