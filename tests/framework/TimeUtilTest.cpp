// Day counts, countdowns and worded durations, read against a frozen wall clock.

#include <cstdlib>
#include <ctime>

#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "framework/TimeUtil.h"

namespace {

// Checks text and numbers made from fixed durations, then readings of the current time. Only the
// last test depends on the clock, so it sets the time zone and freezes the clock before reading
// anything. Out parameters start at -1, a value no case expects, so one left unwritten would fail.
TEST(TimeUtilTest, DaysLeftRoundUpAndSayWhetherAnythingIsLeft) {
    struct Case {
        const char* text;
        const char* want;
        int seconds;
    };
    // Days are seconds divided by 86400, rounded up: 86400 is still 1 day and 86401 is already 2.
    const Case cases[] = {
        {"0", "0天", 0}, {"1", "1天", 50}, {"86400", "1天", 50}, {"86401", "2天", 50}, {"172800", "2天", 50},
    };
    for (const Case& c : cases) {
        int seconds = -1;
        EXPECT_EQ(TimeUtil::parseTimeDays(c.text, seconds), c.want) << c.text;
        EXPECT_EQ(seconds, c.seconds) << c.text;
    }
}

TEST(TimeUtilTest, DurationsInPartsAndWords) {
    int seconds = -1;
    // 3725 is 0 days, 1 hour, 2 minutes and 5 seconds. The colon after the last part belongs to
    // the format.
    EXPECT_EQ(TimeUtil::parseTimeSeconds(3725, seconds), "0:1:2:5:");
    EXPECT_EQ(seconds, 50);
    EXPECT_EQ(TimeUtil::parseTimeSeconds(42, seconds), "0:0:0:42:");
    EXPECT_EQ(seconds, 42);

    using TimeUtil::TimeDetail;
    // 90061 = 86400 + 3600 + 60 + 1, so each unit is exactly one.
    EXPECT_EQ(TimeUtil::parseTimeSeconds(90061, TimeDetail::Seconds), "1day1hour1minute1second");
    EXPECT_EQ(TimeUtil::parseTimeSeconds(90061, TimeDetail::Minutes), "1day1hour1minute");
    EXPECT_EQ(TimeUtil::parseTimeSeconds(3725, TimeDetail::Minutes), "1hour2minute");
    // Below an hour the seconds are still given under Minutes, whereas 3725 above loses its 5
    // seconds.
    EXPECT_EQ(TimeUtil::parseTimeSeconds(125, TimeDetail::Minutes), "2minute5second");
    EXPECT_EQ(TimeUtil::parseTimeSeconds(7, TimeDetail::Seconds), "7second");
}

TEST(TimeUtilTest, CountdownsFollowTheWallClock) {
    ::setenv("TZ", "Asia/Shanghai", 1);
    ::tzset();
    constexpr std::int64_t dayStart = 1704412800 - 8 * 3600;  // 2024-01-05 00:00 in China (UTC+8)
    engine::Clock::Freeze(dayStart + 22 * 3600 + 30.7);       // 22:00:30 and a fraction
    EXPECT_EQ(TimeUtil::GetTimeStamp(), dayStart + 22 * 3600 + 30);
    // 24:00:00 less 22:00:30. The fraction of 0.7 s does not take off another second.
    EXPECT_EQ(TimeUtil::GetTomorrowBeginTimeString(), "01:59:30");
    EXPECT_EQ(TimeUtil::GetTomorrowBeginTimeString_HMS(), "1小时59分钟30秒");

    int seconds = -1;
    const std::string soon = std::to_string(TimeUtil::GetTimeStamp() + 90061);
    EXPECT_EQ(TimeUtil::GetTimeSpanTimeString(soon, seconds), "01:01:01:01");
    EXPECT_EQ(seconds, 50);
    const std::string past = std::to_string(TimeUtil::GetTimeStamp() - 5);
    // A moment already past has 0 left instead of a negative time, while GetGrowTime counts the 5
    // seconds since.
    EXPECT_EQ(TimeUtil::GetTimeSpanTime(past), 0);
    EXPECT_EQ(TimeUtil::GetGrowTime(past), 5);
    EXPECT_THROW(TimeUtil::StampToDateTime("12.5"), std::invalid_argument);

    EXPECT_TRUE(TimeUtil::IsOneDay(TimeUtil::StampToDateTime(std::to_string(dayStart)), TimeUtil::Now()));
    EXPECT_FALSE(
        TimeUtil::IsOneDay(TimeUtil::StampToDateTime(std::to_string(dayStart - 1)), TimeUtil::Now()));

    TimeUtil::lastLoginTime = dayStart + 20 * 3600;  // the previous login's day began at dayStart
    TimeUtil::currentServerTime = dayStart + 86400 + 1;
    // The limit is one day after dayStart, not after the 20:00 login, and it must be passed:
    // exactly 86400 s later is not yet the next day.
    EXPECT_TRUE(TimeUtil::IsNextDay());
    TimeUtil::currentServerTime = dayStart + 86400;
    EXPECT_FALSE(TimeUtil::IsNextDay());
    // There is no fixture here, so the test ends its own freeze.
    engine::Clock::Release();
}

}  // namespace
