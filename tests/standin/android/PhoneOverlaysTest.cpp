#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <mutex>

#include <fmt/format.h>

#include "app/Driver.h"
#include "engine/core/Time.h"
#include "engine/render/Screen.h"
#include "engine/render/ScreenCapture.h"
#include "engine/ui/Text.h"
#include "standin/android/PhoneOverlays.h"
#include "tests/platform/AndroidFixture.h"
#include "tests/support/ViewChecks.h"

namespace {

namespace Bridge = engine::Bridge;
using Heard = std::vector<std::string>;

/// The layer with its overlays, the game's advert listeners recorded, and the driver to tap through
/// the real hit test.
class PhoneOverlaysTest : public AndroidFixture {
protected:
    void SetUp() override {
        AndroidFixture::SetUp();
        engine::Screen::SetSize({540, 960});
        Install();
        standin::android::InstallOverlays();
        activity = AndroidBridge::getActInstance();
        Listen("setGameCallBackReward", {"onRewardedAdShow", "onRewardVerify", "onRewardedAdClosed",
                                         "onRewardedAdShowFail", "onRewardClick"});
        Listen("setGameCallBackInterstitial", {"onInterstitialFullShow", "onInterstitialFullClosed"});
        Listen("setGameCallBackBanner", {"onAdShow", "onAdShowFail", "onAdClicked"});
        Listen("setGameCallBackMyReward", {"showAD", "CloseAdNoReward"}, "my.");
        Listen("setGameCallBackMyBanner", {"showAD"}, "myBanner.");
    }
    void TearDown() override {
        engine::Engine::SetPaused(false);
        engine::Engine::SetCovered(false);
        AndroidFixture::TearDown();
    }

    /// Records the calls of `slot`'s listener as their method's name after `prefix`, with "+" when the
    /// call had arguments; the layer's own listeners' arguments are recorded as `args`.
    void Listen(const std::string& slot, const std::vector<std::string>& methods, std::string prefix = {}) {
        auto proxy = std::make_shared<engine::BridgeProxy>("Listener");
        for (const std::string& method : methods) {
            proxy->On(method, [this, method, prefix](const engine::BridgeArgs& args) -> engine::BridgeValue {
                const std::lock_guard lock(mutex);
                heard.push_back(prefix + method + (args.empty() ? "" : "+"));
                if (!prefix.empty()) lastArgs = args;
                return {};
            });
        }
        ASSERT_TRUE(Bridge::Call(activity, slot, {proxy}).Ok());
    }
    /// What the listeners heard since the last look.
    Heard Take() {
        standin::android::WaitForListeners();
        const std::lock_guard lock(mutex);
        return std::exchange(heard, {});
    }
    void ShowVideo() {
        Bridge::Call(activity, "GoReward", {std::string("placement")});
        ASSERT_TRUE(Bridge::Call(activity, "showRewardAd").Ok());
        // The layer reports where the video comes from and its placement as it starts.
        EXPECT_EQ(Take(), (Heard{"onRewardedAdShow", "my.showAD+"}));
        EXPECT_EQ(lastArgs, (engine::BridgeArgs{std::string(standin::android::houseAdSource),
                                                std::string("placement")}));
    }
    std::string Drive(const std::string& line) { return driver.Execute(line); }

    std::shared_ptr<engine::BridgeObject> activity;
    app::Driver driver{{}};
    std::mutex mutex;
    Heard heard;
    engine::BridgeArgs lastArgs;
};

TEST_F(PhoneOverlaysTest, TheVideoCountsDownThreeSecondsWithTheGamePausedThenOkPays) {
    ShowVideo();
    EXPECT_TRUE(engine::Engine::Paused());
    EXPECT_EQ(Drive("run 0.5"), "ok");
    Shot("standin-video-countdown");
    EXPECT_EQ(Drive("run 2.3"), "ok");
    EXPECT_EQ(Drive("text StandIn/Video/Countdown/Text"), R"(ok "1 秒")");
    EXPECT_NE(Drive("tap StandIn/Video/Ok"), "ok");  // not offered yet
    EXPECT_EQ(Drive("until StandIn/Video/Ok 0.5"), "ok");
    EXPECT_TRUE(engine::Engine::Paused());
    EXPECT_EQ(Take(), Heard{"onRewardVerify+"});  // played through: the reward is verified
    Shot("standin-video-ok");
    EXPECT_EQ(Drive("tap StandIn/Video/Ok"), "ok");
    EXPECT_EQ(Drive("run 0.1"), "ok");
    EXPECT_FALSE(engine::Engine::Paused());
    EXPECT_EQ(Take(), Heard{"onRewardedAdClosed"});
    EXPECT_EQ(app::Driver::FindNode("StandIn/Video"), nullptr);

    // The advert was used up: the next show fails until another is loaded.
    ASSERT_TRUE(Bridge::Call(activity, "showRewardAd").Ok());
    EXPECT_EQ(Take(), Heard{"onRewardedAdShowFail"});
    EXPECT_FALSE(engine::Engine::Paused());
}

TEST_F(PhoneOverlaysTest, ARestoredWindowDoesNotUnpauseTheGameUnderAVideo) {
    ShowVideo();
    // The window goes to the background and comes back while the video plays: still paused, and game
    // time stands still.
    EXPECT_EQ(Drive("pause"), "ok");
    EXPECT_EQ(Drive("resume"), "ok");
    EXPECT_TRUE(engine::Engine::Paused());
    const double gameTime = engine::Time::GameTime();
    EXPECT_EQ(Drive("run 1"), "ok");
    EXPECT_EQ(engine::Time::GameTime(), gameTime);

    // Minimised when the video closes: the game stays paused until the window comes back.
    EXPECT_EQ(Drive("until StandIn/Video/Ok 3"), "ok");
    EXPECT_EQ(Drive("tap StandIn/Video/Ok"), "ok");
    EXPECT_FALSE(engine::Engine::Paused());
    EXPECT_EQ(Take(), (Heard{"onRewardVerify+", "onRewardedAdClosed"}));
    EXPECT_EQ(Drive("pause"), "ok");
    ShowVideo();
    EXPECT_EQ(Drive("until StandIn/Video/Ok 4"), "ok");
    EXPECT_EQ(Drive("tap StandIn/Video/Ok"), "ok");
    EXPECT_TRUE(engine::Engine::Paused());
    EXPECT_EQ(Drive("resume"), "ok");
    EXPECT_FALSE(engine::Engine::Paused());
    EXPECT_EQ(Drive("run 0.5"), "ok");
    EXPECT_GT(engine::Time::GameTime(), gameTime);
}

TEST_F(PhoneOverlaysTest, CancellingTheVideoClosesItWithoutTheReward) {
    ShowVideo();
    EXPECT_EQ(Drive("run 1"), "ok");
    EXPECT_EQ(Drive("tap StandIn/Video/Cancel"), "ok");
    EXPECT_EQ(Drive("run 0.1"), "ok");
    EXPECT_FALSE(engine::Engine::Paused());
    EXPECT_EQ(Take(), Heard{"my.CloseAdNoReward"});  // neither verified nor closed with a reward
    EXPECT_EQ(app::Driver::FindNode("StandIn/Video"), nullptr);
}

TEST_F(PhoneOverlaysTest, FullScreenAdvertsPauseTheGameAndTheBannerDoesNot) {
    for (const auto& [load, show, name] :
         {std::tuple{"GoInterstitialFull", "showInterFullAd", "Interstitial"},
          std::tuple{"GoInterstitialFull2", "showInterFullAd2", "FullScreen"}}) {
        SCOPED_TRACE(name);
        Bridge::Call(activity, load, {std::string("placement")});
        Bridge::Call(activity, show);
        EXPECT_TRUE(engine::Engine::Paused());
        EXPECT_EQ(Take(), Heard{"onInterstitialFullShow"});
        Shot(std::string("standin-") + name);
        EXPECT_EQ(Drive(fmt::format("tap StandIn/{}/Ok", name)), "ok");
        EXPECT_FALSE(engine::Engine::Paused());
        EXPECT_EQ(Take(), Heard{"onInterstitialFullClosed"});
    }
    // The banner is reported on screen to the layer's own listener too, and the game's hide takes it
    // away.
    Bridge::Call(activity, "showBannerAd", {0, 1});
    EXPECT_FALSE(engine::Engine::Paused());
    EXPECT_EQ(Take(), (Heard{"onAdShow", "myBanner.showAD"}));
    EXPECT_EQ(Drive("until StandIn/Banner/Ok 0.1"), "ok");
    // It lies along the edge asked for, bottom (0) or top (1): the game moves its panels to the other.
    ASSERT_TRUE(app::Driver::FindNode("StandIn/Banner"));
    EXPECT_EQ(app::Driver::FindNode("StandIn/Banner")->AnchorMin().y, 0);
    ASSERT_TRUE(Bridge::Call(activity, "clearStatus").Ok());
    EXPECT_EQ(Drive("run 0.1"), "ok");
    EXPECT_EQ(app::Driver::FindNode("StandIn/Banner"), nullptr);
    Bridge::Call(activity, "showBannerAd", {1, 1});
    EXPECT_EQ(Take(), (Heard{"onAdShow", "myBanner.showAD"}));
    EXPECT_EQ(Drive("until StandIn/Banner/Ok 0.1"), "ok");
    ASSERT_TRUE(app::Driver::FindNode("StandIn/Banner"));
    EXPECT_EQ(app::Driver::FindNode("StandIn/Banner")->AnchorMin().y, 1);
    Shot("standin-banner");
    EXPECT_EQ(Drive("tap StandIn/Banner/Ok"), "ok");
    EXPECT_EQ(Drive("run 0.1"), "ok");
    EXPECT_EQ(app::Driver::FindNode("StandIn/Banner"), nullptr);
}

TEST_F(PhoneOverlaysTest, TapsOnAPlayingVideoAndOnABannerAreTheAdvertisersClicks) {
    ShowVideo();
    // The SDK reports every click; the game keeps to one a video.
    EXPECT_EQ(Drive("tap StandIn/Video/card"), "ok");
    EXPECT_EQ(Drive("tap StandIn/Video/card"), "ok");
    EXPECT_EQ(Take(), (Heard{"onRewardClick", "onRewardClick"}));
    EXPECT_EQ(Drive("text StandIn/Video/card/Tagline"), R"(ok "已打开广告详情（模拟）")");

    Bridge::Call(activity, "showBannerAd", {0, 1});
    EXPECT_EQ(Take(), (Heard{"onAdShow", "myBanner.showAD"}));
    EXPECT_EQ(Drive("tap StandIn/Banner/Advert"), "ok");
    EXPECT_EQ(Take(), Heard{"onAdClicked"});
    EXPECT_NE(app::Driver::FindNode("StandIn/Banner"), nullptr);  // a click leaves the banner where it is
}

TEST_F(PhoneOverlaysTest, TheFloatingWindowComesOnceAllowedAndAsksTheGameBeforeItsVideo) {
    std::atomic<bool> limited = false;
    auto window = std::make_shared<engine::BridgeProxy>("FloatingWindow");
    window->On("isShowLimit",
               [&](const engine::BridgeArgs&) -> engine::BridgeValue { return limited.load(); });
    window->On("showAD", [this](const engine::BridgeArgs&) -> engine::BridgeValue {
        const std::lock_guard lock(mutex);
        heard.emplace_back("float.showAD");
        return {};
    });
    std::vector<std::string> messages;
    Bridge::SetMessageSink([&](const std::string& node, const std::string& method, const std::string&) {
        messages.push_back(node + "." + method);
    });
    const auto popWindow = [](const std::string& method, engine::BridgeArgs args = {}) {
        return Bridge::CallStatic(AndroidClass::PopWindowBridge, method, std::move(args));
    };
    ASSERT_TRUE(popWindow("setGameCallBack", {window}).Ok());
    EXPECT_EQ(Drive("run 0.1"), "ok");
    EXPECT_EQ(app::Driver::FindNode("StandIn/FloatWindow"), nullptr);  // not allowed yet
    EXPECT_EQ(popWindow("isNeedRequestPermission").Get<bool>(), true);
    EXPECT_EQ(popWindow("requestPermission").Get<bool>(), true);
    EXPECT_EQ(popWindow("isNeedRequestPermission").Get<bool>(), false);
    EXPECT_EQ(Drive("until StandIn/FloatWindow/Ball 0.1"), "ok");

    // Its menu: the video is asked for only while the game has videos left today.
    EXPECT_EQ(Drive("tap StandIn/FloatWindow/Ball"), "ok");
    Shot("standin-float-window");
    EXPECT_EQ(Drive("tap StandIn/FloatWindow/Menu/Ok"), "ok");
    EXPECT_EQ(Take(), Heard{"float.showAD"});
    EXPECT_EQ(Drive("run 0.1"), "ok");
    EXPECT_NE(Drive("tap StandIn/FloatWindow/Menu/Ok"), "ok");  // the menu closed
    // With today's videos used up it asks for none, and its menu says so.
    limited = true;
    EXPECT_EQ(Drive("tap StandIn/FloatWindow/Ball"), "ok");
    EXPECT_EQ(Drive("tap StandIn/FloatWindow/Menu/Ok"), "ok");
    EXPECT_EQ(Take(), Heard{});
    EXPECT_EQ(Drive("run 0.1"), "ok");
    EXPECT_EQ(Drive("text StandIn/FloatWindow/Menu/Ok/Text"), R"(ok "已看完")");
    // The phone's own reward: the online-time message to the game's receiver.
    EXPECT_EQ(Drive("tap StandIn/FloatWindow/Menu/Online"), "ok");
    EXPECT_EQ(messages, std::vector<std::string>{"ReceivingAndroidMessagesObj.GetRe"});

    // The game hides it and shows it again.
    ASSERT_TRUE(popWindow("showPopWindow", {false}).Ok());
    EXPECT_EQ(Drive("run 0.1"), "ok");
    EXPECT_EQ(app::Driver::FindNode("StandIn/FloatWindow"), nullptr);
    ASSERT_TRUE(popWindow("showPopWindow", {true}).Ok());
    EXPECT_EQ(Drive("until StandIn/FloatWindow/Ball 0.1"), "ok");

    // The phone remembers the permission: at the next start the window comes with the listener.
    Install();
    standin::android::InstallOverlays();
    EXPECT_EQ(Drive("run 0.1"), "ok");
    EXPECT_EQ(app::Driver::FindNode("StandIn/FloatWindow"), nullptr);
    ASSERT_TRUE(popWindow("setGameCallBack", {window}).Ok());
    EXPECT_EQ(Drive("until StandIn/FloatWindow/Ball 0.1"), "ok");
}

TEST_F(PhoneOverlaysTest, ADeniedFloatingWindowNeverShows) {
    Install([](standin::android::AndroidOptions& options) { options.permission = false; });
    standin::android::InstallOverlays();
    auto window = std::make_shared<engine::BridgeProxy>("FloatingWindow");
    ASSERT_TRUE(Bridge::CallStatic(AndroidClass::PopWindowBridge, "setGameCallBack", {window}).Ok());
    EXPECT_EQ(Bridge::CallStatic(AndroidClass::PopWindowBridge, "requestPermission").Get<bool>(), false);
    EXPECT_EQ(Drive("run 0.1"), "ok");
    EXPECT_EQ(app::Driver::FindNode("StandIn/FloatWindow"), nullptr);
    EXPECT_EQ(Bridge::CallStatic(AndroidClass::PopWindowBridge, "isNeedRequestPermission").Get<bool>(), true);
}

TEST_F(PhoneOverlaysTest, ConsentSendsACodeOrTheRefusal) {
    std::string code;
    AndroidMessage::onAuthorizeCode = [&](const std::string& received) { code = received; };
    std::string tip;
    ServerHooksUtil::Hooks().showTip = [&](std::string_view text, float) { tip = text; };
    Bridge::CallStatic(AndroidClass::WXBridge, "AuthronizeWX");
    EXPECT_EQ(Drive("run 0.1"), "ok");
    EXPECT_TRUE(code.empty());  // nothing until the player chooses
    Shot("standin-consent");
    EXPECT_EQ(Drive("tap StandIn/Consent/Ok"), "ok");
    EXPECT_EQ(Drive("run 0.1"), "ok");
    EXPECT_TRUE(code.starts_with("simcode-")) << code;

    code.clear();
    Bridge::CallStatic(AndroidClass::WXBridge, "AuthronizeWX");
    EXPECT_EQ(Drive("tap StandIn/Consent/Cancel"), "ok");
    EXPECT_EQ(Drive("run 0.1"), "ok");
    EXPECT_TRUE(code.empty());
    EXPECT_EQ(tip, "登陆失败");
    EXPECT_EQ(app::Driver::FindNode("StandIn/Consent"), nullptr);
}

TEST_F(PhoneOverlaysTest, TheShareSheetAndInstallerShowWhatTheyWereHandedAndOkCloses) {
    Bridge::CallStatic(AndroidClass::WXBridge, "SharePic", {std::string("1"), std::string("/tmp/card.png")});
    EXPECT_EQ(Drive("run 0.1"), "ok");
    Shot("standin-share");
    EXPECT_NE(Drive("text ShareSheet/sheet/Detail/Text").find("/tmp/card.png"), std::string::npos);
    EXPECT_EQ(Drive("tap StandIn/ShareSheet/Ok"), "ok");

    const auto installer =
        Bridge::New(AndroidClass::ApkInstaller).Get<std::shared_ptr<engine::BridgeObject>>();
    ASSERT_TRUE(installer);
    Bridge::Call(*installer, "InstallApk", {activity, std::string("/tmp/update.apk")});
    EXPECT_EQ(Drive("run 0.1"), "ok");
    EXPECT_NE(Drive("text Installer/panel/Detail/Text").find("/tmp/update.apk"), std::string::npos);
    EXPECT_EQ(Drive("tap StandIn/Installer/Ok"), "ok");
    EXPECT_EQ(Drive("run 0.1"), "ok");
    EXPECT_EQ(app::Driver::FindNode("StandIn/ShareSheet"), nullptr);
    EXPECT_EQ(app::Driver::FindNode("StandIn/Installer"), nullptr);
    EXPECT_FALSE(engine::Engine::Paused());
}

}  // namespace
