// The treasure bowl: the store's complete and incomplete answers, renewed buckets, the ticker's
// redraw and its one refetch per bucket, and the pieces screen with its rows and its failed state.

#include <fmt/format.h>

#include "economy/chips/ChipItem.h"
#include "economy/chips/ChipItemDataMgr.h"
#include "economy/chips/ChipUpdateMgr.h"
#include "economy/chips/ChipView.h"
#include "economy/chips/PromptRefreshView.h"
#include "engine/scene/Scene.h"
#include "framework/ObservableMgr.h"
#include "tests/economy/EconomyScreenFixture.h"

namespace {

/// One prize of an answer.
std::string Prize(int id, const char* bucket, long long restTime, int pieces, int piecesMax, int amount) {
    // The doubled braces come out as single JSON braces, and id is passed twice, so prize 1001
    // also gets the title 奖品1001 that the pieces screen is checked for.
    return fmt::format(
        R"({{"id":{},"restTime":{},"timeLimit":0,"category":"{}","url":"",)"
        R"("content":"集齐碎片可兑换","title":"奖品{}","pieces":{},"piecesMax":{},"amount":{}}})",
        id, restTime, bucket, id, pieces, piecesMax, amount);
}

/// A treasure-bowl answer with the given prizes and renewal flags.
std::string BowlAnswer(const std::vector<std::string>& prizes, std::vector<int> updated = {0, 0, 0, 0}) {
    // Builds the two lists separately. A comma goes in front of an entry only when one is already
    // there, so an empty prize list still yields valid JSON.
    std::string pieces, updates;
    const char* buckets[] = {"3day", "7day", "15day", "30day"};
    for (const std::string& prize : prizes) pieces += (pieces.empty() ? "" : ",") + prize;
    // Flags are matched to buckets by position: {0, 1} would renew 7day and leave 3day alone. The
    // index wraps at 4, so a longer list repeats bucket names instead of reading past the array.
    for (std::size_t i = 0; i < updated.size(); ++i)
        updates += fmt::format(R"({}{{"PieceDataUpdated":{},"category":"{}"}})", i ? "," : "", updated[i],
                               buckets[i % 4]);
    return fmt::format(R"({{"code":0,"data":{{"PieceData":[{}],"UpdatePiece":[{}]}}}})", pieces, updates);
}

// One prize for each bucket, which is what the store accepts as a complete answer. Only the first
// rest time can be varied; its default of 200000 seconds is about 2.3 days and is drawn as 3天.
std::string FourPrizes(long long firstRestTime = 200000) {
    return BowlAnswer({Prize(1001, "3day", firstRestTime, 3, 10, 5), Prize(2001, "7day", 600000, 0, 30, 20),
                       Prize(3001, "15day", 1296000, 12, 60, 50),
                       Prize(4001, "30day", 2592000, 99, 100, 200)});
}

class ChipsTest : public EconomyScreenFixture {
protected:
    // The store is a singleton that outlives a test, so prizes left by an earlier one must go
    // before the first fetch. The base set-up has to come first, since the Tick node is added to
    // the active scene.
    void SetUp() override {
        EconomyScreenFixture::SetUp();
        ChipItemDataMgr::Inst()->Reset();
        ObservableMgr::Init(engine::SceneManager::Active().AddRoot("Tick"));
        Frames(1);
    }
    void TearDown() override {
        // The ticker and the store are reset while the base fixture is still up, in the reverse
        // order of the set-up.
        ChipUpdateMgr::ResetForTests();
        ChipItemDataMgr::Inst()->Reset();
        EconomyScreenFixture::TearDown();
    }
    int Fetches() {
        int n = 0;
        // The comparison adds 1 or 0, so arrivals on other paths are not counted.
        for (const Arrival& a : Arrivals()) n += a.path == "/NUI";
        return n;
    }
    /// Runs until the store has had `count` answers in all.
    void RunFetches(int count) {
        // An arrival is counted when the server gets the request, before the client has its
        // answer, hence the second condition. The count is a total since the test began, and
        // reaching more than it also ends the wait, so a test that needs an exact number must
        // check Fetches() itself.
        Run([&] { return Fetches() >= count && engine::WebRequests::Running() == 0; });
        Frames(2);
    }
};

TEST_F(ChipsTest, AFullAnswerFillsTheStoreAndAShortOneIsIncompleteYetKeptForTheWheels) {
    Answer(
        {200, Enciphered(BowlAnswer({Prize(1001, "3day", 100, 1, 10, 5), Prize(2001, "7day", 100, 1, 30, 20),
                                     Prize(3001, "15day", 100, 1, 60, 50)}))});
    // The prepared bodies are served in order: the first fetch gets three prizes, the second gets
    // all four.
    Answer({200, Enciphered(FourPrizes())});
    Serve();
    ChipUpdateMgr::InitChipUpdateMgr(std::string(ChipView::PATH));
    RunFetches(1);
    ChipItemDataMgr& store = *ChipItemDataMgr::Inst();
    // With the 30day prize absent the store does not count as filled, and even index 0, whose
    // prize did arrive, gives nothing.
    EXPECT_FALSE(store.InitChipMgr);
    EXPECT_FALSE(store.GetItemData(0));
    ASSERT_TRUE(store.m_ChipDicDatas);
    EXPECT_EQ(store.m_ChipDicDatas->size(), 3u);  // the wheels see the latest list all the same

    ChipUpdateMgr::Inst()->GetChipServerData(true);
    RunFetches(2);
    ASSERT_TRUE(store.InitChipMgr);
    // Indexes follow the bucket order, 0 for 3day to 3 for 30day; one step outside either end
    // gives null.
    for (int index : {0, 3}) EXPECT_TRUE(store.GetItemData(index)) << index;
    for (int index : {-1, 4}) EXPECT_FALSE(store.GetItemData(index)) << index;
    EXPECT_EQ(ExtendUtil::ToInt(store.GetItemData(2)->pieces), 12);
    EXPECT_EQ(store.m_ChipDicDatas->size(), 4u);
    // FourPrizes leaves the renewal flags at 0, so no prompt is pending.
    EXPECT_FALSE(store.showChipUpdate);
}

TEST_F(ChipsTest, RenewedBucketsWaitForThePiecesScreenOnlyAfterTheGuide) {
    GetJBPDataCheckBack record;
    // The flags are out of bucket order on purpose. The names flagged 1 are kept in the order they
    // arrive, here 3day and then 30day.
    record.UpdatePiece = {{1, "3day"}, {0, "7day"}, {1, "30day"}, {0, "15day"}};
    ChipItemDataMgr& store = *ChipItemDataMgr::Inst();
    // While the guide is unfinished the renewal is dropped, not saved up: neither the flag nor the
    // data is set, and the same record must be checked again afterwards.
    guideDone = false;
    store.CheckChipUpdate(record);
    EXPECT_FALSE(store.showChipUpdate);
    EXPECT_FALSE(store.m_pRefreshData);
    guideDone = true;
    store.CheckChipUpdate(record);
    ASSERT_TRUE(store.showChipUpdate);
    EXPECT_EQ(store.m_pRefreshData->strs, (std::vector<std::string>{"3day", "30day"}));
    EXPECT_FALSE(store.m_pRefreshData->showTurn);
    store.ShowChipUpdateView();
    Frames(30);
    engine::Node* prompt = UIManager::Inst()->GetViweTemplate(PromptRefreshView::PATH);
    ASSERT_TRUE(prompt && prompt->ActiveInHierarchy());
    EXPECT_EQ(TextAt(*prompt, "bg/msg"),
              "3天、30天的奖励已更新，历史奖励碎片自动兑换为2、20个初始碎片奖励。集齐碎片，获得大奖");
    Shot("PromptRefreshView");
    EXPECT_FALSE(store.showChipUpdate);  // shown once
    // A later prompt whose buckets are all unknown shows the general text, not the one before.
    UIManager::Inst()->HideView(PromptRefreshView::PATH);
    Frames(30);
    PRefreshData unknown;
    unknown.strs = {"90day"};
    UIManager::Inst()->ShowView(PromptRefreshView::PATH, unknown);
    Frames(30);
    EXPECT_EQ(TextAt(*prompt, "bg/msg"), "聚宝盆的奖励已更新。集齐碎片，获得大奖");
    UIManager::Inst()->HideView(PromptRefreshView::PATH);
    // A record that renews nothing also clears the data kept from the earlier one.
    store.CheckChipUpdate(GetJBPDataCheckBack{});
    EXPECT_FALSE(store.m_pRefreshData);
}

TEST_F(ChipsTest, TheTickerRedrawsEachRowAndRefetchesABucketOnceWhenItsTimeIsUp) {
    // Prize 0 has run out; prize 1 has no time at all and is skipped.
    const std::string answer =
        BowlAnswer({Prize(1001, "3day", 0, 3, 10, 5), Prize(2001, "7day", -5, 0, 30, 20),
                    Prize(3001, "15day", 86401, 12, 60, 50), Prize(4001, "30day", 86400, 99, 100, 200)});
    Answer({200, Enciphered(answer)});
    Serve();
    ChipUpdateMgr::InitChipUpdateMgr(std::string(ChipView::PATH));
    RunFetches(1);
    ChipUpdateMgr& ticker = *ChipUpdateMgr::Inst();
    // Rows start as empty strings, so "" later means that the row was never drawn.
    std::vector<std::string> drawn(4);
    // Each callback copies i but refers to the local drawn, so the ticker must not run them once
    // this test body has ended.
    for (int i = 0; i < 4; ++i)
        ticker.AddUpdateFunList(
            i, [&drawn, i](const std::string& text) { drawn[static_cast<std::size_t>(i)] = text; });
    // 70 frames of 1/60 second pass one whole second, enough for a single pass of the ticker. That
    // pass finds prize 0 at 0 and asks for the second fetch.
    Frames(70);
    RunFetches(2);
    // The refetch ended that second's pass at prize 0; the next second draws the rest.
    EXPECT_EQ(drawn[2], "");
    Frames(62);
    // A started day counts as a whole one: 86401 seconds is one second over a day and gives 2天,
    // while exactly 86400 gives 1天. The row with -5 stays undrawn.
    EXPECT_EQ(drawn, (std::vector<std::string>{"0天", "", "2天", "1天"})) << testing::PrintToString(drawn);
    // Only the bucket of prize 0 is noted as run out; the negative rest time of prize 1 does not
    // add its own.
    EXPECT_EQ(ticker.updateOverDays.size(), 1u);
    // The answer still says 0: the bucket is not asked for again in this run.
    for (int second = 0; second < 5; ++second) Frames(62);
    RunFetches(2);
    // The wait above is already satisfied by two fetches, so this exact count is what would catch
    // a third.
    EXPECT_EQ(Fetches(), 2);

    // While the pieces screen exists but is closed, the ticker rests.
    engine::Node* view = Show(ChipView::PATH);
    // Opening the screen makes a fetch of its own, the third.
    RunFetches(3);
    UIManager::Inst()->HideView(ChipView::PATH);
    Frames(30);
    drawn.assign(4, "");
    // 130 frames are more than two seconds, so a ticker still at work would have had at least two
    // passes to fill the cleared strings.
    Frames(130);
    EXPECT_EQ(drawn, std::vector<std::string>(4, ""));
    ASSERT_NE(view, nullptr);
}

TEST_F(ChipsTest, ThePiecesScreenListsTheFourPrizesWithOneRedrawEach) {
    Answer({200, Enciphered(FourPrizes())});
    Serve();
    ChipUpdateMgr::InitChipUpdateMgr(std::string(ChipView::PATH));
    RunFetches(1);
    engine::Node* view = Show(ChipView::PATH);
    ASSERT_NE(view, nullptr);
    RunFetches(2);
    auto& list = view->GetComponent<ChipView>()->ViewUtil();
    ASSERT_EQ(list.Rows().size(), 4u);
    engine::Node& first = *list.Rows()[0];
    // The node timeDays carries the prize title; the days left are drawn into timeHours/time.
    EXPECT_EQ(TextAt(first, "right/timeDays"), "奖品1001");
    EXPECT_EQ(TextAt(first, "left/bg/Text"), "1001");
    EXPECT_EQ(TextAt(first, "right/des"), "集齐碎片可兑换");
    EXPECT_EQ(TextAt(first, "left/bg/MoneyBg/money"), "5元");
    EXPECT_EQ(TextAt(first, "right/SliderNum/sliderProgressNum"), "3/10");
    EXPECT_FLOAT_EQ(first.FindComponent<engine::Image>("right/SliderNum/numProgress")->FillAmount(), 0.3f);
    // The remaining time is written by the ticker, not when the row is built, so a full second has
    // to pass before it is checked.
    Frames(70);
    EXPECT_EQ(TextAt(first, "right/timeHours/time"), "剩余 3天");
    EXPECT_EQ(TextAt(*list.Rows()[3], "right/timeHours/time"), "剩余 30天");
    // The loading row has closed.
    EXPECT_FALSE(view->Find("parent/Middle/Viewport/Content/Item0/Root")->ActiveSelf());
    Shot("ChipView");

    // Shown again and again: still four rows, each with its one redraw.
    for (int again = 0; again < 3; ++again) {
        UIManager::Inst()->HideView(ChipView::PATH);
        Show(ChipView::PATH);
        // Each reopening fetches once more, which brings the totals to 3, 4 and 5.
        RunFetches(3 + again);
    }
    EXPECT_EQ(list.Rows().size(), 4u);
    const auto& redraws = ChipUpdateMgr::Inst()->updateFun;
    // Slots may hold empty functions, so only callable ones are counted. Four after three
    // reopenings means that a row replaces its redraw instead of adding another.
    EXPECT_EQ(std::count_if(redraws.begin(), redraws.end(), [](const auto& f) { return bool(f); }), 4);
}

TEST_F(ChipsTest, AnIncompleteAnswerTurnsTheLoadingRowToItsFailure) {
    Answer({200, Enciphered(BowlAnswer({Prize(1001, "3day", 100, 1, 10, 5)}))});
    Serve();
    ChipUpdateMgr::InitChipUpdateMgr(std::string(ChipView::PATH));
    engine::Node* view = Show(ChipView::PATH);
    ASSERT_NE(view, nullptr);
    RunFetches(2);
    // The answers have arrived but hold one prize of four, so the row goes on saying that it is
    // loading.
    EXPECT_EQ(TextAt(*view, "parent/Middle/Viewport/Content/Item0/Root/Text"), "加载中 ...");
    Shot("ChipView-loading");
    // 310 frames are just over five seconds, enough for the loading row to give up.
    Frames(60 * 5 + 10);
    EXPECT_EQ(view->GetComponent<ChipView>()->ViewUtil().Status(), LoadingUpdateStatus::Fail);
    EXPECT_EQ(TextAt(*view, "parent/Middle/Viewport/Content/Item0/Root/FailText"), "加载失败 ...");
    EXPECT_TRUE(view->Find("parent/Middle/Viewport/Content/Item0/Root/FailText")->ActiveInHierarchy());
    // The one prize that did arrive gets no row either.
    EXPECT_TRUE(view->GetComponent<ChipView>()->ViewUtil().Rows().empty());
    Shot("ChipView-failed");
}

TEST(PromptRefreshText, NamesEachRenewedBucketWithItsStartingPieces) {
    struct Case {
        std::vector<std::string> buckets;
        std::string text;
    };
    // Names and piece counts come out in the table's order, whatever the order given: 30day, 3day,
    // 15day, 7day reads 3, 7, 15, 30 with 2, 4, 8, 20 pieces. Only the text for all four has the
    // extra word 分别. With no known bucket the message is empty, and the view then shows its
    // general text.
    const Case cases[] = {
        {{"7day"}, "7天的奖励已更新，历史奖励碎片自动兑换为4个初始碎片奖励。集齐碎片，获得大奖"},
        {{"3day", "30day"},
         "3天、30天的奖励已更新，历史奖励碎片自动兑换为2、20个初始碎片奖励。集齐碎片，获得大奖"},
        {{"3day", "7day", "15day"},
         "3天、7天、15天的奖励已更新，历史奖励碎片自动兑换为2、4、8个初始碎片奖励。集齐碎片，获得大奖"},
        {{"30day", "3day", "15day", "7day"},
         "3天、7天、15天、30天的奖励已更新，历史奖励碎片分别自动兑换为2、4、8、20个初始碎片奖励。集齐碎片，获"
         "得大奖"},
        // A name outside the table is left out rather than counted or cut.
        {{"15day", "99day"}, "15天的奖励已更新，历史奖励碎片自动兑换为8个初始碎片奖励。集齐碎片，获得大奖"},
        {{"day"}, ""},
        {{}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.buckets));
        EXPECT_EQ(PromptRefreshView::Message(c.buckets), c.text);
    }
}

TEST_F(ChipsTest, ThePromptRunsItsFollowUpOnceWhenItCloses) {
    int followed = 0;
    // The unknown name is left out of the text and does not stop the follow-up from running.
    PRefreshData data{{"3day", "bogus"}, [&] { ++followed; }, true};
    engine::Node* prompt = Show(PromptRefreshView::PATH, data);
    ASSERT_NE(prompt, nullptr);
    EXPECT_EQ(TextAt(*prompt, "bg/msg"),
              "3天的奖励已更新，历史奖励碎片自动兑换为2个初始碎片奖励。集齐碎片，获得大奖");
    prompt->FindComponent<engine::Button>("bg/rightBtn")->onClick.Invoke();
    Frames(30);
    EXPECT_EQ(followed, 1);
    // Opened by message 117 without a follow-up, closing runs nothing.
    ChipUpdateMgr::InitChipUpdateMgr(std::string(ChipView::PATH));
    // This payload does carry a callable, with its last field false. The counter staying at 1
    // after the prompt is hidden shows that it is not run on this route.
    MessageManager::Inst()->DispatchMsg(EventMsgID::EVENT_GAME_GET_PROMPTHIPREWARD,
                                        {std::any(PRefreshData{{"30day"}, [&] { ++followed; }, false})});
    Frames(30);
    EXPECT_TRUE(UIManager::Inst()->IsShow(PromptRefreshView::PATH));
    EXPECT_TRUE(
        ShowsText(*prompt, "30天的奖励已更新，历史奖励碎片自动兑换为20个初始碎片奖励。集齐碎片，获得大奖"));
    UIManager::Inst()->HideView(PromptRefreshView::PATH);
    Frames(30);
    EXPECT_EQ(followed, 1);
}

}  // namespace
