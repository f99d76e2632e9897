#pragma once
// Glyphs drawn once and kept: each (code point, size, bold, italic, outline) is rasterised the first time
// it is asked for and packed into an atlas page; later layouts reuse it. Pages are white with the glyph's
// coverage as alpha, so a vertex colour tints them. Also keeps advances and line metrics, which layout
// asks for far more often than glyphs are made. Main thread only; glyphs made ahead elsewhere (see
// GlyphWarmer) are taken in through Adopt.

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/render/Texture.h"
#include "engine/text/FontFace.h"

namespace engine {

struct AtlasGlyph {
    Texture page;  // empty for a glyph without ink
    glm::vec2 uvMin{0}, uvMax{0};
    glm::vec2 offset{0};  // from the pen on the baseline to the image's top-left corner, pixels, y down
    glm::vec2 size{0};    // pixels
};

class GlyphCache {
public:
    static constexpr int defaultPageSize = 1024;

    /// A cache over `face`; a null face gives metrics but no glyphs (the error was logged when it failed).
    explicit GlyphCache(std::shared_ptr<FontFace> face, int pageSize = defaultPageSize);
    /// The cache of the game's font.
    static GlyphCache& Default();

    FontMetrics Metrics(const FontKey& key);
    float Advance(char32_t code, const FontKey& key);
    /// The glyph, surrounded by `outline` pixels of outline when that is above zero.
    const AtlasGlyph& Glyph(char32_t code, const FontKey& key, int outline = 0);
    /// What is drawn for `code`: itself when the font has it, else U+FFFD (or, lacking that too, the
    /// font's own box for missing glyphs).
    char32_t Resolve(char32_t code);

    /// What Resolve gives, asked of `face` directly (for a face of its own on another thread).
    static char32_t Resolve(FontFace& face, char32_t code);
    /// The glyph's image as Glyph makes it, outline included; from any thread that has `face` to itself.
    static GlyphImage Make(FontFace& face, char32_t code, const FontKey& key, int outline);

    /// Takes in a glyph made ahead by Make; one made already is kept as it is.
    void Adopt(char32_t code, const FontKey& key, int outline, const GlyphImage& image);
    void AdoptAdvance(char32_t code, const FontKey& key, float advance);

    /// Glyph images made on demand so far, by Glyph (those taken in through Adopt are not counted).
    int RasterisedCount() const { return rasterised; }
    int PageCount() const { return static_cast<int>(pages.size()); }

private:
    struct Page {
        Texture texture;
        int shelfY = 0, shelfHeight = 0, cursorX = 0;
    };

    std::shared_ptr<FontFace> face;
    int pageSize;
    std::unordered_map<std::uint64_t, AtlasGlyph> glyphs;
    std::unordered_map<std::uint64_t, float> advances;
    std::unordered_map<std::uint64_t, FontMetrics> metrics;
    std::unordered_map<char32_t, char32_t> resolved;
    std::vector<Page> pages;
    int rasterised = 0;

    AtlasGlyph Pack(const GlyphImage& image);
};

}  // namespace engine
