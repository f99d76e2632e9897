/*
 * Caches line metrics, advances and glyph images of one font, and places the images on atlas
 * textures. Each lookup packs size, style, outline and code point into one 64-bit number and does
 * the work only on a miss. Glyph makes a missing image itself, while Adopt and AdoptAdvance take
 * in results obtained elsewhere, for example from Make. Both ways end in the member Pack, which
 * fills pages shelf by shelf. Without a font, estimated measures are used and glyphs stay empty.
 */
#include "engine/text/GlyphCache.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/text/Utf8.h"

namespace engine {

namespace {

constexpr int padding = 1;  // empty pixels around each glyph, so that filtering never bleeds in a neighbour

// From the lowest bit up: 21 bits of code point, enough for 0x10FFFF, 16 of size, one each for
// bold and italic, and 8 of outline. A regular 'A' (65) at 28 pixels without outline gives 65 + 28
// * 2^21 = 58720321.
std::uint64_t Pack(const FontKey& key, int outline, char32_t code) {
    return (static_cast<std::uint64_t>(code) & 0x1FFFFF) |
           (static_cast<std::uint64_t>(key.pixelSize & 0xFFFF) << 21) |
           (static_cast<std::uint64_t>(key.bold) << 37) | (static_cast<std::uint64_t>(key.italic) << 38) |
           (static_cast<std::uint64_t>(outline & 0xFF) << 39);
}

/// The glyph grown by `radius` pixels, with a soft edge one pixel wide.
GlyphImage Outline(const GlyphImage& glyph, int radius) {
    // Stamps a disc of weighted taps around every inked pixel. A glyph of 10x12 with left 1 and
    // top 9 becomes, at radius 2, 14x16 with left -1 and top 11; top grows because it is measured
    // upwards.
    GlyphImage out;
    out.width = glyph.width + 2 * radius;
    out.height = glyph.height + 2 * radius;
    out.left = glyph.left - radius;
    out.top = glyph.top + radius;
    out.alpha.assign(static_cast<std::size_t>(out.width) * out.height, 0);
    struct Tap {
        int dx, dy;
        float weight;
    };
    std::vector<Tap> taps;
    for (int dy = -radius; dy <= radius; ++dy) {
        for (int dx = -radius; dx <= radius; ++dx) {
            // At radius 2 the offset (1,1) has full weight, (2,0) gets 0.5, (2,1) about 0.26, and
            // the corner (2,2) falls below zero and is dropped.
            const float weight = std::clamp(radius + 0.5f - std::hypot(float(dx), float(dy)), 0.0f, 1.0f);
            if (weight > 0) taps.push_back({dx, dy, weight});
        }
    }
    for (int y = 0; y < glyph.height; ++y) {
        for (int x = 0; x < glyph.width; ++x) {
            const float alpha = glyph.alpha[static_cast<std::size_t>(y) * glyph.width + x];
            if (alpha == 0) continue;
            for (const Tap& tap : taps) {
                // The margin of `radius` on each side keeps every tap inside the image.
                std::uint8_t& target = out.alpha[static_cast<std::size_t>(y + radius + tap.dy) * out.width +
                                                 (x + radius + tap.dx)];
                // Overlapping taps keep the strongest value instead of adding up, so the result
                // stays within 255. A coverage of 200 at weight 0.5 writes 100.
                target = std::max(target, static_cast<std::uint8_t>(std::lround(alpha * tap.weight)));
            }
        }
    }
    return out;
}

}  // namespace

GlyphCache::GlyphCache(std::shared_ptr<FontFace> face, int pageSize)
    : face(std::move(face)), pageSize(pageSize) {}

GlyphCache& GlyphCache::Default() {
    static GlyphCache cache(FontFace::Default());
    return cache;
}

FontMetrics GlyphCache::Metrics(const FontKey& key) {
    // The qualified name is needed, as the member Pack hides the free function here.
    const std::uint64_t packed = ::engine::Pack(key, 0, 0);
    if (const auto found = metrics.find(packed); found != metrics.end()) return found->second;
    FontMetrics result;
    if (face) {
        result = face->Metrics(key);
    } else {
        // Without a font the text still takes room, so that layouts stay usable.
        const float size = static_cast<float>(key.pixelSize);
        // At 28 pixels this gives 22.4 up, 5.6 down and a height of 28.
        result = {size * 0.8f, size * 0.2f, size};
    }
    metrics.emplace(packed, result);
    return result;
}

float GlyphCache::Advance(char32_t code, const FontKey& key) {
    // The outline is left out of the key: outlined text advances exactly like plain text.
    const std::uint64_t packed = ::engine::Pack(key, 0, code);
    if (const auto found = advances.find(packed); found != advances.end()) return found->second;
    const float advance = face ? face->Advance(code, key) : static_cast<float>(key.pixelSize) * 0.5f;
    advances.emplace(packed, advance);
    return advance;
}

char32_t GlyphCache::Resolve(char32_t code) {
    // Printable ASCII is taken as it is, without asking the font or filling the map.
    if (code < 0x7F && code >= 0x20) return code;
    if (const auto found = resolved.find(code); found != resolved.end()) return found->second;
    const char32_t shown = face ? Resolve(*face, code) : code;
    resolved.emplace(code, shown);
    return shown;
}

char32_t GlyphCache::Resolve(FontFace& face, char32_t code) {
    if (code < 0x7F && code >= 0x20) return code;
    // If the font lacks the replacement character too, the code itself is kept.
    return !face.Provides(code) && face.Provides(Utf8::replacement) ? Utf8::replacement : code;
}

GlyphImage GlyphCache::Make(FontFace& face, char32_t code, const FontKey& key, int outline) {
    GlyphImage image = face.Rasterise(code, key);
    // Clamped just as in Glyph and Adopt, so the image matches the key it is stored under; an
    // outline of 300 counts as 255 in all three.
    outline = std::clamp(outline, 0, 255);
    if (outline > 0 && image.width > 0) image = Outline(image, outline);
    return image;
}

const AtlasGlyph& GlyphCache::Glyph(char32_t code, const FontKey& key, int outline) {
    outline = std::clamp(outline, 0, 255);
    const std::uint64_t packed = ::engine::Pack(key, outline, code);
    if (const auto found = glyphs.find(packed); found != glyphs.end()) return found->second;
    AtlasGlyph glyph;
    if (face) {
        const GlyphImage image = Make(*face, code, key, outline);
        ++rasterised;
        // A glyph without ink or too large for a page is stored as an empty entry, so it is not
        // rasterised again on the next call.
        if (image.width > 0) glyph = Pack(image);
    }
    return glyphs.emplace(packed, std::move(glyph)).first->second;
}

void GlyphCache::Adopt(char32_t code, const FontKey& key, int outline, const GlyphImage& image) {
    const std::uint64_t packed = ::engine::Pack(key, std::clamp(outline, 0, 255), code);
    // The first entry wins. Leaving before Pack also keeps a duplicate from using up atlas room.
    if (glyphs.contains(packed)) return;
    glyphs.emplace(packed, image.width > 0 ? Pack(image) : AtlasGlyph{});
}

void GlyphCache::AdoptAdvance(char32_t code, const FontKey& key, float advance) {
    advances.emplace(::engine::Pack(key, 0, code), advance);
}

AtlasGlyph GlyphCache::Pack(const GlyphImage& image) {
    const int width = image.width + 2 * padding, height = image.height + 2 * padding;
    // Checked before a page is chosen, since even a fresh page could not hold such a glyph.
    if (width > pageSize || height > pageSize) {
        LogWarning("Text: a glyph of {}x{} pixels does not fit an atlas page; not drawn", image.width,
                   image.height);
        return {};
    }
    // Only the newest page is filled; gaps left on earlier ones are not used again.
    Page* page = pages.empty() ? nullptr : &pages.back();
    // The row is full: on a page of 512, a cursor at 500 and a cell 20 wide would reach 520. The
    // new shelf starts below the tallest cell of the old one, and only then can the height be
    // tested.
    if (page && page->cursorX + width > pageSize) {
        page->shelfY += page->shelfHeight;
        page->shelfHeight = 0;
        page->cursorX = 0;
    }
    if (!page || page->shelfY + height > pageSize) {
        const std::vector<std::uint8_t> clear(static_cast<std::size_t>(pageSize) * pageSize * 4, 0);
        pages.push_back(
            {Texture::FromPixels(pageSize, pageSize, clear, fmt::format("glyphs {}", pages.size()))});
        // Adding a page may move the others in memory, so the pointer is taken anew.
        page = &pages.back();
    }
    const int x = page->cursorX + padding, y = page->shelfY + padding;
    page->cursorX += width;
    page->shelfHeight = std::max(page->shelfHeight, height);

    // White pixels with the coverage in the fourth byte, alpha.
    std::vector<std::uint8_t> rgba(image.alpha.size() * 4, 255);
    for (std::size_t i = 0; i < image.alpha.size(); ++i) rgba[i * 4 + 3] = image.alpha[i];
    page->texture.Update(x, y, image.width, image.height, rgba);

    const float scale = 1.0f / static_cast<float>(pageSize);
    AtlasGlyph glyph;
    glyph.page = page->texture;
    // The coordinates leave out the padding: an image 10 wide at x = 1 on a page of 512 spans
    // 1/512 to 11/512.
    glyph.uvMin = glm::vec2(x, y) * scale;
    glyph.uvMax = glm::vec2(x + image.width, y + image.height) * scale;
    // Top counts upwards from the baseline and the offset downwards, hence the sign: a top of 9
    // becomes -9.
    glyph.offset = {static_cast<float>(image.left), static_cast<float>(-image.top)};
    glyph.size = {static_cast<float>(image.width), static_cast<float>(image.height)};
    return glyph;
}

}  // namespace engine
