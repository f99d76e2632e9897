#include "flow/GameFlowHooks.h"

#include "engine/input/QuitSignal.h"
#include "ui/UIManager.h"

namespace GameFlow {

GameFlowHooks& Hooks() {
    static GameFlowHooks hooks;
    return hooks;
}

void ShowTip(std::string_view text, float seconds) {
    if (Hooks().showTip)
        Hooks().showTip(text, seconds);
    else
        UIManager::Inst()->ShowTip(text, seconds);
}

void Quit() {
    if (Hooks().quitApplication)
        Hooks().quitApplication();
    else
        engine::QuitSignal::Request();
}

void Call(const std::function<void()>& hook) {
    if (hook) hook();
}

}  // namespace GameFlow
