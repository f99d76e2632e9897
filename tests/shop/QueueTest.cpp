// The row: unlocked points by level, the automatic customer's interval and its skill, a full row,
// moving up, and the save and restore of the row and the counter customer, damaged entries included.

#include <set>

#include <fmt/format.h>

#include "tests/shop/ShopFixture.h"

namespace {

using QueueTest = ShopFixture;

TEST_F(QueueTest, TheLevelUnlocksThreeFourOrFivePoints) {
    OpenShop(false);
    const std::pair<float, int> cases[] = {{0, 3},  {4.9f, 3}, {5, 4},  {9, 4},
                                           {10, 5}, {14, 5},   {15, 5}, {40, 5}};
    for (const auto& [level, points] : cases) {
        Row().setPosNum(level);
        EXPECT_EQ(Row().MaxPosNum, points) << "level " << level;
    }
    EXPECT_TRUE(Point(4).isLock);
}

TEST_F(QueueTest, TheIntervalFollowsSkillFourAndARaiseCountsAtOnce) {
    OpenShop(false);
    const std::pair<int, float> cases[] = {{0, 10}, {3, 10 / 1.3f}, {5, 10 / 1.5f}};
    for (const auto& [level, seconds] : cases) {
        SetSkill("4", level);
        controller->SetAutoTime();
        EXPECT_NEAR(controller->AutoTime, seconds, 1e-4) << "skill level " << level;
    }
    EXPECT_NEAR(controller->AutoTime, 6.67f, 0.01f);

    // Seven seconds into a ten-second wait the skill goes to 5: the customer comes at 6.67 s.
    SetSkill("4", 0);
    Run(7);
    EXPECT_EQ(Row().GetPathID(), 0);
    SetSkill("4", 5);
    Run(3 * frame);
    EXPECT_EQ(Row().GetPathID(), 1);
}

TEST_F(QueueTest, AFullRowSkipsTheAutomaticCustomerAndRestartsTheWait) {
    OpenShop(false);
    Run(10.1f * 3 + 0.5f);
    ASSERT_EQ(Row().GetPathID(), 3);
    controller->nowTime = controller->AutoTime;
    Run(frame);
    EXPECT_EQ(Row().GetPathID(), 3);
    EXPECT_LT(controller->nowTime, 0.1f);
    // Every customer on screen has a skin of its own.
    std::set<int> skins;
    for (const auto& who : Row().characters) {
        skins.insert(who->CharatId);
        // The skin's figure, "sp1" to "sp15", is the one shown and animated.
        engine::Node* figure = who->Anis->Find(fmt::format("sp{}", who->CharatId + 1));
        ASSERT_TRUE(figure) << "skin " << who->CharatId;
        EXPECT_TRUE(figure->ActiveSelf());
        EXPECT_TRUE(who->m_SkeletalAnimationSystem->HasInitComponent());
    }
    EXPECT_EQ(skins.size(), 3u);
    EXPECT_EQ(Row().m_characterID.size(), 12u);
}

TEST_F(QueueTest, CustomersWalkSlowerFurtherBackAndStepUpWhenTheHeadGoes) {
    OpenShop(false);
    Row().setPosNum(15);
    for (int i = 0; i < 4; ++i) Row().CreatCharcter(controller->Custmers.get(), controller->mParent.Get());
    Character& fourth = *Row().characters[3];
    EXPECT_FLOAT_EQ(fourth.move->speed, 0.55f);
    ASSERT_TRUE(RunUntil([&] { return Point(0).character && fourth.FirstIn(); }, 20));
    EXPECT_EQ(fourth.Playing(), "stand");
    EXPECT_FLOAT_EQ(X(fourth), Point(3).GetNode().WorldPosition().x);

    Row().characters[0]->move->GoToServer();
    EXPECT_EQ(Row().GetPathID(), 3);
    EXPECT_EQ(fourth.PathID, 2);
    EXPECT_FLOAT_EQ(fourth.move->speed, 0.7f);
    EXPECT_EQ(fourth.Playing(), "walk");
    EXPECT_EQ(Global::userData.cUserData.gcharacterData.size(), 3u);
    EXPECT_EQ(Global::userData.cUserData.serverCharacterID, Counter().character->CharatId);
}

TEST_F(QueueTest, TheHeadOfTheRowAsksForTheCounterOnlyWhenItIsFree) {
    OpenShop(false);
    Row().CreatCharcter(controller->Custmers.get(), controller->mParent.Get());
    ASSERT_TRUE(RunUntil([&] { return !Point(0).ObjNull(); }, 15));
    EXPECT_EQ(states, std::vector<SpBtn>{SpBtn::GoServer});

    Counter().SetObj(Point(0).character.Get());  // someone stands at the counter
    states.clear();
    Point(0).character->move->MoveOver();
    EXPECT_TRUE(states.empty());
}

TEST_F(QueueTest, AFreshShopWaitsForTheAutomaticCustomerAndChargesNothing) {
    OpenShop();
    EXPECT_EQ(states, std::vector<SpBtn>{SpBtn::GoServer});
    EXPECT_EQ(button->spBtn, SpBtn::GoServer);
    // A tap before anyone waits sends nobody and calls nobody.
    button->SpawnBtn->onClick.Invoke();
    Run(1);
    EXPECT_EQ(Row().GetPathID(), 0);
    EXPECT_EQ(Diamonds(), 100);
    // The automatic customer comes; at the head of the row a tap sends it to the counter, for free.
    ASSERT_TRUE(RunUntil([&] { return !Point(0).ObjNull(); }, 25));
    button->SpawnBtn->onClick.Invoke();
    ASSERT_TRUE(RunUntil([&] { return button->spBtn == SpBtn::accBtn; }, 10));
    EXPECT_EQ(Diamonds(), 100);
}

TEST_F(QueueTest, ACustomerBackFromThePoolKeepsFirstIn) {
    guideDone = false;  // no automatic customers, and calling one is free
    OpenShop(false);
    Character* first = Row().CreatCharcter(true);
    ASSERT_TRUE(first);
    ASSERT_TRUE(RunUntil([&] { return first->FirstIn(); }, 15));
    first->move->GoToServer();
    Run(5);
    first->move->GoOut();
    Run(8);
    Character* again = Row().CreatCharcter(true);
    EXPECT_EQ(again, first) << "the pooled node is used again";
    EXPECT_TRUE(again->FirstIn());
}

TEST_F(QueueTest, TheRowAndTheCounterCustomerComeBackFromTheSave) {
    auto& record = Global::userData.cUserData;
    // Points 0 and 2 with a gap between them, and entries that cannot be used.
    record.gcharacterData = {{"0", "3"}, {"2", "7"}, {"9", "1"}, {"1", "99"}, {"x", "4"}, {"3", "3"}};
    record.serverCharacterID = 11;
    OpenShop();
    ASSERT_EQ(Row().GetPathID(), 2);
    EXPECT_EQ(Row().characters[0]->CharatId, 3);
    EXPECT_EQ(Row().characters[1]->CharatId, 7);
    EXPECT_NEAR(X(*Row().characters[1]), Point(2).GetNode().WorldPosition().x, 0.05f)
        << "placed where it stood";
    EXPECT_TRUE(Logged("unknown point \"9\""));
    EXPECT_TRUE(Logged("unknown skin \"99\""));
    EXPECT_TRUE(Logged("unknown point \"x\""));
    EXPECT_TRUE(Logged("skin 3 at point 3 is in use"));
    ASSERT_TRUE(Counter().character);
    EXPECT_EQ(Counter().character->CharatId, 11);
    EXPECT_EQ(button->spBtn, SpBtn::Over) << "the counter customer waits to pay";
    EXPECT_EQ(record.gcharacterData, (std::map<std::string, std::string>{{"0", "3"}, {"1", "7"}}));
    // The gap closes.
    ASSERT_TRUE(RunUntil([&] { return Point(1).character.Get() == Row().characters[1].Get(); }, 10));
    EXPECT_EQ(Row().m_characterID.size(), 12u);
    // A second call in the run does nothing.
    Row().CreatSave();
    EXPECT_EQ(Row().GetPathID(), 2);
}

TEST_F(QueueTest, ASavedCustomerWhoCannotBeMadeKeepsItsSkinFree) {
    OpenShop();
    auto& record = Global::userData.cUserData;
    record.gcharacterData = {{"0", "5"}};
    record.serverCharacterID = 8;
    const std::size_t free = Row().m_characterID.size();
    // Without the customer template no figure can be made.
    std::unique_ptr<engine::Node> customers = std::move(controller->Custmers);
    Row().times = 0;
    Row().CreatSave();
    controller->Custmers = std::move(customers);
    EXPECT_EQ(Row().m_characterID.size(), free);
    for (int skin : {5, 8})
        EXPECT_NE(std::find(Row().m_characterID.begin(), Row().m_characterID.end(), skin),
                  Row().m_characterID.end())
            << "skin " << skin << " is still free";
}

TEST_F(QueueTest, ACounterSkinOutOfRangeStartsAnEmptyCounter) {
    auto& record = Global::userData.cUserData;
    record.serverCharacterID = 15;
    OpenShop();
    EXPECT_TRUE(Logged("unusable skin 15"));
    EXPECT_EQ(record.serverCharacterID, -1);
    EXPECT_TRUE(Counter().ObjNull());
    EXPECT_EQ(button->spBtn, SpBtn::GoServer) << "a free counter waits for the head of the row";
}

}  // namespace
