#pragma once
// The way from the login screen into the game: the loading screen over the loading scene, the game
// scene built in the background and held back, the configuration and the player's record, a wait
// until the record is settled (the local save read, or the server's copy handled), the bar run to
// its end, then the game screen, the game's start and only then the game scene's activation. The
// bar is the loading screen, which listens to message 2 (a float from 0 to 1).

#include <functional>
#include <memory>
#include <string>

#include "engine/scene/Scene.h"
#include "engine/task/Task.h"
#include "framework/Singletons.h"

class LoadingManager : public NormalSingleton<LoadingManager> {
public:
    /// How scenes are switched: the engine's scene manager unless a test sets its own.
    struct SceneCalls {
        std::function<bool(const std::string& name)> load;
        std::function<std::shared_ptr<engine::SceneLoad>(const std::string& name)> loadAsync;
    };

    static constexpr const char* dataFailedTip = "获取游戏数据失败，请检查网络后重试";
    /// The template of the shop's persistent root, built before the game starts when no "GameRoot"
    /// is alive yet (the shop's controller must be reachable before the game scene activates).
    static constexpr const char* gameRootTemplate = "Game/GameRoot";
    static constexpr const char* gameRootName = "GameRoot";

    std::string LoadingViewPath = "UI/MIDDLE_UI/LoadView";
    std::string GameViewPath = "UI/BASE_UI/GameView";
    std::string loadingScene;
    std::shared_ptr<engine::SceneLoad> operation;
    float elapse = 0;
    float percent = 0;
    std::function<void()> complete;
    bool isWaitBack = false;    // the data wait's time-out is armed
    bool isError = false;       // the time-out has fired at least once
    float dailyTime = 0;        // seconds waited for data since the wait began or last timed out
    float dailyTotalTime = 60;  // seconds before the tip and a new ask

    /// Starts Load without awaiting it; a failure is logged.
    void LoadScene(const std::string& sceneName, std::function<void()> callback = {});
    engine::Task<> Load(std::string sceneName, std::function<void()> callback);
    engine::Task<> TOLoading2();
    engine::Task<> LoadIngCustomFunction();
    engine::Task<> UpdateLoading();
    /// One step of the bar: the frame's seconds added, clamped to 1, sent as message 2.
    void UpDateProgress();
    /// Once a frame while waiting: message 100, then whether the record is settled. Runs the time-out.
    bool WaitData();
    /// The time-out: after dailyTotalTime seconds of waiting, the tip, and another fetch unless one is
    /// still under way.
    void WaitTimeOut(float seconds);
    void AllInit();

    void SetSceneCalls(SceneCalls calls) { sceneCalls = std::move(calls); }

private:
    friend class NormalSingleton<LoadingManager>;
    LoadingManager() = default;
    /// The shop's root, made persistent from its template when none is alive.
    static void EnsureGameRoot();

    SceneCalls sceneCalls;
};
