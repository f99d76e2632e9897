#include "server/ServerHooks.h"

#include "framework/Log.h"
#include "ui/PopUpWin.h"
#include "ui/UIManager.h"

namespace ServerHooksUtil {

ServerHooks& Hooks() {
    static ServerHooks hooks;
    return hooks;
}

void ShowTip(std::string_view text, float seconds) {
    if (Hooks().showTip)
        Hooks().showTip(text, seconds);
    else
        UIManager::Inst()->ShowTip(text, seconds);
}

void ShowPopUp(const PopUpData& popUp) {
    if (Hooks().showPopUp)
        Hooks().showPopUp(popUp);
    else
        PopUpWin::ShowServerPopUp(popUp);
}

void FreezeViews() {
    if (Hooks().freezeViews)
        Hooks().freezeViews();
    else
        UIManager::Inst()->SetIson(false);
}

}  // namespace ServerHooksUtil
