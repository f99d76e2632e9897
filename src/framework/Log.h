#pragma once
// The game's log front end over the engine's log: information lines that one switch silences,
// coloured lines, warnings and errors. Every line passes the secret mask (LogMask) before it is
// echoed or written to the log file. Formats use "{0}"-style places.

#include <string>
#include <string_view>

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "framework/LogMask.h"

namespace Log {

enum class ErrorType { MissingMethod = 0, NotImplemented = 1 };

/// Switches logging on or off, errors and warnings too; switching on starts the log file. The log
/// type of the launch record is accepted and not used.
void IsActive(bool active, int gLogType = 0);
bool IsLog();
/// Starts the log file "<year>-<month>-<day>-<hour>-<minute>-<second>_Log.txt" (local time, no
/// leading zeros) under "<data folder>/Log/".
void LogSaveLocal();
/// The log file's name for a Unix time, as LogSaveLocal makes it.
std::string LogFileName(std::int64_t unixSeconds);

/// Masks a secret value for a log line (see LogMask::Mask).
inline std::string Mask(std::string_view value) {
    return LogMask::Mask(value);
}

void I(std::string_view message);
template <class A, class... Args>
void I(fmt::format_string<A, Args...> format, A&& a, Args&&... args) {
    if (IsLog()) I(std::string_view(fmt::format(format, std::forward<A>(a), std::forward<Args>(args)...)));
}

/// "<color=#RRGGBB>text</color>", for lines that stand out; nothing for an empty message.
void CI(std::string_view color, std::string_view message);
template <class A, class... Args>
void CI(std::string_view color, fmt::format_string<A, Args...> format, A&& a, Args&&... args) {
    CI(color, std::string_view(fmt::format(format, std::forward<A>(a), std::forward<Args>(args)...)));
}

void E(std::string_view message);
template <class A, class... Args>
void E(fmt::format_string<A, Args...> format, A&& a, Args&&... args) {
    E(std::string_view(fmt::format(format, std::forward<A>(a), std::forward<Args>(args)...)));
}

void W(std::string_view message);
template <class A, class... Args>
void W(fmt::format_string<A, Args...> format, A&& a, Args&&... args) {
    W(std::string_view(fmt::format(format, std::forward<A>(a), std::forward<Args>(args)...)));
}

/// Developer read-outs: written as information lines marked "[GUI]".
void GUI(std::string_view message);
template <class A, class... Args>
void GUI(fmt::format_string<A, Args...> format, A&& a, Args&&... args) {
    GUI(std::string_view(fmt::format(format, std::forward<A>(a), std::forward<Args>(args)...)));
}
void CGUI(std::string_view color, std::string_view content);
template <class A, class... Args>
void CGUI(std::string_view color, fmt::format_string<A, Args...> format, A&& a, Args&&... args) {
    CGUI(color, std::string_view(fmt::format(format, std::forward<A>(a), std::forward<Args>(args)...)));
}

/// Throws the error of the kind (a placeholder for work that is missing).
[[noreturn]] void LogModifyFun(ErrorType errorType, std::string_view Des = {});

}  // namespace Log
