#pragma once
// What the shop counts for the guide's tasks, which come before the shop in the game's row. A set of
// slots (framework/Wiring.h): `app/` fills it at start-up, and tests count into their own. The daily
// tasks come after the shop, which counts them directly.

#include <functional>

#include <boost/describe/class.hpp>

#include "model/GameEnums.h"

struct ShopHooksSet {
    /// Counts units of a guide task of the given kind.
    std::function<void(GuideTaskType kind, int units)> checkGuideTask;
};

BOOST_DESCRIBE_STRUCT(ShopHooksSet, (), (checkGuideTask))

namespace ShopHooks {

ShopHooksSet& Hooks();
void CheckGuideTask(GuideTaskType kind, int units);

}  // namespace ShopHooks
