/*
 * Forwards each call to the matching slot of one shared ScreenHooks object; a slot must be filled
 * before its call, since an empty std::function throws std::bad_function_call.
 */
#include "screens/ScreenHooks.h"

#include "framework/Wiring.h"

namespace ScreenHooksUtil {

ScreenHooks& Hooks() {
    // Built on the first call, so it does not depend on the order of static initialisation.
    static ScreenHooks hooks;
    return hooks;
}

namespace {
const bool wired = Wiring::Declare("ScreenHooks", Hooks);
}

void LoginWx(HttpSendDataCallBack done) {
    Hooks().loginWx(std::move(done));
}
void ShowRealName() {
    Hooks().showRealName();
}
void LoadGame() {
    Hooks().loadGame();
}
void QuitGame() {
    Hooks().quitGame();
}
std::optional<engine::Texture> WeChatHead() {
    return Hooks().weChatHead();
}
void OpenShare() {
    Hooks().openShare();
}
void PrepareShare() {
    Hooks().prepareShare();
}

}  // namespace ScreenHooksUtil
