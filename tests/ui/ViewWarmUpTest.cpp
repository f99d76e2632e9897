/*
 * Builds a small view with one shown and one inactive text, warms it up, and checks that laying
 * out both texts afterwards leaves the cache's count of rasterised glyphs where it started.
 */
#include <chrono>
#include <thread>

#include "engine/render/Screen.h"
#include "engine/text/GlyphCache.h"
#include "engine/ui/Text.h"
#include "tests/ui/ViewFixture.h"
#include "ui/ViewWarmUp.h"

namespace {

class ViewWarmUpTest : public ViewFixture {};

TEST_F(ViewWarmUpTest, AWarmedViewsTextsDrawWithoutRasterisingAnything) {
    engine::Screen::SetSize({540, 960});  // glyphs at half the canvas size
    Write("UI/MIDDLE_UI/Warm", R"({ "style": "screen", "children": [
        { "name": "title", "size": [600, 80],
          "Text": { "text": "今日任务", "fontSize": 44, "bold": true, "outlineWidth": 3 } },
        { "name": "hint", "size": [600, 200], "active": false,
          "Text": { "text": "看视频再领\t×2\n明天再来", "fontSize": 30 } } ] })");
    engine::GlyphCache& cache = engine::GlyphCache::Default();
    const int before = cache.RasterisedCount();

    ViewWarmUp::Start({"UI/MIDDLE_UI/Warm"});
    // Each pass sleeps a real millisecond, since frames alone move only the frozen clock. The 5000
    // passes bound the wait, so a warm-up that never ends fails the assert below instead of
    // hanging the run.
    for (int i = 0; i < 5000 && ViewWarmUp::Running(); ++i) {
        Run(frame);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_FALSE(ViewWarmUp::Running());
    EXPECT_EQ(cache.RasterisedCount(), before);

    // The view as it opens: every text, shown or not yet, finds its glyphs made.
    const std::unique_ptr<engine::Node> view = engine::Templates::Build("UI/MIDDLE_UI/Warm");
    ASSERT_TRUE(view);
    std::vector<engine::Text*> texts;
    // Passing true brings in the inactive hint too, hence two texts.
    view->GetComponentsInChildren(texts, true);
    ASSERT_EQ(texts.size(), 2u);
    for (engine::Text* text : texts) EXPECT_FALSE(text->Layout().quads.empty()) << text->GetText();
    EXPECT_EQ(cache.RasterisedCount(), before);
    EXPECT_TRUE(Errors().empty());
}

}  // namespace
