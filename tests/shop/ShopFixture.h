#pragma once
// The real shop for the shop's tests: the baked scene template under the persistent root "GameRoot",
// the baked level and skill tables, the views bound as in the game, and a service button standing in
// for the main screen's. The game is offline, so spends and grants complete at once; the guide is
// finished unless a test says otherwise. Frames run with the frozen wall clock moving along.

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "economy/currency/CurrencyManager.h"
#include "engine/app/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/platform/DataPaths.h"
#include "engine/platform/Prefs.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Templates.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/Global.h"
#include "framework/MessageManager.h"
#include "persistence/DataSaveUtil.h"
#include "screens/ADPromptHooks.h"
#include "shop/ShopHooks.h"
#include "shop/customer/Character.h"
#include "shop/queue/GameController.h"
#include "shop/queue/PathMgr.h"
#include "shop/queue/PathNode.h"
#include "shop/service/SpawnCharacterBtn.h"
#include "shop/skills/LevelMgr.h"
#include "shop/skills/SkillMgr.h"
#include "tests/support/TempFolder.h"
#include "ui/BindUtil.h"
#include "ui/UILayerMgr.h"
#include "ui/UIManager.h"

class ShopFixture : public testing::Test {
protected:
    static constexpr float frame = 1.0f / 60;

    void SetUp() override {
        engine::Prefs::Open(folder / "prefs.json");
        engine::DataPaths::SetData(folder / "data");
        std::filesystem::create_directories(folder / "data");
        Global::SetRequestWeb(false);
        Global::LoadEncryptionData = true;  // as the game launches: the tables are baked enciphered
        Global::userData = {};
        engine::Clock::Freeze(1'700'000'000);
        DataSaveUtil::SetGuideCheck([this] { return guideDone; });
        engine::EngineLog::SetCallback([this](engine::LogType, const std::string& message,
                                              const std::string&) { lines.push_back(message); });
        InitCustomAttributes().Init();
        UILayerMgr::Inst()->Init();
        ShopHooks::Hooks().checkGuideTask = [this](GuideTaskType kind, int units) {
            guideTasks[kind] += units;
        };
        MessageManager::Inst()->AddListener(GameEventID::EVENT_GAME_CHANGEBTNSTATE,
                                            MsgHandler(this, 1, [this](const MsgArgs& args) {
                                                states.push_back(std::any_cast<SpBtn>(args[0]));
                                            }));
        SetDiamonds(100);
    }
    void TearDown() override {
        ADPrompt::Hooks() = {};
        ShopHooks::Hooks() = {};
        DataSaveUtil::SetGuideCheck({});
        engine::EngineLog::SetCallback({});
        engine::SceneManager::Reset();
        engine::Clock::Release();
    }

    /// Every video plays to its end at once; the kinds played are kept in `videos`.
    void WatchVideosAtOnce() {
        ADPrompt::Hooks().playAD = [this](sEventType type, VideoRewardCallBackType, RewardCallBack done) {
            videos.push_back(type);
            done(RewardVideoCheckBack{});
            return true;
        };
    }

    /// Loads the tables and builds the shop with the save record as it stands; `withButton` adds the
    /// stand-in service button and lets it restore the saved row.
    /// The button as a payment leaves it with nobody waiting: ready to call a customer, which a fresh
    /// shop does not offer (its first customer comes by itself).
    static void ReadyToCall() {
        MessageManager::Inst()->DispatchMsg(GameEventID::EVENT_GAME_CHANGEBTNSTATE, {std::any(SpBtn::Spawn)});
    }
    void OpenShop(bool withButton = true) {
        LevelMgr::Shared().InitLevelConfig();
        SkillMgr::Inst()->init();
        std::unique_ptr<engine::Node> root = engine::Templates::Build("Game/GameRoot");
        ASSERT_TRUE(root);
        root->SetName("GameRoot");
        engine::Node& adopted = engine::SceneManager::Active().Adopt(std::move(root));
        adopted.MarkPersistent();
        shop = &adopted;
        controller = GameController::Inst();
        ASSERT_TRUE(controller);
        controller->InitGameController();
        if (!withButton) {
            Run(frame);
            return;
        }
        engine::Node& node = engine::SceneManager::Active().AddRoot("SpawnCharacterBtn");
        node.SetSizeDelta({310, 200});
        node.AddComponent<engine::Image>();
        node.AddComponent<engine::Button>();
        node.AddChild("Text").AddComponent<engine::Text>();
        engine::Node& bar = node.AddChild("sliderbg");
        bar.AddComponent<engine::Image>();
        bar.AddChild("slider").AddComponent<engine::Image>();
        button = &node.AddComponent<SpawnCharacterBtn>();
        button->StartInit();
        Run(frame);
    }

    /// Frames of 1/60 s.
    static void Run(float seconds) {
        for (float t = 0; t < seconds - 1e-4f; t += frame) {
            engine::Clock::Advance(frame);
            engine::Engine::Frame(frame, false);
        }
    }
    /// Runs until `done` holds, at most `seconds`; whether it held.
    template <class Done>
    static bool RunUntil(Done done, float seconds) {
        for (float t = 0; t < seconds; t += frame) {
            if (done()) return true;
            Run(frame);
        }
        return done();
    }

    static void SetDiamonds(std::int64_t value) {
        CurrencyManager::Inst()->Set(CurrType::Dia, static_cast<double>(value));
    }
    static std::int64_t Diamonds() { return CurrencyManager::Inst()->Dia(); }
    static PathMgr& Row() { return *PathMgr::Inst(); }
    static PathNode& Point(int index) { return *PathMgr::Inst()->PointAt(index); }
    static PathNode& Counter() { return *PathMgr::Inst()->CounterPoint(); }
    static float X(const Character& who) { return who.GetNode().WorldPosition().x; }
    static void SetSkill(const std::string& id, int level) {
        Global::userData.cUserData.gSkillLevel[id] = level;
    }
    /// Whether a log line holds `part`.
    bool Logged(const std::string& part) {
        engine::EngineLog::Flush();
        return std::any_of(lines.begin(), lines.end(),
                           [&](const std::string& line) { return line.find(part) != std::string::npos; });
    }
    /// Whether a tip with this text is on screen.
    static bool TipShown(const std::string& text) {
        engine::Node* canvas = UIManager::Inst()->Canvas();
        std::vector<engine::Text*> texts;
        if (canvas) canvas->GetComponentsInChildren(texts);
        return std::any_of(texts.begin(), texts.end(), [&](engine::Text* t) { return t->GetText() == text; });
    }

    TempFolder folder;
    bool guideDone = true;
    std::vector<std::string> lines;
    std::vector<sEventType> videos;  // the kinds of video played, with WatchVideosAtOnce
    std::map<GuideTaskType, int> guideTasks;
    std::vector<SpBtn> states;
    engine::Node* shop = nullptr;
    GameController* controller = nullptr;
    SpawnCharacterBtn* button = nullptr;
};
