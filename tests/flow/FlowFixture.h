#pragma once
// A fresh player for the game-flow tests: preferences and data folder in a temporary folder, the
// tests' keys, a stored login, and the flow's hooks recording tips, quits and the features' starts.
// The server's copy travels through a recorded fetch and upload instead of the network.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/app/Engine.h"
#include "engine/core/Time.h"
#include "engine/platform/DataPaths.h"
#include "engine/platform/Prefs.h"
#include "engine/scene/Scene.h"
#include "flow/GameFlowHooks.h"
#include "framework/Global.h"
#include "persistence/DataManager.h"
#include "persistence/DataSaveUtil.h"
#include "server/ClientStoredServerData.h"
#include "server/ServerSaveCopy.h"
#include "tests/persistence/TestSettings.h"
#include "tests/support/TempFolder.h"

class FlowFixture : public testing::Test {
protected:
    static constexpr float frame = 1.0f / 60;

    void SetUp() override {
        GlobalGameData::Use(TestSettings());
        engine::Prefs::Open(folder / "prefs.json");
        engine::DataPaths::SetData(folder / "data");
        std::filesystem::create_directories(folder / "data");
        ClientStoredServerData::SetUserID("100234");
        ClientStoredServerData::SetTokenID("9f8e7d6c5b4a");
        Global::SetRequestWeb(true);
        Global::DevolopType = 0;
        engine::Clock::Freeze(1'700'000'000);
        DataSaveUtil::SetGuideCheck([] { return true; });
        RecordServerCalls();
        GameFlowHooks& hooks = GameFlow::Hooks();
        hooks.showTip = [this](std::string_view text, float) { tips.emplace_back(text); };
        hooks.quitApplication = [this] { ++quits; };
    }
    void TearDown() override {
        engine::SceneManager::Reset();
        engine::Clock::Release();
    }

    /// The server's copy goes nowhere: uploads are kept and fetches counted, and none answers. Called
    /// again, it also forgets a fetch still under way.
    void RecordServerCalls() {
        DataSaveUtil::SetServerCalls([this](std::string text) { uploads.push_back(std::move(text)); },
                                     [this] { ++fetches; });
    }

    /// Frames of 1/60 s, the frozen wall clock moving with them.
    static void Run(float seconds) {
        for (float t = 0; t < seconds - 1e-4f; t += frame) {
            engine::Clock::Advance(frame);
            engine::Engine::Frame(frame, false);
        }
    }

    TempFolder folder;
    std::vector<std::string> uploads;
    int fetches = 0;
    std::vector<std::string> tips;
    int quits = 0;
};
