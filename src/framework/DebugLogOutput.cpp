#include "framework/DebugLogOutput.h"

#include <fstream>
#include <mutex>

#include <fcntl.h>
#include <unistd.h>

#include "engine/platform/DataPaths.h"
#include "framework/Log.h"
#include "framework/LogMask.h"

namespace DebugLogOutput {
namespace {

constexpr int maxRepeats = 10;  // identical lines in a row that still reach the file

std::mutex mutex;  // one line at a time: building, the repeat count and the append
bool s_HasInit = false;
std::filesystem::path s_LogPath;
int s_LastCount = 0;
std::string s_LastLog;

const char* TypeName(engine::LogType type) {
    switch (type) {
        case engine::LogType::Log: return "Log";
        case engine::LogType::Warning: return "Warning";
        case engine::LogType::Error: return "Error";
        case engine::LogType::Exception: return "Exception";
    }
    return "Log";
}

}  // namespace

void InitLogFile(std::string_view name) {
    const std::string folder = engine::DataPaths::Data().string() + "/Log/";
    const std::filesystem::path path = folder + std::string(name);
    Log::CI("33B1B0", folder);
    Log::CI("33B1B0", path.string());
    std::error_code failure;
    std::filesystem::create_directories(folder, failure);
    std::filesystem::permissions(folder, std::filesystem::perms::owner_all, failure);
    // Created empty, or emptied when the name recurs; readable by the owner only.
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0) {
        Log::E(fmt::format("Cannot open the log file {}", path.string()));
        return;
    }
    ::close(fd);
    {
        const std::lock_guard lock(mutex);
        s_LogPath = path;
        s_LastCount = 0;
        s_LastLog.clear();
        s_HasInit = true;
    }
    engine::EngineLog::SetCallback(HandleLog);
}

void HandleLog(engine::LogType type, const std::string& text, const std::string& stackTrace) {
    const std::lock_guard lock(mutex);
    if (!s_HasInit) return;
    std::string line = fmt::format("[{0}:::]{1}", TypeName(type), text);
    if (type == engine::LogType::Error || type == engine::LogType::Exception) line += stackTrace;
    // The engine has masked the text already; the stack trace and any line handed here directly have not.
    line = LogMask::Scrub(line);
    if (s_LastCount >= maxRepeats && line == s_LastLog) return;
    if (line == s_LastLog) {
        ++s_LastCount;
    } else {
        s_LastCount = 1;
        s_LastLog = line;
    }
    std::ofstream out(s_LogPath, std::ios::app | std::ios::binary);
    out << line << '\n';
}

std::filesystem::path LogPath() {
    const std::lock_guard lock(mutex);
    return s_LogPath;
}

}  // namespace DebugLogOutput
