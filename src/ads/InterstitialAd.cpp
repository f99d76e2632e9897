#include "ads/InterstitialAd.h"

#include "ads/ADCalls.h"
#include "ads/ADMgr.h"
#include "engine/core/MainThread.h"
#include "framework/Log.h"
#include "server/RequestWeb.h"

void InterstitialAd::ShowIntersitial(const ADArgs& args) {
    if (!Open()) return;
    if (!IsInitListener()) {
        Log::E("未初始化 插屏 播放规则 *********** 请调用ADMgr.SetIntADPlayRuleListener()");
        return;
    }
    if (CheckPlayRule(args))
        ShowInt();
    else if (!ADCalls::ActivityBool("isInterstitialReady"))
        loadInterstitialAd();
}

void InterstitialAd::ShowInt() {
    RunClearRule();
    ADCalls::Activity("showInterFullAd");
}

void InterstitialAd::loadInterstitialAd() {
    if (!Open()) return;
    Log::I("load interstitial " + ADMgr::Ids().IntIDTopOn);
    ADCalls::Activity("GoInterstitialFull", {ADMgr::Ids().IntIDTopOn});
}

void InterstitialAd::InitAD() {
    Log::I("interstitial rule registered");
    loadInterstitialAd();
}

void InterstitialAd::OnShow() {
    thisADisClick = false;
    RequestWeb::Record(sEventType::OnInterAdShow);
    isInterstitialAdShow = true;
}

void InterstitialAd::OnClick() {
    if (thisADisClick) return;
    RequestWeb::Record(sEventType::OnInterAdClick);
    thisADisClick = true;
}

void InterstitialAd::OnClosed() {
    isInterstitialAdShow = false;
    loadInterstitialAd();
}

std::shared_ptr<engine::BridgeProxy> InterstitialAd::MakeListener() {
    auto proxy = std::make_shared<engine::BridgeProxy>(
        "com.bytedance.msdk.api.v2.ad.interstitialFull.GMInterstitialFullAdListener");
    // The advert object lives for the run (ADMgr owns it), so the handlers may name it.
    const auto post = [this](void (InterstitialAd::*member)()) {
        return [this, member](const engine::BridgeArgs&) -> engine::BridgeValue {
            engine::MainThread::Post([this, member] { (this->*member)(); });
            return {};
        };
    };
    proxy->On("onInterstitialFullShow", post(&InterstitialAd::OnShow));
    proxy->On("onInterstitialFullClick", post(&InterstitialAd::OnClick));
    proxy->On("onInterstitialFullClosed", post(&InterstitialAd::OnClosed));
    return proxy;
}
