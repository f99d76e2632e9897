#include "server/ServerHooks.h"

#include "framework/Wiring.h"

namespace ServerHooksUtil {

ServerHooks& Hooks() {
    static ServerHooks hooks;
    return hooks;
}

namespace {
const bool wired = Wiring::Declare("ServerHooks", Hooks);
}

void ShowTip(std::string_view text, float seconds) {
    Hooks().showTip(text, seconds);
}

void ShowPopUp(const PopUpData& popUp) {
    Hooks().showPopUp(popUp);
}

void FreezeViews() {
    Hooks().freezeViews();
}

}  // namespace ServerHooksUtil
