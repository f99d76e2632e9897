#include "engine/core/Log.h"

#include <atomic>
#include <condition_variable>
#include <cstdio>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>

#include <execinfo.h>

namespace engine {
namespace {

struct Line {
    LogType type;
    std::string message;
    std::string stack;
};

/// The thread that hands lines to the callback, started with the first callback.
class LogThread {
public:
    ~LogThread() {
        {
            const std::lock_guard lock(mutex);
            stopping = true;
        }
        wake.notify_all();
        if (worker.joinable()) worker.join();
    }

    void SetCallback(EngineLog::Callback next) {
        std::unique_lock lock(mutex);
        callback = std::move(next);
        if (callback && !worker.joinable()) worker = std::thread([this] { Run(); });
        // A call of the old callback may be under way on the logging thread; once this returns, the
        // old one is never called again, so its owner may go.
        if (std::this_thread::get_id() != worker.get_id()) idle.wait(lock, [this] { return !busy; });
    }

    void Push(Line line) {
        {
            const std::lock_guard lock(mutex);
            if (!callback) return;
            lines.push_back(std::move(line));
        }
        wake.notify_all();
    }

    void Flush() {
        std::unique_lock lock(mutex);
        idle.wait(lock, [this] { return lines.empty() && !busy; });
    }

private:
    void Run() {
        std::unique_lock lock(mutex);
        for (;;) {
            wake.wait(lock, [this] { return stopping || !lines.empty(); });
            if (lines.empty() && stopping) return;
            Line line = std::move(lines.front());
            lines.pop_front();
            busy = true;
            const EngineLog::Callback handler = callback;
            lock.unlock();
            if (handler) handler(line.type, line.message, line.stack);
            lock.lock();
            busy = false;
            idle.notify_all();
        }
    }

    std::mutex mutex;
    std::condition_variable wake, idle;
    std::deque<Line> lines;
    EngineLog::Callback callback;
    std::thread worker;
    bool stopping = false;
    bool busy = false;
};

LogThread& Thread() {
    static LogThread thread;
    return thread;
}

std::atomic<bool> enabled{true};
std::mutex filterMutex;
std::shared_ptr<const EngineLog::Filter> filter;  // swapped whole, so a logging thread keeps its copy
std::atomic<bool> echo{true};

std::string StackTrace() {
    void* frames[32];
    const int count = backtrace(frames, 32);
    char** names = backtrace_symbols(frames, count);
    std::string text;
    for (int i = 2; names && i < count; ++i) text += fmt::format("  at {}\n", names[i]);
    std::free(names);  // NOLINT: backtrace_symbols hands back one malloc'ed block
    return text;
}

}  // namespace

void EngineLog::Write(LogType type, std::string_view original) {
    if (!enabled) return;
    std::shared_ptr<const Filter> rewrite;
    {
        const std::lock_guard lock(filterMutex);
        rewrite = filter;
    }
    std::string filtered;
    std::string_view message = original;
    if (rewrite && *rewrite) {
        filtered = (*rewrite)(original);
        message = filtered;
    }
    if (echo) {
        static constexpr const char* tags[] = {"info", "warning", "error", "exception"};
        // Written without throwing: a standard error that takes nothing (a redirect onto a full disk,
        // a closed pipe) loses the echo, while the log file and the game go on.
        const std::string line = fmt::format("[{}] {}\n", tags[static_cast<int>(type)], message);
        std::fwrite(line.data(), 1, line.size(), stderr);
    }
    const bool trace = type == LogType::Error || type == LogType::Exception;
    Thread().Push({type, std::string(message), trace ? StackTrace() : std::string()});
}

void EngineLog::SetEnabled(bool on) {
    enabled = on;
}
bool EngineLog::Enabled() {
    return enabled;
}
void EngineLog::SetEcho(bool on) {
    echo = on;
}
void EngineLog::SetCallback(Callback callback) {
    Thread().SetCallback(std::move(callback));
}
void EngineLog::SetFilter(Filter next) {
    auto shared = next ? std::make_shared<const Filter>(std::move(next)) : nullptr;
    const std::lock_guard lock(filterMutex);
    filter = std::move(shared);
}
void EngineLog::Flush() {
    Thread().Flush();
}

}  // namespace engine
