#pragma once
// What the main screen needs from the shop, the guide and the reward features that it cannot call
// directly: the level bar, the service and auto-serve buttons, the bubble area, the withdrawal
// barrage and the guide-task panel. A set of slots (framework/Wiring.h) that `app/` fills at
// start-up; tests put their own in.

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
    /// Tells the shop's path manager the player's level, when it has path nodes.
    std::function<void(int level)> tellPathLevel;
    /// Starts the service button on its node ("SpawnCharacterBtn").
    std::function<void(engine::Node& spawn)> bindSpawn;
    /// Starts the auto-serve button on its node ("AutoBtn") beside the service button.
    std::function<void(engine::Node& autoBtn, engine::Node& spawn)> initAutoBtn;
    /// Whether auto-serve may run already; false asks for the unlock video.
    std::function<bool()> checkAuto;
    /// The unlock video for auto-serve was watched.
    std::function<void()> autoAdWatched;
    /// The reward bubbles' area.
    std::function<void()> initBubbles;
    /// Creates the withdrawal barrage under its node when it may show.
    std::function<void(engine::Node& barrage)> tryCreateBarrage;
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
                      (levelProgress, tellPathLevel, bindSpawn, initAutoBtn, checkAuto, autoAdWatched,
                       initBubbles, tryCreateBarrage, guideTask, autoPlayGame, getGuideTaskReward,
                       startGuideTasks, countDailyTask))

namespace GameViewHooksUtil {

GameViewHooks& Hooks();

}  // namespace GameViewHooksUtil
