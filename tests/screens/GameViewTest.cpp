// The main screen from its real template, and the idle prompt that it counts for: feature switches,
// the level bar, exact counters, the advert button's cool-down, sharing off, the guide-task hints, and
// the 30 seconds without a touch that open the prompt.

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "ads/ADMgr.h"
#include "economy/reward/AutoOpenIdle.h"
#include "economy/reward/AutoOpenView.h"
#include "engine/audio/SoundPlayer.h"
#include "engine/render/ScreenCapture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/AudioManager.h"
#include "framework/Global.h"
#include "framework/MessageManager.h"
#include "persistence/DataSaveUtil.h"
#include "persistence/ProjectID.h"
#include "screens/CommonADView.h"
#include "screens/GameView.h"
#include "screens/GameViewHooks.h"
#include "screens/ScreenHooks.h"
#include "screens/StallADView.h"
#include "server/ServerHooks.h"
#include "tests/support/QuietScreens.h"
#include "tests/ui/ViewFixture.h"
#include "ui/BindUtil.h"
#include "ui/UILayerMgr.h"
#include "ui/UIManager.h"

namespace {

class GameViewTest : public ViewFixture {
protected:
    void SetUp() override {
        ViewFixture::SetUp();
        LinkBaked({"UI/BASE_UI", "UI/TOP_UI", "UI/TOP_UI_UP", "UI/Fly", "Audio"});
        OpenQuietScreens();
        DataSaveUtil::SetGuideCheck([this] { return guideDone; });
        ADMgr::Reset();
        InitCustomAttributes().Init();
        UILayerMgr::Inst()->Init();
        Global::userData = {};
        Global::gameConfig = {};
        // The cool-down test's waits of 9.5 seconds and then 1 second are chosen to fall either
        // side of this ten, so the three numbers must change together.
        Global::gameConfig.reward_ad_button_cycletime = ServerValue(std::int64_t{10});
        GameViewHooksUtil::Hooks().levelProgress = [this] { return progress; };
        // The counter is a singleton, so idle time left by an earlier test would otherwise bring
        // the thirty-second checks forward.
        AutoOpenIdle::Inst()->ClickCallBackFun();  // a fresh count
    }
    void TearDown() override {
        // Hooks set by a test may capture locals of a body that has already returned, so they are
        // dropped before the base fixture's tear-down can reach them.
        GameViewHooksUtil::Hooks() = {};
        ScreenHooksUtil::Hooks() = {};
        DataSaveUtil::SetGuideCheck({});
        ADMgr::Reset();
        Global::userData = {};
        Global::gameConfig = {};
        ViewFixture::TearDown();
    }

    // Data that the first drawing should show must be in Global before this call. The 0.1 second
    // spent here adds to later waits: Run(29.5f) straight after it ends at about 29.6 seconds.
    GameView& Open() {
        engine::Node* root = ui.ShowView(GameView::PATH);
        EXPECT_TRUE(root);
        Run(0.1f);
        return *root->GetComponent<GameView>();
    }
    // Find's result is dereferenced unchecked, so the path must name a node that the template has.
    // The node itself may be inactive, as the hidden buttons are.
    static engine::Node& At(GameView& view, const char* path) { return *view.GetNode().Find(path); }
    static std::string TextOf(GameView& view, const char* path) {
        return At(view, path).GetComponent<engine::Text>()->GetText();
    }
    // Fires the handlers directly, with no touch position or hit test, so a click here says
    // nothing about whether a finger could reach the button.
    static void Click(GameView& view, const char* path) {
        At(view, path).GetComponent<engine::Button>()->onClick.Invoke();
    }
    // One channel is enough to tell the two tints apart: 1 is the normal picture and 0.3 the
    // greyed one.
    static float Grey(GameView& view, const char* path) {
        return At(view, path).GetComponent<engine::Image>()->GetColor().r;
    }

    UIManager& ui = *UIManager::Inst();
    bool guideDone = true;
    float progress = 0;
};

TEST_F(GameViewTest, FeatureSwitchesHideAndGreyTheirButtons) {
    // One switch governs both ChipBtn and tjhcBtn, while the piggy bank has its own. Setting one
    // to 0 and the other to 1 shows that they don't affect each other.
    Global::userData.sUserData.checkJbpTjhcShowUser = ServerValue(std::int64_t{0});
    Global::userData.sUserData.checkPotShowUser = ServerValue(std::int64_t{1});
    GameView& view = Open();
    for (const char* path : {"ChipBtn", "tjhcBtn"}) {
        EXPECT_FALSE(At(view, path).ActiveSelf()) << path;
        EXPECT_FLOAT_EQ(Grey(view, path), 0.3f) << path;
    }
    EXPECT_TRUE(At(view, "PiggyBank").ActiveSelf());
    EXPECT_FLOAT_EQ(Grey(view, "PiggyBank"), 1.0f);
}

TEST_F(GameViewTest, CountersAreExactWholeNumbersAndTheLevelTagFollowsTheBar) {
    // 16777217 is 2^24 + 1, the first whole number a 32-bit float cannot hold; passing through one
    // would show 16777216. The red count below it likewise exceeds the signed 32-bit maximum,
    // 2147483647.
    Global::userData.sUserData.Diamond = ServerValue(std::int64_t{16777217});
    Global::userData.sUserData.Red = ServerValue(std::int64_t{4'000'000'123});
    // The piggy bank's text is the sum of these two fields: 300 + 45 = 345.
    Global::userData.sUserData.PotRed = ServerValue(std::int64_t{300});
    Global::userData.sUserData.TxPotRed = ServerValue(std::int64_t{45});
    Global::userData.level = 7;
    progress = 0.5f;
    GameView& view = Open();
    EXPECT_EQ(TextOf(view, "userData/coin/coinTex"), "16777217");
    EXPECT_EQ(TextOf(view, "userData/red/redTex"), "4000000123");
    EXPECT_EQ(TextOf(view, "PiggyBank/Text"), "345");
    EXPECT_EQ(TextOf(view, "userData/exp/level"), "LV:7");
    EXPECT_FLOAT_EQ(At(view, "userData/exp/levelSlider/tag").Position().x, 0);
    // A long number shrinks to fit its box, never below the smallest readable size.
    const auto* coin = At(view, "userData/coin/coinTex").GetComponent<engine::Text>();
    EXPECT_GE(coin->FontSize(), 28);
    const float half = At(view, "userData/exp/levelSlider").Size().x / 2;
    // The bar picks up the new value when the refresh message makes the screen ask the hook again.
    // No Run() follows, so the redraw has to be finished when DispatchMsg returns.
    progress = 1;
    MessageManager::Inst()->DispatchMsg(EventMsgID::EVENT_GAME_REFREUSERDATA);
    EXPECT_FLOAT_EQ(At(view, "userData/exp/levelSlider/tag").Position().x, half);
    EXPECT_FLOAT_EQ(At(view, "userData/exp/levelSlider/value").GetComponent<engine::Image>()->FillAmount(),
                    1);
}

TEST_F(GameViewTest, TheLevelTextFitsBeforeTheBarsStarAtAnyProgress) {
    progress = 0;  // the star at the bar's left end, nearest the text
    GameView& view = Open();
    engine::Node& tag = At(view, "userData/exp/levelSlider/tag");
    engine::Node& bar = At(view, "userData/exp/levelSlider");
    // The tag's position is relative to the bar, so the bar's own is added to compare it with the
    // level text. Half the tag's width then leads from its centre to its left edge.
    const float tagLeft = bar.Position().x + tag.Position().x - tag.Size().x / 2;
    for (int level : {1, 11, 20, 99}) {  // the table ends at 20
        SCOPED_TRACE(level);
        Global::userData.level = level;
        MessageManager::Inst()->DispatchMsg(EventMsgID::EVENT_GAME_REFREUSERDATA);
        engine::Node& text = At(view, "userData/exp/level");
        auto* label = text.GetComponent<engine::Text>();
        EXPECT_LE(label->PreferredWidth(), text.Size().x);      // not clipped
        EXPECT_LE(text.Position().x + text.Size().x, tagLeft);  // left pivot: its right end
    }
}

TEST_F(GameViewTest, TheHeadStaysEmptyWithoutAPictureAndTheNameIsThePlayersOwn) {
    ServerHooks& hooks = ServerHooksUtil::Hooks();
    // TearDown does not reset the server hooks, so the test keeps a copy and puts it back itself.
    // An ASSERT added before that last line could return early and leave the empty answers to
    // later tests.
    const ServerHooks kept = hooks;
    hooks.weChatNickname = [] { return std::string(); };
    hooks.weChatHeadUrl = [] { return std::string(); };
    GameView& view = Open();
    Run(0.5f);
    EXPECT_EQ(TextOf(view, "userData/exp/name"), "");
    EXPECT_FALSE(At(view, "userData/exp/icon/headicon").GetComponent<engine::Image>()->Enabled());
    hooks = kept;
}

TEST_F(GameViewTest, TheAdvertButtonComesBackAfterItsCoolDownOnlyOnceTheGuideIsOver) {
    guideDone = false;
    GameView& view = Open();
    view.AdAct();
    EXPECT_FALSE(At(view, "ADRewardBtn").ActiveSelf());
    // Twelve seconds is longer than the whole cool-down, so the button would be back by now if
    // time during the guide counted.
    Run(12);
    EXPECT_FALSE(At(view, "ADRewardBtn").ActiveSelf());  // the count waits for the guide
    guideDone = true;
    // Counting starts from zero here: 9.5 seconds is still short of ten, and the next second takes
    // it to 10.5.
    Run(9.5f);
    EXPECT_FALSE(At(view, "ADRewardBtn").ActiveSelf());
    Run(1);
    EXPECT_TRUE(At(view, "ADRewardBtn").ActiveSelf());
    EXPECT_FALSE(view.AdCoolingDown());
}

TEST_F(GameViewTest, TheAdvertButtonsPromptKeepsItsOwnRequest) {
    GameView& view = Open();
    Click(view, "ADRewardBtn");
    ASSERT_TRUE(ui.IsShow(CommonADView::PATH));
    const auto& request = ui.GetViweTemplate<CommonADView>(CommonADView::PATH)->Data();
    ASSERT_TRUE(request && request->action);
    EXPECT_EQ(request->eventType, sEventType::UIRewardVideo);
    EXPECT_EQ(request->videoRewardCallBackType, VideoRewardCallBackType::Common);
    EXPECT_EQ(request->commonAdType, CommonAdType::GAMEVIEWAD);
    request->action();  // what a confirmed video runs, long after the button's own copy is gone
    EXPECT_FALSE(At(view, "ADRewardBtn").ActiveSelf());
    EXPECT_TRUE(view.AdCoolingDown());
}

TEST_F(GameViewTest, InviteDoesNothingWhileSharingIsOff) {
    int opened = 0;
    ScreenHooksUtil::Hooks().openShare = [&] { ++opened; };
    // The flag is inverted: 1 turns sharing off and 0 turns it on.
    Global::gameConfig.cShareOpen = ServerValue(std::int64_t{1});
    GameView& view = Open();
    Click(view, "InviteBtn");
    EXPECT_EQ(opened, 0);
    // No refresh message is sent after this change, so the click handler has to read the flag
    // afresh at each press.
    Global::gameConfig.cShareOpen = ServerValue(std::int64_t{0});
    Click(view, "InviteBtn");
    EXPECT_EQ(opened, 1);
}

TEST_F(GameViewTest, AFullGuideTaskHintsBesideTheClosedPanelAndInsideTheOpenOne) {
    GuideTaskInfo task{3, "招待顾客", 5, 5};
    int rewards = 0, goes = 0;
    // Returns a copy of the local task as it stands at each call, so the later change to task.done
    // reaches the screen without setting the hook again.
    GameViewHooksUtil::Hooks().guideTask = [&] { return std::optional(task); };
    GameViewHooksUtil::Hooks().getGuideTaskReward = [&] { ++rewards; };
    // Adding the id checks two things in one number: a total of 3 means one call, made with the id
    // of this task.
    GameViewHooksUtil::Hooks().autoPlayGame = [&](int id) { goes += id; };
    GameView& view = Open();
    EXPECT_FALSE(view.IsTaskPanelOpen());  // the panel starts closed
    MessageManager::Inst()->DispatchMsg(EventMsgID::EVENT_GAME_REFRESH_GUIDE_TASK);
    EXPECT_EQ(TextOf(view, "AutoGuide/AutoGuideMsg/MissionInfo"), "招待顾客5次");
    EXPECT_EQ(TextOf(view, "AutoGuide/AutoGuideMsg/progress"), "5/5");
    EXPECT_TRUE(At(view, "AutoGuide/Tishi").ActiveSelf());
    Click(view, "AutoGuide/AutoBtn");
    EXPECT_TRUE(view.IsTaskPanelOpen());
    EXPECT_FALSE(At(view, "AutoGuide/Tishi").ActiveSelf());
    EXPECT_TRUE(At(view, "AutoGuide/AutoGuideMsg/Tishi").ActiveSelf());
    Click(view, "AutoGuide/AutoGuideMsg");
    EXPECT_EQ(rewards, 1);
    // The hook still reports 5 of 5 at this point, so it is the claim itself that puts the hint
    // out, not a change in progress.
    EXPECT_FALSE(At(view, "AutoGuide/AutoGuideMsg/Tishi").ActiveSelf());
    task.done = 2;
    Click(view, "AutoGuide/AutoGuideMsg");
    EXPECT_EQ(goes, 3);  // an unfinished task takes the player to it
}

TEST_F(GameViewTest, ThirtyIdleSecondsOnTheMainScreenAloneOpenThePromptOnce) {
    Open();
    // With the 0.1 second from Open(), the two waits end at about 29.6 and 30.6 seconds, on either
    // side of the limit.
    Run(29.5f);
    EXPECT_FALSE(ui.IsShow(AutoOpenView::PATH));
    Run(1);
    ASSERT_TRUE(ui.IsShow(AutoOpenView::PATH));
    Run(31);
    EXPECT_TRUE(ui.IsShow(AutoOpenView::PATH));  // still the one prompt
    ui.GetViweTemplate(AutoOpenView::PATH)
        ->Find("bg/close")
        ->GetComponent<engine::Button>()
        ->onClick.Invoke();
    Run(0.5f);
    EXPECT_FALSE(ui.IsShow(AutoOpenView::PATH));
}

TEST_F(GameViewTest, TheIdleCountRestartsWhenAnotherScreenIsOpenAndWaitsForTheGuide) {
    Open();
    ui.ShowView("UI/TOP_UI/ADTipView");
    // Long enough to pass thirty once. The remainder below one second shows that the count was
    // reset rather than left waiting at the limit for the other screen to close.
    Run(30.5f);
    EXPECT_FALSE(ui.IsShow(AutoOpenView::PATH));
    EXPECT_LT(AutoOpenIdle::Inst()->notClickTime, 1);  // counted to 30 and started again
    ui.HideView("UI/TOP_UI/ADTipView");
    guideDone = false;
    // The other screen is gone now, so the unfinished guide is what holds the prompt back; 31
    // seconds passes the limit even from a count of zero.
    Run(31);
    EXPECT_FALSE(ui.IsShow(AutoOpenView::PATH));
    EXPECT_LT(AutoOpenIdle::Inst()->notClickTime, 1);
}

}  // namespace

namespace {

TEST_F(GameViewTest, AutoServeAsksForItsUnlockVideoUntilItMayRun) {
    bool mayRun = false;
    int watched = 0;
    std::vector<int> tasks;
    GameViewHooksUtil::Hooks().checkAuto = [&] { return mayRun; };
    GameViewHooksUtil::Hooks().autoAdWatched = [&] { ++watched; };
    GameViewHooksUtil::Hooks().countDailyTask = [&](int id) { tasks.push_back(id); };
    GameView& view = Open();
    Click(view, "AutoBtn");
    ASSERT_TRUE(ui.IsShow("UI/TOP_UI/StallADView"));
    const auto& request = ui.GetViweTemplate<StallADView>("UI/TOP_UI/StallADView")->Data();
    ASSERT_TRUE(request && request->action);
    EXPECT_EQ(request->eventType, sEventType::AutoRecept);
    EXPECT_EQ(request->commonAdType, CommonAdType::STALLUNLOCK);
    // Runs what a watched video would run. It has to report both the unlock and the daily task,
    // each once.
    request->action();
    EXPECT_EQ(watched, 1);
    EXPECT_EQ(tasks, std::vector{10003});
    // Closed by hand so that the final check can tell whether the second click opened it again.
    ui.HideView("UI/TOP_UI/StallADView");
    mayRun = true;
    Click(view, "AutoBtn");
    EXPECT_FALSE(ui.IsShow("UI/TOP_UI/StallADView"));
}

}  // namespace
