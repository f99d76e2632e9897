/*
 * Builds the shop's hook set on first use, declares it for wiring and forwards guide-task counts
 * into it.
 */
#include "shop/ShopHooks.h"

#include "framework/Wiring.h"

namespace ShopHooks {

ShopHooksSet& Hooks() {
    static ShopHooksSet hooks;
    return hooks;
}

namespace {
const bool wired = Wiring::Declare("ShopHooks", Hooks);
}

void CheckGuideTask(GuideTaskType kind, int units) {
    Hooks().checkGuideTask(kind, units);
}

}  // namespace ShopHooks
