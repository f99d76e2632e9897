#pragma once
// What the UI tests share: frames that move the wall clock with game time, and the log lines written.

#include <mutex>
#include <string>
#include <vector>

#include "engine/app/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace uitest {

/// Runs frames of 1/60 s for `seconds`, moving the frozen wall clock along.
inline void Run(double seconds, float step = 1.0f / 60) {
    for (double done = 0; done + 1e-6 < seconds; done += step) {
        engine::Clock::Advance(step);
        engine::Engine::Frame(step, false);
    }
}

/// Collects the error lines written while it lives.
class ErrorLines {
public:
    ErrorLines() {
        engine::EngineLog::SetCallback(
            [this](engine::LogType type, const std::string& message, const std::string&) {
                if (type != engine::LogType::Error) return;
                const std::lock_guard lock(mutex);
                lines.push_back(message);
            });
    }
    ~ErrorLines() { engine::EngineLog::SetCallback({}); }
    std::vector<std::string> Lines() {
        engine::EngineLog::Flush();
        const std::lock_guard lock(mutex);
        return lines;
    }
    bool Has(const std::string& part) {
        for (const std::string& line : Lines())
            if (line.find(part) != std::string::npos) return true;
        return false;
    }

private:
    std::mutex mutex;
    std::vector<std::string> lines;
};

}  // namespace uitest
