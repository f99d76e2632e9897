#pragma once
// The advert tests' world: the loopback game server of the request tests, a fake phone layer on the
// bridge (a player class whose current activity records every advert call and answers readiness as
// the test says), a logged-in player past the guide, and the advert manager forgotten between tests.

#include <string>
#include <thread>
#include <vector>

#include "ads/ADCalls.h"
#include "ads/ADMgr.h"
#include "ads/ADRuler.h"
#include "engine/core/MainThread.h"
#include "engine/platform/Bridge.h"
#include "engine/platform/DeviceInfo.h"
#include "framework/Global.h"
#include "framework/TimeUtil.h"
#include "model/AppEnums.h"
#include "server/SAccount.h"
#include "tests/server/ServerFixture.h"

/// One advert call as the fake activity saw it.
struct ActivityCall {
    std::string method;
    engine::BridgeArgs args;
};

class ADFixture : public ServerFixture {
protected:
    void SetUp() override {
        ServerFixture::SetUp();
        Serve();
        const std::string base = SAccount::BaseUrl();
        ProjectIDUtil::SetLoader([base](std::string_view, std::string_view) -> std::optional<std::string> {
            return R"({"channel":"test","gromoreAPPID":"app1","gromoreAPPName":"Tea","rewardID":"rw1",)"
                   R"("interstitialID":"int1","quanPingID":"full1","bannerInfo":[{"bannerType":300,)"
                   R"("bannerID":"bMid"},{"bannerType":500,"bannerID":"bLong"}],"DebugUri":")" +
                   base + R"(","ReleaseUri":"http://release.invalid/"})";
        });
        ProjectIDUtil::SetReadIDType(ReadIDType::ASSET);
        RegisterActivity();
        engine::DeviceInfo::SetScreenSize({1080, 1920});
        Global::userData.sUserData.UserID = 100234;
        Global::userData.sUserData.InterStatus = 1;
        Global::userData.sUserData.BannerStatus = 1;
        Global::rewardRedCount = 5;
        TimeUtil::loginTime = TimeUtil::Now();
        ServerHooksUtil::Hooks().guideFinished = [this] { return guideFinished; };
        ADMgr::Reset();
        ADRuler::Reset();
    }

    void TearDown() override {
        engine::Bridge::ClearClasses();
        ServerFixture::TearDown();
    }

    void RegisterActivity() {
        engine::BridgeClass activity{.name = "FakeActivity"};
        for (const char* method :
             {"GoReward", "showRewardAd", "GoBanner", "showBannerAd", "clearStatus", "GoInterstitialFull",
              "showInterFullAd", "GoInterstitialFull2", "showInterFullAd2", "InitGroMoreSdk"}) {
            activity.methods[method] = [this, method](engine::BridgeObject&, const engine::BridgeArgs& args) {
                calls.push_back({method, args});
                return engine::BridgeValue{};
            };
        }
        const auto answer = [this](const char* method, const bool& flag) {
            return [this, method, &flag](engine::BridgeObject&, const engine::BridgeArgs& args) {
                calls.push_back({method, args});
                return engine::BridgeValue{flag};
            };
        };
        activity.methods["isRewardReady"] = answer("isRewardReady", rewardReady);
        activity.methods["isInterstitialReady"] = answer("isInterstitialReady", interReady);
        activity.methods["isInterstitialReady2"] = answer("isInterstitialReady2", interReady);
        engine::Bridge::RegisterClass(activity);
        engine::BridgeClass player{.name = ADCalls::playerClass};
        player.staticFields["currentActivity"] = [] {
            return engine::BridgeValue{std::make_shared<engine::BridgeObject>("FakeActivity", nullptr)};
        };
        engine::Bridge::RegisterClass(player);
        // The floating window hears when a video starts and ends.
        engine::BridgeClass popWindow{.name = AndroidClass::PopWindowBridge};
        for (const char* method : {"onADStartPlay", "onADFinishPlay"}) {
            popWindow.staticMethods[method] = [this, method](const engine::BridgeArgs& args) {
                calls.push_back({method, args});
                return engine::BridgeValue{};
            };
        }
        engine::Bridge::RegisterClass(popWindow);
    }

    /// How often the activity saw `method`.
    int Count(const std::string& method) const {
        int n = 0;
        for (const ActivityCall& call : calls) n += call.method == method;
        return n;
    }
    /// Requests that reached `endpoint` ("/5YH") whose payload holds `text`.
    int Arrived(const std::string& endpoint, const std::string& text = {}) {
        int n = 0;
        for (const Arrival& a : Arrivals())
            n +=
                a.path == endpoint && (text.empty() || Deciphered(a.payload).find(text) != std::string::npos);
        return n;
    }
    /// Calls a listener proxy from a thread of its own, as the phone layer does.
    static void FromOtherThread(const std::string& listener, const std::string& method,
                                engine::BridgeArgs args = {}) {
        const std::shared_ptr<engine::BridgeProxy> proxy = ADMgr::Listener(listener);
        std::thread caller([&] { proxy->Invoke(method, args); });
        caller.join();
    }
    /// Hands over the listeners' work and waits for the requests it made.
    void Settle() {
        engine::MainThread::Drain();
        Run([] { return HttpManager::Inst()->BusyCount() == 0 && engine::WebRequests::Running() == 0; }, 2);
    }

    std::vector<ActivityCall> calls;
    bool rewardReady = true;
    bool interReady = true;
    bool guideFinished = true;
};
