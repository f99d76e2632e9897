#include <thread>

#include <gtest/gtest.h>

#include "engine/text/GlyphCache.h"
#include "engine/text/GlyphWarmer.h"
#include "engine/text/TextLayout.h"

namespace engine {
namespace {

/// Texts as screens hold them: bold, outlined, tabs and line feeds, a character the font lacks.
struct Fixture {
    std::string text;
    TextStyle style;
};

std::vector<Fixture> Texts() {
    TextStyle plain;
    plain.fontSize = 30;
    TextStyle title = plain;
    title.fontSize = 44;
    title.bold = true;
    title.outlineWidth = 3;
    title.outlineColor = Color::Hex(0x6B3E26);
    return {{"今日任务\t领取 x2\n看视频再领", plain}, {"提现到微信 0.3元", title}, {"奶茶\U0010FFFD", plain}};
}

/// Takes in what the warmer makes, a few glyphs at a time, until it is done.
int Drain(GlyphWarmer& warmer, int perTake) {
    int takes = 0;
    while (!warmer.Done()) {
        const int taken = warmer.Take(perTake);
        EXPECT_LE(taken, perTake);
        if (taken == 0) std::this_thread::yield();
        ++takes;
    }
    return takes;
}

TEST(GlyphWarmer, AfterWarmingLayoutsRasteriseNothingAndMatchGlyphsMadeOnDemand) {
    constexpr float pixelScale = 0.5f;  // a phone-sized window: glyphs at another size than metrics
    GlyphCache warm{FontFace::Default()}, cold{FontFace::Default()};
    {
        GlyphWarmer warmer(warm, FontFace::Open(FontFace::Default()->Path()));
        for (const Fixture& each : Texts()) warmer.Add(each.text, each.style, pixelScale);
        Drain(warmer, 4);
    }
    EXPECT_EQ(warm.RasterisedCount(), 0);
    for (const Fixture& each : Texts()) {
        const TextLayout warmed = TextLayout::Build(each.text, each.style, pixelScale, &warm);
        const TextLayout made = TextLayout::Build(each.text, each.style, pixelScale, &cold);
        ASSERT_EQ(warmed.quads.size(), made.quads.size()) << each.text;
        for (std::size_t i = 0; i < made.quads.size(); ++i) {
            EXPECT_EQ(warmed.quads[i].min, made.quads[i].min) << each.text << " " << i;
            EXPECT_EQ(warmed.quads[i].max, made.quads[i].max) << each.text << " " << i;
        }
        EXPECT_EQ(warmed.size, made.size);
    }
    EXPECT_EQ(warm.RasterisedCount(), 0);  // every glyph the layouts asked for was warmed
    EXPECT_GT(cold.RasterisedCount(), 20);
}

TEST(GlyphWarmer, KeepsGlyphsTheCacheHasAndStopsWithWorkLeft) {
    GlyphCache cache{FontFace::Default()};
    TextStyle style;
    TextLayout::Build("奶茶", style, 1, &cache);
    const int pages = cache.PageCount();
    const AtlasGlyph before = cache.Glyph(U'奶', TextKeys::Of(style, 1).raster);
    {
        GlyphWarmer warmer(cache, FontFace::Open(FontFace::Default()->Path()));
        warmer.Add("奶茶", style, 1);
        Drain(warmer, 1);
        EXPECT_EQ(cache.Glyph(U'奶', TextKeys::Of(style, 1).raster).uvMin, before.uvMin);
        EXPECT_EQ(cache.PageCount(), pages);

        // Many texts queued, then the warmer goes: it stops without finishing them.
        for (int size = 10; size < 60; ++size) {
            style.fontSize = static_cast<float>(size);
            warmer.Add("一杯一杯，温暖开张；珍珠、椰果、布丁，加满！", style, 1);
        }
    }
    GlyphWarmer faceless(cache, nullptr);
    faceless.Add("奶茶", style, 1);
    EXPECT_TRUE(faceless.Done());
}

}  // namespace
}  // namespace engine
