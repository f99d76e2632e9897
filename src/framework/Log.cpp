/*
 * Funnels each line into engine::EngineLog::Write. Information lines, coloured and "[GUI]" ones
 * included, end in I, which drops them while the atomic flag is off. E and W don't read that flag
 * and depend on the engine's own switch, which IsActive sets together with it.
 */
#include "framework/Log.h"

#include <atomic>
#include <ctime>
#include <stdexcept>

#include "engine/core/Time.h"
#include "framework/DebugLogOutput.h"

namespace Log {
namespace {

std::atomic<bool> isActive{true};

}  // namespace

void IsActive(bool active, int /*gLogType*/) {
    isActive = active;
    engine::EngineLog::SetEnabled(active);
    if (active) LogSaveLocal();
}

bool IsLog() {
    return isActive;
}

std::string LogFileName(std::int64_t unixSeconds) {
    const auto time = static_cast<std::time_t>(unixSeconds);
    std::tm local{};
    localtime_r(&time, &local);
    // tm_year counts from 1900 and tm_mon from 0, hence the offsets: 5 March 2024, 07:08:09 local
    // time, gives "2024-3-5-7-8-9_Log.txt".
    return fmt::format("{}-{}-{}-{}-{}-{}_Log.txt", local.tm_year + 1900, local.tm_mon + 1, local.tm_mday,
                       local.tm_hour, local.tm_min, local.tm_sec);
}

void LogSaveLocal() {
    DebugLogOutput::InitLogFile(LogFileName(engine::Clock::UnixSeconds()));
}

void I(std::string_view message) {
    if (isActive) engine::EngineLog::Write(engine::LogType::Log, message);
}

void CI(std::string_view color, std::string_view message) {
    // Tested before wrapping, since the text with its colour tags is never empty.
    if (!message.empty()) I(fmt::format("<color=#{0}>{1}</color>", color, message));
}

void E(std::string_view message) {
    engine::EngineLog::Write(engine::LogType::Error, message);
}

void W(std::string_view message) {
    engine::EngineLog::Write(engine::LogType::Warning, message);
}

void GUI(std::string_view message) {
    I(fmt::format("[GUI] {}", message));
}

void CGUI(std::string_view color, std::string_view content) {
    if (!content.empty()) GUI(fmt::format("<color=#{0}>{1}</color>", color, content));
}

void LogModifyFun(ErrorType errorType, std::string_view Des) {
    const std::string what(Des);
    switch (errorType) {
        case ErrorType::MissingMethod: throw std::logic_error("missing method: " + what);
        case ErrorType::NotImplemented: throw std::logic_error("not implemented: " + what);
    }
    // Reached for a value outside the enum, so the function never returns.
    throw std::runtime_error(what);
}

}  // namespace Log
