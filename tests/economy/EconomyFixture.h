#pragma once
// The daily economy against the stand-in server in this process: a registered player whose guide is
// finished, the real view manager and templates, tips collected, the server's ledger readable, and
// pictures of the screens written to the folder named by MILKTEA_SHOT_DIR when that is set.

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "engine/platform/WebRequest.h"
#include "engine/render/ScreenCapture.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/Global.h"
#include "model/UserInfoSheet.h"
#include "server/ClientStoredServerData.h"
#include "server/HttpManager.h"
#include "server/RequestWeb.h"
#include "server/ServerHooks.h"
#include "standin/Store.h"
#include "tests/support/StandinGame.h"
#include "tests/support/TempFolder.h"
#include "tests/support/ViewChecks.h"
#include "ui/BindUtil.h"
#include "ui/TipMsgItem.h"
#include "ui/UILayerMgr.h"
#include "ui/UIManager.h"

class EconomyFixture : public testing::Test {
protected:
    static constexpr double noon = 1'700'000'000.0;

    void SetUp() override {
        engine::Clock::Freeze(noon);
        const std::filesystem::path profile = folder / "profile.json";
        std::ofstream(profile) << Profile();
        server = StartStandinGame(folder, profile);
        ASSERT_TRUE(server);
        ServerHooks& hooks = ServerHooksUtil::Hooks();
        hooks.showTip = [this](std::string_view text, float) { tips.emplace_back(text); };
        hooks.freezeViews = [] {};
        hooks.guideFinished = [] { return true; };
        HttpManager::Inst()->Retry = 0;
        InitCustomAttributes().Init();
        UILayerMgr::Inst()->Init();
        Global::userData = {};
        Global::LoadEncryptionData = true;  // the tables are baked enciphered, as the launch record says
        Global::userData.cUserData.gMainTaskProgress = 1;  // the guide is over
        Register();
    }
    void TearDown() override {
        engine::WebRequests::AbortAll();
        engine::SceneManager::Reset();
        server.reset();
        engine::Clock::Release();
        ServerHooksUtil::Hooks() = {};
    }

    /// What the test lays over the stand-in's configuration.
    virtual std::string Profile() const {
        return R"({"newPlayer": {"Red": 50000}, "withdrawal": {"reviewing": [3]}})";
    }

    /// Registers a WeChat player, keeps its ids and takes the user record, as the login does.
    void Register() { userId = RegisterStandinPlayer("simtoken-econ", "econ", "econ-union"); }

    /// Frames for a moment, moving the frozen clock with them.
    static void Frames(int count = 30) {
        for (int i = 0; i < count; ++i) {
            engine::Clock::Advance(1.0 / 60);
            engine::Engine::Frame(1.0f / 60, false);
        }
    }
    static engine::Node* Show(std::string_view path, const std::any& data = {}) {
        engine::Node* view = UIManager::Inst()->ShowView(path, data);
        Frames();
        return view;
    }
    static engine::Button* ButtonAt(engine::Node& root, std::string_view path) {
        return root.FindComponent<engine::Button>(path);
    }

    /// The texts of the tips on the tip layer, oldest first.
    static std::vector<std::string> ShownTips() {
        std::vector<std::string> texts;
        for (const auto& child : UILayerMgr::Inst()->GetLayerTrans(UILayer::TIP_UI)->Children())
            if (auto* tip = child->GetComponent<TipMsgItem>(); tip && child->ActiveSelf())
                texts.push_back(tip->tipTex->GetText());
        return texts;
    }

    /// The server's ledger lines of this player as "code event kind amount".
    std::vector<std::string> Ledger() {
        standin::Store store(folder / "server" / "standin.sqlite");
        std::vector<std::string> lines;
        for (const auto& row : store.Query(
                 "SELECT code, event, kind, amount FROM ledger WHERE user_id = ? ORDER BY id", {userId}))
            lines.push_back(standin::Store::Text(row[0]) + " " + standin::Store::Text(row[1]) + " " +
                            standin::Store::Text(row[2]) + " " +
                            std::to_string(standin::Store::Integer(row[3])));
        return lines;
    }

    TempFolder folder;
    std::unique_ptr<standin::StandinServer> server;
    std::vector<std::string> tips;
    std::int64_t userId = 0;
};
