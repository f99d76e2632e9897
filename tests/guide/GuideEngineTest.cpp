// The guide engine over fake screens: where a returning player resumes, the step watch, the tip table
// and the tip's placement, the two masks, and the rules that keep the guide going whatever the
// adverts and the server do: a video step passes only on its own confirmation, a late confirmation is
// credited once, and a piece reward shows the pieces that came.

#include <gtest/gtest.h>

#include "ads/ADMgr.h"
#include "engine/input/Input.h"
#include "engine/task/Waits.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "guide/GuideCenter.h"
#include "guide/GuideGeometry.h"
#include "guide/GuideScript.h"
#include "guide/GuideTipAniContro.h"
#include "guide/HollowOutMask.h"
#include "server/HttpRoutine.h"
#include "tests/guide/GuideFixture.h"

namespace {

namespace T = GuideTargets;

// Plays the guide over the fixture's fake screens, with time moving only through Run and RunUntil.
// The usual path is Start, a tap on Go, a wait until the guide button is offered, then a tap on
// it. The results are read from the step index, the widget the button covers and the fixture's
// records of videos, rewards and credits.
class GuideEngineTest : public GuideFixture {
protected:
    std::string TipText() { return Guide()->TipNode()->FindComponent<engine::Text>("Text")->GetText(); }
    /// Taps through the guide up to the video offer of step 4.
    void ToFirstVideo() {
        // A fatal assertion in here leaves only this helper. The failure is recorded, but the
        // calling test carries on. On success the guide stands at index 4 with the button offered
        // and not yet tapped.
        Start();
        ASSERT_TRUE(Tap(Guide()->GOBtn()->GetNode()));
        for (int step = 1; step <= 3; ++step) ASSERT_TRUE(TapGuide()) << step;
        ASSERT_TRUE(RunUntil(Offered, 20));
        ASSERT_EQ(Index(), 4);
    }
};

TEST_F(GuideEngineTest, EveryResumePointLeavesGoWithSomethingToDo) {
    // A count past the last resume point resumes there; a negative one starts from the beginning.
    const std::vector<std::pair<int, int>> cases{{-3, 0}, {0, 0},  {1, 0},  {2, 5},
                                                 {3, 8},  {4, 11}, {5, 11}, {40, 11}};
    // Set to 1 in each test here that starts from a count of 3 or more.
    Global::userData.sUserData.checkJbpTjhcShowUser = ServerValue(1);
    for (const auto& [count, index] : cases) {
        SCOPED_TRACE(count);
        GuideController& guide = Start(count);
        EXPECT_EQ(guide.Index(), index);
        EXPECT_TRUE(guide.PanelShown());
        EXPECT_FALSE(guide.View().Interactable()) << "the guide button waits for Go";
        ASSERT_TRUE(Tap(guide.GOBtn()->GetNode()));
        EXPECT_FALSE(guide.PanelShown());
        // Go started a step: the guide button is offered on a target before long.
        EXPECT_TRUE(RunUntil(Offered, 20));
        // The frame after this completes the destruction, so the next case starts with no guide
        // left.
        guide.DesGuide();
        Run(frame);
        ASSERT_EQ(Guide(), nullptr);
    }
}

TEST_F(GuideEngineTest, AStepTimesOutAtTheFirstFrameEndPastSixSeconds) {
    GuideController& guide = Start(2);
    // The replacement step reads this flag through the closure stored in guideDic. A coroutine
    // lambda keeps its captures in the closure, not in its own frame, so that entry must stay in
    // place while the step is waiting.
    bool waiting = true;
    guide.View().guideCenter->guideDic[GuideID::GUIDE_CLOSE_RESOURCESUI] =
        [&waiting](std::string) -> engine::Task<bool> {
        const auto done = [&waiting] { return !waiting; };
        co_await engine::Until(done);
        co_return true;
    };
    ASSERT_TRUE(Tap(guide.GOBtn()->GetNode()));
    // Stops two frames short of six seconds, and the next run ends one frame past it. The margin
    // on both sides keeps the sum of many small frames from deciding the result.
    Run(6.0f - 2 * frame);
    EXPECT_FALSE(GuideController::GuideTimeOut());
    Run(3 * frame);
    EXPECT_TRUE(GuideController::GuideTimeOut());
    waiting = false;
    Run(frame);
    // The count of 2 resumed at index 5, so the step that ended late is passed once and not
    // repeated.
    EXPECT_EQ(guide.Index(), 6);
}

TEST_F(GuideEngineTest, AStepThatFailsIsTriedOnceMoreThenPassedOver) {
    GuideController& guide = Start(2);
    int tries = 0;
    guide.View().guideCenter->guideDic[GuideID::GUIDE_CLOSE_RESOURCESUI] =
        [&tries](std::string) -> engine::Task<bool> {
        ++tries;
        throw std::runtime_error("broken step");
        // Never reached, but it makes the lambda a coroutine. The exception is then kept in the
        // task and comes out where the task is awaited, not at the call.
        co_return true;
    };
    ASSERT_TRUE(Tap(guide.GOBtn()->GetNode()));
    ASSERT_TRUE(RunUntil(Offered, 20));
    // Both tries belong to step 5. It is then given up, and the guide goes on by itself without
    // another tap.
    EXPECT_EQ(tries, 2);
    EXPECT_EQ(Index(), 7) << "step 6 ran and pointed at the first tier";
    EXPECT_TRUE(Covers(*WidgetOf(T::tiXianView, "parent/AllItem/ItemParent/Items/BtnItem")));
}

TEST_F(GuideEngineTest, TheTipTableKeepsTheFirstTextAndPlacesTheBubble) {
    // The number after the underscore is the bubble's place and is not shown. Both rows have id 0
    // and the first wins. Id 7 has no row and gives an empty text.
    tipTable =
        R"({"msgs":[{"msgTipID":0,"tipDescription":"先来_0"},{"msgTipID":0,"tipDescription":"后到_3"}]})";
    GuideController& guide = Start();
    GuideCenter& center = *guide.View().guideCenter;
    EXPECT_EQ(center.GetTipMsg(0), "先来_0");
    EXPECT_EQ(center.GetTipMsg(7), "");
    engine::Node& tip = *guide.TipNode();
    guide.View().RefreshTipMsg("左下_5");
    EXPECT_EQ(TipText(), "左下");
    // Place 5 anchors the bubble at the bottom left corner and hangs it by its own top right
    // corner, so it lies below and to the left.
    EXPECT_EQ(tip.AnchorMin(), glm::vec2(0, 0));
    EXPECT_EQ(tip.Pivot(), glm::vec2(1, 1));
    EXPECT_EQ(guide.View().TipBasePosition(), glm::vec2(96, -45));
    // A place outside the table changes only the text; an empty text changes nothing.
    guide.View().RefreshTipMsg("只换字_9");
    EXPECT_EQ(TipText(), "只换字");
    EXPECT_EQ(tip.Pivot(), glm::vec2(1, 1));
    guide.View().RefreshTipMsg("");
    EXPECT_EQ(TipText(), "只换字");
}

TEST_F(GuideEngineTest, WithoutATipTableTheGuideRunsWithoutTexts) {
    tipTable.clear();
    GuideController& guide = Start();
    ASSERT_TRUE(Tap(guide.GOBtn()->GetNode()));
    EXPECT_TRUE(TapGuide());
    // Go starts step 1 and the tap moves on to 2, so missing texts don't hold up the steps.
    EXPECT_EQ(Index(), 2);
    EXPECT_EQ(TipText(), "");
}

TEST_F(GuideEngineTest, TheTipBubbleStaysOnTheScreen) {
    GuideController& guide = Start();
    // A small target close to the top left corner, where a bubble placed outwards would leave the
    // screen.
    engine::Node& corner = AddView("Test/Corner", {{"w", {-500, 900}, {60, 60}}}, true);
    guide.SetGuideBtnPos(*corner.Find("w"));
    for (const int place : {0, 2, 4, 5, 6}) {
        SCOPED_TRACE(place);
        guide.View().SetPosition(place);
        Run(frame);
        // The corners are taken in the guide root's own space, with the origin in the middle of
        // the screen. The limits are therefore half of 1080 across and half of 1920 down.
        for (const glm::vec2 c : GuideGeometry::CornersIn(*guide.TipNode(), guide.GetNode())) {
            EXPECT_GE(c.x, -540);
            EXPECT_LE(c.x, 540);
            EXPECT_GE(c.y, -960);
            EXPECT_LE(c.y, 960);
        }
    }
}

TEST_F(GuideEngineTest, ATargetOfWidthOneGetsTheTemplateSize) {
    GuideController& guide = Start();
    engine::Node& marker = AddView("Test/Marker", {{"m", {100, 100}, {1, 40}}}, true);
    guide.SetGuideBtnPos(*marker.Find("m"));
    // A width of 1 marks a bare position, so both dimensions come from the template and the height
    // of 40 is not used either.
    EXPECT_EQ(guide.GuideBtnNode()->SizeDelta(), guide.size);
    engine::Node& wide = AddView("Test/Wide", {{"w", {100, 100}, {300, 40}}}, true);
    guide.SetGuideBtnPos(*wide.Find("w"));
    // A wider target gives its own width.
    EXPECT_NEAR(guide.GuideBtnNode()->SizeDelta().x, 300, 0.01);
}

TEST_F(GuideEngineTest, OnlyTheCircleArrivingUnlocksTheButton) {
    GuideController& guide = Start();
    ASSERT_TRUE(Tap(guide.GOBtn()->GetNode()));
    // The circle is still on its way after 0.5 s and has arrived after 0.9 s. The button must not
    // take a tap in between.
    Run(0.5f);
    EXPECT_FALSE(guide.View().Interactable()) << "still shrinking";
    Run(0.4f);
    EXPECT_TRUE(guide.View().Interactable());
    engine::Node& service = *WidgetOf(T::gameView, T::spawnCharacter);
    EXPECT_TRUE(Covers(service));
    // The locked button is no tap target: the dim takes the tap.
    ASSERT_TRUE(Tap(*GuideBtn()));
    // The first tap started the step and locked the button, so a second tap in the same frame no
    // longer reaches it.
    EXPECT_FALSE(Tap(*GuideBtn()));
}

TEST_F(GuideEngineTest, UnderTheBoxMaskPlacementUnlocksAndTheHoleLetsTouchesThrough) {
    GuideController& guide = Start();
    // Has to be set before Go is tapped, because that tap already places the button.
    guide.guidMaskType = GuidMaskType::Box;
    ASSERT_TRUE(Tap(guide.GOBtn()->GetNode()));
    // No frame has run since the tap: with this mask there is no shrinking circle to wait for.
    EXPECT_TRUE(guide.View().Interactable());
    auto* box = guide.GetNode().FindComponent<HollowOutMask>("BoxGuide");
    ASSERT_TRUE(box && box->GetNode().ActiveInHierarchy());
    Run(frame);
    const glm::vec2 size = box->TargetMax() - box->TargetMin();
    EXPECT_NEAR(size.x, 300, 0.5);
    EXPECT_NEAR(size.y, 160, 0.5);
    // A frame around the hole: eight triangles; without a target, a plain dim that takes every touch.
    EXPECT_EQ(box->CurrentMesh().indices.size(), 24u);
    // The hit at the button's centre is the button itself, although the mask covers the rest of
    // the screen.
    EXPECT_EQ(engine::EventSystem::HitTest(engine::EventSystem::CenterOnScreen(*GuideBtn())), GuideBtn());
    box->SetTarget(nullptr);
    // Six indices are two triangles, one full rectangle with no hole.
    EXPECT_EQ(box->CurrentMesh().indices.size(), 6u);
}

TEST_F(GuideEngineTest, UnderTheBoxMaskNothingBelowTakesATapWhileAStepRuns) {
    engine::Node& autoBtn = *WidgetOf(T::gameView, "AutoBtn");
    // Makes the widget a real tap target. Without an image and a button nothing could hit it, and
    // the checks below would pass even with no mask.
    autoBtn.AddComponent<engine::Image>();
    autoBtn.AddComponent<engine::Button>();
    GuideController& guide = Start();
    guide.guidMaskType = GuidMaskType::Box;
    auto* box = guide.GetNode().FindComponent<HollowOutMask>("BoxGuide");
    ASSERT_TRUE(Tap(guide.GOBtn()->GetNode()));
    for (int step = 1; step <= 3; ++step) ASSERT_TRUE(TapGuide()) << step;
    ASSERT_TRUE(RunUntil(Offered, 20));
    ASSERT_TRUE(Tap(*GuideBtn()));  // the video step waits for its confirmation
    // One second is well within the six a step may take, so the step is still waiting.
    Run(1);
    ASSERT_TRUE(guide.View().Running());
    const glm::vec2 at = engine::EventSystem::CenterOnScreen(autoBtn);
    EXPECT_EQ(engine::EventSystem::HitTest(at), &box->GetNode());
    // The single hit above tests one point. This looks through all the current targets for
    // anything on the game view.
    for (const std::string& target : engine::EventSystem::Targets())
        EXPECT_EQ(target.find("GameView"), std::string::npos) << target;
}

TEST_F(GuideEngineTest, AVideoTriedAgainKeepsTheTipOfItsOffer) {
    // The offer made at index 4 shows row 3, and row 4 follows once the video is confirmed. A
    // retry that looked up the row by the current index would show the wrong text.
    tipTable = R"({"msgs":[{"msgTipID":3,"tipDescription":"看视频领更多_1"},
        {"msgTipID":4,"tipDescription":"红包到手_5"}]})";
    ToFirstVideo();
    ASSERT_EQ(TipText(), "看视频领更多");
    // A video that can't start fails the step early, so the offer is back within the five seconds
    // allowed.
    videoStarts = false;  // the video does not start
    ASSERT_TRUE(Tap(*GuideBtn()));
    ASSERT_TRUE(RunUntil(Offered, 5));
    EXPECT_EQ(Index(), 4);
    EXPECT_EQ(TipText(), "看视频领更多");
    videoStarts = true;  // it starts but is never confirmed
    ASSERT_TRUE(Tap(*GuideBtn()));
    // Longer than the six-second limit, so this try fails by timing out, the other way a video can
    // be missed.
    Run(7);
    ASSERT_TRUE(RunUntil(Offered, 5));
    EXPECT_EQ(Index(), 4);
    EXPECT_EQ(TipText(), "看视频领更多");
    ASSERT_TRUE(Tap(*GuideBtn()));
    Run(1);
    Confirm();
    ASSERT_TRUE(RunUntil(Offered, 5));
    EXPECT_EQ(TipText(), "红包到手");
}

TEST_F(GuideEngineTest, AVideoThatNeverStartsIsOfferedTheSkipAfterAFewTries) {
    // Even where the template offers no skip, both video steps can be left once the video has
    // failed a few times.
    Global::userData.sUserData.checkJbpTjhcShowUser = ServerValue(1);
    // A start from 0 reaches the red-packet video at step 4, and a start from 3 leads to the piece
    // video.
    for (const int resume : {0, 3}) {
        SCOPED_TRACE(resume);
        // Both rounds run in one fixture, so what the first left behind is reset by hand.
        plays.clear();
        videoStarts = true;
        if (resume == 0) {
            ToFirstVideo();
        } else {
            Start(resume);
            ASSERT_TRUE(Tap(Guide()->GOBtn()->GetNode()));
            ASSERT_TRUE(RunUntil(Offered, 20));
        }
        const int video = Index();
        GuideController& guide = *Guide();
        // Stands for a template without a skip. Any skip seen later must come from the failures.
        guide.isshowSkip = false;
        guide.HideSkip();
        videoStarts = false;
        engine::Node& skipBtn = *guide.SkipBtnNode();
        for (int tries = 0; tries < 3; ++tries) {
            // Checked before each of the three tries, so two failures are not enough and the third
            // brings the skip up.
            EXPECT_FALSE(skipBtn.ActiveInHierarchy()) << tries;
            ASSERT_TRUE(TapGuide(20)) << tries;
            ASSERT_TRUE(RunUntil(Offered, 20));
            EXPECT_EQ(Index(), video);
        }
        EXPECT_TRUE(skipBtn.ActiveInHierarchy());
        ASSERT_TRUE(Tap(skipBtn));
        ASSERT_TRUE(RunUntil(Offered, 20));
        EXPECT_GT(Index(), video);
        // Skipping moved the guide on without any video having been played.
        EXPECT_TRUE(plays.empty());
        guide.DesGuide();
        Run(frame);
    }
}

TEST_F(GuideEngineTest, ASkipAnswerAfterItsRewardWasPassedOverLeavesTheGuideButtonWhereItIs) {
    Global::userData.sUserData.checkJbpTjhcShowUser = ServerValue(1);
    // The skip request gets no answer by itself. The test keeps the callback and calls it once the
    // guide has moved on.
    skip = Answer::Never;
    struct Case {
        // `online` decides which of the two stored callbacks is answered, and `passedTo` is the
        // index reached once the reward screen has been given up.
        int resume;
        bool online;
        int passedTo;
        std::string_view view, child;
    };
    for (const Case& c :
         {Case{0, true, 6, T::gameView, T::tixianBtn}, Case{0, false, 6, T::gameView, T::tixianBtn},
          Case{3, true, 12, T::gameView, T::chipPos}}) {
        SCOPED_TRACE(testing::Message() << c.resume << (c.online ? " online" : " offline"));
        // Several rounds share the fixture, so the stored callbacks, the press counts and the open
        // screens all go back to their first state.
        Global::SetRequestWeb(c.online);
        pendingSkip = nullptr;
        pendingOfflineSkip = nullptr;
        presses.clear();  // the fake shop opens the red-packet prompt at the third press again
        for (const auto& [path, view] : views)
            if (path != T::gameView) Show(path, false);
        if (c.resume == 0) {
            ToFirstVideo();
        } else {
            Start(c.resume);
            ASSERT_TRUE(Tap(Guide()->GOBtn()->GetNode()));
            ASSERT_TRUE(RunUntil(Offered, 20));
        }
        // Emptied here so that the list later holds only what the late answer credited.
        rewards.clear();
        ASSERT_TRUE(Tap(*Guide()->SkipBtnNode()));
        // More than two waits of six seconds: the first try, and the one repeat a failed step
        // gets.
        Run(13);  // the reward screen was waited for and passed over
        ASSERT_TRUE(RunUntil(Offered, 20));
        ASSERT_EQ(Index(), c.passedTo);
        engine::Node& target = *WidgetOf(c.view, c.child);
        ASSERT_TRUE(Covers(target));
        if (c.online) {
            ASSERT_TRUE(pendingSkip);
            // Default arguments are enough for the answer to count as a success.
            HttpCallBackArgs args;
            pendingSkip(args);
        } else {
            ASSERT_TRUE(pendingOfflineSkip);
            Show(T::rewardView);  // the offline red packet opens its own screen
            pendingOfflineSkip();
        }
        Run(2);
        if (c.online) {
            EXPECT_EQ(rewards, std::vector<RewardType>{RewardType::FreeR_D}) << "credited and shown";
        }
        EXPECT_TRUE(Offered());
        // The late reward must not pull the button over to its own screen, which is about to
        // close.
        EXPECT_TRUE(Covers(target));
        Run(1);
        EXPECT_FALSE(Shown(T::rewardView)) << "closed again, not left over the next screens";
        // The step on offer still works after the late answer, and one tap moves the guide on by
        // exactly one.
        ASSERT_TRUE(TapGuide());
        EXPECT_EQ(Index(), c.passedTo + 1);
        Guide()->DesGuide();
        Run(frame);
    }
}

TEST_F(GuideEngineTest, TheEndPanelsButtonIsNoTargetUntilTheGuideButtonCoversIt) {
    GuideController& guide = Start();
    ASSERT_TRUE(Tap(guide.GOBtn()->GetNode()));
    ASSERT_TRUE(RunUntil(Offered, 5));
    // Index() gives a reference, so the test can jump to this step without playing those before
    // it. The step's own screen then has to be opened by hand.
    guide.Index() = static_cast<int>(GuideID::GUIDE_CLICK_BANK);
    Show(T::piggyBankView);
    ASSERT_TRUE(Tap(*GuideBtn()));
    ASSERT_TRUE(guide.PanelShown());
    engine::Node& go = guide.GOBtn()->GetNode();
    // Looks at the targets before each single frame, so even a button offered for one frame would
    // be caught. The five seconds only bound the loop.
    for (float t = 0; t < 5 && !Offered(); t += frame) {
        for (const std::string& target : engine::EventSystem::Targets())
            ASSERT_EQ(target.find("Guidebg/Go"), std::string::npos) << "a dead button offered at " << t;
        Run(frame);
    }
    ASSERT_TRUE(Offered());
    EXPECT_TRUE(Covers(go));
    ASSERT_TRUE(Tap(*GuideBtn()));
    // The last tap ends the guide, and this frame completes its removal.
    Run(frame);
    EXPECT_EQ(Guide(), nullptr);
}

TEST_F(GuideEngineTest, AVideoStepPassesOnlyOnItsOwnConfirmation) {
    ToFirstVideo();
    ASSERT_TRUE(Tap(*GuideBtn()));
    ASSERT_EQ(plays.size(), 1u);
    // Another request succeeded and some other video closed with its reward: not this step's video.
    HttpRoutine::isSuccess = true;
    ADMgr::thisAdGetReward() = true;
    // Three seconds are inside the limit. With the next 3.5 the total is 6.5, past six.
    Run(3);
    EXPECT_TRUE(Guide()->View().Running());
    Run(3.5f);
    EXPECT_FALSE(Guide()->View().Running());
    EXPECT_EQ(Index(), 4) << "timed out: the same step again";
    ASSERT_TRUE(RunUntil(Offered, 5));
    EXPECT_TRUE(Covers(*WidgetOf(T::adTipView, T::adReceive)));
    // Nothing is credited for a video that was not confirmed.
    EXPECT_EQ(shopovers, 0);
}

TEST_F(GuideEngineTest, AConfirmationAfterTheTimeOutIsCreditedOnce) {
    ToFirstVideo();
    ASSERT_TRUE(Tap(*GuideBtn()));
    Run(7);  // timed out; the offer is back
    ASSERT_TRUE(RunUntil(Offered, 5));
    ASSERT_EQ(Index(), 4);
    // The argument picks the video by the order in which they were started.
    Confirm(0);  // the first video's confirmation arrives late
    // No frame has run since the confirmation: the callback itself moves the guide on, credits the
    // reward and closes the offer.
    EXPECT_EQ(Index(), 5);
    EXPECT_EQ(shopovers, 1);
    EXPECT_FALSE(Shown(T::adTipView));
    ASSERT_TRUE(RunUntil(Offered, 5));
    EXPECT_TRUE(Covers(*WidgetOf(T::rewardView, T::rewardClose)));
    // The same confirmation again must change neither the credit nor the index.
    Confirm(0);  // once only
    EXPECT_EQ(shopovers, 1);
    EXPECT_EQ(Index(), 5);
    ASSERT_TRUE(TapGuide());
    EXPECT_EQ(Index(), 6);
}

TEST_F(GuideEngineTest, ALateConfirmationDuringTheNextTryEndsThatTryOnce) {
    ToFirstVideo();
    ASSERT_TRUE(Tap(*GuideBtn()));
    Run(7);
    // The index is still 4, so the confirmation below meets a running try and not an offer waiting
    // for a tap.
    ASSERT_TRUE(TapGuide(5));  // the second try is waiting for its video
    ASSERT_EQ(plays.size(), 2u);
    Confirm(0);  // the first video's confirmation
    Run(frame);
    EXPECT_EQ(Index(), 5);
    // The second video is real too, but its step has already been credited. The total stays at 1.
    Confirm(1);
    EXPECT_EQ(shopovers, 1);
    ASSERT_TRUE(RunUntil(Offered, 5));
    EXPECT_TRUE(Covers(*WidgetOf(T::rewardView, T::rewardClose)));
}

TEST_F(GuideEngineTest, APieceRewardWithFewerThanFourPiecesShowsThoseThatCame) {
    // Fewer than the four pieces a full reward brings, so a step waiting for all four would never
    // finish.
    pieces = 2;
    Global::userData.sUserData.checkJbpTjhcShowUser = ServerValue(1);
    Start(3);
    ASSERT_TRUE(Tap(Guide()->GOBtn()->GetNode()));
    ASSERT_TRUE(TapGuide());  // the piece video
    ASSERT_EQ(Index(), 9);
    Run(1);
    Confirm();
    // Allows for the time the pieces take to be shown one after another.
    ASSERT_TRUE(RunUntil(Offered, 40));
    EXPECT_EQ(chipRewards, 3) << "the TJHC and two pieces";
    EXPECT_EQ(Index(), 10);
    engine::Node* close = WidgetOf(T::chipRewardView, T::chipRewardClose);
    ASSERT_TRUE(close);
    // The close button has to be active even for a short reward, or the guide would point at
    // something that can't be tapped.
    EXPECT_TRUE(close->ActiveSelf());
    EXPECT_TRUE(Covers(*close));
}

TEST_F(GuideEngineTest, TheGuideEndsOnceAndItsButtonDoesNothingAfter) {
    GuideController& guide = Start();
    // An index beyond the steps: GuideFun starts nothing and leaves the guide idle.
    guide.Index() = 20;
    guide.View().GuideFun();
    EXPECT_FALSE(guide.View().Running());
    guide.GuideOver();
    // The repeated call must not report the end again or raise the task progress a second time.
    guide.GuideOver();
    EXPECT_EQ(guideOvers, 1);
    EXPECT_EQ(Global::userData.cUserData.gMainTaskProgress, 1);
}

TEST_F(GuideEngineTest, SwitchesOtherThanOneCountAsOff) {
    // Only exactly 1 switches on. Unlike a plain C++ test for non-zero, 2 and -1 count as off.
    for (const auto& [value, on] : std::vector<std::pair<int, int>>{{0, 0}, {1, 1}, {2, 0}, {-1, 0}})
        EXPECT_EQ(GuideScript::Switch(ServerValue(value)), on) << value;
    // The number may also arrive as text, and a missing value is off.
    EXPECT_EQ(GuideScript::Switch(ServerValue(std::string("1"))), 1);
    EXPECT_EQ(GuideScript::Switch(ServerValue()), 0);
}

TEST_F(GuideEngineTest, AFollowingTipFadesAfterItsDelayOrAtTheNextTap) {
    engine::Node& target = AddView("Test/Target", {{"t", {200, 300}, {80, 80}}}, true);
    engine::Node& tipNode = UIManager::Inst()->Canvas()->AddChild("FollowTip");
    auto& tip = tipNode.AddComponent<GuideTipAniContro>();
    Run(frame);
    // Without a target the tip stays invisible.
    EXPECT_EQ(tip.Alpha(), 0);
    tip.SetTarget(target.Find("t"), true, 1.0f);
    Run(frame);
    EXPECT_EQ(tip.Alpha(), 1);
    // The tip takes the target's world position, so it lands on it although the two have different
    // parents.
    EXPECT_NEAR(glm::length(tipNode.WorldPosition() - target.Find("t")->WorldPosition()), 0, 1e-3);
    // Just past the delay of 1 s, and the tip is already gone completely.
    Run(1.1f);
    EXPECT_EQ(tip.Alpha(), 0);
    // A negative delay keeps it until the next tap.
    tip.SetTarget(target.Find("t"), true, -1);
    Run(5);
    EXPECT_EQ(tip.Alpha(), 1);
    engine::EventSystem::PointerDown(engine::EventSystem::CenterOnScreen(target));
    // The press is given both as an event and as the pointer state that code can poll in the next
    // frame.
    engine::Input::SetPointer(engine::EventSystem::CenterOnScreen(target), true);
    Run(frame);
    EXPECT_EQ(tip.Alpha(), 0);
}

}  // namespace
