#include "app/Hooks.h"

#include "ads/ADMgr.h"
#include "app/LaunchHooks.h"
#include "engine/app/Engine.h"
#include "engine/core/Log.h"
#include "engine/input/QuitSignal.h"
#include "engine/platform/Bridge.h"
#include "flow/GameFlowHooks.h"
#include "flow/GameManager.h"
#include "flow/LoadingManager.h"
#include "guide/GuideController.h"
#include "guide/GuideTaskManager.h"
#include "platform/AliRiskControlAndIdentification.h"
#include "platform/AndroidBridge.h"
#include "platform/AndroidMessage.h"
#include "platform/DeviceIDHelper.h"
#include "platform/PrivacyAgreement.h"
#include "platform/PrivacyAgreementView.h"
#include "platform/SMRZView.h"
#include "platform/ShareUtil.h"
#include "platform/ShareView.h"
#include "platform/WXLogin.h"
#include "screens/ADPromptHooks.h"
#include "screens/ScreenHooks.h"
#include "server/ClientStoredServerData.h"
#include "server/OutsideRequest.h"
#include "server/ShareQr.h"
#include "ui/PopUpHooks.h"
#include "ui/UIManager.h"

namespace app {
namespace {

/// A call into the phone's layer that may fail: logged, and the launch goes on.
template <class Call>
void Guarded(const char* what, Call call) {
    try {
        call();
    } catch (const std::exception& error) {
        engine::LogError("{}: {}", what, error.what());
    }
}

/// What the launch asks of the phone's layer, the adverts and the privacy screen.
void InstallLaunchHooks() {
    LaunchHooks& launch = Launch();
    launch.channel = [] {
        Guarded("channel", [] {
            // The channel is read from the activity's application context.
            const engine::BridgeResult context =
                engine::Bridge::Call(AndroidBridge::getActInstance(), "getApplicationContext", {});
            if (const auto object = context.Object()) DeviceIDHelper::ReadChannels(object);
        });
        return ChanelsData::channel();
    };
    launch.fatherChannel = [] { return ChanelsData::channelFatherid(); };
    launch.registerProxies = [] {
        Guarded("floating window", [] { AndroidBridge::PopWindowBridgeShowT(); });
        // The advert SDK's listeners are handed to the activity by their setters' names.
        Guarded("advert listeners", [] {
            const AndroidBridge::Object activity = AndroidBridge::getActInstance();
            for (const auto& [setter, proxy] : ADMgr::Listeners())
                engine::Bridge::Call(activity, setter, {engine::BridgeValue(proxy)});
        });
    };
    launch.initAds = [](const std::string& channel) {
        Guarded("adverts", [&] { ADMgr::InitGromore(channel); });
    };
    launch.addReceivers = [](engine::Node& node) {
        node.GetOrAddComponent<AndroidMessage>();
        node.GetOrAddComponent<DeviceIDHelperObject>();
        DeviceIDHelper::Inst()->ObtainOaid();
    };
    launch.initRiskSdk = [] { AliRiskControlAndIdentification::InitAliSDK(); };
    launch.showPrivacy = [](std::function<void()> accept) {
        const bool opened = PrivacyAgreement::ShowPA_View(accept, [](ApViewData data) {
            UIManager::Inst()->ShowView(std::string(PrivacyAgreementView::PATH), data);
        });
        if (!opened) accept();  // accepted before: go straight on
    };
}

/// What the login and profile screens ask of the WeChat login, the loading and the game manager.
void InstallScreenHooks() {
    ScreenHooks& screens = ScreenHooksUtil::Hooks();
    screens.loginWx = [](HttpSendDataCallBack done) { WXLogin::Inst()->LoginWx(std::move(done)); };
    screens.showRealName = [] { UIManager::Inst()->ShowView(std::string(SMRZView::PATH)); };
    screens.loadGame = [] { LoadingManager::Inst()->LoadScene("Game"); };
    screens.quitGame = [] { GameManager::Inst()->QuitApplicationGame(); };
    screens.weChatHead = []() -> std::optional<engine::Texture> {
        engine::Texture head = WXLogin::GetHeadImg();
        if (!head) return std::nullopt;
        return head;
    };
    const auto prepareQr = [] {
        ShareQr::StartInitErWeiMa(ClientStoredServerData::ShareUrl(), ClientStoredServerData::UserID());
    };
    screens.prepareShare = prepareQr;
    screens.openShare = [prepareQr] {
        ShareUtil::OpenShareCard(
            [](ShareData data) { UIManager::Inst()->ShowView(std::string(ShareView::PATH), data); },
            prepareQr);
    };
}

/// The onboarding guide while it runs, the guide tasks after it, and the prompts' task counts.
void InstallGuideHooks() {
    GameFlow::Hooks().initGuide = [] { GuideController::InitGuide(); };
    GameFlow::Hooks().initGuideTasks = [] { GuideTaskManager::Inst()->Init(); };
    ADPrompt::Hooks().checkGuideTask = [](GuideTaskType kind, int units) {
        for (int unit = 0; unit < units; ++unit) GuideTaskManager::Inst()->CheckGuideTask(kind);
    };
}

}  // namespace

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
    InstallLaunchHooks();
    InstallScreenHooks();
    InstallGuideHooks();
    if (!outsideServices.empty()) {
        std::string base = outsideServices;
        if (base.ends_with('/')) base.pop_back();
        ShareQr::SetServiceBase(base);
        // The stand-in plays the WeChat open API on the same address.
        WXLogin::SetApiBase(base);
    }
}

}  // namespace app
