// The reward screens from their real templates: which amounts they list and at what size, what opens
// nothing, and the credit-once rule: a reward is added to the balances exactly once, whether its
// screen opens now, after the screen already open, or not at all.

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "ads/ADMgr.h"
#include "ads/ADRuler.h"
#include "economy/currency/CurrencyManager.h"
#include "economy/reward/RewardADData.h"
#include "economy/reward/RewardItem.h"
#include "economy/reward/RewardUtil.h"
#include "economy/reward/RewardView.h"
#include "economy/reward/XFCRewardView.h"
#include "engine/audio/SoundPlayer.h"
#include "engine/render/ScreenCapture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "flow/GameViewTool.h"
#include "framework/AudioManager.h"
#include "framework/Global.h"
#include "model/AppEnums.h"
#include "model/Json.h"
#include "persistence/DataSaveUtil.h"
#include "persistence/ProjectID.h"
#include "tests/support/QuietScreens.h"
#include "tests/support/ViewChecks.h"
#include "tests/ui/ViewFixture.h"
#include "ui/BindUtil.h"
#include "ui/UIEventAction.h"
#include "ui/UILayerMgr.h"
#include "ui/UIManager.h"

namespace {

class RewardScreensTest : public ViewFixture {
protected:
    void SetUp() override {
        ViewFixture::SetUp();
        LinkBaked({"UI/TOP_UI", "UI/TOP_UI_UP", "UI/TIP_UI", "UI/Fly", "Audio"});
        OpenQuietScreens();
        DataSaveUtil::SetGuideCheck([] { return false; });  // no adverts get in the way
        ADMgr::Reset();
        ADRuler::Reset();
        InitCustomAttributes().Init();
        UILayerMgr::Inst()->Init();
        ViewPathInit::Init();
        Global::DevolopType = static_cast<int>(DevelopType::Debug);
        Global::userData = {};
        Global::userData.sUserData.Diamond = ServerValue(std::int64_t{100});
        Global::userData.sUserData.Red = ServerValue(std::int64_t{0});
        Global::userData.sUserData.Exp = ServerValue(std::int64_t{0});
        RewardADData::Inst().Reset();
    }
    void TearDown() override {
        RewardADData::Inst().Reset();
        UIManager::Inst()->SetIson(true);
        DataSaveUtil::SetGuideCheck({});
        ADMgr::Reset();
        Global::userData = {};
        ViewFixture::TearDown();
    }

    static RewardVideoCheckBack Video(int red, int exp, int diamond, float tjhc = 0) {
        RewardVideoCheckBack back;
        back.Red = ServerValue(std::int64_t{red});
        back.Exp = ServerValue(std::int64_t{exp});
        back.Diamond = ServerValue(std::int64_t{diamond});
        back.TJHC = ServerValue(tjhc);
        return back;
    }
    RewardView* Screen() const { return ui.GetViweTemplate<RewardView>(RewardView::PATH); }
    engine::Node& Item(const char* name) const {
        return *Screen()->GetNode().Find(std::string("bg/parent/") + name);
    }
    /// The items shown, each with its share of its native size.
    std::map<std::string, float> ShownItems() const {
        std::map<std::string, float> shown;
        for (const char* name : {"expItem", "coinItem", "redItem", "expItem(1)", "coinItem(1)", "redItem(1)",
                                 "chipItem", "tjhcItem"}) {
            engine::Node& node = Item(name);
            if (!node.ActiveSelf()) continue;
            const auto* item = node.GetComponent<RewardItem>();
            shown[name] = node.Size().x / item->NativeSize().x;
        }
        return shown;
    }
    std::string Num(const char* name) const {
        return Item(name).Find("num")->GetComponent<engine::Text>()->GetText();
    }
    /// A tap on the screen, which collects once the screen has popped in.
    void Collect() {
        Run(0.6f);
        engine::PointerEvent click;
        Screen()->GetNode().GetComponent<UIEventAction>()->OnPointerClick(click);
        Run(0.2f);
    }
    static std::int64_t Balance(CurrType type) { return CurrencyManager::Inst()->Whole(type); }

    UIManager& ui = *UIManager::Inst();
};

TEST_F(RewardScreensTest, EachRewardListsItsAmountsAtTheSizeForTheirNumber) {
    struct Case {
        const char* name;
        std::any record;
        RewardType type;
        std::map<std::string, float> items;  // shown items and their share of the native size
    };
    NormalGetRed red;
    red.RedMoney = ServerValue(std::int64_t{0});
    red.Exp = ServerValue(std::int64_t{5});
    AddRewardGetDiamond noDiamonds;
    noDiamonds.addRewardType = AddRewardType::Diamond;
    noDiamonds.startPos = {1, 2, 0};
    const std::vector<Case> cases{
        {"red packet of 0 with experience", red, RewardType::Red, {{"expItem", 1.0f}}},
        {"video with all three",
         Video(300, 20, 10),
         RewardType::VideoRewardData,
         {{"expItem(1)", 0.4f}, {"coinItem(1)", 0.4f}, {"redItem(1)", 0.4f}}},
        {"video with two",
         Video(300, 0, 10),
         RewardType::VideoRewardData,
         {{"coinItem", 0.7f}, {"redItem", 0.7f}}},
        {"no diamonds with a start position", noDiamonds, RewardType::Diamond, {}},
        // Last: once its screen closes, its TJHC opens the piece wheel, which holds the next reward back.
        {"TJHC only", Video(0, 0, 0, 5), RewardType::VideoRewardData, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RewardUtil::ShowReward(c.record, c.type);
        ASSERT_TRUE(ui.IsShow(RewardView::PATH));
        Run(0.6f);
        EXPECT_EQ(ShownItems(), c.items);
        if (std::string(c.name) == "video with all three") {
            EXPECT_EQ(Num("redItem(1)"), "300");
            Shot("RewardView-three");
        }
        ui.HideView(RewardView::PATH);
        Run(0.5f);
        EXPECT_TRUE(ShownItems().empty());
    }
}

TEST_F(RewardScreensTest, AnEmptyRewardOpensNothing) {
    RewardVideoCheckBack piecesOnly;
    piecesOnly.PieceData.resize(1);
    piecesOnly.PieceData[0].id = ServerValue(std::int64_t{7});
    piecesOnly.UpdatePiece.resize(1);
    RewardUtil::ShowReward(piecesOnly, RewardType::VideoRewardData);
    RewardUtil::ShowReward(Video(-5, 0, 0), RewardType::VideoRewardData);
    RewardUtil::ShowReward(NormalDoSignBack{}, RewardType::SignRed);
    NormalGetRed bubbleRed;  // a bubble's packet of 0: its position alone does not make a reward
    bubbleRed.RedMoney = ServerValue(std::int64_t{0});
    bubbleRed.redStartPos = {1, 2, 0};
    RewardUtil::ShowReward(bubbleRed, RewardType::Red);
    Run(0.2f);
    EXPECT_FALSE(ui.IsShow(RewardView::PATH));
    EXPECT_EQ(RewardADData::Inst().Presented(), 0);
    EXPECT_FALSE(ui.IsShow(GameViewTool::turnTableRewardView));
    EXPECT_EQ(Balance(CurrType::Red), 0);  // the negative packet took nothing either
}

TEST_F(RewardScreensTest, ARewardIsCreditedOnceWhenItsScreenOpensAndNotAgainWhenItCloses) {
    RewardUtil::ShowReward(Video(1500, 20, 10), RewardType::VideoRewardData);
    EXPECT_EQ(Balance(CurrType::Dia), 110);
    EXPECT_EQ(Balance(CurrType::Red), 1500);
    EXPECT_EQ(Balance(CurrType::Exp), 20);
    Collect();
    EXPECT_FALSE(ui.IsShow(RewardView::PATH));
    Run(3.0f);  // the flight lands and the counters redraw
    EXPECT_EQ(Balance(CurrType::Dia), 110);
    EXPECT_EQ(Balance(CurrType::Red), 1500);
}

TEST_F(RewardScreensTest, ARewardArrivingWhileTheScreenIsOpenIsCreditedAtOnceAndShownNext) {
    AddRewardGetDiamond grant;
    grant.addRewardType = AddRewardType::Diamond;
    grant.addDiamond = 25;
    RewardUtil::ShowReward(Video(1000, 0, 0), RewardType::VideoRewardData);
    RewardUtil::ShowReward(grant, RewardType::Diamond);
    EXPECT_EQ(Balance(CurrType::Dia), 125);  // credited although its screen waits
    EXPECT_EQ(Balance(CurrType::Red), 1000);
    EXPECT_EQ(RewardADData::Inst().Waiting(), 1u);
    EXPECT_EQ(Screen()->Shown().Red, 1000);  // the first stays on screen

    Collect();
    Run(0.2f);
    ASSERT_TRUE(ui.IsShow(RewardView::PATH));
    EXPECT_EQ(Screen()->Shown().Diamond, 25);
    EXPECT_EQ(RewardADData::Inst().Waiting(), 0u);
    Collect();
    Run(3.0f);
    EXPECT_FALSE(ui.IsShow(RewardView::PATH));
    EXPECT_EQ(Balance(CurrType::Dia), 125);
    EXPECT_EQ(Balance(CurrType::Red), 1000);
}

TEST_F(RewardScreensTest, ARewardWhoseScreenCannotOpenIsCreditedAllTheSame) {
    ui.SetIson(false);  // an exit-only pop-up has switched the view manager off
    RewardUtil::ShowReward(Video(700, 3, 4), RewardType::VideoRewardData);
    EXPECT_FALSE(ui.IsShow(RewardView::PATH));
    EXPECT_EQ(Balance(CurrType::Red), 700);
    EXPECT_EQ(Balance(CurrType::Dia), 104);
    EXPECT_EQ(RewardADData::Inst().Waiting(), 0u);
    ui.SetIson(true);
    Run(0.5f);
    EXPECT_FALSE(ui.IsShow(RewardView::PATH));  // and it does not turn up later
    EXPECT_EQ(Balance(CurrType::Red), 700);
}

TEST_F(RewardScreensTest, AWaitingRewardWhoseScreenCannotOpenStillHandsOnItsTJHC) {
    RewardUtil::ShowReward(Video(100, 0, 0), RewardType::VideoRewardData);
    RewardUtil::ShowReward(Video(0, 0, 0, 5), RewardType::VideoRewardData);
    ASSERT_EQ(RewardADData::Inst().Waiting(), 1u);
    std::string& path = RewardViewUtil::RewardViewPath();
    const std::string kept = path;
    Run(0.6f);
    engine::PointerEvent click;
    Screen()->GetNode().GetComponent<UIEventAction>()->OnPointerClick(click);
    path.clear();  // the waiting one's screen cannot open
    Run(0.3f);
    path = kept;
    EXPECT_EQ(RewardADData::Inst().Waiting(), 0u);
    EXPECT_FALSE(ui.IsShow(RewardView::PATH));
    EXPECT_TRUE(ui.IsShow(GameViewTool::turnTableRewardView));
}

TEST_F(RewardScreensTest, ARewardWaitingBehindAnyPieceScreenIsShownWhenThatScreenCloses) {
    const RewardADData::PRefreshData prompt{{"3day"}, {}, false};
    const std::pair<std::string_view, std::any> screens[] = {
        {GameViewTool::turnTableRewardView, RewardViewUtil::RewardData{}},
        {GameViewTool::chipRewardView, std::any{}},
        {GameViewTool::promptRefreshView, prompt},
    };
    for (const auto& [path, data] : screens) {
        SCOPED_TRACE(path);
        ASSERT_TRUE(ui.ShowView(path, data));
        RewardUtil::ShowReward(Video(100, 0, 0), RewardType::VideoRewardData);
        EXPECT_EQ(RewardADData::Inst().Waiting(), 1u);
        Run(0.3f);
        EXPECT_FALSE(ui.IsShow(RewardView::PATH));
        ui.HideView(path);
        Run(0.3f);
        EXPECT_EQ(RewardADData::Inst().Waiting(), 0u);
        EXPECT_TRUE(ui.IsShow(RewardView::PATH));
        ui.HideView(RewardView::PATH);
        Run(0.5f);
    }
}

TEST_F(RewardScreensTest, RenewedPiecesOpenTheirPromptWhenTheAnswerCarriesAPieceListEvenEmpty) {
    DataSaveUtil::SetGuideCheck([] { return true; });
    struct Case {
        const char* name;
        const char* pieces;  // the answer's PieceData member, if any
        bool prompt;
    };
    const Case cases[] = {
        {"an empty piece list", R"("PieceData": [],)", true},
        {"no piece list", "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string json = std::string(R"({"Red": 100, )") + c.pieces +
                                 R"( "UpdatePiece": [{"PieceDataUpdated": 1, "category": "3day"}]})";
        const std::optional<RewardVideoCheckBack> back =
            JsonReaderUtil::JsonToData<RewardVideoCheckBack>(json);
        ASSERT_TRUE(back);
        RewardUtil::ShowReward(*back, RewardType::VideoRewardData);
        ASSERT_TRUE(ui.IsShow(RewardView::PATH));
        Collect();
        EXPECT_FALSE(ui.IsShow(RewardView::PATH));
        EXPECT_EQ(ui.IsShow(GameViewTool::promptRefreshView), c.prompt);
        EXPECT_FALSE(ui.IsShow(GameViewTool::turnTableRewardView));
        if (c.prompt) ui.HideView(GameViewTool::promptRefreshView);
        Run(0.5f);
    }
}

TEST_F(RewardScreensTest, TJHCGoesOnToThePieceWheelWhenTheScreenCloses) {
    RewardUtil::ShowReward(Video(0, 0, 0, 5), RewardType::VideoRewardData);
    ASSERT_TRUE(ui.IsShow(RewardView::PATH));
    EXPECT_FALSE(Logged("TurnTableRewardView"));
    Collect();
    EXPECT_TRUE(ui.IsShow("UI/TOP_UI/TurnTableRewardView"));
}

TEST_F(RewardScreensTest, TheCloseButtonsHideOnceWhileTheGuideAsks) {
    RewardView::IsHideRewardBtn = true;
    RewardUtil::ShowReward(Video(100, 0, 0), RewardType::VideoRewardData);
    EXPECT_FALSE(Screen()->GetNode().Find("bg/closeBtn")->ActiveSelf());
    EXPECT_FALSE(Screen()->GetNode().Find("bg/title/closeTopBtn")->ActiveSelf());
    EXPECT_FALSE(RewardView::IsHideRewardBtn);
    Collect();
    Run(0.2f);
    RewardUtil::ShowReward(Video(100, 0, 0), RewardType::VideoRewardData);
    EXPECT_TRUE(Screen()->GetNode().Find("bg/closeBtn")->ActiveSelf());
    Screen()->GetNode().Find("bg/closeBtn")->GetComponent<engine::Button>()->onClick.Invoke();
    Run(0.2f);
    EXPECT_FALSE(ui.IsShow(RewardView::PATH));
}

TEST_F(RewardScreensTest, AFloatingWindowVideoOpensItsOwnScreenInPlaceOfTheIdlePrompt) {
    ASSERT_TRUE(ui.ShowView(GameViewTool::autoOpenView));
    RewardUtil::CustomRewardCallType(Video(200, 0, 30), VideoRewardCallBackType::XFC);
    ASSERT_TRUE(ui.IsShow(XFCRewardView::PATH));
    EXPECT_FALSE(ui.IsShow(GameViewTool::autoOpenView));
    EXPECT_EQ(Balance(CurrType::Dia), 130);
    engine::Node& view = *ui.GetViweTemplate(XFCRewardView::PATH);
    Run(0.6f);
    EXPECT_TRUE(view.Find("bg/parent/coinItem")->ActiveSelf());
    EXPECT_TRUE(view.Find("bg/parent/redItem")->ActiveSelf());
    Shot("XFCRewardView");
    view.Find("OKbtn")->GetComponent<engine::Button>()->onClick.Invoke();
    Run(3.0f);
    EXPECT_FALSE(ui.IsShow(XFCRewardView::PATH));
    EXPECT_EQ(Balance(CurrType::Dia), 130);
    EXPECT_EQ(Balance(CurrType::Red), 200);
}

}  // namespace
