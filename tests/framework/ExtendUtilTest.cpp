// Money and countdown texts as the player reads them.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "framework/ExtendUtil.h"
#include "tests/support/CommaLocale.h"

namespace {

TEST(ExtendUtilTest, MoneyTexts) {
    struct Case {
        std::string got, want;
    };
    const Case cases[] = {
        {ExtendUtil::ToMoney(1234), "12.34元"},
        {ExtendUtil::ToMoney(1200), "12元"},
        {ExtendUtil::ToMoney(1250), "12.5元"},
        {ExtendUtil::ToMoney(0), "0元"},
        {ExtendUtil::ToMoney(100), "1元"},
        {ExtendUtil::ToMoney(101), "1.01元"},
        {ExtendUtil::ToMoney(5, false, 10000), "0"},
        {ExtendUtil::ToMoney(123456, true, 10000), "12.35元"},
        {ExtendUtil::ToMoney(1.5f), "0.02元"},  // rounded to 2 first
        {ExtendUtil::ToMoney(2.5f), "0.02元"},  // halves go to the even neighbour
        {ExtendUtil::ToMoney(3.5), "0.04元"},
        {ExtendUtil::ToMoney("12.5"), "0.12元"},  // 12.5 rounds to 12
        {ExtendUtil::ToMoney(std::string("1200"), false), "12"},
        {ExtendUtil::ToMoney(-1250), "-12.5元"},
    };
    for (const Case& c : cases) EXPECT_EQ(c.got, c.want);
}

TEST(ExtendUtilTest, MoneyIgnoresTheLocaleAndLogsTextThatIsNoNumber) {
    {
        const CommaLocale locale;  // a decimal comma in the C library and the C++ streams
        EXPECT_EQ(ExtendUtil::ToMoney(1250), "12.5元");
        EXPECT_EQ(ExtendUtil::ToMoney("1250"), "12.5元");
        EXPECT_EQ(ExtendUtil::ToMoney(1.5f), "0.02元");
        EXPECT_EQ(ExtendUtil::ToMoney("1234.9"), "12.35元");  // read with its decimal point
    }

    std::vector<std::string> errors;
    engine::EngineLog::SetCallback([&](engine::LogType type, const std::string& message, const std::string&) {
        if (type == engine::LogType::Error) errors.push_back(message);
    });
    EXPECT_EQ(ExtendUtil::ToMoney("abc"), "");
    EXPECT_EQ(ExtendUtil::ToMoney("12x"), "");
    engine::EngineLog::Flush();
    engine::EngineLog::SetCallback({});
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_EQ(errors[0], "转换错误，value 必须为数字 ，valueabc");
}

TEST(ExtendUtilTest, TimeTexts) {
    EXPECT_EQ(ExtendUtil::ToTime(59), "00:59");
    EXPECT_EQ(ExtendUtil::ToTime(600), "10:00");
    EXPECT_EQ(ExtendUtil::ToTime(6000), "100:00");
    EXPECT_EQ(ExtendUtil::ToTime(65.9), "01:05");  // whole seconds, cut down
    EXPECT_EQ(ExtendUtil::ToTime(0), "00:00");
    EXPECT_EQ(ExtendUtil::ToTimeMin_Sec(9), "00:09");
    EXPECT_EQ(ExtendUtil::ToTimeMin_Sec(0), "");
    EXPECT_EQ(ExtendUtil::ToTimeMin_Sec(-3), "");
}

}  // namespace
