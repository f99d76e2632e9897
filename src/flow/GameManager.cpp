/*
 * Drives the game's life from loading to quitting. LoadConfig reads the tables and settles where
 * the player's record comes from; GameStart then launches the periodic tasks and the scene's
 * features. After that the work is event-driven: the back key in Update, the refresh message, and
 * saves on pause and quit. The record lives in Global::userData, and the stored DATA_KEY says
 * whether it is settled (1) or still being fetched (0).
 */
#include "flow/GameManager.h"

#include <chrono>
#include <filesystem>
#include <thread>

#include "engine/app/Engine.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/platform/WebRequest.h"
#include "engine/task/Waits.h"
#include "flow/GameFlowHooks.h"
#include "framework/Global.h"
#include "framework/LifeCycle.h"
#include "framework/Log.h"
#include "framework/ObservableMgr.h"
#include "framework/TimeUtil.h"
#include "model/EnumNames.h"
#include "persistence/DataManager.h"
#include "persistence/DataSaveUtil.h"
#include "server/RequestWeb.h"
#include "server/ServerSaveCopy.h"
#include "ui/ComingAutoOpenViewUtil.h"

STARTUP_SLOT(GameManager, [] { return std::optional(LifeObject::Of(GameManager::Inst())); });

engine::Task<> GameManager::LoadConfig() {
    if (!configLoaded) {
        // Set before the first wait, so a call arriving while the daily tasks load does not take
        // the tables and the record again.
        configLoaded = true;
        const GameFlowHooks& hooks = GameFlow::Hooks();
        hooks.initWithdrawalConfig();
        hooks.initLevelConfig();
        LoadGameData();
        hooks.setADRuler();
        co_await hooks.initDailyTasks();
        const ServerValue& openUI = Global::gameConfig.cOpenUI;
        Log::CI("2762BD", openUI.IsNull() ? std::string("null") : openUI.ToText());
        if (!openUI.IsNull()) ComingAutoOpenViewUtil::InitConfigFromServerData(openUI);
        hooks.initLevelConfig();
    }
    co_await engine::EndOfFrame();
}

void GameManager::LoadGameData() {
    if (DataSaveUtil::HaveData()) {
        // An unreadable save yields an empty optional and falls through to the fetch, the same
        // path as having no save.
        if (std::optional<CUserData> record = DataManager::Instance().ReadUserData()) {
            Global::userData.cUserData = std::move(*record);
            // The local file is the record: nothing is waited for.
            DataManager::SaveIntValue(KEYS::DATA_KEY, 1);
            DataSaveUtil::ClearThatDayData();
            return;
        }
        // The unreadable file has been set aside; the server's copy is the player's record now.
        Log::W("the local save could not be read; the server's copy is fetched instead");
    }
    // A key left at 1 by an earlier run must not let the game start on the blank record while the
    // real one is on its way.
    DataManager::SaveIntValue(KEYS::DATA_KEY, 0);
    // Started only after the key is 0, so a result the fetch stores there cannot be overwritten by
    // that reset.
    DataSaveUtil::GetGameData();
    initializationGlobalData();
}

// A repeated call starts the scene's features again, but its intervals are ignored because the
// periodic tasks are already running.
void GameManager::GameStart(float gameSaveTime, float refreshOnLineTime) {
    StartGameSaveData(gameSaveTime, refreshOnLineTime);
    GameStartOnLoadScene();
}

void GameManager::StartGameSaveData(float gameSaveTime, float refreshOnLineTime) {
    // A second login in the run keeps the tasks already running.
    if (gameStarted) return;
    gameStarted = true;
    engine::Forget(GameSaveData(gameSaveTime), AsOwner());
    engine::Forget(RefreshOnlineTime(refreshOnLineTime), AsOwner());
}

// Waits before it saves, so with 60 seconds the first upload comes a minute after the start. The
// loop has no end of its own.
engine::Task<> GameManager::GameSaveData(float seconds) {
    for (;;) {
        co_await engine::Seconds(seconds);
        DataSaveUtil::SaveGameData();
    }
}

engine::Task<> GameManager::RefreshOnlineTime(float seconds) {
    for (;;) {
        co_await engine::Seconds(seconds);
        RequestWeb::RequestRefreshTime();
    }
}

void GameManager::GameStartOnLoadScene() {
    const GameFlowHooks& hooks = GameFlow::Hooks();
    ComingAutoOpenViewUtil::OpenView();
    hooks.initSkills();
    hooks.initGameController();
    // Read once, before the message goes out. A handler that changes the guide's state therefore
    // cannot make both the guide tasks and the guide start, or neither.
    const bool guideFinished = DataSaveUtil::HasGuide();
    if (guideFinished) hooks.initGuideTasks();
    MessageManager::Inst()->DispatchMsg(EventMsgID::EVENT_GAME_REFREUSERDATA);
    if (!guideFinished) hooks.initGuide();
}

void GameManager::RegisterRefreshUserDataFun(const RefreshData& handler) {
    _refreshData.Add(handler);
}

void GameManager::RemoveRefreshUserDataFun(const RefreshData& handler) {
    _refreshData.Remove(handler);
}

void GameManager::RefreshUserData(const MsgArgs& args) {
    if (!_refreshData.Empty()) _refreshData.Execute(args);
}

void GameManager::LoadLevelConfig() {
    GameFlow::Hooks().initLevelConfig();
}

void GameManager::QuitApplicationGame() {
    GameFlow::Quit();
}

void GameManager::ClickQuit() {
    const double now = engine::Time::GameTime();
    // With the first press at 10.0, one at 11.5 quits, while one at 12.5 is more than 2 seconds
    // late and counts as a new first press, showing the tip again.
    if (!doubleClickStart || now - *doubleClickStart > doubleClickTime) {
        doubleClickStart = now;
        GameFlow::ShowTip(quitTip, 2.5f);
    } else if (now > *doubleClickStart) {
        QuitApplicationGame();
    }
}

void GameManager::SaveTigerDataWhenQuit() {
    Global::userData.cUserData.quitTime = std::to_string(TimeUtil::GetTimeStamp());
}

void GameManager::initializationGlobalData() {
    Global::userData.cUserData.quitTime.reset();
    Global::userData.cUserData.GuideTaskType = 0;
}

void GameManager::Start() {
    // Refresh messages sent before this point do not reach the registered handlers.
    MessageManager::Inst()->AddListener(EventMsgID::EVENT_GAME_REFREUSERDATA,
                                        MsgHandler(this, &GameManager::RefreshUserData));
    ObservableMgr::Init(GetNode());
}

void GameManager::Update() {
    if (engine::Input::GetKeyDown(engine::Key::Back)) ClickQuit();
}

void GameManager::OnDisable() {
    // Drops all refresh handlers; a screen must register again to be told. The pause callback
    // stays.
    _refreshData = {};
}

void GameManager::OnApplicationPause(bool paused) {
    if (paused) {
        // The local file is written before the upload is begun.
        DataSaveUtil::SaveLocalGameData();
        DataSaveUtil::SaveGameData();
        leftTime = engine::Clock::Now();
    } else if (Global::IsInitAnimals) {
        backTime = engine::Clock::Now();
        // Pausing at 100 and resuming at 160 gives 60; a resume with no earlier pause gives 0.
        leftGameTime = leftTime ? static_cast<float>(*backTime - *leftTime) : 0.0f;
    }
    // Called on pause as well, and on a resume before IsInitAnimals is set; in both cases the
    // seconds are those of the latest measured resume.
    if (pauseCallBack) pauseCallBack(leftGameTime, paused);
}

void GameManager::OnApplicationQuit() {
    const std::filesystem::path folder = GameFlow::Hooks().downloadedResources();
    // With an error code these calls report failure instead of throwing, so a folder that cannot
    // be removed does not stop the saves below.
    std::error_code code;
    if (!folder.empty() && std::filesystem::exists(folder, code)) std::filesystem::remove_all(folder, code);
    // The quit time goes into the record first, so that both saves contain it.
    SaveTigerDataWhenQuit();
    DataSaveUtil::SaveLocalGameData();
    DataSaveUtil::SaveGameData();
    // The upload is the player's progress on the server: give it a moment to get there before the
    // requests are cut off.
    const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(quitUploadWait);
    // Ends as soon as no request is running, or after quitUploadWait at the latest. The loop holds
    // up the frame, so it polls the requests itself, and the short sleep keeps it from spinning.
    while (engine::WebRequests::Running() > 0 && std::chrono::steady_clock::now() < until) {
        engine::WebRequests::Poll();
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
}
