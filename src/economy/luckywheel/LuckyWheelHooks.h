#pragma once
// What the lucky wheel counts in the guide, which comes later in the game's order: a unit of the
// current guide task. A set of slots (framework/Wiring.h), filled by `app/` at start-up.

#include <functional>

#include <boost/describe/class.hpp>

#include "model/GameEnums.h"

struct LuckyWheelHooks {
    std::function<void(GuideTaskType kind)> checkGuideTask;  // one unit of a guide task
};

BOOST_DESCRIBE_STRUCT(LuckyWheelHooks, (), (checkGuideTask))

namespace LuckyWheel {

LuckyWheelHooks& Hooks();
void CheckGuideTask(GuideTaskType kind);

}  // namespace LuckyWheel
