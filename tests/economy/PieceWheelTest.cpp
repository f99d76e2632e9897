// The piece wheel and the piece reward screen: the slot of a win, the spin that hands over to the
// reward screen, what that screen lists, and that a tap during its opening does not close it.

#include "economy/chips/ChipItemDataMgr.h"
#include "economy/chips/ChipRewardView.h"
#include "economy/chips/TurnTableRewardView.h"
#include "tests/economy/EconomyScreenFixture.h"
#include "ui/UIAniTools.h"

namespace {

ChipData Piece(int id, const char* bucket, int pieces) {
    ChipData piece;
    piece.id = id;
    piece.category = bucket;
    piece.title = "奖品" + std::to_string(id);
    piece.pieces = pieces;
    piece.piecesMax = 10;
    return piece;
}

float RestingTurn(float angle) {
    float turn = std::fmod(-angle, 360.0f);
    return turn < 0 ? turn + 360 : turn;
}

TEST(PieceWheelSlots, TjhcMoneyDecidesFirstThenTheFirstPrizesBucket) {
    const std::vector<ChipData> fifteen{ChipData{}, Piece(3001, "15day", 1)};
    struct Case {
        const char* what;
        ServerValue tjhc;
        std::vector<ChipData> pieces;
        int slot;
    };
    const Case cases[] = {
        {"5 fen with pieces", 5, fifteen, 0},
        {"6 fen", 6, {}, 6},
        {"no money, a 15-day prize after an empty entry", 0, fifteen, 5},
        {"5.5 fen reads as none", 5.5, {Piece(1, "3day", 1)}, 1},
        {"the 7- and 30-day buckets", 0, {Piece(2, "7day", 1), Piece(4, "30day", 1)}, 3},
        {"a bucket outside the table", 0, {Piece(9, "99day", 1)}, -1},
        {"nothing at all", 0, {}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(TurnTableRewardView::ChooseSlot(TurnTableRewardView::TjhcFen(c.tjhc), c.pieces), c.slot);
    }
}

class PieceWheelTest : public EconomyScreenFixture {
protected:
    void SetUp() override {
        EconomyScreenFixture::SetUp();
        ChipItemDataMgr::Inst()->Reset();
        ChipItemDataMgr::Inst()->m_ChipDicDatas =
            std::vector<ChipData>{Piece(1001, "3day", 3), Piece(2001, "7day", 0), Piece(3001, "15day", 12),
                                  Piece(4001, "30day", 99)};
    }
    void TearDown() override {
        ChipItemDataMgr::Inst()->Reset();
        EconomyScreenFixture::TearDown();
    }
};

TEST_F(PieceWheelTest, TheWheelStopsOnTheWonPrizeAndHandsOverToTheRewardScreen) {
    RewardVideoCheckBack won;
    won.PieceData = {Piece(3001, "15day", 2)};
    won.TJHC = 0;
    won.Red = 1500;
    engine::Node* wheel = Show(TurnTableRewardView::PATH, won);
    ASSERT_NE(wheel, nullptr);
    // The four prize pictures wait on the disc for their downloads.
    for (const char* chip : {"bg/turnTableBG/chip1", "bg/turnTableBG/chip4"})
        EXPECT_TRUE(wheel->Find(std::string(chip) + "/update")->ActiveInHierarchy()) << chip;
    Shot("TurnTableRewardView");
    Frames(60 * 2);
    Shot("TurnTableRewardView-spinning");
    for (int i = 0; i < 60 * 12 && !UIManager::Inst()->IsShow(ChipRewardView::PATH); ++i) Frames(1);
    ASSERT_TRUE(UIManager::Inst()->IsShow(ChipRewardView::PATH));
    EXPECT_FALSE(UIManager::Inst()->IsShow(TurnTableRewardView::PATH));  // same layer
    // It stopped on slot 5, the 15-day prize; closed, the disc is turned back.
    EXPECT_NEAR(RestingTurn(wheel->GetComponent<TurnTableRewardView>()->Wheel()->Spinner().EndAngle()),
                5 * 45, 11);
    EXPECT_EQ(wheel->Find("bg/turnTableBG")->Angle(), 0);

    engine::Node* reward = UIManager::Inst()->GetViweTemplate(ChipRewardView::PATH);
    const auto& items = reward->Find("bg/itemP")->Children();
    ASSERT_EQ(items.size(), 2u);  // the template and one prize
    EXPECT_EQ(TextAt(*items[1], "num"), "奖品3001碎片\n2个");
    EXPECT_EQ(reward->GetComponent<ChipRewardView>()->TableUtil().ChipNum(), 1);
    EXPECT_TRUE(reward->Find("bg/close")->ActiveSelf());
}

TEST_F(PieceWheelTest, TheRewardScreenListsMoneyFirstAndIgnoresTapsWhileItOpens) {
    RewardVideoCheckBack won;
    won.PieceData = {Piece(1001, "3day", 1), ChipData{}, Piece(4001, "30day", 3)};
    won.PieceData[0].url = "http://127.0.0.1:1/prize/1001.png";
    won.TJHC = 250;
    UIManager::Inst()->ShowView(ChipRewardView::PATH, won);
    engine::Node* reward = UIManager::Inst()->GetViweTemplate(ChipRewardView::PATH);
    ASSERT_NE(reward, nullptr);
    auto& table = reward->GetComponent<ChipRewardView>()->TableUtil();
    table.CloseView();  // the show animation is still playing
    EXPECT_TRUE(UIManager::Inst()->IsShow(ChipRewardView::PATH));
    Frames(40);
    const auto& items = reward->Find("bg/itemP")->Children();
    ASSERT_EQ(items.size(), 4u);
    EXPECT_EQ(TextAt(*items[1], "num"), "2.5元");
    EXPECT_EQ(TextAt(*items[2], "num"), "奖品1001碎片\n1个");
    EXPECT_EQ(TextAt(*items[3], "num"), "奖品4001碎片\n3个");
    EXPECT_EQ(table.ChipNum(), 2);
    EXPECT_FLOAT_EQ(table.TjhcNum(), 250);
    Shot("ChipRewardView");

    table.CloseView();
    Frames(30);
    EXPECT_FALSE(UIManager::Inst()->IsShow(ChipRewardView::PATH));
    Frames(1);
    EXPECT_EQ(reward->Find("bg/itemP")->ChildCount(), 1u);  // only the template is left
    EXPECT_NE(UIAniTools::Inst()->FlyNode(), nullptr);      // the won items fly to their counters
}

TEST_F(PieceWheelTest, DuringTheGuideTheRewardScreenHasNoCloseButton) {
    guideDone = false;
    RewardVideoCheckBack won;
    won.TJHC = 10;
    Show(ChipRewardView::PATH, won);
    engine::Node* reward = UIManager::Inst()->GetViweTemplate(ChipRewardView::PATH);
    EXPECT_FALSE(reward->Find("bg/close")->ActiveSelf());
    EXPECT_EQ(TextAt(*reward->Find("bg/itemP")->Child(1), "num"), "0.1元");
    Shot("ChipRewardView-tjhc");
}

}  // namespace
