#include <gtest/gtest.h>

#include "economy/reward/RewardUtil.h"
#include "model/AppEnums.h"
#include "tests/server/ServerFixture.h"

namespace {

class RewardUtilTest : public ServerFixture {
protected:
    void SetUp() override {
        ServerFixture::SetUp();
        Serve();
        Global::DevolopType = static_cast<int>(DevelopType::Debug);
        RewardADData::Inst().Reset();
    }
    void TearDown() override {
        RewardADData::Inst().Reset();
        Global::DevolopType = static_cast<int>(DevelopType::Debug);
        Global::SetRequestWeb(true);
        ServerFixture::TearDown();
    }
    int Arrived(const std::string& path, const std::string& text = {}) {
        int n = 0;
        for (const Arrival& a : Arrivals())
            n += a.path == path && (text.empty() || Deciphered(a.payload).find(text) != std::string::npos);
        return n;
    }

    /// What the reward dispatcher was handed last, and how many it presented.
    static const RewardViewUtil::RewardData& Last() { return RewardADData::Inst().LastReward(); }
    static int Shown() { return RewardADData::Inst().Presented(); }
};

TEST_F(RewardUtilTest, ARedPacketCarriesItsLevelAndOpensTheRewardFromTheDefaultRow) {
    Answer({200, Enciphered(R"({"code":0,"data":{"RedMoney":120,"Exp":3,"TJHC":0}})")});
    bool ran = false;
    RewardUtil::CommonGetRed(
        sEventType::CommonRedCrabBubble, [&] { ran = true; }, {1, 2, 0}, NormalGetRedLevel::low);
    Run([&] { return Shown() > 0; });
    ASSERT_EQ(Shown(), 1);
    EXPECT_TRUE(ran);
    EXPECT_EQ(RewardADData::Inst().GetRewardType(), RewardType::Red);
    EXPECT_EQ(Last().Red, 120);
    EXPECT_EQ(Last().Dia_Exp_StartPos, glm::vec3(0.0f));  // a red packet's screen keeps no position
    EXPECT_EQ(Arrived("/fas", R"("Level":"low")"), 1);
    Run([&] { return Arrived("/QAV") == 1; });  // the event is recorded
    EXPECT_EQ(Arrived("/QAV", "CommonRedCrabBubble"), 1);
}

TEST_F(RewardUtilTest, OverlappingGrantAndSpendAreEachAnsweredWithTheirOwnState) {
    Answer({200, Enciphered(R"({"code":0,"data":{"Success":1}})")});
    int spendRan = 0;
    int grantRan = 0;
    RewardUtil::CommonGetRes(
        sEventType::FarmNewCows, AddRewardType::Diamond, 10, [&] { ++spendRan; }, {}, OperatorType::Reduce);
    RewardUtil::CommonGetRes(
        sEventType::CommonCrabBubble, AddRewardType::Diamond, 25, [&] { ++grantRan; }, {3, 4, 0},
        OperatorType::Add);
    Run([&] { return spendRan + grantRan == 2; });
    EXPECT_EQ(spendRan, 1);
    EXPECT_EQ(grantRan, 1);
    // Only the grant opens a reward screen, with its own amount and position.
    ASSERT_EQ(Shown(), 1);
    EXPECT_EQ(Last().Diamond, 25);
    EXPECT_EQ(Last().Dia_Exp_StartPos, glm::vec3(3, 4, 0));
    EXPECT_EQ(Arrived("/bfc", R"("Opt":"1","ResType":"1","Num":"10")"), 1);
    EXPECT_EQ(Arrived("/bfc", R"("Opt":"0","ResType":"1","Num":"25")"), 1);
}

TEST_F(RewardUtilTest, ARefusedGrantRunsNothingButItsFailure) {
    Answer({200, Enciphered(R"({"code":0,"data":{"Success":0}})")});
    bool ran = false;
    int failed = 0;
    RewardUtil::CommonGetRes(
        sEventType::CommonCrabBubble, AddRewardType::Diamond, 5, [&] { ran = true; }, {}, OperatorType::Add,
        true, [&] { ++failed; });
    Run([&] { return Arrived("/bfc") == 1; });
    Run([] { return false; }, 2);
    EXPECT_FALSE(ran);
    EXPECT_EQ(failed, 1);
    EXPECT_EQ(Shown(), 0);
}

TEST_F(RewardUtilTest, OfflineRequestsAnswerAtOnceAndRecordNothing) {
    Global::DevolopType = static_cast<int>(DevelopType::NoNet);
    Global::SetRequestWeb(false);
    int spent = 0;
    RewardUtil::CommonGetRes(
        sEventType::FarmNewCows, AddRewardType::Diamond, 10, [&] { ++spent; }, {}, OperatorType::Reduce);
    EXPECT_EQ(spent, 1);
    EXPECT_EQ(Shown(), 0);  // a spend never opens the reward screen
    RewardUtil::CommonGetRes(sEventType::GuideTaskReward, AddRewardType::Exp, 7, {});
    ASSERT_EQ(Shown(), 1);
    EXPECT_EQ(Last().exp, 7);
    RewardUtil::SendUserEventType(sEventType::CheckJBP, true);
    Run([] { return false; }, 1);
    EXPECT_TRUE(Arrivals().empty());
}

TEST_F(RewardUtilTest, AConfirmedVideoIsPresentedOnlyByTheScreensWhoseTurnItIs) {
    RewardVideoCheckBack back;
    back.Red = ServerValue(std::int64_t{5});
    for (auto type : {VideoRewardCallBackType::LuckyWheel, VideoRewardCallBackType::Guide,
                      VideoRewardCallBackType::Stall_Up, VideoRewardCallBackType::DailyBonus})
        RewardUtil::CustomRewardCallType(back, type);
    EXPECT_EQ(Shown(), 0);
    RewardUtil::CustomRewardCallType(back, VideoRewardCallBackType::Common);
    RewardUtil::CustomRewardCallType(back, VideoRewardCallBackType::XFC);
    EXPECT_EQ(Shown(), 1);
    EXPECT_EQ(RewardADData::Inst().GetRewardType(), RewardType::VideoRewardData);
    EXPECT_EQ(RewardADData::Inst().Presented(true), 1);
}

}  // namespace
