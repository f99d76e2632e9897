#pragma once
// What the main screen asks of the guide, which comes before it in the game's row (the guide-task
// panel), and the few shop and task calls its tests play without a shop (the level bar, auto-serve,
// the daily-task step). The service button, bubbles, path level and barrage it starts directly. A set
// of slots (framework/Wiring.h) that `app/` fills at start-up; tests put their own in.

#include <functional>
#include <optional>
#include <string>

#include <boost/describe/class.hpp>

namespace engine {
class Node;
}

/// The guide task the panel shows.
struct GuideTaskInfo {
    int id = 0;
    std::string description;  // without the count
    int target = 0;           // units to do
    int done = 0;             // units done
};

struct GameViewHooks {
    /// The level progress from 0 to 1.
    std::function<float()> levelProgress;
    /// Starts the auto-serve button on its node ("AutoBtn") beside the service button.
    std::function<void(engine::Node& autoBtn, engine::Node& spawn)> initAutoBtn;
    /// Whether auto-serve may run already; false asks for the unlock video.
    std::function<bool()> checkAuto;
    /// The unlock video for auto-serve was watched.
    std::function<void()> autoAdWatched;
    /// The current guide task, if any.
    std::function<std::optional<GuideTaskInfo>()> guideTask;
    /// Goes to what the task asks for.
    std::function<void(int taskId)> autoPlayGame;
    /// Takes the finished task's reward.
    std::function<void()> getGuideTaskReward;
    /// Starts the guide tasks once the guide is over.
    std::function<void()> startGuideTasks;
    /// Counts one step of a daily task.
    std::function<void(int taskId)> countDailyTask;
};

BOOST_DESCRIBE_STRUCT(GameViewHooks, (),
                      (levelProgress, initAutoBtn, checkAuto, autoAdWatched, guideTask, autoPlayGame,
                       getGuideTaskReward, startGuideTasks, countDailyTask))

namespace GameViewHooksUtil {

GameViewHooks& Hooks();

}  // namespace GameViewHooksUtil
