#pragma once
// The calls that the game manager and the loading sequence make into the shop, the economy, the
// guide and the hot update: the way back from the features' side of the game. `app/` fills every slot
// at start-up (a set of slots, framework/Wiring.h); the game does not start while one is empty.

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

#include <boost/describe/class.hpp>

#include "engine/task/Task.h"

struct GameFlowHooks {
    // The configuration of the economy, read while loading.
    std::function<void()> initWithdrawalConfig;  // the withdrawal utility's table
    std::function<void()> initLevelConfig;       // the level manager's table
    std::function<void()> setADRuler;            // the advert play rules
    std::function<engine::Task<>()> initDailyTasks;
    std::function<void(const std::string& viewPath)> initChips;  // the treasure bowl's pieces

    // The scene's features, started once the game screen is shown.
    std::function<void()> initSkills;
    /// Initialises the shop's controller, which lives under the persistent root "GameRoot".
    std::function<void()> initGameController;
    std::function<void()> initGuideTasks;  // only once the guide is finished
    std::function<void()> initGuide;       // only while the guide is not finished

    /// The folder of downloaded resources, removed at quit; an empty path: none.
    std::function<std::filesystem::path()> downloadedResources;

    // The view manager's tip and the window's quit; tests count them.
    std::function<void(std::string_view text, float seconds)> showTip;
    std::function<void()> quitApplication;
};

BOOST_DESCRIBE_STRUCT(GameFlowHooks, (),
                      (initWithdrawalConfig, initLevelConfig, setADRuler, initDailyTasks, initChips,
                       initSkills, initGameController, initGuideTasks, initGuide, downloadedResources,
                       showTip, quitApplication))

namespace GameFlow {

GameFlowHooks& Hooks();

// Calls through the slots.
void ShowTip(std::string_view text, float seconds);
void Quit();

}  // namespace GameFlow
