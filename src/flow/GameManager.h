#pragma once
// The persistent owner of the running game around the shop: it loads the game's configuration and
// the player's record before the game screen opens, runs the periodic server save and online-time
// refresh, starts the scene's features, relays the refresh message (100) to the screens that
// registered for it, saves on pause and at quit, measures the time spent away and quits on a second
// press of the back key within two seconds. Made by the start-up list; reached through Inst().

#include <functional>
#include <optional>

#include "engine/task/Task.h"
#include "framework/MessageManager.h"
#include "framework/Singletons.h"

class GameManager : public AutoSingleton<GameManager> {
public:
    using RefreshData = Handler<const MsgArgs&>;
    /// Told of a pause or resume with the seconds spent away (measured at the latest resume).
    using PauseCallBack = std::function<void(float secondsAway, bool paused)>;

    static constexpr const char* quitTip = "在点一次就能退出游戏";
    /// Seconds that quitting waits for the last upload to reach the server.
    static constexpr double quitUploadWait = 2;

    int CommeCheckTimes = 3;
    std::optional<double> leftTime;          // wall-clock seconds of the last pause
    std::optional<double> backTime;          // wall-clock seconds of the last resume
    float leftGameTime = 0;                  // seconds between the last pause and the following resume
    std::optional<double> doubleClickStart;  // game time of the last first press of the back key
    float doubleClickTime = 2;

    /// The configuration and the record, in load order. A second call in the same run only waits
    /// for the end of the frame: the tables, the auto-open list and the record are taken once.
    engine::Task<> LoadConfig();
    /// Takes the local save when there is a readable one (settled at once), else starts the fetch of
    /// the server's copy (unsettled until it is handled) and goes on with a new record meanwhile.
    void LoadGameData();

    /// Starts the periodic save and refresh, then the scene's features.
    void GameStart(float gameSaveTime, float refreshOnLineTime);
    void StartGameSaveData(float gameSaveTime, float refreshOnLineTime);
    engine::Task<> GameSaveData(float seconds);
    engine::Task<> RefreshOnlineTime(float seconds);
    /// The auto-open screens, skills, the shop's controller, the guide tasks or the guide, and
    /// message 100 between them.
    void GameStartOnLoadScene();

    void RegisterRefreshUserDataFun(const RefreshData& handler);
    void RemoveRefreshUserDataFun(const RefreshData& handler);
    /// Message 100: runs the registered refresh handlers with the message's values.
    void RefreshUserData(const MsgArgs& args);

    void RegisterApplicationPauseFun(PauseCallBack handler) { pauseCallBack = std::move(handler); }
    void RemoveApplicationPauseFun() { pauseCallBack = {}; }

    void LoadLevelConfig();
    void SetTaskConfig() {}
    void getGlobalDataFromServer() {}
    void QuitApplicationGame();
    /// The back key: a first press shows the tip, a second within doubleClickTime quits.
    void ClickQuit();
    /// Stamps the quit time (Unix seconds as text) into the record.
    void SaveTigerDataWhenQuit();
    /// A new record: no quit time, no guide task.
    void initializationGlobalData();

protected:
    void Start() override;
    void Update() override;
    void OnDisable() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

private:
    ActionMgr<const MsgArgs&> _refreshData;
    PauseCallBack pauseCallBack;
    bool configLoaded = false;
    bool gameStarted = false;
};
