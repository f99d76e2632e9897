/*
 * Works out spans, calendar answers and display texts from Unix seconds. A stamp's text passes
 * through ParseStamp and is set against GetTimeStamp; Split cuts a span into fields for the texts,
 * and Countdown reduces them to the number handed back through `seconds`. Calendar work goes
 * through Local and follows the process's time zone, except in IsNextDay, which uses a fixed UTC+8
 * and the two stored login values instead of the current time.
 */
#include "framework/TimeUtil.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <ctime>
#include <stdexcept>

#include <fmt/format.h>

#include "engine/core/TextNumber.h"
#include "engine/core/Time.h"
#include "framework/Log.h"

namespace TimeUtil {
namespace {

constexpr std::int64_t secondsPerDay = 86400;
constexpr std::int64_t chinaOffset = 8 * 3600;  // UTC+8, seconds
constexpr int stillRunning = 50;                // the `seconds` of a countdown with more than a minute left

std::tm Local(std::int64_t unixSeconds) {
    const auto time = static_cast<std::time_t>(unixSeconds);
    std::tm local{};
    localtime_r(&time, &local);
    return local;
}

// Text that is not a whole number throws rather than counting as 0, which would pass for a moment
// in 1970.
std::int64_t ParseStamp(std::string_view text) {
    const auto value = engine::ParseNumber<std::int64_t>(text);
    if (!value) throw std::invalid_argument(fmt::format("not a time stamp: \"{}\"", text));
    return *value;
}

std::string TwoDigits(std::int64_t value) {
    return fmt::format("{:02}", value);
}

struct DurationFields {
    std::int64_t days, hours, minutes, seconds;
};
// Each field is taken from the remainder of the next larger unit, and days have no upper limit:
// 93784 gives 1 day, 2 hours (7384 / 3600), 3 minutes (184 / 60) and 4 seconds.
DurationFields Split(std::int64_t t) {
    return {t / secondsPerDay, t % secondsPerDay / 3600, t % 3600 / 60, t % 60};
}
// 45 seconds give 45, while 60 or 3725 give stillRunning.
int Countdown(const DurationFields& parts) {
    return parts.days || parts.hours || parts.minutes ? stillRunning : static_cast<int>(parts.seconds);
}

}  // namespace

DateTime Now() {
    return DateTime(
        std::chrono::duration_cast<DateTime::duration>(std::chrono::duration<double>(engine::Clock::Now())));
}

std::int64_t GetTimeStamp() {
    return engine::Clock::UnixSeconds();
}

std::int64_t GetTimeStamp(DateTime dateTime) {
    return std::chrono::duration_cast<std::chrono::seconds>(dateTime.time_since_epoch()).count();
}

std::int64_t GetCSTTimeStamp() {
    return engine::Clock::UnixSeconds();
}

// The moment itself is shifted, so GetTimeStamp of the result is 28800 more than the current
// stamp.
DateTime GetCSTTime() {
    return Now() + std::chrono::hours(8);
}

DateTime StampToDateTime(std::string_view text) {
    return DateTime(std::chrono::seconds(ParseStamp(text)));
}

bool IsOneDay(DateTime t1, DateTime t2) {
    const std::tm a = Local(GetTimeStamp(t1)), b = Local(GetTimeStamp(t2));
    return a.tm_year == b.tm_year && a.tm_mon == b.tm_mon && a.tm_mday == b.tm_mday;
}

// Takes a length in seconds, not a stamp. Unreadable text does not throw here: from_chars leaves
// `total` at 0, which gives "0天" and `seconds` 0.
std::string parseTimeDays(std::string_view text, int& seconds) {
    double total = 0;
    std::from_chars(text.data(), text.data() + text.size(), total);
    seconds = total != 0 ? stillRunning : 0;
    return fmt::format("{}天", static_cast<std::int64_t>(std::ceil(total / secondsPerDay)));
}

std::int64_t GetTimeSpanTime(std::string_view stamp) {
    return std::max<std::int64_t>(0, ParseStamp(stamp) - GetTimeStamp());
}

std::string GetTimeSpanTimeString(std::string_view stamp, int& seconds) {
    const DurationFields parts = Split(GetTimeSpanTime(stamp));
    seconds = Countdown(parts);
    return fmt::format("{}:{}:{}:{}", TwoDigits(parts.days), TwoDigits(parts.hours), TwoDigits(parts.minutes),
                       TwoDigits(parts.seconds));
}

// Never 0: exactly at midnight the result is the whole coming day.
std::int64_t GetTomorrowBeginTime() {
    const std::int64_t now = GetTimeStamp();
    std::tm midnight = Local(now);
    midnight.tm_hour = midnight.tm_min = midnight.tm_sec = 0;
    // The day may run past the month's end, such as 32; mktime carries it into the next month or
    // year.
    midnight.tm_mday += 1;
    // -1 makes mktime decide whether daylight saving holds at that midnight, which can differ from
    // now.
    midnight.tm_isdst = -1;
    return static_cast<std::int64_t>(std::mktime(&midnight)) - now;
}

std::string GetTomorrowBeginTimeString() {
    const DurationFields parts = Split(GetTomorrowBeginTime());
    return fmt::format("{}:{}:{}", TwoDigits(parts.hours), TwoDigits(parts.minutes),
                       TwoDigits(parts.seconds));
}

std::string GetTomorrowBeginTimeString_HMS() {
    const DurationFields parts = Split(GetTomorrowBeginTime());
    return fmt::format("{}小时{}分钟{}秒", parts.hours, parts.minutes, parts.seconds);
}

std::int64_t GetTomorrowBeginTimeTotalSecond() {
    return GetTomorrowBeginTime();
}

int GetTomorrowBeginTimeHour() {
    return static_cast<int>(Split(GetTomorrowBeginTime()).hours);
}

std::int64_t GetGrowTime(std::string_view stamp) {
    return std::llabs(ParseStamp(stamp) - GetTimeStamp());
}

float ExecDateDiff(DateTime begin, DateTime end) {
    return std::abs(std::chrono::duration<float>(end - begin).count());
}

bool IsNextDay() {
    // Shifts into China time, cuts to whole days by integer division and shifts back. For a login
    // at 100000, 128800 / 86400 is 1, so the day began at 86400 - 28800 = 57600 and the answer is
    // true from 144001 on.
    const std::int64_t dayStart = (lastLoginTime + chinaOffset) / secondsPerDay * secondsPerDay - chinaOffset;
    const bool next = currentServerTime - dayStart > secondsPerDay;
    Log::I(fmt::format("{}隔天", next ? "True" : "False"));
    return next;
}

std::string GetSecTOHour(std::string_view stamp) {
    const std::tm local = Local(ParseStamp(stamp));
    return fmt::format("{0}:{1}", local.tm_hour, local.tm_min);
}

std::string parseTimeSeconds(std::int64_t t, int& seconds) {
    const DurationFields parts = Split(t);
    seconds = Countdown(parts);
    return fmt::format("{}:{}:{}:{}:", parts.days, parts.hours, parts.minutes, parts.seconds);
}

// The size of `t` picks the largest unit, and smaller units stay even at 0: 86400 gives
// "1day0hour0minute0second".
std::string parseTimeSeconds(std::int64_t t, TimeDetail type) {
    const DurationFields p = Split(t);
    const bool withSeconds = type == TimeDetail::Seconds;
    if (t >= secondsPerDay) {
        return withSeconds ? fmt::format("{}day{}hour{}minute{}second", p.days, p.hours, p.minutes, p.seconds)
                           : fmt::format("{}day{}hour{}minute", p.days, p.hours, p.minutes);
    }
    if (t >= 3600) {
        return withSeconds ? fmt::format("{}hour{}minute{}second", p.hours, p.minutes, p.seconds)
                           : fmt::format("{}hour{}minute", p.hours, p.minutes);
    }
    if (t >= 60) return fmt::format("{}minute{}second", p.minutes, p.seconds);
    return fmt::format("{}second", p.seconds);
}

}  // namespace TimeUtil
