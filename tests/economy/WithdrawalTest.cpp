// The withdrawal screen and the records screen against the stand-in: tiers in rows of three, a tier
// under review, a withdrawal carried to the server's ledger and deducted locally, the local refusals
// in their order, a failed request that gives the button back, and the records with their total.
// Beside them, the answer readings that decide what a tier and an answer are.

#include "economy/currency/CurrencyManager.h"
#include "economy/records/PersonalRecordingView.h"
#include "economy/withdrawal/TIXianUtil.h"
#include "economy/withdrawal/TiXIanView.h"
#include "economy/withdrawal/TiXianBtnItem.h"
#include "economy/withdrawal/TiXianItems.h"
#include "engine/ui/Text.h"
#include "server/HttpCallBackArgs.h"
#include "tests/economy/EconomyFixture.h"

namespace {

class WithdrawalTest : public EconomyFixture {
protected:
    void SetUp() override {
        EconomyFixture::SetUp();
        TIXianUtil::Inst()->Reset();
        TIXianUtil::Inst()->InitTiXianConfig();
        ASSERT_TRUE(RunFramesUntil([] { return TIXianUtil::Inst()->Manager()->ItemMgr().HasConfig(); }));
    }
    /// Opens the withdrawal screen and waits for its page answer.
    engine::Node* Open() {
        const int answers = TIXianUtil::Inst()->PageAnswers();
        engine::Node* view = Show(TiXIanView::PATH);
        EXPECT_TRUE(RunFramesUntil([&] { return TIXianUtil::Inst()->PageAnswers() > answers; }));
        Frames(5);
        return view;
    }
    static std::vector<TiXianBtnItem*> Buttons() {
        std::vector<TiXianBtnItem*> buttons;
        for (const auto& row : TIXianUtil::Inst()->Manager()->ItemMgr().Rows())
            if (row && row->GetNode().ActiveSelf())
                for (const auto& child : row->GetNode().Children())
                    if (auto* button = child->GetComponent<TiXianBtnItem>(); button && child->ActiveSelf())
                        buttons.push_back(button);
        return buttons;
    }
    static std::string Money(TiXianBtnItem& button) { return TextAt(button.GetNode(), "money"); }
    void Withdraw(TiXianBtnItem& button) {
        const std::size_t before = Ledger().size();
        button.RewardBtn()->onClick.Invoke();
        const std::int64_t red = CurrencyManager::Inst()->Red();
        RunFramesUntil([&] { return Ledger().size() > before && CurrencyManager::Inst()->Red() != red; }, 5);
    }
};

TEST_F(WithdrawalTest, SixTiersInTwoRowsWithTheReviewedOneLocked) {
    engine::Node* view = Open();
    ASSERT_TRUE(view);
    const std::vector<TiXianBtnItem*> buttons = Buttons();
    ASSERT_EQ(buttons.size(), 6u);
    EXPECT_EQ(TIXianUtil::Inst()->Manager()->ItemMgr().m_LineCount, 2);
    EXPECT_EQ(Money(*buttons[0]), "0.3元");
    EXPECT_EQ(TextAt(buttons[0]->GetNode(), "Image/count"), "1次");
    EXPECT_EQ(Money(*buttons[2]), "审核中....");  // tier 3 is under review
    EXPECT_FALSE(buttons[2]->RewardBtn()->Interactable());
    EXPECT_EQ(TextAt(*view, "parent/bg/RedBg/RedTx"), "50000");
    EXPECT_EQ(TextAt(*view, "parent/bg/MoneyBg/MoneyTx"), "5元");
    Shot("withdrawal");
}

TEST_F(WithdrawalTest, AWithdrawalReachesTheLedgerAndUsesUpItsTier) {
    Open();
    TiXianBtnItem& first = *Buttons()[0];
    first.RewardBtn()->onClick.Invoke();
    EXPECT_FALSE(first.RewardBtn()->Interactable());  // waiting for the answer
    ASSERT_TRUE(RunFramesUntil([&] { return CurrencyManager::Inst()->Red() != 50000; }));
    EXPECT_EQ(Ledger(), std::vector<std::string>{"DDV withdrawal Red -3000"});
    EXPECT_EQ(CurrencyManager::Inst()->Red(), 47000);
    EXPECT_EQ(TextAt(first.GetNode(), "Image/count"), "0次");
    EXPECT_EQ(Money(first), "无法提现");
    EXPECT_FALSE(first.RewardBtn()->Interactable());

    // Used up: the count's refusal. Too dear: the balance's refusal, which comes first.
    first.CollectFunction();
    TiXianBtnItem& dearest = *Buttons()[5];  // 50 yuan
    dearest.CollectFunction();
    const std::vector<std::string> shown = ShownTips();
    ASSERT_GE(shown.size(), 2u);
    EXPECT_EQ(shown[shown.size() - 2], "当日0.3元的提现次数已用完");
    EXPECT_EQ(shown.back(), "红包数量不足以体现");
    EXPECT_EQ(Ledger().size(), 1u);

    // The next page answer counts the tier from the server's side.
    UIManager::Inst()->HideView(TiXIanView::PATH);
    Open();
    EXPECT_EQ(TextAt(Buttons()[0]->GetNode(), "Image/count"), "0次");
}

TEST_F(WithdrawalTest, AFailedRequestGivesTheButtonBack) {
    Open();
    TiXianBtnItem& first = *Buttons()[0];
    server.reset();  // nobody answers any more
    first.RewardBtn()->onClick.Invoke();
    EXPECT_FALSE(first.RewardBtn()->Interactable());
    EXPECT_TRUE(RunFramesUntil([&] { return first.RewardBtn()->Interactable(); }, 20));
    EXPECT_EQ(Money(first), "0.3元");
}

TEST_F(WithdrawalTest, TheRecordsListEachWithdrawalWithTheirTotal) {
    engine::Node* records = Show(PersonalRecordingView::PATH);
    ASSERT_TRUE(records);
    Frames(90);
    RunFramesUntil([] { return false; }, 0.3);
    EXPECT_TRUE(records->Find("parent/NoData")->ActiveSelf());
    EXPECT_FALSE(records->Find("parent/HasData")->ActiveSelf());
    EXPECT_EQ(TextAt(*records, "parent/AllMoney"), "0元");
    Shot("records-empty");
    UIManager::Inst()->HideView(PersonalRecordingView::PATH);

    Open();
    Withdraw(*Buttons()[0]);
    Withdraw(*Buttons()[1]);
    UIManager::Inst()->HideView(TiXIanView::PATH);

    // 30 s after the first fetch: the held (empty) rows are drawn again.
    engine::Clock::Advance(30);
    Show(PersonalRecordingView::PATH);
    Frames(90);
    EXPECT_TRUE(records->Find("parent/NoData")->ActiveSelf());
    UIManager::Inst()->HideView(PersonalRecordingView::PATH);

    // A minute after it: fetched afresh, and the total summed anew.
    engine::Clock::Advance(40);
    Show(PersonalRecordingView::PATH);
    PersonalRecordingView* view = records->GetComponent<PersonalRecordingView>();
    // Frames outrun the server here: the answer comes after the screen's wait and is drawn then.
    ASSERT_TRUE(RunFramesUntil([&] { return view->Util_()->Records().size() == 2; }));
    Frames(70);
    EXPECT_FALSE(records->Find("parent/Loading")->ActiveSelf());
    EXPECT_EQ(TextAt(*records, "parent/AllMoney"), "1.3元");
    EXPECT_FALSE(records->Find("parent/NoData")->ActiveSelf());
    EXPECT_TRUE(records->Find("parent/HasData")->ActiveSelf());
    Shot("records");

    // Two fetches that overlap: the later answer alone is kept, so no row is doubled.
    engine::Forget(view->Util_()->GetData());
    engine::Forget(view->Util_()->GetData());
    RunFramesUntil([] { return false; }, 0.5);
    Frames(70);
    EXPECT_EQ(view->Util_()->Records().size(), 2u);
    EXPECT_EQ(view->Util_()->RowCount(), 2u);

    // Redrawn twice more, the total stays the same and no row is added.
    view->Util_()->ShowData();
    view->Util_()->ShowData();
    EXPECT_EQ(TextAt(*records, "parent/AllMoney"), "1.3元");
    EXPECT_EQ(view->Util_()->RowCount(), 2u);
}

TEST(WithdrawalReading, SuccessTiersAndTheirOrder) {
    struct Case {
        ServerValue success;
        bool paid;
    };
    const Case cases[] = {{ServerValue("True"), true}, {ServerValue("tRUE"), true},
                          {ServerValue(true), true},   {ServerValue("False"), false},
                          {ServerValue(false), false}, {ServerValue("yes"), false},
                          {ServerValue(1), false},     {ServerValue(), false}};
    for (const Case& c : cases)
        EXPECT_EQ(Withdrawal::Succeeded(c.success), c.paid) << ExtendUtil::ToSelfString(c.success);

    EXPECT_EQ(Withdrawal::WholeNumber(" 30 "), 30);
    EXPECT_EQ(Withdrawal::WholeNumber("12.5"), std::nullopt);
    EXPECT_EQ(Withdrawal::WholeNumber(""), std::nullopt);
    EXPECT_EQ(Withdrawal::WholeNumber("abc"), std::nullopt);

    // Equal sorts trade places at each comparison, so their order follows the number of tiers.
    const auto tier = [](int id, int sort) {
        TXConfigSheetDatas data;
        data.id = ServerValue(id);
        data.sort = ServerValue(sort);
        return data;
    };
    TXConfigSheet sheet;
    sheet.commonconfig = {tier(1, 2), tier(2, 1), tier(3, 1)};
    sheet.CompareTo();
    std::vector<int> ids;
    for (const auto& t : sheet.commonconfig) ids.push_back(ExtendUtil::ToInt(t.id));
    EXPECT_EQ(ids, (std::vector<int>{3, 2, 1}));
}

class UnreadableTierTest : public WithdrawalTest {
protected:
    std::string Profile() const override {
        return R"({"newPlayer": {"Red": 50000}, "withdrawal": {"reviewing": [], "tiers": [
            {"id": 1, "sort": 1, "amount": 30, "txCount": 1},
            {"id": 2, "sort": 2, "amount": "1.5", "txCount": 1},
            {"id": 3, "sort": 3, "amount": 100, "txCount": "lots"},
            {"id": 4, "sort": 4, "amount": 200, "txCount": 2}]}})";
    }
};

TEST_F(UnreadableTierTest, ATierWithUnreadableNumbersIsHidden) {
    Open();
    const std::vector<TiXianBtnItem*> buttons = Buttons();
    ASSERT_EQ(buttons.size(), 2u);
    EXPECT_EQ(Money(*buttons[0]), "0.3元");
    EXPECT_EQ(Money(*buttons[1]), "2元");
    EXPECT_EQ(TextAt(buttons[1]->GetNode(), "Image/count"), "2次");
}

class ServerSideTest : public WithdrawalTest {
protected:
    // No first withdrawal that always succeeds, so the server's own balance decides.
    std::string Profile() const override {
        return R"({"newPlayer": {"Red": 50000}, "withdrawal": {"reviewing": [], "firstAlwaysSucceeds": false}})";
    }
};

TEST_F(ServerSideTest, TheServerDecidesTheBalanceAndARefusalShowsTheTierAsUnderReview) {
    // The page answer replaces the local balance with the server's, even a lower one.
    CurrencyManager::Inst()->Set(CurrType::Red, 900000);
    engine::Node* view = Open();
    EXPECT_EQ(CurrencyManager::Inst()->Red(), 50000);
    EXPECT_EQ(TextAt(*view, "parent/bg/RedBg/RedTx"), "50000");

    // Locally rich enough for the 50-yuan tier, the server refuses it: the tier reads as under review.
    CurrencyManager::Inst()->Set(CurrType::Red, 600000);
    TiXianBtnItem& dearest = *Buttons()[5];
    dearest.RewardBtn()->onClick.Invoke();
    ASSERT_TRUE(RunFramesUntil([&] { return Money(dearest) == "审核中...."; }));
    EXPECT_FALSE(dearest.RewardBtn()->Interactable());
    EXPECT_EQ(CurrencyManager::Inst()->Red(), 600000);
    EXPECT_TRUE(Ledger().empty());
    ASSERT_FALSE(ShownTips().empty());
    EXPECT_EQ(ShownTips().back(), "红包余额不足（模拟）");

    // An answer whose `success` cannot be read is a refusal too.
    TiXianBtnItem& first = *Buttons()[0];
    HttpCallBackArgs args;
    auto answer = std::make_shared<WithDrawal>();
    answer->msg = ServerValue("?");
    answer->success = ServerValue("yes");
    args.dataBase = answer;
    args.dataType = typeid(WithDrawal);
    args.Value = R"({"msg":"?","success":"yes"})";
    first.CallBackFun(&args);
    EXPECT_EQ(Money(first), "审核中....");
    EXPECT_FALSE(first.RewardBtn()->Interactable());
    EXPECT_EQ(CurrencyManager::Inst()->Red(), 600000);
    EXPECT_EQ(TextAt(first.GetNode(), "Image/count"), "1次");
}

class LargeAmountsTest : public WithdrawalTest {
protected:
    std::string Profile() const override {
        return R"({"newPlayer": {"Red": 123456789}, "withdrawal": {"reviewing": [], "tiers": [
            {"id": 1, "sort": 1, "amount": 100000, "txCount": 1},
            {"id": 2, "sort": 2, "amount": 1000000, "txCount": 1},
            {"id": 3, "sort": 3, "amount": 199999, "txCount": 1}]}})";
    }
};

TEST_F(LargeAmountsTest, LargeBalancesAreExactAndLargeTiersFitTheirCards) {
    engine::Node* view = Open();
    ASSERT_TRUE(view);
    // Past what single precision holds.
    EXPECT_EQ(TextAt(*view, "parent/bg/RedBg/RedTx"), "123456789");
    const std::vector<TiXianBtnItem*> buttons = Buttons();
    ASSERT_EQ(buttons.size(), 3u);
    EXPECT_EQ(Money(*buttons[0]), "1000元");
    EXPECT_EQ(Money(*buttons[1]), "10000元");
    for (TiXianBtnItem* button : buttons) {
        SCOPED_TRACE(Money(*button));
        engine::Node& money = *button->GetNode().Find("money");
        EXPECT_LE(money.GetComponent<engine::Text>()->PreferredWidth(), button->GetNode().Size().x - 20);
    }
    for (const char* path : {"parent/bg/RedBg/RedTx", "parent/bg/MoneyBg/MoneyTx"}) {
        SCOPED_TRACE(path);
        engine::Node& text = *view->Find(path);
        EXPECT_LE(text.GetComponent<engine::Text>()->PreferredWidth(), text.Size().x);
        EXPECT_GE(text.GetComponent<engine::Text>()->FontSize(), 28);
    }
    // The balance's box ends before the money's begins (both under "parent/bg", anchored alike).
    engine::Node& redBg = *view->Find("parent/bg/RedBg");
    engine::Node& redTx = *view->Find("parent/bg/RedBg/RedTx");  // left pivot
    engine::Node& moneyBg = *view->Find("parent/bg/MoneyBg");
    EXPECT_LE(redBg.Position().x + redTx.Position().x + redTx.Size().x,
              moneyBg.Position().x - moneyBg.Size().x / 2);
    Shot("withdrawal-large");
}

}  // namespace
