#include <gtest/gtest.h>

#include "engine/text/Utf8.h"

namespace engine {
namespace {

std::u32string Codes(std::string_view text) {
    std::u32string codes;
    for (const auto& point : Utf8::Decode(text)) codes += point.code;
    return codes;
}

TEST(Utf8, BadSequencesBecomeReplacementMarks) {
    struct Case {
        std::string_view text;
        std::u32string codes;
    };
    const Case cases[] = {
        {"奶茶a", U"奶茶a"},
        {"\xF0\x9F\x98\x80", U"\U0001F600"},
        {"a\xFF"
         "b",
         U"a\uFFFDb"},
        {"\x80x", U"\uFFFDx"},  // stray continuation byte
        {"\xE5\xA5"
         "a",
         U"\uFFFDa"},                     // cut short; the next byte starts afresh
        {"\xE5\xA5", U"\uFFFD"},          // cut short by the end
        {"\xE0\x80\xAF", U"\uFFFD"},      // over-long
        {"\xC0\xAF", U"\uFFFD\uFFFD"},    // a lead byte that never starts anything
        {"\xED\xA0\x80", U"\uFFFD"},      // a surrogate
        {"\xF4\x90\x80\x80", U"\uFFFD"},  // past U+10FFFF
    };
    for (const Case& test : cases)
        EXPECT_EQ(Codes(test.text), test.codes) << testing::PrintToString(test.text);

    const auto points = Utf8::Decode("a奶b");
    ASSERT_EQ(points.size(), 3u);
    EXPECT_EQ(points[2].byte, 4);
    std::string encoded;
    for (char32_t code : U"奶\U0001F600x") Utf8::Append(encoded, code);
    EXPECT_EQ(encoded, std::string("奶\xF0\x9F\x98\x80x") + '\0');
}

}  // namespace
}  // namespace engine
