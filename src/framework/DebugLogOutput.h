#pragma once
// Copies every engine log line into the run's log file, from the engine's logging thread. Lines are
// "[Type:::]text", errors followed straight by their stack trace; a line repeated more than ten times
// in a row is dropped until another line comes. Secrets are masked before anything is written.

#include <filesystem>
#include <string>
#include <string_view>

#include "engine/core/Log.h"

namespace DebugLogOutput {

/// Opens (or empties) "<data folder>/Log/<name>" and starts copying lines into it.
void InitLogFile(std::string_view name);
/// Writes one line; runs on the logging thread, under one lock.
void HandleLog(engine::LogType type, const std::string& text, const std::string& stackTrace);
/// The file being written; empty before InitLogFile.
std::filesystem::path LogPath();

}  // namespace DebugLogOutput
