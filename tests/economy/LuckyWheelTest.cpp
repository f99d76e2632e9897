// The lucky wheel: which slot shows a prize, where the disc comes to rest, and the screen's spin from
// the confirmed video to the reward, also when the screen closes mid-spin.

#include <cmath>

#include "economy/luckywheel/LuckWheel.h"
#include "economy/luckywheel/LuckyWheelHooks.h"
#include "economy/luckywheel/TurnTableView.h"
#include "economy/reward/RewardADData.h"
#include "engine/core/Random.h"
#include "engine/scene/Scene.h"
#include "framework/Global.h"
#include "tests/economy/EconomyScreenFixture.h"

namespace {

RewardVideoCheckBack Prize(int red, int diamond) {
    RewardVideoCheckBack record;
    record.Red = ServerValue(static_cast<std::int64_t>(red));
    record.Diamond = ServerValue(static_cast<std::int64_t>(diamond));
    return record;
}

/// Where the disc rests, as a clockwise turn in 0 .. 360.
float RestingTurn(float angle) {
    float turn = std::fmod(-angle, 360.0f);
    return turn < 0 ? turn + 360 : turn;
}

class LuckyWheelTest : public EconomyScreenFixture {
protected:
    void SetUp() override {
        EconomyScreenFixture::SetUp();
        RewardADData::Inst().Reset();
        start = RewardADData::Inst().Presented();
        LuckyWheel::Hooks().checkGuideTask = [this](GuideTaskType kind) { guideTasks.push_back(kind); };
    }
    void TearDown() override {
        RewardADData::Inst().Reset();
        LuckyWheel::Hooks() = {};
        EconomyScreenFixture::TearDown();
    }

    /// Rewards the wheel has handed to the reward screens during the test.
    int Shown() const { return RewardADData::Inst().Presented() - start; }
    const RewardViewUtil::RewardData& Last() const { return RewardADData::Inst().LastReward(); }

    int start = 0;
    std::vector<GuideTaskType> guideTasks;
};

TEST(LuckyWheelSlots, EachPrizeLandsOnTheSlotThatShowsIt) {
    struct Case {
        int red, diamond, slot;
    };
    for (const Case& c : {Case{0, 60, 2}, Case{0, 61, 5}, Case{500, 0, 3}, Case{501, 0, 1}, Case{9999, 1, 2},
                          Case{0, 0, 3}}) {
        SCOPED_TRACE(testing::Message() << "red " << c.red << " diamond " << c.diamond);
        EXPECT_EQ(TurnTableView::ChooseSlot(Prize(c.red, c.diamond)), c.slot);
    }
}

TEST_F(LuckyWheelTest, TheDiscRestsInsideItsSlotAndFinishesOnceEvenWhenAskedTwice) {
    engine::Node& disc = engine::SceneManager::Active().AddRoot("Disc");
    for (std::uint64_t seed : {1u, 2u, 3u, 4u, 5u, 6u}) {
        SCOPED_TRACE(seed);
        engine::Random::Seed(seed);
        LuckWheel wheel(&disc);
        int finished = 0;
        wheel.CompleteFun = [&](const RewardVideoCheckBack&) { ++finished; };
        ASSERT_TRUE(wheel.StartMove(0, 8, 10));
        EXPECT_FALSE(wheel.StartMove(3, 8, 10));  // busy: ignored
        Frames(60 * 12);
        EXPECT_EQ(finished, 1);
        EXPECT_EQ(wheel.Spinner().CurState(), LuckWheelObj::State::None);
        const float end = wheel.Spinner().EndAngle();
        EXPECT_TRUE((end <= -720 && end >= -730) || (end <= -1070 && end >= -1080)) << end;
        const float turn = RestingTurn(disc.Angle());
        EXPECT_TRUE(turn <= 11 || turn >= 349) << turn;
        wheel.ResetTurnTableObjRotate();
        EXPECT_EQ(disc.Angle(), 0);
    }
    // Slot 3 of 6 comes to rest half a turn round, within the spread.
    LuckWheel wheel(&disc);
    wheel.StartMove(3, 6, 20);
    Frames(60 * 12);
    EXPECT_NEAR(RestingTurn(disc.Angle()), 180, 21);
}

TEST_F(LuckyWheelTest, AClockSetBackMidSpinDoesNotHoldTheDiscUp) {
    engine::Node& disc = engine::SceneManager::Active().AddRoot("Disc");
    LuckWheel wheel(&disc);
    int finished = 0;
    wheel.CompleteFun = [&](const RewardVideoCheckBack&) { ++finished; };
    wheel.StartMove(2, 6, 20);
    Frames(30);
    engine::Clock::Advance(-100);  // the phone's clock moves back during the stop delay
    Frames(60 * 12);
    EXPECT_EQ(finished, 1);
}

TEST_F(LuckyWheelTest, ASpinSpendsATurnAndShowsThePrizeWhenTheDiscStops) {
    Global::userData.sUserData.LuckyWheelCount = ServerValue(static_cast<std::int64_t>(1));
    engine::Node* view = Show(TurnTableView::PATH);
    ASSERT_NE(view, nullptr);
    auto* screen = view->GetComponent<TurnTableView>();
    auto* spin = view->FindComponent<engine::Button>("parent/StartRotate");
    auto* close = view->FindComponent<engine::Button>("parent/Close");
    EXPECT_EQ(TextAt(*view, "parent/StartRotate/Text"), "今日剩余次数: 1");
    EXPECT_TRUE(spin->Interactable());
    Shot("TurnTableView");

    screen->RewardVideoCheckBackFun(Prize(2000, 0));
    // The last spin of the day: the button is off at once, the close button until the disc stops.
    EXPECT_EQ(TextAt(*view, "parent/StartRotate/Text"), "今日剩余次数: 0");
    EXPECT_FALSE(spin->Interactable());
    EXPECT_FALSE(close->Interactable());
    EXPECT_EQ(guideTasks, std::vector<GuideTaskType>{GuideTaskType::GetLuckWheel});
    Frames(60 * 2);
    Shot("TurnTableView-spinning");
    EXPECT_EQ(Shown(), 0);
    Frames(60 * 10);
    ASSERT_EQ(Shown(), 1);
    EXPECT_EQ(RewardADData::Inst().GetRewardType(), RewardType::VideoRewardData);
    EXPECT_EQ(Last().Red, 2000);
    EXPECT_TRUE(close->Interactable());
    EXPECT_FALSE(spin->Interactable());
    // Resting on slot 1, the big red packet.
    EXPECT_NEAR(RestingTurn(view->Find("parent/Title/TurnTable")->Angle()), 60, 21);
    Shot("TurnTableView-stopped");
    screen->RotateFunction();  // no spins left: nothing
    EXPECT_EQ(Shown(), 1);
}

TEST_F(LuckyWheelTest, ASecondVideoConfirmedMidSpinShowsItsPrizeAtOnce) {
    Global::userData.sUserData.LuckyWheelCount = ServerValue(static_cast<std::int64_t>(3));
    engine::Node* view = Show(TurnTableView::PATH);
    auto* screen = view->GetComponent<TurnTableView>();
    screen->RewardVideoCheckBackFun(Prize(0, 20));
    Frames(10);
    screen->RewardVideoCheckBackFun(Prize(0, 100));
    ASSERT_EQ(Shown(), 1);
    EXPECT_EQ(Last().Diamond, 100);
    EXPECT_EQ(TextAt(*view, "parent/StartRotate/Text"), "今日剩余次数: 1");
    Frames(60 * 12);
    ASSERT_EQ(Shown(), 2);  // and the disc's own prize when it stops
    EXPECT_EQ(Last().Diamond, 20);
}

TEST_F(LuckyWheelTest, ClosingMidSpinStillShowsTheConfirmedPrizeOnce) {
    Global::userData.sUserData.LuckyWheelCount = ServerValue(static_cast<std::int64_t>(3));
    engine::Node* view = Show(TurnTableView::PATH);
    auto* screen = view->GetComponent<TurnTableView>();
    screen->RewardVideoCheckBackFun(Prize(0, 100));
    Frames(30);
    UIManager::Inst()->HideView(TurnTableView::PATH);
    ASSERT_EQ(Shown(), 1);
    EXPECT_EQ(Last().Diamond, 100);
    Frames(60 * 10);
    EXPECT_EQ(Shown(), 1);  // the stopped spin adds nothing later
    EXPECT_EQ(view->Find("parent/Title/TurnTable")->Angle(), 0);

    // Shown again, the wheel is idle and spins as before.
    Show(TurnTableView::PATH);
    EXPECT_EQ(TextAt(*view, "parent/StartRotate/Text"), "今日剩余次数: 2");
    EXPECT_TRUE(view->FindComponent<engine::Button>("parent/StartRotate")->Interactable());
    EXPECT_TRUE(view->FindComponent<engine::Button>("parent/Close")->Interactable());
    screen->RewardVideoCheckBackFun(Prize(300, 0));
    Frames(60 * 12);
    ASSERT_EQ(Shown(), 2);
    EXPECT_EQ(Last().Red, 300);
}

}  // namespace
