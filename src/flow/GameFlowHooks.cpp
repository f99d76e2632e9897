/*
 * Owns the single set of slots, declares it to the wiring at static initialisation, and calls
 * through it for tips and quitting.
 */
#include "flow/GameFlowHooks.h"

#include "framework/Wiring.h"

namespace GameFlow {

GameFlowHooks& Hooks() {
    static GameFlowHooks hooks;
    return hooks;
}

namespace {
const bool wired = Wiring::Declare("GameFlowHooks", Hooks);
}

void ShowTip(std::string_view text, float seconds) {
    Hooks().showTip(text, seconds);
}

void Quit() {
    Hooks().quitApplication();
}

}  // namespace GameFlow
