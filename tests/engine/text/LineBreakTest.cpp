#include <gtest/gtest.h>

#include "engine/text/LineBreak.h"
#include "engine/text/Utf8.h"

namespace engine {
namespace {

/// Breaks `text` with every character one unit wide and shows the lines joined by '|'.
std::string Lines(const std::string& text, float width) {
    std::vector<char32_t> codes;
    for (const auto& point : Utf8::Decode(text)) codes.push_back(point.code);
    const std::vector<float> advances(codes.size(), 1.0f);
    std::string joined;
    for (const LineBreak::Line& line : LineBreak::Break(codes, advances, width)) {
        if (!joined.empty() || line.begin > 0) joined += '|';
        for (int i = line.begin; i < line.end; ++i) Utf8::Append(joined, codes[i]);
        EXPECT_LE(line.width, width <= 0 ? 1e9f : width) << text;
        EXPECT_FLOAT_EQ(line.width, static_cast<float>(line.end - line.begin)) << text;
    }
    return joined;
}

TEST(LineBreak, Table) {
    struct Case {
        const char* text;
        float width;
        const char* lines;
    };
    const Case cases[] = {
        // Chinese breaks anywhere...
        {"我们一起喝奶茶吧", 3, "我们一|起喝奶|茶吧"},
        // ...but closing punctuation never starts a line: the character before it comes along.
        {"你好，世界。", 2, "你|好，|世|界。"},
        {"奶茶好喝！真的？", 3, "奶茶好|喝！真|的？"},
        {"点击「领取」按钮", 3, "点击|「领|取」按|钮"},
        // Opening punctuation never ends a line.
        {"他说（你好）", 3, "他说|（你|好）"},
        {"价格《奶茶》", 3, "价格|《奶|茶》"},
        // …… and —— stay in one piece.
        {"我们好……", 3, "我们|好……"},
        {"等等——走", 3, "等等|——走"},
        // Latin words break at spaces; trailing spaces do not count.
        {"hello world foo", 11, "hello world|foo"},
        {"hello world foo", 8, "hello|world|foo"},
        {"ab   cd", 3, "ab|cd"},
        // A word longer than the line goes to a line of its own and is cut there.
        {"abcdefghij", 4, "abcd|efgh|ij"},
        {"go abcdefghij", 4, "go|abcd|efgh|ij"},
        {"well-known", 6, "well-|known"},
        // Mixed: Latin inside Chinese breaks at the script change or at spaces, not inside words.
        {"我爱milk tea和珍珠", 6, "我爱milk|tea和珍珠"},
        {"共100元，快来", 4, "共100|元，快来"},
        {"共100元，快来", 3, "共|100|元，快|来"},
        // Line feeds always break; no width means no wrapping.
        {"a\n\nb", 0, "a||b"},
        {"一二三四五六", 0, "一二三四五六"},
        {"", 5, ""},
    };
    for (const Case& test : cases) EXPECT_EQ(Lines(test.text, test.width), test.lines) << test.text;
}

}  // namespace
}  // namespace engine
