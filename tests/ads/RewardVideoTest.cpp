/*
 * Tests the rewarded video from the request to play up to the paid callback, against the fixture's
 * fake activity and loopback server. A test typically plays through ADMgr, raises the phone
 * layer's listener calls from another thread, and then lets the main thread work with Run, Settle
 * or Drain. Only after that do the recorded calls, tips and arrived requests show the result, so
 * an expectation placed before the pumping checks that nothing has happened yet.
 */
#include <gtest/gtest.h>

#include "economy/reward/RewardUtil.h"
#include "model/GameConfigSheet.h"
#include "server/RequestWeb.h"
#include "tests/ads/ADFixture.h"

namespace {

// Closing and clicking arrive on this listener; the advert's source and video id, and a close
// without reward, arrive on the other one.
constexpr const char* rewardListener = "setGameCallBackReward";
constexpr const char* myRewardListener = "setGameCallBackMyReward";

class RewardVideoTest : public ADFixture {};

TEST_F(RewardVideoTest, PlayChecksAllowanceThenNetworkThenReadiness) {
    struct Case {
        const char* name;
        int videosLeft;
        int net;
        bool ready;
        const char* tip;  // empty: no tip
        bool accepted;
        bool readinessAsked;
    };
    // Each row passes one gate more than the row before, so the tip shows which gate spoke first.
    // In the first row all three conditions fail, and the allowance must win.
    const Case cases[] = {
        {"none left today wins over everything", 0, 0, false, "今日激励视频观看次数已达上限", false, false},
        {"no network wins over readiness", 3, 0, false, "请检查您的设备是否链接网络", false, false},
        {"no video loaded", 3, 2, false, "广告加载中，请稍后再试", false, true},
        {"a loaded video goes on", 3, 2, true, "", true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ADMgr::Reset();
        // The counts below are per case, so the calls and tips of the previous one must go.
        calls.clear();
        tips.clear();
        Global::rewardRedCount = c.videosLeft;
        // Copies the number into the hook, which stays installed after this case's turn of the
        // loop.
        ServerHooksUtil::Hooks().netType = [net = c.net] { return net; };
        rewardReady = c.ready;
        EXPECT_EQ(ADMgr::PlayAD(sEventType::UIRewardVideo, VideoRewardCallBackType::Common, {}), c.accepted);
        if (*c.tip) {
            ASSERT_EQ(tips.size(), 1u);
            EXPECT_EQ(tips[0].first, c.tip);
            EXPECT_FLOAT_EQ(tips[0].second, 2.5f);
        } else {
            EXPECT_TRUE(tips.empty());
        }
        EXPECT_EQ(Count("isRewardReady"), c.readinessAsked ? 1 : 0);
        // A refused load asks for the next video.
        EXPECT_EQ(Count("GoReward"), c.readinessAsked && !c.ready ? 1 : 0);
    }
}

TEST_F(RewardVideoTest, ANewDaySinceLoginLogsInAgainInsteadOfTheTip) {
    Global::rewardRedCount = 0;
    // Going back 48 hours lands on an earlier date whatever the hour of the run. The play is still
    // refused, but a login request goes out in place of the tip.
    TimeUtil::loginTime = TimeUtil::Now() - std::chrono::hours(48);
    EXPECT_FALSE(ADMgr::PlayAD(sEventType::UIRewardVideo, VideoRewardCallBackType::Common, {}));
    Settle();
    EXPECT_TRUE(tips.empty());
    EXPECT_EQ(Arrived("/DSA"), 1);
}

TEST_F(RewardVideoTest, StartKeyThenShowThenTheCloseAsksForTheCheckThenTheCallback) {
    // Replies are queued in the order the requests come: the start key first, then the check made
    // when the video closes.
    Answer({200, Enciphered(R"({"code":0,"data":{"skey":"key-77"}})")});
    Answer({200, Enciphered(R"({"code":0,"data":{"Red":30,"RewardRedCount":4,"DailyVideoCount":6}})")});
    int taskSteps = 0;
    ADMgr::AddCheckTaskListener([&] { ++taskSteps; });
    std::optional<RewardVideoCheckBack> paid;
    ASSERT_TRUE(ADMgr::PlayAD(sEventType::UIRewardVideo, VideoRewardCallBackType::Stall_Up,
                              [&](const RewardVideoCheckBack& answer) { paid = answer; }));
    EXPECT_EQ(Count("showRewardAd"), 0);  // not before the start key
    // The video's id exists as soon as the play is accepted, since the start request has to carry
    // it.
    EXPECT_EQ(RewardAd::Current().id.size(), 32u);
    Run([&] { return Count("showRewardAd") == 1; });
    ASSERT_EQ(Count("showRewardAd"), 1);
    EXPECT_EQ(Arrived("/5YH", RewardAd::Current().id), 1);
    EXPECT_EQ(RequestWeb::skey(), "key-77");

    // The arguments are the advert's source and its video id; the check sent after the close
    // repeats the latter.
    FromOtherThread(myRewardListener, "showAD", {std::string("house"), std::string("vid-3")});
    FromOtherThread(rewardListener, "onRewardedAdClosed");
    Run([&] { return paid.has_value(); });
    // Stops the test here if no answer came, because the lines below read through the optional.
    ASSERT_TRUE(paid);
    EXPECT_TRUE(ADMgr::thisAdGetReward());
    EXPECT_EQ(ExtendUtil::ToInt(paid->Red), 30);
    EXPECT_EQ(Global::rewardRedCount, 4);
    EXPECT_EQ(Global::dailyVideoCount, 6);
    EXPECT_EQ(taskSteps, 1);
    EXPECT_EQ(Count("onADFinishPlay"), 1);
    // The check carries the start key and the video's ids, and the next video is loaded.
    EXPECT_EQ(Arrived("/XVX", "key-77"), 1);
    EXPECT_EQ(Arrived("/XVX", "vid-3"), 1);
    EXPECT_EQ(Arrived("/XVX", "UIRewardVideo"), 1);
    EXPECT_EQ(Count("GoReward"), 1);
}

// The check is called directly, with no video played. One refusal is a good HTTP reply with a
// non-zero code, the other an HTTP error.
TEST_F(RewardVideoTest, ARefusedOrFailedCheckRunsNoCallbackAndIsNotRepeated) {
    for (const Reply& refusal : {Reply{200, Enciphered(R"({"code":1,"msg":"no"})")}, Reply{500, "down"}}) {
        SCOPED_TRACE(refusal.body);
        Answer(refusal);
        // Arrivals add up over both turns of the loop, so only the difference belongs to this one.
        const int before = Arrived("/XVX");
        bool ran = false;
        ADMgr::CommonVideoReward(sEventType::UIRewardVideo, VideoRewardCallBackType::Common,
                                 [&](const RewardVideoCheckBack&) { ran = true; });
        // The condition is never met, so this runs the whole span and gives a repeated request
        // time to show itself.
        Run([] { return false; }, 15);
        EXPECT_FALSE(ran);
        EXPECT_EQ(Arrived("/XVX") - before, 1);
        replies.clear();
    }
}

TEST_F(RewardVideoTest, ClosingWithoutRewardOnlyLoadsTheNext) {
    FromOtherThread(myRewardListener, "CloseAdNoReward");
    Settle();
    EXPECT_EQ(Count("GoReward"), 1);
    EXPECT_EQ(Arrived("/XVX"), 0);
}

TEST_F(RewardVideoTest, OfflineTheVideoShowsAtOnceAndTheCoolDownUsesTheWholeSpan) {
    Global::DevolopType = static_cast<int>(DevelopType::NoNet);
    Global::gameConfig.cVideoCD = 10;
    // Returns the running total of shows. PlayAD answers true even when the cool-down swallows the
    // play, so only an unchanged total reveals it.
    const auto play = [&] {
        EXPECT_TRUE(ADMgr::PlayAD(sEventType::UIRewardVideo, VideoRewardCallBackType::Common, {}));
        return Count("showRewardAd");
    };
    EXPECT_EQ(play(), 1);  // the first play of a run, with no start key to wait for
    // The plays fall at 0, 65, 70 and 81 seconds. With a cool-down of 10, only the one at 70 comes
    // too soon.
    engine::Clock::Advance(65);
    EXPECT_EQ(play(), 2);  // 65 s, though its seconds part is only 5
    engine::Clock::Advance(5);
    EXPECT_EQ(play(), 2);  // too soon: silently nothing
    EXPECT_TRUE(tips.empty());
    engine::Clock::Advance(11);
    EXPECT_EQ(play(), 3);  // counted from the refused attempt
    Settle();
    EXPECT_TRUE(Arrivals().empty());
}

// A new showAD allows one more click report: two clicks on vid-1 and one on vid-2 make two
// reports, each sent to both endpoints.
TEST_F(RewardVideoTest, ListenerCallsWaitForTheMainThreadAndAClickIsReportedOncePerVideo) {
    FromOtherThread(myRewardListener, "showAD", {std::string("house"), std::string("vid-1")});
    EXPECT_TRUE(RewardAd::Current().adSource.empty());  // nothing touched off the main thread
    engine::MainThread::Drain();
    EXPECT_EQ(RewardAd::Current().adSource, "house");
    FromOtherThread(rewardListener, "onRewardClick");
    FromOtherThread(rewardListener, "onRewardClick");
    FromOtherThread(myRewardListener, "showAD", {std::string("house"), std::string("vid-2")});
    FromOtherThread(rewardListener, "onRewardClick");
    Settle();
    EXPECT_EQ(Arrived("/BGQ"), 2);
    EXPECT_EQ(Arrived("/QAV", "OnRewardAdClick"), 2);
}

}  // namespace

namespace {

TEST_F(RewardVideoTest, TheSdkStartsOnTheApplicationWithTheProjectIds) {
    std::vector<engine::BridgeArgs> starts;
    engine::BridgeClass application{.name = ADCalls::applicationClass};
    // The fake application has no native object behind it, so an empty pointer will do.
    application.constructor = [](const engine::BridgeArgs&) { return std::shared_ptr<void>(); };
    application.methods["InitGroMoreSdk"] = [&](engine::BridgeObject&, const engine::BridgeArgs& args) {
        starts.push_back(args);
        return engine::BridgeValue{};
    };
    engine::Bridge::RegisterClass(application);
    ADMgr::InitGromore("store7");
    ASSERT_EQ(starts.size(), 1u);
    // Guards the indexing below. Only the store name comes from the call; the app id and name come
    // from the fixture's project ids.
    ASSERT_EQ(starts[0].size(), 5u);
    EXPECT_TRUE(std::get<std::shared_ptr<engine::BridgeObject>>(starts[0][0]));  // the activity
    EXPECT_EQ(std::get<std::string>(starts[0][1]), "store7");
    EXPECT_EQ(std::get<std::string>(starts[0][2]), "app1");
    EXPECT_EQ(std::get<std::string>(starts[0][3]), "Tea");
    EXPECT_TRUE(std::holds_alternative<bool>(starts[0][4]));
    // The fixture configures two banner placements, one mid and one long.
    EXPECT_EQ(Count("GoBanner"), 2);  // creating the banner kind loads every placement
}

// The advert SDK's custom data by the quality and risk levels, and a video loaded after.
TEST_F(RewardVideoTest, CustomDataNamesTheLevels) {
    struct Case {
        int quality, risk;
        const char *qualityName, *riskName;
    };
    // Quality runs from 0 to 2 and risk from 0 to 3, both rising. A quality of 5 is outside the
    // range and gives an empty name instead of failing.
    for (const Case& c : {Case{0, 3, "low", "high"}, Case{1, 2, "middle", "middlehigh"},
                          Case{2, 1, "high", "middle"}, Case{5, 0, "", "low"}}) {
        calls.clear();
        ADMgr::SetCustomData(c.quality, c.risk, "f1", "", "f3");
        const auto& data = ADMgr::Ids().customData;
        EXPECT_EQ(data.at("quality"), c.qualityName);
        EXPECT_EQ(data.at("riskLevel"), c.riskName);
        EXPECT_EQ(data.at("customfield1"), "f1");
        // An empty custom field is left out altogether, not sent as an empty string.
        EXPECT_FALSE(data.contains("customfield2"));
        EXPECT_EQ(data.at("customfield3"), "f3");
        EXPECT_EQ(Count("GoReward"), 1);
    }
    EXPECT_EQ(ADMgr::GetRewardIDTopOn(), "rw1");
}

TEST_F(RewardVideoTest, TheTestCheckWaitsThenReportsAndNamesTheOperatorsTestVideo) {
    // Without the operator's values nothing is sent.
    ADMgr::CommonVideoRewardTTT(sEventType::UIRewardVideo, VideoRewardCallBackType::Stall_Up, {});
    EXPECT_EQ(HttpManager::Inst()->BusyCount(), 0u);

    GameSettings settings = TestSettings();
    settings.testVideoKey = "k3yOfTheTest";
    settings.testVideoSlot = "123456789";
    GlobalGameData::Use(settings);
    Answer({200, Enciphered(R"({"code":0,"data":{"Red":30,"RewardRedCount":4,"DailyVideoCount":6}})")});
    std::vector<std::string> listeners;
    // Registered before the clear listener yet expected after it, so the final comparison proves
    // the order of the two kinds and not of registration.
    RewardUtil::AddCheckTaskListener([&] { listeners.push_back("task"); });
    RewardUtil::AddRewardClearCountListener([&] { listeners.push_back("clear"); });
    std::optional<RewardVideoCheckBack> paid;
    // Starts the task without waiting for it, so the test can step the frames itself.
    engine::Forget(
        ADMgr::CommonVideoRewardTTTASYNC(sEventType::UIRewardVideo, VideoRewardCallBackType::Stall_Up,
                                         [&](const RewardVideoCheckBack& answer) { paid = answer; }));
    // Four frames of 0.1 s make 0.4 s, just short of the half second the check waits.
    for (int frame = 0; frame < 4; ++frame) engine::Engine::Frame(0.1f, false);
    EXPECT_EQ(HttpManager::Inst()->BusyCount(), 0u);  // nothing before half a second
    Run([&] { return paid.has_value(); });
    ASSERT_TRUE(paid);
    EXPECT_EQ(Arrived("/QW1"), 1);
    // The check names a fixed advert source and takes its key and video id from the settings
    // above, as no real video supplied them.
    EXPECT_EQ(Arrived("/XVX", R"("ADSource":"pangle")"), 1);
    EXPECT_EQ(Arrived("/XVX", R"("key":"k3yOfTheTest")"), 1);
    EXPECT_EQ(Arrived("/XVX", R"("VideoID":"123456789")"), 1);
    EXPECT_EQ(Global::rewardRedCount, 4);
    EXPECT_EQ(listeners, (std::vector<std::string>{"clear", "task"}));
}

}  // namespace
