#pragma once
// Unix time stamps (whole seconds, exchanged as decimal text), calendar-day tests, countdown and
// duration texts, and the server and login times that the login keeps. "Now" is the engine's wall
// clock, so tests and the driver can move it.

#include <chrono>
#include <cstdint>
#include <string>
#include <string_view>

namespace TimeUtil {

/// A moment; calendar questions about it are answered in local time.
using DateTime = std::chrono::system_clock::time_point;

inline std::int64_t currentServerTime = 0;  // Unix seconds from the server at login
inline std::int64_t lastLoginTime = 0;      // Unix seconds of the previous login
inline DateTime loginTime{};                // the login moment

/// Now, from the engine's wall clock.
DateTime Now();
/// Whole Unix seconds now, or of a moment.
std::int64_t GetTimeStamp();
std::int64_t GetTimeStamp(DateTime dateTime);
/// Unix seconds now (UTC, no zone shift); sent with requests.
std::int64_t GetCSTTimeStamp();
/// Now moved on by eight hours.
DateTime GetCSTTime();
/// The moment of a Unix-seconds text; throws std::invalid_argument when it is not a whole number.
DateTime StampToDateTime(std::string_view text);
/// Same local calendar day.
bool IsOneDay(DateTime t1, DateTime t2);

/// Whole days left, rounded up, with "天" ("2天" for a day and a second); `seconds` is 50 for any
/// time left and 0 for none.
std::string parseTimeDays(std::string_view text, int& seconds);

/// Seconds from now to the stamp's moment, 0 once it has passed.
std::int64_t GetTimeSpanTime(std::string_view stamp);
/// That span as "dd:hh:mm:ss"; `seconds` is 50 while days, hours or minutes are left, else the seconds.
std::string GetTimeSpanTimeString(std::string_view stamp, int& seconds);

/// Seconds from now to the next local midnight.
std::int64_t GetTomorrowBeginTime();
/// "hh:mm:ss" of that span.
std::string GetTomorrowBeginTimeString();
/// "5小时3分钟9秒" of that span.
std::string GetTomorrowBeginTimeString_HMS();
std::int64_t GetTomorrowBeginTimeTotalSecond();
int GetTomorrowBeginTimeHour();

/// Seconds between the stamp's moment and now, either way.
std::int64_t GetGrowTime(std::string_view stamp);
/// Seconds between two moments, either way.
float ExecDateDiff(DateTime begin, DateTime end);
/// Whether the server time lies more than a day past the start of the previous login's calendar day
/// in China (UTC+8).
bool IsNextDay();
/// "9:5": the local hour and minute of a stamp.
std::string GetSecTOHour(std::string_view stamp);

/// Days, hours, minutes and seconds, each followed by ":" ("0:1:2:5:" for 3725); `seconds` as in
/// GetTimeSpanTimeString.
std::string parseTimeSeconds(std::int64_t t, int& seconds);
/// How much a worded duration shows: seconds too, or down to minutes (below an hour it shows seconds).
enum class TimeDetail { Seconds = 0, Minutes = 1 };
/// "1day2hour3minute4second" and shorter forms, numbers without leading zeros.
std::string parseTimeSeconds(std::int64_t t, TimeDetail type);

}  // namespace TimeUtil
