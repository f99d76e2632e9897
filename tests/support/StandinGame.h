#pragma once
// The game's data folder and a stand-in server inside a test's temporary folder, with the client
// pointed at the server; and frames run until something has happened, against real time, since the
// server answers from its own thread.

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>

#include <gtest/gtest.h>

#include "engine/app/Engine.h"
#include "engine/platform/DataPaths.h"
#include "engine/platform/Prefs.h"
#include "framework/ExtendUtil.h"
#include "framework/Global.h"
#include "model/UserInfoSheet.h"
#include "persistence/ProjectID.h"
#include "server/ClientStoredServerData.h"
#include "server/HttpCallBackArgs.h"
#include "server/RequestWeb.h"
#include "server/ServerHooks.h"
#include "standin/StandinServer.h"
#include "tests/support/TempFolder.h"

/// Sets up `<folder>/game` as the data folder and starts a server on `<folder>/server`, with `profile`
/// (a JSON file laid over the stand-in's configuration) when given; null (with a test failure) when
/// the server cannot start.
inline std::unique_ptr<standin::StandinServer> StartStandinGame(const TempFolder& folder,
                                                                const std::filesystem::path& profile = {}) {
    engine::DataPaths::SetData(folder / "game");
    std::filesystem::create_directories(folder / "game");
    engine::Prefs::Open(folder / "game" / "prefs.json");
    Global::version_Game = "1.0.0";
    Global::SetRequestWeb(true);
    std::string error;
    standin::StandinOptions options;
    options.dataDir = folder / "server";
    options.profile = profile;
    auto server = standin::StandinServer::Start(options, error);
    EXPECT_TRUE(server) << error;
    if (server) ProjectIDUtil::SetServerAddress(server->BaseUrl());
    return server;
}

/// Runs frames until `done` holds; false after `seconds` of real time.
inline bool RunFramesUntil(const std::function<bool()>& done, double seconds = 10) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        engine::Engine::Frame(1.0f / 60, false);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

/// Registers a WeChat player with the stand-in, keeps its ids and takes the user record, as the login
/// does; its user id, or 0 (with a test failure) when no answer came.
inline long long RegisterStandinPlayer(const std::string& accessToken, const std::string& openid,
                                       const std::string& unionid) {
    ServerHooksUtil::Hooks().weChatAccessToken = [accessToken] {
        return std::optional<std::string>(accessToken);
    };
    bool done = false;
    RequestWeb::RequestRegister(
        [&](HttpCallBackArgs& args) {
            if (const auto* user = args.Json2TFirst<UserInfoSheet>()) {
                Global::userData.sUserData = *user;
                ClientStoredServerData::SetUserID(ExtendUtil::ToSelfString(user->UserID));
                ClientStoredServerData::SetTokenID(ExtendUtil::ToSelfString(user->TokenID));
            }
            done = true;
        },
        openid, unionid);
    EXPECT_TRUE(RunFramesUntil([&] { return done; }));
    return ExtendUtil::ToLong(Global::userData.sUserData.UserID);
}
