/*
 * Checks the game's calls to the phone, and the phone's calls back, against a simulated phone
 * layer. Outgoing calls go through `Bridge` by name and give a result that may hold an error, or
 * through the wrappers of `AndroidBridge`, which throw instead. Incoming messages and listener
 * calls may start on another thread and wait until a frame runs them on the main thread. So the
 * tests act, check that nothing has arrived yet, run a frame and look again. `Install` has to come
 * before the first call, because the fixture's set-up leaves the layer out.
 */
#include <algorithm>
#include <atomic>
#include <thread>

#include "engine/core/MainThread.h"
#include "framework/Global.h"
#include "tests/platform/AndroidFixture.h"

namespace {

using engine::BridgeArgs;
using engine::BridgeResult;
using engine::BridgeValue;
namespace Bridge = engine::Bridge;

class AndroidBridgeTest : public AndroidFixture {};

TEST_F(AndroidBridgeTest, EveryCallTheGameMakesIsAnswered) {
    Install();
    const auto activity = AndroidBridge::getActInstance();
    ASSERT_TRUE(activity);
    EXPECT_EQ(AndroidBridge::getActInstanceN(), activity);
    const auto context = Bridge::Call(activity, "getApplicationContext").Object();
    const auto application = AndroidBridge::GetAppcation();
    const auto phone = Bridge::Call(activity, "getSystemService", {std::string("phone")}).Object();
    const auto plugin = Bridge::CallStatic(AndroidClass::OAIDHelper, "inst").Object();
    const auto installer = Bridge::New(AndroidClass::ApkInstaller).Object();
    ASSERT_TRUE(context && application && phone && plugin && installer && AndroidBridge::GetActInstanceWx());
    // As on a phone, the telephony refuses until the phone-state permission is allowed.
    EXPECT_FALSE(phone->Call("getMeid", {0}).Ok());
    // Has to come before `cases` is built: its `getMeid` row repeats the call refused just above
    // and must now succeed.
    standin::android::AnswerPermission(AndroidBridge::phoneStatePermission, true);
    const std::string id = "placement";
    const std::vector<std::uint8_t> payload{1, 2, 3};

    struct Case {
        const char* what;
        BridgeResult result;
    };
    // Building the array makes the calls, and a braced list is evaluated from left to right, so
    // the rows are also a script: `GoReward` has run before `isRewardReady` is asked, and each
    // `show...` row follows its `Go...` row.
    const Case cases[] = {
        {"GetC", Bridge::Call(context, "GetC")},
        {"GetFather", Bridge::Call(context, "GetFather")},
        {"GetOaid", Bridge::Call(context, "GetOaid")},
        {"GoReward", Bridge::Call(activity, "GoReward", {id})},
        {"isRewardReady", Bridge::Call(activity, "isRewardReady")},
        {"showRewardAd", Bridge::Call(activity, "showRewardAd")},
        {"GoBanner", Bridge::Call(activity, "GoBanner", {id, 1080, 160})},
        {"showBannerAd", Bridge::Call(activity, "showBannerAd", {1, 160})},
        {"clearStatus", Bridge::Call(activity, "clearStatus")},
        {"GoInterstitialFull", Bridge::Call(activity, "GoInterstitialFull", {id})},
        {"isInterstitialReady", Bridge::Call(activity, "isInterstitialReady")},
        {"showInterFullAd", Bridge::Call(activity, "showInterFullAd")},
        {"GoInterstitialFull2", Bridge::Call(activity, "GoInterstitialFull2", {id})},
        {"isInterstitialReady2", Bridge::Call(activity, "isInterstitialReady2")},
        {"showInterFullAd2", Bridge::Call(activity, "showInterFullAd2")},
        {"getMeid", phone->Call("getMeid", {0})},
        {"getDeviceId", phone->Call("getDeviceId", {1})},
        {"getImei", phone->Call("getImei", {0})},
        {"InitGroMoreSdk", application->Call("InitGroMoreSdk", {activity, std::string("standin"), id,
                                                                std::string("奶茶店"), false})},
        {"GetSessionR", application->Call("GetSessionR")},
        {"EventSend", Bridge::CallStatic(AndroidClass::Application, "EventSend",
                                         {activity, std::string("e"), std::string("k"), std::string("v")})},
        {"getMacAddress", Bridge::CallStatic(AndroidClass::WXBridge, "getMacAddress")},
        {"regToWx", Bridge::CallStatic(AndroidClass::WXBridge, "regToWx", {activity})},
        {"AuthronizeWX", Bridge::CallStatic(AndroidClass::WXBridge, "AuthronizeWX")},
        {"SharePic", Bridge::CallStatic(AndroidClass::WXBridge, "SharePic",
                                        {std::string("0"), std::string("/tmp/x.png")})},
        {"Initsdk", Bridge::CallStatic(AndroidClass::WXBridge, "Initsdk", {activity})},
        {"vmpSign", Bridge::CallStatic(AndroidClass::WXBridge, "vmpSign", {payload})},
        {"InstallApk", installer->Call("InstallApk", {activity, std::string("/tmp/update.apk")})},
        {"GetDeviceID", plugin->Call("GetDeviceID", {activity, std::string("ReceivingAndroidMessagesObj"),
                                                     std::string("onOAIDRecv")})},
        {"SDK_INT", Bridge::GetStatic(AndroidClass::BuildVersion, "SDK_INT")},
    };
    for (const Case& entry : cases)
        EXPECT_TRUE(entry.result.Ok()) << entry.what << ": " << entry.result.error;
    // Rows are read by position, counted from 0: 0 is `GetC`, 1 is `GetFather`, 4 is
    // `isRewardReady` and 28 is `GetDeviceID`. A row added or moved above one of these shifts its
    // number.
    EXPECT_EQ(cases[0].result.Get<std::string>(), "standin");
    EXPECT_EQ(cases[1].result.Get<std::string>(), "-1");
    EXPECT_EQ(cases[4].result.Get<bool>(), true);
    EXPECT_EQ(cases[28].result.Get<int>(), 1008614);

    // The floating-window bridge, the utility class, the application's statics and the registration.
    EXPECT_NO_THROW({
        AndroidBridge::PopWindowBridgeShowT();
        AndroidBridge::PopWindowBridgeShow(false);
        AndroidBridge::OnADStartPlay();
        AndroidBridge::OnADFinishPlay();
        AndroidBridge::AbortPlayWhenReady();
        AndroidBridge::RequestPermission();
        AndroidBridge::BackToMain();
        AndroidBridge::SendUMEvent("id", "key", "value");
    });
    EXPECT_TRUE(AndroidBridge::IsNeedRequestPermission());
    EXPECT_TRUE(AndroidBridge::GetAsB());
    // Taken after the wrappers have run, so that the log holds their calls as well as those of the
    // table.
    const std::vector<std::string> calls = standin::android::Calls();
    // Every proxy in the table must have been registered by the calls above. The leading dot makes
    // the whole method name match, so a longer name with the same ending doesn't count.
    for (const AndroidProxies::ProxyEntry& entry : AndroidProxies::Entries()) {
        EXPECT_NE(
            std::ranges::count_if(
                calls, [&](const std::string& call) { return call.ends_with("." + entry.registerMethod); }),
            0)
            << entry.registerMethod;
    }
    for (const char* method : {"showPopWindow", "onADStartPlay", "onADFinishPlay", "abortPlayWhenReady",
                               "requestPermission", "isNeedRequestPermission", "goBackground", "GetB"}) {
        // The match is on the end of the logged call and is case-sensitive, so
        // `isNeedRequestPermission` can't pass for `requestPermission`.
        EXPECT_NE(
            std::ranges::count_if(calls, [&](const std::string& call) { return call.ends_with(method); }), 0)
            << method;
    }
    // The ad calls can still have listener calls under way on another thread; they finish here,
    // before the fixture's tear-down removes the layer and the handlers.
    standin::android::WaitForListeners();
}

// Through `Bridge` a failure comes back as a result that isn't `Ok`; through the `AndroidBridge`
// wrappers it is thrown as `AndroidBridgeError`. The first half checks the one, the second half
// the other.
TEST_F(AndroidBridgeTest, UnknownNamesAreErrorsThatReachTheCaller) {
    Install();
    const auto activity = AndroidBridge::getActInstance();
    EXPECT_FALSE(Bridge::New("com.example.Nowhere").Ok());
    EXPECT_FALSE(Bridge::CallStatic(AndroidClass::WXBridge, "noSuchMethod").Ok());
    EXPECT_FALSE(Bridge::Call(activity, "noSuchMethod").Ok());
    EXPECT_FALSE(Bridge::GetStatic(AndroidClass::BuildVersion, "NO_FIELD").Ok());
    EXPECT_FALSE(Bridge::Call(activity, "getSystemService", {std::string("wifi")}).Ok());
    EXPECT_FALSE(Bridge::Call(activity, "GoReward").Ok());  // a missing argument

    standin::android::Uninstall();
    // The activity was already fetched above, so the caches are emptied to make the wrappers turn
    // to the layer again, which is now gone.
    AndroidBridge::ResetCaches();
    EXPECT_THROW(AndroidBridge::getActInstance(), AndroidBridgeError);
    EXPECT_THROW(AndroidBridge::OnADStartPlay(), AndroidBridgeError);
    EXPECT_THROW(AndroidBridge::PopWindowBridgeShowT(), AndroidBridgeError);
}

TEST_F(AndroidBridgeTest, MessagesReachTheReceiverOnTheMainThread) {
    Install();
    std::string code;
    bool onMain = false;
    // Both callbacks write to locals of this test by reference; the fixture's tear-down clears
    // them before the next test runs.
    AndroidMessage::onAuthorizeCode = [&](const std::string& text) {
        code = text;
        onMain = engine::MainThread::IsMain();
    };
    std::string tip;
    ServerHooksUtil::Hooks().showTip = [&](std::string_view text, float) { tip = text; };

    // Sent from another thread, as the phone's layer may.
    std::thread([] { ASSERT_TRUE(Bridge::CallStatic(AndroidClass::WXBridge, "AuthronizeWX").Ok()); }).join();
    EXPECT_TRUE(code.empty());  // nothing before the next frame
    // `RunFor(0.05f)` is exactly one frame: the count starts at 0, and after one step of 0.05 it
    // is no longer below 0.05. One frame must be enough to deliver the message.
    RunFor(0.05f);
    EXPECT_TRUE(code.starts_with("simcode-"));
    EXPECT_TRUE(onMain);

    Bridge::SendMessage(androidReceiverNode, "ReceiveAuthorizeErrorMsg", "refused");
    RunFor(0.05f);
    EXPECT_EQ(tip, "登陆失败");
    // `Send` reports a name that the receiver doesn't know by returning false.
    EXPECT_FALSE(engine::Messages::Send(androidReceiverNode, "NoSuchMessage", ""));
}

TEST_F(AndroidBridgeTest, ListenersAreCalledFromAnotherThreadAndHandOverToTheMain) {
    Install();
    // Has to come before the ad is shown: the handlers set below are reached only through
    // listeners that the layer knows of.
    AndroidBridge::PopWindowBridgeShowT();
    std::vector<std::string> heard;
    bool allOnMain = true;
    for (const char* method : {"onRewardedAdShow", "onRewardVerify", "onRewardedAdClosed"}) {
        // `method` is captured by value because the handler runs long after the loop variable is
        // gone. The rest is by reference and lives to the end of the test.
        AndroidProxies::SetHandler("RewardInInterface", method, [&, method](const BridgeArgs&) {
            heard.emplace_back(method);
            allOnMain = allOnMain && engine::MainThread::IsMain();
        });
    }
    // A probe in the banner slot shows which thread the layer calls from.
    std::atomic<bool> probeOnMain{true};
    auto probe = std::make_shared<engine::BridgeProxy>("probe");
    // Runs directly on the calling thread, without the hand-over that the game's own proxies make,
    // hence the atomic flag. It starts as true, so reading false later also proves that the probe
    // was called.
    probe->On("showAD", [&](const BridgeArgs&) -> BridgeValue {
        probeOnMain = engine::MainThread::IsMain();
        return {};
    });
    ASSERT_TRUE(Bridge::Call(AndroidBridge::getActInstance(), "setGameCallBackMyBanner", {probe}).Ok());
    standin::android::CallListener("setGameCallBackMyBanner", "showAD");

    const auto activity = AndroidBridge::getActInstance();
    Bridge::Call(activity, "GoReward", {std::string("placement")});
    Bridge::Call(activity, "showRewardAd");
    // Without this wait, an empty `heard` could just mean that the layer had not called yet. After
    // it, the calls have been made and only their hand-over is pending.
    standin::android::WaitForListeners();
    EXPECT_FALSE(probeOnMain);
    EXPECT_TRUE(heard.empty());  // handed over, not yet run
    RunFor(0.05f);
    // The order is that of the layer's calls, kept through the queue and delivered within one
    // frame.
    EXPECT_EQ(heard, (std::vector<std::string>{"onRewardedAdShow", "onRewardVerify", "onRewardedAdClosed"}));
    EXPECT_TRUE(allOnMain);

    // The floating window's question answers from what the main thread published.
    const auto window = AndroidProxies::Make("FloatingWindowAndroidInterface");
    // A count of 0 or below means limited, so -1 answers like 0, while 2 answers false.
    for (const auto& [left, limited] : {std::pair{0, true}, {-1, true}, {2, false}}) {
        Global::rewardRedCount = left;
        RunFor(0.05f);  // the receiver publishes every frame
        // Empty until the thread has answered, and an empty optional equals neither true nor
        // false, so a missing answer fails the comparison.
        std::optional<bool> answer;
        std::thread([&] { answer = window->Invoke("isShowLimit").Get<bool>(); }).join();
        EXPECT_EQ(answer, limited) << left;
    }
    EXPECT_EQ(window->Invoke("isADLoad").Get<bool>(), false);
    EXPECT_EQ(AndroidProxies::Make("NoSuchProxy"), nullptr);
}

}  // namespace
