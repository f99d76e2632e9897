#include "app/Hooks.h"

#include "engine/app/Engine.h"
#include "engine/input/QuitSignal.h"
#include "platform/AliRiskControlAndIdentification.h"
#include "platform/AndroidBridge.h"
#include "platform/AndroidMessage.h"
#include "platform/WXLogin.h"
#include "server/OutsideRequest.h"
#include "server/ShareQr.h"
#include "ui/PopUpHooks.h"
#include "ui/UIManager.h"

namespace app {

void InstallHooks(const std::string& outsideServices) {
    // Tips of the lower rows go through the view manager's tip.
    OutsideRequest::SetTipHandler(
        [](const std::string& text, float seconds) { UIManager::Inst()->ShowTip(text, seconds); });
    // A pop-up's exit button leaves the game as closing the window does.
    PopUpHooks::SetQuitApplication([] { engine::QuitSignal::Request(); });
    WXLogin::InstallHooks();
    // The phone's answers reach the login, and the login reaches the phone's current activity.
    AndroidMessage::onAuthorizeCode = [](const std::string& code) {
        WXLogin::Inst()->ReceiveAuthorizeMsg(code);
    };
    WXLogin::SetActivitySource([] { return engine::BridgeValue(AndroidBridge::getActInstance()); });
    AliRiskControlAndIdentification::InstallHooks();
    if (!outsideServices.empty()) {
        std::string base = outsideServices;
        if (base.ends_with('/')) base.pop_back();
        ShareQr::SetServiceBase(base);
        // The stand-in plays the WeChat open API on the same address.
        WXLogin::SetApiBase(base);
    }
}

}  // namespace app
