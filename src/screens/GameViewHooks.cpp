/*
 * Holds the main screen's one hook set and declares it for start-up wiring.
 */
#include "screens/GameViewHooks.h"

#include "framework/Wiring.h"

namespace GameViewHooksUtil {

GameViewHooks& Hooks() {
    static GameViewHooks hooks;
    return hooks;
}

namespace {
const bool wired = Wiring::Declare("GameViewHooks", Hooks);
}

}  // namespace GameViewHooksUtil
