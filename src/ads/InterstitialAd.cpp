/*
 * Turns an offer into a show or a load by making named calls to the phone layer, reports shows and
 * clicks to the server, and loads the next advert as soon as one closes.
 */
#include "ads/InterstitialAd.h"

#include "ads/ADCalls.h"
#include "ads/ADMgr.h"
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
    // Called here rather than in ShowIntersitial, so a direct call that skips the rule still runs
    // it.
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
    // OnShow lowers this flag again, so repeated clicks are dropped until another advert reports
    // its show.
    if (thisADisClick) return;
    RequestWeb::Record(sEventType::OnInterAdClick);
    thisADisClick = true;
}

void InterstitialAd::OnClosed() {
    isInterstitialAdShow = false;
    loadInterstitialAd();
}
