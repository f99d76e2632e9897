// The piggy bank's amounts and take, and the TJHC balance as money and a bar toward 200 yuan.

#include "economy/currency/CurrencyManager.h"
#include "economy/piggybank/PiggyBankMgr.h"
#include "economy/piggybank/PiggyBankView.h"
#include "economy/piggybank/TJHCView.h"
#include "framework/Global.h"
#include "framework/MessageManager.h"
#include "tests/economy/EconomyScreenFixture.h"

namespace {

class PiggyBankTest : public EconomyScreenFixture {
protected:
    void SetUp() override {
        EconomyScreenFixture::SetUp();
        Global::userData.sUserData = UserInfoSheet{};
    }
    void TearDown() override {
        Global::userData.sUserData = UserInfoSheet{};
        EconomyScreenFixture::TearDown();
    }
    int Moves() {
        int n = 0;
        for (const Arrival& a : Arrivals()) n += a.path == "/REQ";
        return n;
    }
};

TEST_F(PiggyBankTest, TakingMovesTheMovableAmountOnceTheServerAgrees) {
    Answer({200, Enciphered(R"({"code":0,"data":{}})")});
    Serve();
    CurrencyManager& currency = *CurrencyManager::Inst();
    currency.Set(CurrType::PoxRed, 300);
    currency.Set(CurrType::TxPoxRed, 200);
    currency.Set(CurrType::Red, 1000);
    engine::Node* view = Show(PiggyBankView::PATH);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(TextAt(*view, "parent/todayredTx"), "500");
    EXPECT_EQ(TextAt(*view, "parent/lastdayredTx"), "200");
    Shot("PiggyBankView");

    view->FindComponent<engine::Button>("parent/recordBtn")->onClick.Invoke();
    EXPECT_FALSE(UIManager::Inst()->IsShow(PiggyBankView::PATH));  // closed at once
    EXPECT_EQ(currency.Get(CurrType::Red), 1000);                  // until the server answers
    Run([&] { return currency.Get(CurrType::Red) != 1000; });
    EXPECT_EQ(Moves(), 1);
    EXPECT_EQ(currency.Get(CurrType::Red), 1200);
    EXPECT_EQ(currency.Get(CurrType::TxPoxRed), 0);
    EXPECT_EQ(PiggyBankMgr::Inst()->Lastdayred, 0);

    // Shown again there is nothing to take: a tip, no request, the screen stays.
    Show(PiggyBankView::PATH);
    EXPECT_EQ(TextAt(*view, "parent/todayredTx"), "300");
    EXPECT_EQ(TextAt(*view, "parent/lastdayredTx"), "0");
    view->FindComponent<engine::Button>("parent/recordBtn")->onClick.Invoke();
    Frames(10);
    EXPECT_TRUE(UIManager::Inst()->IsShow(PiggyBankView::PATH));
    EXPECT_TRUE(ShowsText(*UILayerMgr::Inst()->GetLayerTrans(UILayer::TIP_UI), "红包券数量不足以提现"));
    Shot("PiggyBankView-empty");
    Run([] { return false; }, 2);
    EXPECT_EQ(Moves(), 1);
}

TEST_F(PiggyBankTest, TheTjhcBarFillsTowardTwoHundredYuanAndStopsShortOfFull) {
    struct Case {
        double fen;
        const char* text;
        float fill;
    };
    Answer({200, Enciphered(R"({"code":0,"data":{}})")});
    Serve();
    engine::Node* view = nullptr;
    for (const Case& c :
         {Case{0, "0.00元", 0}, Case{12345, "123.45元", 0.61725f}, Case{19999, "199.99元", 0.99995f},
          Case{20000, "199.90元", 0.999f}, Case{25000, "199.90元", 0.999f}}) {
        SCOPED_TRACE(c.fen);
        Global::userData.sUserData.TJHC = ServerValue(c.fen);
        view = Show(TJHCView::PATH);
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(TextAt(*view, "bg/Sliderbg/moneyText"), c.text);
        EXPECT_NEAR(view->FindComponent<engine::Image>("bg/Sliderbg/full")->FillAmount(), c.fill, 1e-4);
        if (c.fen == 12345) Shot("TJHCView");
        if (c.fen == 0) Shot("TJHCView-empty");
        UIManager::Inst()->HideView(TJHCView::PATH);
        Frames(20);
    }
    // Once bound, the screen redraws on every refresh of the player's data.
    Show(TJHCView::PATH);
    Global::userData.sUserData.TJHC = ServerValue(500.0);
    MessageManager::Inst()->DispatchMsg(EventMsgID::EVENT_GAME_REFREUSERDATA);
    EXPECT_EQ(TextAt(*view, "bg/Sliderbg/moneyText"), "5.00元");
}

}  // namespace
