#pragma once
// The engine's log. Lines go to standard error and to an optional callback that runs on a logging
// thread of its own, so that a slow file never holds up a frame.

#include <functional>
#include <string>
#include <string_view>

#include <fmt/format.h>

namespace engine {

enum class LogType { Log, Warning, Error, Exception };

namespace EngineLog {

/// Receives each line with its type and, for errors, a stack trace; runs on the logging thread.
using Callback = std::function<void(LogType type, const std::string& message, const std::string& stack)>;

void Write(LogType type, std::string_view message);
/// Turns all logging on or off, errors included.
void SetEnabled(bool enabled);
bool Enabled();
/// Also echo to standard error (on by default).
void SetEcho(bool echo);
/// Sets the threaded callback (empty to remove it).
void SetCallback(Callback callback);
/// Waits until the logging thread has handed every line so far to the callback.
void Flush();
/// Rewrites every message before it is echoed or handed on, on the thread that logs (the game masks
/// secrets with it). Must be safe to call from any thread; empty to remove it.
using Filter = std::function<std::string(std::string_view message)>;
void SetFilter(Filter filter);

}  // namespace EngineLog

template <class... Args>
void LogInfo(fmt::format_string<Args...> format, Args&&... args) {
    EngineLog::Write(LogType::Log, fmt::format(format, std::forward<Args>(args)...));
}
template <class... Args>
void LogWarning(fmt::format_string<Args...> format, Args&&... args) {
    EngineLog::Write(LogType::Warning, fmt::format(format, std::forward<Args>(args)...));
}
template <class... Args>
void LogError(fmt::format_string<Args...> format, Args&&... args) {
    EngineLog::Write(LogType::Error, fmt::format(format, std::forward<Args>(args)...));
}

}  // namespace engine
