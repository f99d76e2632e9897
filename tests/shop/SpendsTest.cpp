// The shop's three purchases for diamonds (calling a customer, speeding one up, raising a skill)
// against the stand-in server in this process: each delivers its goods only with the server's yes
// and costs what the server took; a refusal or an unreachable server buys nothing on either side and
// leaves the purchase free to be tried again.

#include <fstream>
#include <thread>

#include "server/ClientStoredServerData.h"
#include "server/HttpManager.h"
#include "server/RequestWeb.h"
#include "server/ServerHooks.h"
#include "standin/Store.h"
#include "tests/shop/ShopFixture.h"
#include "tests/support/StandinGame.h"

namespace {

class SpendsTest : public ShopFixture {
protected:
    void SetUp() override {
        ShopFixture::SetUp();
        const std::filesystem::path profile = folder / "profile.json";
        std::ofstream(profile) << R"({"newPlayer": {"Diamond": 1000}, "resources": {"refuseSpends": )"
                               << (Refusing() ? "true" : "false") << "}}";
        server = StartStandinGame(folder, profile);
        ASSERT_TRUE(server);
        ServerHooks& hooks = ServerHooksUtil::Hooks();
        hooks.showTip = [](std::string_view text, float seconds) {
            UIManager::Inst()->ShowTip(text, seconds);
        };
        hooks.freezeViews = [] {};
        hooks.guideFinished = [] { return true; };
        HttpManager::Inst()->Retry = 0;
        userId = RegisterStandinPlayer("simtoken-shop", "shop", "shop-union");
        ASSERT_EQ(Diamonds(), 1000);
    }
    void TearDown() override {
        engine::WebRequests::AbortAll();
        server.reset();
        ServerHooksUtil::Hooks() = {};
        ShopFixture::TearDown();
    }
    virtual bool Refusing() const { return false; }

    /// Frames until `done` holds, in real time as well, since the server answers from its thread.
    static bool WaitFor(const std::function<bool()>& done, double seconds = 10) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        while (!done()) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            Run(frame);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }
    void Tap() {
        Run(0.6f);  // past the button's debounce
        button->SpawnBtn->onClick.Invoke();
    }
    /// Sends the customer at the head of the row to the counter and runs until serving has begun.
    void ServeHead() {
        ASSERT_TRUE(RunUntil([&] { return button->spBtn == SpBtn::GoServer; }, 30));
        Tap();
        ASSERT_TRUE(RunUntil([&] { return button->spBtn == SpBtn::accBtn; }, 10));
    }

    /// The spends that the server wrote into this player's ledger, as "event amount".
    std::vector<std::string> Spends() {
        standin::Store store(folder / "server" / "standin.sqlite");
        std::vector<std::string> lines;
        for (const auto& row : store.Query(
                 "SELECT event, amount FROM ledger WHERE user_id = ? AND code = 'bfc' ORDER BY id", {userId}))
            lines.push_back(standin::Store::Text(row[0]) + " " +
                            std::to_string(standin::Store::Integer(row[1])));
        return lines;
    }
    std::int64_t ServerDiamonds() {
        standin::Store store(folder / "server" / "standin.sqlite");
        const auto rows = store.Query("SELECT state FROM players WHERE user_id = ?", {userId});
        return rows.empty() ? -1
                            : nlohmann::json::parse(standin::Store::Text(rows[0][0])).value("Diamond", -1);
    }

    std::unique_ptr<standin::StandinServer> server;
    std::int64_t userId = 0;
};

class RefusedSpendsTest : public SpendsTest {
protected:
    bool Refusing() const override { return true; }
};

TEST_F(SpendsTest, EachPurchaseDeliversWithTheServersYesAndCostsWhatItTook) {
    OpenShop();
    ReadyToCall();
    SkillMgr& skills = *SkillMgr::Inst();

    // A customer called: nobody comes before the answer, and a second call meanwhile sends nothing.
    Tap();
    EXPECT_TRUE(Row().CallPending());
    EXPECT_EQ(Row().GetPathID(), 0);
    EXPECT_EQ(Row().CreatCharcter(true), nullptr);
    ASSERT_TRUE(WaitFor([&] { return !Row().CallPending(); }));
    EXPECT_EQ(Row().GetPathID(), 1);
    EXPECT_EQ(Diamonds(), 990);

    // The speed-up: serving runs on until the answer, then ends.
    ServeHead();
    Tap();
    EXPECT_TRUE(button->SpeedUpPending());
    EXPECT_LT(button->Rtime, button->MaxTime);
    ASSERT_TRUE(WaitFor([&] { return !button->SpeedUpPending(); }));
    Run(2 * frame);
    EXPECT_EQ(button->spBtn, SpBtn::Over);
    EXPECT_EQ(Diamonds(), 970);

    // A skill raise: the level moves with the answer, and a second raise meanwhile sends nothing.
    const int cost = skills.CostAt(0);
    int heard = -1;
    EXPECT_EQ(skills.levelup("1", [&](int level) { heard = level; }), 0);
    EXPECT_EQ(skills.levelup("2"), 0);
    ASSERT_TRUE(WaitFor([&] { return !skills.RaisePending(); }));
    EXPECT_EQ(heard, 1);
    EXPECT_EQ(SkillMgr::Level("1"), 1);
    EXPECT_EQ(SkillMgr::Level("2"), 0);
    EXPECT_EQ(Diamonds(), 970 - cost);

    EXPECT_EQ(Spends(),
              (std::vector<std::string>{"spend -10", "spend -20", "spend -" + std::to_string(cost)}));
    EXPECT_EQ(ServerDiamonds(), Diamonds());
}

TEST_F(RefusedSpendsTest, ARefusedPurchaseBuysNothingAndCanBeTriedAgain) {
    OpenShop();
    ReadyToCall();
    Tap();
    ASSERT_TRUE(WaitFor([&] { return !Row().CallPending(); }));
    EXPECT_EQ(Row().GetPathID(), 0);
    EXPECT_TRUE(TipShown("钻石数据同步失败"));
    Tap();
    EXPECT_TRUE(Row().CallPending()) << "the call can be tried again";
    ASSERT_TRUE(WaitFor([&] { return !Row().CallPending(); }));
    EXPECT_EQ(Row().GetPathID(), 0);

    EXPECT_EQ(SkillMgr::Inst()->levelup("1"), 0);
    ASSERT_TRUE(WaitFor([&] { return !SkillMgr::Inst()->RaisePending(); }));
    EXPECT_EQ(SkillMgr::Level("1"), 0);

    // The automatic customer is free; its serving is not sped up.
    ServeHead();
    Tap();
    ASSERT_TRUE(WaitFor([&] { return !button->SpeedUpPending(); }));
    Run(2 * frame);
    EXPECT_EQ(button->spBtn, SpBtn::accBtn);
    EXPECT_LT(button->Rtime, button->MaxTime);

    EXPECT_EQ(Diamonds(), 1000);
    EXPECT_EQ(ServerDiamonds(), 1000);
    EXPECT_TRUE(Spends().empty());
}

TEST_F(SpendsTest, WithTheServerGoneNothingIsBoughtAndTheTipSaysSo) {
    OpenShop();
    server.reset();
    EXPECT_EQ(SkillMgr::Inst()->levelup("3"), 0);
    ASSERT_TRUE(WaitFor([&] { return !SkillMgr::Inst()->RaisePending(); }, 20));
    EXPECT_EQ(SkillMgr::Level("3"), 0);
    EXPECT_TRUE(TipShown("请检查您的设备是否链接网络"));
    Tap();
    ASSERT_TRUE(WaitFor([&] { return !Row().CallPending(); }, 20));
    EXPECT_EQ(Row().GetPathID(), 0);
    EXPECT_EQ(Diamonds(), 1000);
}

}  // namespace
