#include "server/ServerHooks.h"

#include "framework/Log.h"

namespace ServerHooksUtil {

ServerHooks& Hooks() {
    static ServerHooks hooks;
    return hooks;
}

void ShowTip(std::string_view text, float seconds) {
    if (Hooks().showTip)
        Hooks().showTip(text, seconds);
    else
        Log::I("tip ({0} s): {1}", seconds, text);
}

void ShowPopUp(const PopUpData& popUp) {
    if (Hooks().showPopUp)
        Hooks().showPopUp(popUp);
    else
        Log::I("server pop-up: {0}", popUp.title);
}

void FreezeViews() {
    if (Hooks().freezeViews) Hooks().freezeViews();
}

}  // namespace ServerHooksUtil
