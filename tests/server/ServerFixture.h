#pragma once
// A loopback game server for the request tests: it records what arrives (path, headers, the form
// field "C") and answers from a queue of prepared bodies, each enciphered on the main thread with the
// test player's request key. Also the engine loop the requests need, run in simulated time: frames of
// 0.1 s are taken only while no request is on the wire, so waits are measured without real waiting.

#include <atomic>
#include <chrono>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>
#include <httplib.h>

#include "engine/app/Engine.h"
#include "engine/core/Time.h"
#include "engine/platform/Prefs.h"
#include "engine/platform/WebRequest.h"
#include "engine/scene/Scene.h"
#include "framework/Global.h"
#include "persistence/Ciphers.h"
#include "persistence/ProjectID.h"
#include "server/ClientStoredServerData.h"
#include "server/HttpManager.h"
#include "server/ServerHooks.h"
#include "tests/persistence/TestSettings.h"
#include "tests/support/TempFolder.h"

/// One request as the server saw it.
struct Arrival {
    std::string path;
    std::string contentType;
    std::string body;     // raw, still URL-encoded
    std::string payload;  // the form field "C", decoded
    std::string key;
    std::string authorization;
    bool hasToken = false;
    std::string wToken;  // the risk-control token header
};

/// One prepared answer: an HTTP status and a body; `stall` keeps the connection silent instead.
struct Reply {
    int status = 200;
    std::string body;
    bool stall = false;
};

class ServerFixture : public testing::Test {
protected:
    static constexpr const char* userId = "100234";
    static constexpr const char* token = "9f8e7d6c5b4a";
    static constexpr const char* userKey = "f13b82a5";  // the first 8 hex digits of MD5("100234")

    void SetUp() override {
        GlobalGameData::Use(TestSettings());
        engine::Prefs::Open(folder / "prefs.json");
        ClientStoredServerData::SetUserID(userId);
        ClientStoredServerData::SetTokenID(token);
        Global::version_Game = "1.0.0";
        Global::SetRequestWeb(true);
        engine::Clock::Freeze(1700000000);
        ServerHooks& hooks = ServerHooksUtil::Hooks();
        hooks.showTip = [this](std::string_view text, float seconds) { tips.emplace_back(text, seconds); };
        hooks.showPopUp = [this](const PopUpData& popUp) { popUps.push_back(popUp.title); };
        hooks.freezeViews = [this] { ++freezes; };
    }

    void TearDown() override {
        stopping = true;
        if (listener.joinable()) {
            server.stop();
            listener.join();
        }
        engine::WebRequests::AbortAll();
        engine::SceneManager::Reset();
        engine::Clock::Release();
    }

    /// Starts the server and points the endpoints at it.
    void Serve() {
        server.Post(R"(/(\w+))", [this](const httplib::Request& request, httplib::Response& response) {
            Reply reply;
            {
                const std::lock_guard lock(mutex);
                arrivals.push_back({request.path, request.get_header_value("Content-Type"), request.body,
                                    request.get_param_value("C"), request.get_header_value("key"),
                                    request.get_header_value("authorization"), request.has_header("wToken"),
                                    request.get_header_value("wToken")});
                if (!replies.empty()) {
                    reply = replies.front();
                    if (replies.size() > 1) replies.pop_front();
                }
            }
            if (reply.stall) {
                while (!stopping) std::this_thread::sleep_for(std::chrono::milliseconds(5));
                return;
            }
            response.status = reply.status;
            response.set_content(reply.body, "text/plain");
        });
        server.set_keep_alive_max_count(1);
        const int port = server.bind_to_any_port("127.0.0.1");
        ASSERT_GT(port, 0);
        listener = std::thread([this] { server.listen_after_bind(); });
        while (!server.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        baseUrl = "http://127.0.0.1:" + std::to_string(port) + "/";
        PointAt(baseUrl);
    }

    /// Sets the development server's address of the project record (read once, on first use).
    static void PointAt(const std::string& base) {
        ProjectIDUtil::SetReadIDType(ReadIDType::ASSET);
        ProjectIDUtil::SetLoader([base](std::string_view, std::string_view) -> std::optional<std::string> {
            return R"({"channel":"test","DebugUri":")" + base +
                   R"(","ReleaseUri":"http://release.invalid/"})";
        });
    }

    /// An answer as the server writes it: the envelope, DES under the request key, scrambled.
    static std::string Enciphered(const std::string& json, const std::string& key = userKey) {
        return Encrypt::EncodeStr(DESEncryption::DESEncrypt(json, key, false), false);
    }
    /// The JSON of a request payload.
    static std::string Deciphered(const std::string& payload, const std::string& key = userKey) {
        return DESEncryption::DESDnScript(Encrypt::DecodeStr(payload), key);
    }

    void Answer(Reply reply) {
        const std::lock_guard lock(mutex);
        replies.push_back(std::move(reply));
    }
    std::vector<Arrival> Arrivals() {
        const std::lock_guard lock(mutex);
        return arrivals;
    }

    /// Runs the loop until `done` holds or `simulated` seconds have passed, recording the unscaled
    /// time of every send that starts in a frame.
    void Run(const std::function<bool()>& done, double simulated = 30) {
        const double until = engine::Time::UnscaledTime() + simulated;
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!done() && engine::Time::UnscaledTime() < until &&
               std::chrono::steady_clock::now() < deadline) {
            if (engine::WebRequests::Running() > 0) {
                engine::WebRequests::Poll();
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
                continue;
            }
            engine::Engine::Frame(0.1f, false);
            if (engine::WebRequests::Running() > 0) sends.push_back(engine::Time::UnscaledTime());
        }
    }
    /// Marks the first send, made at once by the call.
    void Sent() { sends.push_back(engine::Time::UnscaledTime()); }

    TempFolder folder;
    std::string baseUrl;  // the server's address, once it serves
    httplib::Server server;
    std::thread listener;
    std::atomic<bool> stopping = false;
    std::mutex mutex;
    std::vector<Arrival> arrivals;
    std::deque<Reply> replies;

    std::vector<double> sends;  // unscaled time of each attempt
    std::vector<std::pair<std::string, float>> tips;
    std::vector<std::string> popUps;
    int freezes = 0;
};
