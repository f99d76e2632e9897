// The five advert prompts from their real templates: each opens on its layer with its look and texts,
// its video button plays the video and only a confirmed video runs the reward, and its way out runs
// the close action.

#include <cstdlib>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "ads/ADCalls.h"
#include "ads/ADMgr.h"
#include "engine/audio/SoundPlayer.h"
#include "engine/platform/Bridge.h"
#include "engine/render/ScreenCapture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "framework/AudioManager.h"
#include "framework/Global.h"
#include "framework/MessageManager.h"
#include "model/AppEnums.h"
#include "persistence/DataSaveUtil.h"
#include "persistence/ProjectID.h"
#include "platform/AndroidBridge.h"
#include "screens/ADPromptHooks.h"
#include "screens/ADTipView.h"
#include "screens/AD_TipView.h"
#include "screens/CommonADView.h"
#include "screens/StallADView.h"
#include "screens/TipsClickAdView.h"
#include "server/ServerHooks.h"
#include "tests/support/QuietScreens.h"
#include "tests/support/ViewChecks.h"
#include "tests/ui/ViewFixture.h"
#include "ui/BindUtil.h"
#include "ui/UIAnimation.h"
#include "ui/UILayerMgr.h"
#include "ui/UIManager.h"

namespace {

/// One video the prompts asked for, with the callback the advert manager would run once confirmed.
struct Play {
    sEventType eventType;
    VideoRewardCallBackType callBackType;
    // Running this stands for the confirmed video; a test that never runs it plays a video without
    // a reward.
    RewardCallBack confirm;
};

// Puts a recorder in place of the advert manager: asking for a video only adds to `plays`, and the
// test decides through Confirm whether the reward follows. Guide tasks are counted in the same
// way.
class ADPromptsTest : public ViewFixture {
protected:
    void SetUp() override {
        ViewFixture::SetUp();
        // The layers' templates must be linked before UILayerMgr is initialised below.
        LinkBaked({"UI/TOP_UI", "UI/TOP_UI_UP", "UI/TIP_UP_UI", "Audio"});
        OpenQuietScreens();
        ServerHooksUtil::Hooks().guideFinished = [] { return false; };
        ADMgr::Reset();
        InitCustomAttributes().Init();
        UILayerMgr::Inst()->Init();
        // A request is recorded even when it is refused, so the length of `plays` counts requests
        // and not accepted videos.
        ADPrompt::Hooks().playAD = [this](sEventType type, VideoRewardCallBackType back,
                                          RewardCallBack done) {
            plays.push_back({type, back, std::move(done)});
            return playAccepted;
        };
        ADPrompt::Hooks().checkGuideTask = [this](GuideTaskType kind, int units) { tasks[kind] += units; };
        // This lives in global data, and one of the tests sets it to 1, so each test begins with
        // the prompt not skipped.
        Global::userData.cUserData.gSkipWindow = 0;
    }
    void TearDown() override {
        // The hooks hold a pointer to this fixture, so they are emptied before it is destroyed.
        ADPrompt::Hooks() = {};
        ServerHooksUtil::Hooks() = {};
        ADMgr::Reset();
        // Drops the check set by the red packet test, which refers to a local variable of that
        // test.
        DataSaveUtil::SetGuideCheck({});
        ViewFixture::TearDown();
    }

    // Half a second of frames lets the view open before it is inspected. The result is null when
    // the manager refuses to show the view.
    engine::Node* Open(std::string_view path, const std::any& data = {}) {
        engine::Node* view = ui.ShowView(path, data);
        Run(0.5f);
        return view;
    }
    // The assertion leaves only this helper; the test itself goes on after a missing node.
    static void Click(engine::Node& view, const char* path) {
        engine::Node* node = view.Find(path);
        ASSERT_TRUE(node) << path;
        // Runs the button's handlers directly, with no pointer involved, so a passing click does
        // not prove that the button can be seen or reached.
        node->GetComponent<engine::Button>()->onClick.Invoke();
    }
    // The node and its text must exist, as neither is checked here.
    static std::string TextOf(engine::Node& view, const char* path) {
        return view.Find(path)->GetComponent<engine::Text>()->GetText();
    }
    static bool Active(engine::Node& view, const char* path) { return view.Find(path)->ActiveSelf(); }
    static std::string Layer(engine::Node& view) { return view.Parent()->Name(); }
    // Confirms the latest request. Entries stay in the list afterwards, so a test with several
    // videos always works on the newest.
    void Confirm() {
        ASSERT_FALSE(plays.empty());
        plays.back().confirm(RewardVideoCheckBack{});
        Run(0.5f);
    }

    UIManager& ui = *UIManager::Inst();
    std::vector<Play> plays;
    std::map<GuideTaskType, int> tasks;
    bool playAccepted = true;
};

// The two actions keep references to the caller's counters, which must outlive the prompt that
// receives this data.
CommonActionADData Request(CommonAdType look, int& actions, int& closes) {
    CommonActionADData data;
    data.eventType = sEventType::RewardFarmNewCows;
    data.videoRewardCallBackType = VideoRewardCallBackType::Stall_Up;
    data.action = [&actions] { ++actions; };
    data.closeAction = [&closes] { ++closes; };
    data.commonAdType = look;
    return data;
}

TEST_F(ADPromptsTest, TheCommonPromptShowsOnlyTheNodesOfItsLook) {
    struct Case {
        CommonAdType look;
        std::vector<std::string> shown;
    };
    // The nodes whose visibility is compared for each look; those not named by a case must be
    // hidden.
    const std::vector<std::string> variants{"parent/Dawei",   "parent/DaweiFix", "parent/Epic",
                                            "parent/EpicFix", "parent/BigRed",   "parent/Toggle"};
    // An empty list, as for STALLUP, means that all six nodes are hidden.
    const std::vector<Case> cases{
        {CommonAdType::DAWEIWANG, {"parent/Dawei", "parent/DaweiFix"}},
        {CommonAdType::EPIC, {"parent/Epic", "parent/EpicFix"}},
        {CommonAdType::GAMEVIEWAD, {"parent/BigRed", "parent/Toggle"}},
        {CommonAdType::NULL_, {"parent/BigRed"}},
        {CommonAdType::STALLUP, {}},
    };
    int actions = 0, closes = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.look));
        // Closes the prompt of the pass before, so that each look is applied by a new opening. The
        // first pass has nothing to close.
        ui.HideView(CommonADView::PATH);
        engine::Node* view = Open(CommonADView::PATH, Request(c.look, actions, closes));
        ASSERT_TRUE(view);
        EXPECT_EQ(Layer(*view), "TOP_UI");
        // Checks both directions: for EPIC, its two nodes must be active and the other four
        // inactive.
        for (const std::string& path : variants)
            EXPECT_EQ(Active(*view, path.c_str()), std::ranges::count(c.shown, path) == 1) << path;
        EXPECT_EQ(TextOf(*view, "parent/RecordBtn/Text"), "看视频领取");
        Shot("CommonADView-" + std::to_string(static_cast<int>(c.look)));
    }
    // The message after << is built only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(Errors().empty()) << Errors().front();
}

// The panel's animation is switched off or on once the show or hide animation has had its time.
TEST_F(ADPromptsTest, TheCommonPromptSwitchesItsPanelAnimationAfterTheAnimationsTime) {
    int actions = 0, closes = 0;
    engine::Node* view = Open(CommonADView::PATH, Request(CommonAdType::NULL_, actions, closes));
    ASSERT_TRUE(view);
    auto* prompt = view->GetComponent<CommonADView>();
    auto* animation = view->Find("parent")->GetComponent<UIAnimation>();
    ASSERT_TRUE(prompt && animation);
    prompt->ShowAni(false);
    // Still on straight after the call: the switch waits for the animation, and turning it off at
    // once would cut the movement short.
    EXPECT_TRUE(animation->Enabled());
    Run(1.0f);
    EXPECT_FALSE(animation->Enabled());
    prompt->ShowAni(true);
    Run(1.0f);
    EXPECT_TRUE(animation->Enabled());
}

TEST_F(ADPromptsTest, TheCommonPromptRunsItsActionOnlyAfterAConfirmedVideo) {
    int actions = 0, closes = 0;
    engine::Node* view = Open(CommonADView::PATH, Request(CommonAdType::GAMEVIEWAD, actions, closes));
    ASSERT_TRUE(view);
    Click(*view, "parent/RecordBtn");
    ASSERT_EQ(plays.size(), 1u);
    EXPECT_EQ(plays[0].eventType, sEventType::RewardFarmNewCows);
    EXPECT_EQ(plays[0].callBackType, VideoRewardCallBackType::Stall_Up);
    EXPECT_EQ(actions, 0);  // nothing before the server confirms
    // The prompt stays up while the video is unconfirmed, so a player who breaks it off can still
    // choose again.
    EXPECT_TRUE(ui.IsShow(CommonADView::PATH));

    Confirm();
    EXPECT_EQ(actions, 1);
    EXPECT_EQ(closes, 0);
    EXPECT_FALSE(ui.IsShow(CommonADView::PATH));
    EXPECT_EQ(Global::userData.cUserData.gSkipWindow, 0);  // the switch was off

    // With the switch on, later videos of the main screen skip the prompt.
    view = Open(CommonADView::PATH, Request(CommonAdType::GAMEVIEWAD, actions, closes));
    view->Find("parent/Toggle")->GetComponent<engine::Toggle>()->SetIsOn(true);
    Click(*view, "parent/RecordBtn");
    Confirm();
    EXPECT_EQ(actions, 2);
    EXPECT_EQ(Global::userData.cUserData.gSkipWindow, 1);

    // A refused video leaves the prompt open; its close buttons run the close action.
    playAccepted = false;
    // One pass for each close button, which is why `closes` ends at 2. The refused videos are
    // never confirmed, so `actions` keeps its earlier 2.
    for (const char* close : {"parent/CloseBtn", "parent/CloseTopBtn"}) {
        view = Open(CommonADView::PATH, Request(CommonAdType::DAWEIWANG, actions, closes));
        Click(*view, "parent/RecordBtn");
        Run(0.2f);
        EXPECT_TRUE(ui.IsShow(CommonADView::PATH));
        Click(*view, close);
        Run(0.5f);
        EXPECT_FALSE(ui.IsShow(CommonADView::PATH));
    }
    EXPECT_EQ(closes, 2);
    EXPECT_EQ(actions, 2);
    EXPECT_TRUE(Errors().empty()) << Errors().front();
}

TEST_F(ADPromptsTest, TheStallPromptNamesTheAutoServeUnlockAndCountsItsGuideTask) {
    int actions = 0, closes = 0;
    // The same view serves two looks. STALLUP is closed unused here and STALLUNLOCK, with other
    // texts, is played to the end below.
    engine::Node* view = Open(StallADView::PATH, Request(CommonAdType::STALLUP, actions, closes));
    ASSERT_TRUE(view);
    EXPECT_EQ(Layer(*view), "TOP_UI");
    EXPECT_EQ(TextOf(*view, "parent/Title"), "摊位升级");
    EXPECT_EQ(TextOf(*view, "parent/AdBtn/Text"), "免费升级");
    Click(*view, "parent/CloseBtn");
    Run(0.5f);
    EXPECT_FALSE(ui.IsShow(StallADView::PATH));
    EXPECT_EQ(closes, 1);

    view = Open(StallADView::PATH, Request(CommonAdType::STALLUNLOCK, actions, closes));
    EXPECT_EQ(TextOf(*view, "parent/Title"), "开启自动接待");
    EXPECT_EQ(TextOf(*view, "parent/Msg"), "观看广告开启自动接待！");
    EXPECT_EQ(TextOf(*view, "parent/AdBtn/Text"), "解锁");
    Shot("StallADView");
    Click(*view, "parent/AdBtn");
    ASSERT_EQ(plays.size(), 1u);
    EXPECT_EQ(actions, 0);
    Confirm();
    EXPECT_EQ(actions, 1);
    EXPECT_FALSE(ui.IsShow(StallADView::PATH));
    // Exactly one over both openings: closing the first prompt counted nothing.
    EXPECT_EQ(tasks[GuideTaskType::StartAuto], 1);
    EXPECT_TRUE(Errors().empty()) << Errors().front();
}

TEST_F(ADPromptsTest, TheDiamondPromptStaysOpenForAnotherVideo) {
    // This prompt is opened without data, so the event and callback types checked below are its
    // own.
    engine::Node* view = Open(ADTipView::PATH);
    ASSERT_TRUE(view);
    EXPECT_EQ(Layer(*view), "TOP_UI");
    EXPECT_EQ(TextOf(*view, "parent/ADBtn/Text"), "看视频领钻石");
    Shot("ADTipView");
    Click(*view, "parent/ADBtn");
    ASSERT_EQ(plays.size(), 1u);
    EXPECT_EQ(plays[0].eventType, sEventType::GetDiamondRewardVideo);
    EXPECT_EQ(plays[0].callBackType, VideoRewardCallBackType::Common);
    Confirm();
    // Unlike the other prompts, it remains after the confirmed video and needs its close button.
    EXPECT_TRUE(ui.IsShow(ADTipView::PATH));
    Click(*view, "parent/CloseTopBtn1");
    Run(0.5f);
    EXPECT_FALSE(ui.IsShow(ADTipView::PATH));
    EXPECT_TRUE(Errors().empty()) << Errors().front();
}

TEST_F(ADPromptsTest, TheRedPacketPromptOffersThePlainReceiveOnlyAfterTheGuide) {
    bool guideDone = false;
    // The check reads `guideDone` afresh each time, so changing the variable later affects the
    // next opening.
    DataSaveUtil::SetGuideCheck([&] { return guideDone; });
    int actions = 0;
    // Declared as std::function because std::any keeps the exact type it is given; a bare lambda
    // would be stored under its own unnamed type.
    std::function<void()> action = [&] { ++actions; };
    engine::Node* view = Open(AD_TipView::PATH, action);
    ASSERT_TRUE(view);
    EXPECT_EQ(Layer(*view), "TOP_UI_UP");
    EXPECT_FALSE(Active(*view, "parent/Receive"));
    EXPECT_TRUE(Active(*view, "parent/ADReceive"));
    Click(*view, "parent/ADReceive");
    ASSERT_EQ(plays.size(), 1u);
    EXPECT_EQ(plays[0].eventType, sEventType::RewardGetCows);
    Confirm();
    EXPECT_EQ(actions, 1);
    EXPECT_EQ(tasks[GuideTaskType::ADGetSever], 1);
    EXPECT_FALSE(ui.IsShow(AD_TipView::PATH));

    // After the guide: the plain receive asks for the plain packet, and its answer runs the action.
    guideDone = true;
    // Holds the success callback, so the test can look at the state between the request and its
    // answer.
    std::function<void()> answer;
    ADPrompt::Hooks().commonGetRed = [&](std::function<void()> success) { answer = std::move(success); };
    view = Open(AD_TipView::PATH, action);
    EXPECT_TRUE(Active(*view, "parent/Receive"));
    Shot("AD_TipView");
    Click(*view, "parent/Receive");
    ASSERT_TRUE(answer);
    // Still 1 from the video: asking for the plain packet must not run the action before the
    // answer arrives.
    EXPECT_EQ(actions, 1);
    answer();
    Run(0.5f);
    EXPECT_EQ(actions, 2);
    EXPECT_FALSE(ui.IsShow(AD_TipView::PATH));
    EXPECT_TRUE(Errors().empty()) << Errors().front();
}

// Each opening starts from where the prompt's panel was built: a bottom banner, then a top one, move
// it to an edge, and the third opening, which the banner rule passes over, has it back in the middle
// rather than at the edge the last banner left it at.
TEST_F(ADPromptsTest, APromptsPanelIsBackInPlaceWhenNoBannerMovesIt) {
    // A fake activity whose banner methods do nothing, so the calls towards the phone succeed
    // without a real banner.
    engine::BridgeClass activity{.name = "PromptActivity"};
    for (const char* method : {"GoBanner", "showBannerAd", "clearStatus"})
        activity.methods[method] = [](engine::BridgeObject&, const engine::BridgeArgs&) {
            return engine::BridgeValue{};
        };
    engine::Bridge::RegisterClass(std::move(activity));
    engine::BridgeClass player{.name = ADCalls::playerClass};
    // The banner calls reach the activity through this static field, so it has to give an object
    // of the class registered above.
    player.staticFields["currentActivity"] = [] {
        return engine::BridgeValue{std::make_shared<engine::BridgeObject>("PromptActivity", nullptr)};
    };
    engine::Bridge::RegisterClass(std::move(player));
    ADCalls::Reset();
    ServerHooksUtil::Hooks().guideFinished = [] { return true; };
    Global::userData.sUserData.UserID = 100234;
    Global::userData.sUserData.BannerStatus = 1;
    std::vector<bool> offers{true, true, false};  // what the banner rule says to each opening
    ADMgr::AddBannerADPlayRuleListener(
        [&offers](const ADArgs&) {
            // Takes the next prepared reply and removes it: true, true, then false. Once the list
            // is empty, any further question also gets false.
            const bool show = !offers.empty() && offers.front();
            if (!offers.empty()) offers.erase(offers.begin());
            return show;
        },
        [] {});
    ADMgr::Banners().isBannerReady = true;

    int actions = 0, closes = 0;
    // Taken inside the loop but read after the third opening, so the test relies on the prompt
    // keeping the same panel node between openings. Only then can an edge position be left over.
    engine::Node* panel = nullptr;
    // Rate 0 puts the banner at the bottom and rate 10 at the top.
    for (const int topRate : {0, 10}) {
        Global::gameConfig.cTopBannerRate = topRate;
        engine::Node* view = Open(CommonADView::PATH, Request(CommonAdType::GAMEVIEWAD, actions, closes));
        ASSERT_TRUE(view);
        panel = view->Find("parent");
        ADMgr::Banners().BannerIsShow = true;  // the phone reports the banner on screen
        Run(0.2f);
        // An anchor of 0.5 is the middle. Only leaving it is checked, not which edge the panel
        // went to.
        EXPECT_NE(panel->AnchorMin().y, 0.5f) << "a banner moves the panel to an edge";
        Click(*view, "parent/CloseBtn");
        Run(0.5f);
    }
    engine::Node* view = Open(CommonADView::PATH, Request(CommonAdType::GAMEVIEWAD, actions, closes));
    Run(0.5f);
    // Both the offset and the two anchors must be back, since a banner changes the anchors and a
    // zero offset alone would not show the middle.
    EXPECT_EQ(panel->Position(), glm::vec2(0, 0));
    EXPECT_EQ(panel->AnchorMin(), glm::vec2(0.5f, 0.5f));
    EXPECT_EQ(panel->AnchorMax(), glm::vec2(0.5f, 0.5f));
    Shot("CommonADView-after-banners");
    Click(*view, "parent/CloseBtn");
    // The fake classes go first and the reset follows, so later tests do not start with the fake
    // activity.
    engine::Bridge::ClearClasses();
    ADCalls::Reset();
}

TEST_F(ADPromptsTest, AWarningThatEndsTheGameCannotBeClosedAndStopsTheViews) {
    // Collects the argument of each showPopWindow call, in order, for the comparison at the end.
    std::vector<bool> floating;
    engine::BridgeClass popWindow{.name = AndroidClass::PopWindowBridge};
    popWindow.staticMethods["showPopWindow"] = [&](const engine::BridgeArgs& args) {
        floating.push_back(std::get<bool>(args.at(0)));
        return engine::BridgeValue{};
    };
    engine::Bridge::RegisterClass(std::move(popWindow));
    AndroidBridge::ResetCaches();

    engine::Node* view = Open(TipsClickAdView::PATH);
    ASSERT_TRUE(view);
    EXPECT_EQ(Layer(*view), "TIP_UP_UI");
    // The view is already open and takes its texts from this event. The flag travels as the text
    // "0" or "1", like the other values of the map.
    const auto warn = [](const char* isExit) {
        MessageManager::Inst()->DispatchMsg(
            EventMsgID::EVENT_Tips,
            {std::map<std::string, std::string>{
                {"title", "警告"}, {"content", "检测到异常点击"}, {"button", "退出"}, {"isExit", isExit}}});
    };
    warn("0");
    EXPECT_EQ(TextOf(*view, "bg/title"), "警告");
    EXPECT_EQ(TextOf(*view, "bg/ScrollView/Viewport/content"), "检测到异常点击");
    EXPECT_EQ(TextOf(*view, "bg/rightBtn/btnTex"), "退出");
    Shot("TipsClickAdView");
    // With "0" the button simply closes the warning.
    Click(*view, "bg/rightBtn");
    Run(0.5f);
    EXPECT_FALSE(ui.IsShow(TipsClickAdView::PATH));

    view = Open(TipsClickAdView::PATH);
    warn("1");
    Click(*view, "bg/rightBtn");
    Run(0.5f);
    // With "1" the same button leaves the warning up and switches the manager off, so that showing
    // any other view, tried here with the diamond prompt, gives null.
    EXPECT_TRUE(ui.IsShow(TipsClickAdView::PATH));
    EXPECT_FALSE(ui.Ison());
    EXPECT_FALSE(ui.ShowView(ADTipView::PATH));
    // Two calls in the whole test, first true and then false, although the view was opened twice.
    EXPECT_EQ(floating, (std::vector<bool>{true, false}));
    // The manager is a single shared instance; left off, it would refuse the views of the tests
    // that follow.
    ui.SetIson(true);
    // The fake refers to the local `floating`, so it is removed before the test returns.
    engine::Bridge::ClearClasses();
    AndroidBridge::ResetCaches();
    EXPECT_TRUE(Errors().empty()) << Errors().front();
}

}  // namespace
