#include "screens/ScreenHooks.h"

#include "engine/core/Log.h"
#include "ui/PopUpHooks.h"

namespace ScreenHooksUtil {

ScreenHooks& Hooks() {
    static ScreenHooks hooks;
    return hooks;
}

void LoginWx(HttpSendDataCallBack done) {
    if (Hooks().loginWx) return Hooks().loginWx(std::move(done));
    engine::LogError("Login: no WeChat login is installed");
}
void ShowRealName() {
    if (Hooks().showRealName) return Hooks().showRealName();
    engine::LogError("Login: no real-name check is installed");
}
void LoadGame() {
    if (Hooks().loadGame) return Hooks().loadGame();
    engine::LogError("Login: no loading sequence is installed");
}
void QuitGame() {
    if (Hooks().quitGame) return Hooks().quitGame();
    PopUpHooks::QuitApplication();
}
std::optional<engine::Texture> WeChatHead() {
    return Hooks().weChatHead ? Hooks().weChatHead() : std::nullopt;
}
void OpenShare() {
    if (Hooks().openShare) Hooks().openShare();
}
void PrepareShare() {
    if (Hooks().prepareShare) Hooks().prepareShare();
}

}  // namespace ScreenHooksUtil
