#include <cstdint>
#include <optional>

#include <gtest/gtest.h>

#include "engine/core/TextNumber.h"

using engine::ParseNumber;
using engine::TrimBlanks;

// Only the whole text counts: a number with anything around it, out of range or missing is none.
TEST(TextNumberTest, OnlyAWholeNumberInRangeIsRead) {
    EXPECT_EQ(ParseNumber<int>("42"), 42);
    EXPECT_EQ(ParseNumber<int>("-7"), -7);
    EXPECT_EQ(ParseNumber<std::int64_t>("1767225600123"), 1767225600123);
    EXPECT_EQ(ParseNumber<double>("2.5"), 2.5);
    for (const char* text : {"", " 1", "1 ", "+1", "1x", "0x10", "abc", "99999999999"})
        EXPECT_EQ(ParseNumber<int>(text), std::nullopt) << '"' << text << '"';
    EXPECT_EQ(ParseNumber<double>("inf1"), std::nullopt);
}

TEST(TextNumberTest, BlanksGoFromBothEndsOnly) {
    EXPECT_EQ(TrimBlanks(" \t12 3\r\n"), "12 3");
    EXPECT_EQ(TrimBlanks(" \n "), "");
    EXPECT_EQ(TrimBlanks(""), "");
}
