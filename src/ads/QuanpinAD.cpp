/*
 * Answers an offer by showing the full-screen advert or loading one, through its own set of
 * phone-layer calls.
 */
#include "ads/QuanpinAD.h"

#include "ads/ADCalls.h"
#include "ads/ADMgr.h"
#include "framework/Log.h"

void QuanpinAD::PlayQuanpinAD(const ADArgs& args) {
    if (!Open()) return;
    if (!IsInitListener()) {
        Log::I("isInitListener::: false");
        Log::E("未初始化 全屏 播放规则 *********** 请调用ADMgr.SetIntADPlayRuleListener()");
        return;
    }
    if (CheckPlayRule(args))
        ShowQuanpin();
    else if (!ADCalls::ActivityBool("isInterstitialReady2"))
        LoadQuanpin();
}

void QuanpinAD::ShowQuanpin() {
    RunClearRule();
    ADCalls::Activity("showInterFullAd2");
}

void QuanpinAD::LoadQuanpin() {
    ADCalls::Activity("GoInterstitialFull2", {ADMgr::Ids().QuanPingIDTopOn});
}

void QuanpinAD::InitAD() {
    // LoadQuanpin has no Open check of its own, so this one stops the load while adverts are not
    // open.
    if (!Open()) return;
    Log::I("full-screen rule registered");
    LoadQuanpin();
}
