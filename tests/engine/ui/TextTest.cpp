// Text on the canvas: its layout follows the rectangle, a size fitter follows the text, and the driver
// reads it through the text hooks.

#include <gtest/gtest.h>

#include "engine/app/Engine.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextEntry.h"

namespace engine {
namespace {

TEST(TextTest, WrapsInItsRectangleAndASizeFitterFollowsIt) {
    Node& canvas = SceneManager::Active().AddRoot("Canvas");
    canvas.AddComponent<Canvas>();
    Node& label = canvas.AddChild("label");
    label.SetSizeDelta({300, 40});
    Text& text = label.AddComponent<Text>();
    text.SetFontSize(40);
    text.SetText("一杯一杯，温暖开张，欢迎光临我的奶茶店");
    EXPECT_GT(text.Layout().lines.size(), 1u);
    for (const LineMetrics& line : text.Layout().lines) EXPECT_LE(line.width, 300.5f);

    label.AddComponent<ContentSizeFitter>().SetFit(FitMode::Unconstrained, FitMode::PreferredSize);
    Engine::Frame(0.01f);
    const float tall = label.Size().y;
    EXPECT_GE(tall, 2 * 40.0f);
    text.SetText("短");
    Engine::Frame(0.01f);
    EXPECT_LT(label.Size().y, tall);
    EXPECT_EQ(TextEntry::TextOf(canvas), "短");  // the first text below a node
    SceneManager::Reset();
}

}  // namespace
}  // namespace engine
