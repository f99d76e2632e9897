/*
 * Builds the listener objects that the phone's layer calls, driven by one table. By default a call
 * is posted to the main thread, where the handler registered under "Class.method" is looked up and
 * run, while the layer gets an empty answer at once. Some floating-window methods are answered
 * directly on the calling thread instead, one of them from the count that PublishState stores.
 * Instance keeps one proxy for each class name.
 */
#include "platform/AndroidProxies.h"

#include <atomic>
#include <map>
#include <mutex>

#include "engine/core/Log.h"
#include "engine/core/MainThread.h"
#include "framework/Global.h"
#include "platform/AndroidBridge.h"

namespace AndroidProxies {
namespace {

const std::string floatingWindow = "FloatingWindowAndroidInterface";

// The mutex guards the map, which SetHandler and ClearHandlers change and the posted calls read.
struct Handlers {
    std::mutex mutex;
    std::map<std::string, Handler, std::less<>> byMethod;  // "Class.method"
};

Handlers& HandlerTable() {
    static Handlers handlers;
    return handlers;
}

// Atomic because the floating window may read it on another thread than the one that publishes. It
// starts at 0, so the limit counts as reached until the first publication.
std::atomic<int> rewardsLeft{0};  // Global::rewardRedCount as last published

/// Hands the call to the main thread and runs the owner's handler there.
engine::BridgeProxy::Handler Deferred(const std::string& className, const std::string& method) {
    return [key = className + "." + method](const engine::BridgeArgs& args) -> engine::BridgeValue {
        // Key and arguments are captured by copy, because the layer's call has already returned
        // when the posted task runs.
        engine::MainThread::Post([key, args] {
            Handler handler;
            {
                Handlers& table = HandlerTable();
                const std::lock_guard lock(table.mutex);
                const auto found = table.byMethod.find(key);
                // The handler is copied out and run after the lock is released, so it may itself
                // call SetHandler or ClearHandlers without a deadlock. Looking it up this late
                // also finds handlers set after the proxy was made.
                if (found != table.byMethod.end()) handler = found->second;
            }
            if (!handler) {
                engine::LogInfo("Android listener {}: nothing handles it yet", key);
                return;
            }
            handler(args);
        });
        // The layer does not wait for the handler, so nothing a handler does can change this
        // answer.
        return {};
    };
}

}  // namespace

const std::vector<ProxyEntry>& Entries() {
    // Each entry gives the class name, the Java interface, its methods and the method that
    // registers the listener. Class names must be unique: Make stops at the first match, and they
    // keep equal method names apart, such as "MyRewardInInterface.showAD" and
    // "MyBannerInterface.showAD".
    static const std::vector<ProxyEntry> entries{
        {floatingWindow,
         "com.wyv.pw.popup.game.GameCallBack",
         {"isADLoad", "loadAD", "showAD", "isShowLimit"},
         "setGameCallBack"},
        {"RewardInInterface",
         "com.bytedance.msdk.api.v2.ad.reward.GMRewardedAdListener",
         {"onRewardClick", "onRewardVerify", "onRewardedAdClosed", "onRewardedAdShow",
          "onRewardedAdShowFail"},
         "setGameCallBackReward"},
        {"InterstitalInInterface",
         "com.bytedance.msdk.api.v2.ad.interstitialFull.GMInterstitialFullAdListener",
         {"onInterstitialFullClick", "onInterstitialFullShow", "onInterstitialFullClosed"},
         "setGameCallBackInterstitial"},
        {"BannerLoadInterface",
         "com.bytedance.msdk.api.v2.ad.banner.GMBannerAdLoadCallback",
         {"onAdLoaded", "onAdFailedToLoad"},
         "setGameCallBackBannerLoad"},
        {"BannerInterface",
         "com.bytedance.msdk.api.v2.ad.banner.GMBannerAdListener",
         {"onAdClicked", "onAdShow", "onAdShowFail"},
         "setGameCallBackBanner"},
        {"MyRewardInInterface",
         "com.vaxo.push2.MyRewardListener",
         {"showAD", "CloseAdNoReward"},
         "setGameCallBackMyReward"},
        {"MyBannerInterface", "com.vaxo.push2.MyBannerListener", {"showAD"}, "setGameCallBackMyBanner"},
    };
    return entries;
}

std::shared_ptr<engine::BridgeProxy> Make(const std::string& className) {
    for (const ProxyEntry& entry : Entries()) {
        if (entry.className != className) continue;
        auto proxy = std::make_shared<engine::BridgeProxy>(entry.interfaceName);
        for (const std::string& method : entry.methods) proxy->On(method, Deferred(className, method));
        // This has to follow the loop, which has already given the same method names a deferred
        // handler.
        if (className == floatingWindow) {
            // The floating window asks these two and waits for the answer, so they answer at once.
            proxy->On("isADLoad", [](const engine::BridgeArgs&) -> engine::BridgeValue { return false; });
            proxy->On("loadAD", [](const engine::BridgeArgs&) -> engine::BridgeValue { return {}; });
            proxy->On("isShowLimit", [](const engine::BridgeArgs&) -> engine::BridgeValue {
                // A published count of 0 answers true, the limit is reached; a count of 3 answers
                // false.
                return rewardsLeft.load() <= 0;
            });
        }
        return proxy;
    }
    engine::LogError("No Android listener proxy is called {}", className);
    return nullptr;
}

std::shared_ptr<engine::BridgeProxy> Instance(const std::string& className) {
    static std::mutex mutex;
    static std::map<std::string, std::shared_ptr<engine::BridgeProxy>, std::less<>> made;
    const std::lock_guard lock(mutex);
    // An unknown name leaves a null entry here, so Make is tried, and logs its error, again on the
    // next call. The lock is held during Make, which must therefore not call back into Instance.
    auto& proxy = made[className];
    if (!proxy) proxy = Make(className);
    return proxy;
}

void SetHandler(const std::string& className, const std::string& method, Handler handler) {
    Handlers& table = HandlerTable();
    const std::lock_guard lock(table.mutex);
    // A second handler for the same key replaces the first. Both names must be spelled as in the
    // table, or the posted call will not find the handler.
    table.byMethod.insert_or_assign(className + "." + method, std::move(handler));
}

void ClearHandlers() {
    Handlers& table = HandlerTable();
    const std::lock_guard lock(table.mutex);
    table.byMethod.clear();
}

void PublishState() {
    rewardsLeft.store(Global::rewardRedCount);
}

void FloatingWindowRewardChecked() {
    AndroidBridge::OnADFinishPlay();
}

}  // namespace AndroidProxies
