/*
 * Takes over the engine's log callback for its own lifetime and keeps the messages of type Error
 * in order. Logged() searches through Errors(), so both flush the log before they look.
 */
#pragma once
// Collects the error lines logged while it lives.

#include <string>
#include <vector>

#include "engine/core/Log.h"

class LogCapture {
public:
    LogCapture() {
        engine::EngineLog::SetCallback(
            [this](engine::LogType type, const std::string& message, const std::string&) {
                if (type == engine::LogType::Error) errors.push_back(message);
            });
    }
    // The callback captures this, so it is cleared before the errors vector goes.
    ~LogCapture() { engine::EngineLog::SetCallback({}); }
    /// The error lines so far.
    const std::vector<std::string>& Errors() {
        engine::EngineLog::Flush();
        return errors;
    }
    bool Logged(std::string_view part) {
        for (const std::string& line : Errors())
            if (line.find(part) != std::string::npos) return true;
        return false;
    }

private:
    std::vector<std::string> errors;
};
