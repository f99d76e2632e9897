// The "name=value&..." answers of the generic requests, well formed and broken.

#include <gtest/gtest.h>

#include "server/WebRequestTool.h"

namespace {

using Fields = WebRequestTool::Fields;

TEST(WebRequestToolParse, PairsAreSplitAndABrokenPieceEndsTheMap) {
    struct Case {
        const char* text;
        Fields fields;
    };
    const Case cases[] = {
        {"", {}},
        {"a=1&b=2", {{"a", "1"}, {"b", "2"}}},
        {"a=", {{"a", ""}}},
        {"a=1=2&b=x=y=z", {{"a", "1"}, {"b", "x"}}},  // a value ends at the next "="
        {"a=1&broken&c=3", {{"a", "1"}}},             // the pairs before the broken piece
        {"a=1&&c=3", {{"a", "1"}}},                   // an empty piece is broken too
        {"broken", {}},
        {"a=1&a=2", {{"a", "2"}}},
    };
    for (const Case& c : cases) EXPECT_EQ(WebRequestTool::ParseString(c.text), c.fields) << c.text;
}

}  // namespace
