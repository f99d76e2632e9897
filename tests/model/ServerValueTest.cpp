/*
 * Checks how a ServerValue turns into text, int, float and long through ExtendUtil, and which
 * values count as null. The first test walks one table of values while a CommaLocale object is
 * alive, so a conversion that followed the locale's decimal sign would show. The second separates
 * the absent value from empty, zero and false ones, and checks the kind kept for integer, floating
 * and text arguments.
 */
#include <cstdint>
#include <cstdio>
#include <limits>
#include <string>

#include <gtest/gtest.h>

#include "model/ServerValue.h"
#include "tests/support/CommaLocale.h"

namespace {

struct Case {
    ServerValue value;
    std::string text;
    int whole;
    float floating;
};

TEST(ServerValue, ConvertsTheSameWhateverTheLocale) {
    CommaLocale locale;
    // std::to_string follows the C locale, so 1.5 prints as 1,500000 with the comma at index 1
    // when the whole process was switched. This confirms the setup before the table relies on it.
    ASSERT_EQ(std::to_string(1.5).find(','), locale.WholeProcess() ? 1u : std::string::npos);

    // A whole number must fill the text and fit an int, else the result is 0: 12.5 gives 0, not
    // 12, while 3.0, whose text is 3, gives 3. Spaces and tabs around the digits are allowed.
    const Case cases[] = {
        {ServerValue(), "", 0, 0},
        {"", "", 0, 0},
        {" ", " ", 0, 0},
        {"7", "7", 7, 7},
        {" 7\t", " 7\t", 7, 7},
        {"-3", "-3", -3, -3},
        {"+4", "+4", 4, 4},
        {"+-4", "+-4", 0, 0},
        {"12.5", "12.5", 0, 12.5f},
        {"12,5", "12,5", 0, 0},  // a comma is never a decimal point
        {"1e3", "1e3", 0, 1000},
        {".5", ".5", 0, 0.5f},
        {"abc", "abc", 0, 0},
        {"7abc", "7abc", 0, 0},
        {"inf", "inf", 0, 0},
        {"2147483648", "2147483648", 0, 2147483648.0f},  // past 32 bits
        {42, "42", 42, 42},
        {-7, "-7", -7, -7},
        {std::int64_t{3000000000}, "3000000000", 0, 3e9f},
        {std::numeric_limits<std::uint64_t>::max(), "18446744073709551615", 0, 1.8446744e19f},
        {12.5, "12.5", 0, 12.5f},
        {3.0, "3", 3, 3},
        {0.35, "0.35", 0, 0.35f},
        {-0.25, "-0.25", 0, -0.25f},
        {100000.0, "100000", 100000, 100000},
        {0.0001, "0.0001", 0, 0.0001f},
        {1e-7, "1E-07", 0, 1e-7f},
        {1e21, "1E+21", 0, 1e21f},
        {1.5e300, "1.5E+300", 0, 0},  // beyond a float
        {0.1f, "0.1", 0, 0.1f},
        {true, "true", 0, 0},
        {false, "false", 0, 0},
        {ServerValue::FromJsonText(R"({"a":1})"), R"({"a":1})", 0, 0},
        {ServerValue::FromJsonText("[1,2]"), "[1,2]", 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("text form " + c.text);
        EXPECT_EQ(ExtendUtil::ToSelfString(c.value), c.text);
        EXPECT_EQ(ExtendUtil::ToInt(c.value), c.whole);
        EXPECT_FLOAT_EQ(ExtendUtil::ToFloat(c.value), c.floating);
    }

    EXPECT_EQ(ExtendUtil::ToLong("1700000000123"), 1700000000123);
    EXPECT_EQ(ExtendUtil::ToLong(std::int64_t{3000000000}), 3000000000);
    // As with ToInt, a fraction gives 0 rather than being cut to 12.
    EXPECT_EQ(ExtendUtil::ToLong("12.5"), 0);
}

TEST(ServerValue, NullIsOnlyTheAbsentValue) {
    EXPECT_TRUE(ExtendUtil::IsNull(ServerValue()));
    EXPECT_TRUE(ExtendUtil::IsNull(nullptr));
    for (const ServerValue& value : {ServerValue(""), ServerValue(0), ServerValue(false), ServerValue(0.0)}) {
        EXPECT_FALSE(ExtendUtil::IsNull(value));
        EXPECT_TRUE(ExtendUtil::IsNotNull(value));
    }
    // A number and the same digits as text are different values, but convert alike.
    EXPECT_NE(ServerValue(12), ServerValue("12"));
    EXPECT_EQ(ExtendUtil::ToInt(12), ExtendUtil::ToInt("12"));
    EXPECT_EQ(ServerValue(12).GetKind(), ServerValue::Kind::Integer);
    EXPECT_EQ(ServerValue(0.5f).GetKind(), ServerValue::Kind::Floating);
    EXPECT_EQ(ServerValue("x").GetKind(), ServerValue::Kind::Text);
}

}  // namespace
