#pragma once
// A loopback HTTP server for the request tests, on a port of its own, and a frame loop that runs the
// engine until a condition holds.

#include <atomic>
#include <chrono>
#include <functional>
#include <string>
#include <thread>

#include <gtest/gtest.h>
#include <httplib.h>

#include "engine/app/Engine.h"

class LoopbackHttp {
public:
    LoopbackHttp() {
        // One request a connection, so that stopping does not wait out an idle kept-alive one.
        server.set_keep_alive_max_count(1);
    }
    LoopbackHttp(const LoopbackHttp&) = delete;
    LoopbackHttp& operator=(const LoopbackHttp&) = delete;
    ~LoopbackHttp() {
        stopping = true;
        server.stop();
        if (listener.joinable()) listener.join();
    }

    /// Starts listening once the handlers are in place.
    void Start() {
        port = server.bind_to_any_port("127.0.0.1");
        ASSERT_GT(port, 0);
        listener = std::thread([this] { server.listen_after_bind(); });
        while (!server.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }

    std::string Base() const { return "http://127.0.0.1:" + std::to_string(port); }
    std::string Url(const std::string& path) const { return Base() + path; }

    httplib::Server server;
    std::atomic<bool> stopping = false;

private:
    std::thread listener;
    int port = 0;
};

/// Runs engine frames until `done` holds or `limit` of real time has passed; true when it held.
inline bool RunFramesUntil(const std::function<bool()>& done,
                           std::chrono::milliseconds limit = std::chrono::milliseconds(10000)) {
    const auto until = std::chrono::steady_clock::now() + limit;
    while (!done()) {
        if (std::chrono::steady_clock::now() > until) return false;
        engine::Engine::Frame(1.0f / 60);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

/// Runs `count` engine frames.
inline void RunFrames(int count) {
    for (int i = 0; i < count; ++i) engine::Engine::Frame(1.0f / 60);
}
