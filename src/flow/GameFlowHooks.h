#pragma once
// The calls that the game manager and the loading sequence make into the shop, the economy and the
// guide. Those parts set their hooks once at start-up; an unset hook does nothing (a task completes
// at once), so the way from login to the game screen stands before the features do. The tip and the
// quit have defaults: the view manager's tip and the window's quit.

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

#include "engine/task/Task.h"

struct GameFlowHooks {
    // The configuration of the economy, read while loading.
    std::function<void()> initWithdrawalConfig;  // the withdrawal utility's table
    std::function<void()> initLevelConfig;       // the level manager's table
    std::function<void()> setADRuler;            // the advert play rules
    std::function<engine::Task<>()> initDailyTasks;
    std::function<void()> loadAtlas;                             // the game's sprite atlas
    std::function<void(const std::string& viewPath)> initChips;  // the treasure bowl's pieces

    // The scene's features, started once the game screen is shown.
    std::function<void()> initSkills;
    /// Initialises the shop's controller, which lives under the persistent root "GameRoot".
    std::function<void()> initGameController;
    std::function<void()> initGuideTasks;  // only once the guide is finished
    std::function<void()> initGuide;       // only while the guide is not finished

    /// The folder of downloaded resources, removed at quit; empty: none.
    std::function<std::filesystem::path()> downloadedResources;

    std::function<void(std::string_view text, float seconds)> showTip;
    std::function<void()> quitApplication;
};

namespace GameFlow {

GameFlowHooks& Hooks();

// Calls through the hooks, with their defaults.
void ShowTip(std::string_view text, float seconds);
void Quit();
void Call(const std::function<void()>& hook);

}  // namespace GameFlow
