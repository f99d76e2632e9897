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
        RewardUtil::Hooks().showReward = [this](const std::any& record, RewardType type) {
            shown.push_back(type);
            if (const auto* grant = std::any_cast<AddRewardGetDiamond>(&record)) grants.push_back(*grant);
            if (const auto* red = std::any_cast<NormalGetRed>(&record)) reds.push_back(*red);
        };
    }
    void TearDown() override {
        RewardUtil::Hooks() = {};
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

    std::vector<RewardType> shown;
    std::vector<AddRewardGetDiamond> grants;
    std::vector<NormalGetRed> reds;
};

TEST_F(RewardUtilTest, ARedPacketCarriesItsLevelAndOpensTheRewardAtItsPosition) {
    Answer({200, Enciphered(R"({"code":0,"data":{"RedMoney":120,"Exp":3,"TJHC":0}})")});
    bool ran = false;
    RewardUtil::CommonGetRed(
        sEventType::CommonRedCrabBubble, [&] { ran = true; }, {1, 2, 0}, NormalGetRedLevel::low);
    Run([&] { return !shown.empty(); });
    ASSERT_EQ(reds.size(), 1u);
    EXPECT_TRUE(ran);
    EXPECT_EQ(shown[0], RewardType::Red);
    EXPECT_EQ(ExtendUtil::ToInt(reds[0].RedMoney), 120);
    EXPECT_EQ(reds[0].redStartPos, glm::vec3(1, 2, 0));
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
    ASSERT_EQ(grants.size(), 1u);
    EXPECT_EQ(grants[0].addDiamond, 25);
    EXPECT_EQ(grants[0].startPos, glm::vec3(3, 4, 0));
    EXPECT_EQ(Arrived("/bfc", R"("Opt":"1","ResType":"1","Num":"10")"), 1);
    EXPECT_EQ(Arrived("/bfc", R"("Opt":"0","ResType":"1","Num":"25")"), 1);
}

TEST_F(RewardUtilTest, ARefusedGrantRunsNothing) {
    Answer({200, Enciphered(R"({"code":0,"data":{"Success":0}})")});
    bool ran = false;
    RewardUtil::CommonGetRes(sEventType::CommonCrabBubble, AddRewardType::Diamond, 5, [&] { ran = true; });
    Run([&] { return Arrived("/bfc") == 1; });
    Run([] { return false; }, 2);
    EXPECT_FALSE(ran);
    EXPECT_TRUE(shown.empty());
}

TEST_F(RewardUtilTest, OfflineRequestsAnswerAtOnceAndRecordNothing) {
    Global::DevolopType = static_cast<int>(DevelopType::NoNet);
    Global::SetRequestWeb(false);
    int spent = 0;
    RewardUtil::CommonGetRes(
        sEventType::FarmNewCows, AddRewardType::Diamond, 10, [&] { ++spent; }, {}, OperatorType::Reduce);
    EXPECT_EQ(spent, 1);
    EXPECT_TRUE(shown.empty());  // a spend never opens the reward screen
    RewardUtil::CommonGetRes(sEventType::GuideTaskReward, AddRewardType::Exp, 7, {});
    ASSERT_EQ(grants.size(), 1u);
    EXPECT_EQ(grants[0].addExp, 7);
    RewardUtil::SendUserEventType(sEventType::CheckJBP, true);
    Run([] { return false; }, 1);
    EXPECT_TRUE(Arrivals().empty());
}

TEST_F(RewardUtilTest, AConfirmedVideoIsPresentedOnlyByTheScreensWhoseTurnItIs) {
    int xfc = 0;
    RewardUtil::Hooks().showRewardXFC = [&](const RewardVideoCheckBack&) { ++xfc; };
    const RewardVideoCheckBack back;
    for (auto type : {VideoRewardCallBackType::LuckyWheel, VideoRewardCallBackType::Guide,
                      VideoRewardCallBackType::Stall_Up, VideoRewardCallBackType::DailyBonus})
        RewardUtil::CustomRewardCallType(back, type);
    EXPECT_TRUE(shown.empty());
    RewardUtil::CustomRewardCallType(back, VideoRewardCallBackType::Common);
    RewardUtil::CustomRewardCallType(back, VideoRewardCallBackType::XFC);
    EXPECT_EQ(shown, std::vector{RewardType::VideoRewardData});
    EXPECT_EQ(xfc, 1);
}

}  // namespace
