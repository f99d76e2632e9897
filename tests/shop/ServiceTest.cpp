// The service button through a whole customer: called for diamonds, sent to the counter, served for
// the time skill "2" sets, paid through the payment prompt's video receive, and out; the debounce,
// the speed-up, dropped state messages, auto-serve, and balances past single precision.

#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "framework/Utils.h"
#include "screens/AD_TipView.h"
#include "shop/service/AutoBtn.h"
#include "tests/shop/ShopFixture.h"

namespace {

class ServiceTest : public ShopFixture {
protected:
    void SetUp() override {
        ShopFixture::SetUp();
        WatchVideosAtOnce();
    }
    /// The shop as a payment leaves it with nobody waiting, where a tap calls a customer (a fresh
    /// shop waits for the automatic one instead).
    void OpenShop() {
        ShopFixture::OpenShop();
        ReadyToCall();
    }
    void Tap() { button->SpawnBtn->onClick.Invoke(); }
    /// Calls a customer and runs until it is served: the button in state Over.
    Character* ServeOne() {
        Tap();
        Character* who = Row().characters.empty() ? nullptr : Row().characters.back().Get();
        EXPECT_TRUE(RunUntil([&] { return button->spBtn == SpBtn::GoServer; }, 15));
        Run(0.6f);
        Tap();
        EXPECT_TRUE(RunUntil([&] { return button->spBtn == SpBtn::accBtn; }, 10));
        return who;
    }
    bool PromptOpen() const { return UIManager::Inst()->IsShow(AD_TipView::PATH); }
};

TEST_F(ServiceTest, ACustomerIsCalledSentServedPaidAndLeaves) {
    OpenShop();
    EXPECT_EQ(button->spBtn, SpBtn::Spawn);
    Character* who = ServeOne();
    ASSERT_TRUE(who);
    EXPECT_EQ(Diamonds(), 90);
    EXPECT_EQ(Counter().character.Get(), who);
    EXPECT_EQ(button->MaxTime, 15);
    EXPECT_TRUE(button->sliderbg->GetNode().ActiveSelf());

    Run(14.5f);
    EXPECT_EQ(button->spBtn, SpBtn::accBtn);
    EXPECT_NEAR(button->Fullimg()->FillAmount(), 14.5f / 15, 0.01f);
    Run(0.6f);
    EXPECT_EQ(button->spBtn, SpBtn::Over);
    ASSERT_TRUE(RunUntil([&] { return PromptOpen(); }, 2));

    // The video receive pays; the customer walks out and the skin is free again.
    UIManager::Inst()->GetViweTemplate<AD_TipView>(AD_TipView::PATH)->ADPlay();
    EXPECT_EQ(videos, std::vector<sEventType>{sEventType::RewardGetCows});
    // Automatic customers came meanwhile: the next one is sent for when one waits at the head.
    EXPECT_EQ(button->spBtn, Point(0).ObjNull() ? SpBtn::Spawn : SpBtn::GoServer);
    EXPECT_TRUE(Counter().ObjNull());
    EXPECT_EQ(Global::userData.cUserData.serverCharacterID, -1);
    EXPECT_EQ(Global::userData.cUserData.gDailyTaskProgressArr["10001"], 1);
    EXPECT_EQ(Global::userData.cUserData.gDailyTaskProgressArr["10002"], 1);
    EXPECT_EQ(guideTasks[GuideTaskType::SeverCustomr], 1);
    EXPECT_EQ(Row().m_characterID.size(), 15u - Row().characters.size());
    EXPECT_EQ(who->Playing(), "walk");
}

TEST_F(ServiceTest, SkillTwoShortensServingAndTheSceneCounterOpensThePrompt) {
    SetSkill("2", 5);
    OpenShop();
    ServeOne();
    EXPECT_EQ(button->MaxTime, 10);
    Run(10.1f);
    EXPECT_EQ(button->spBtn, SpBtn::Over);
    UIManager::Inst()->HideView(AD_TipView::PATH);
    Run(0.5f);
    controller->m_SpawnCharacterBtn->onClick.Invoke();
    EXPECT_TRUE(RunUntil([&] { return PromptOpen(); }, 2));
}

TEST_F(ServiceTest, ASecondTapWithinHalfASecondIsIgnored) {
    OpenShop();
    Tap();
    Run(0.3f);
    Tap();
    EXPECT_EQ(Row().GetPathID(), 1);
    Run(0.3f);
    Tap();
    EXPECT_EQ(Row().GetPathID(), 2);
}

TEST_F(ServiceTest, SpeedingUpCostsTwentyDiamondsAndEndsServingAtOnce) {
    OpenShop();
    ServeOne();
    Run(1);
    const std::int64_t before = Diamonds();
    Run(0.5f);
    Tap();
    EXPECT_EQ(Diamonds(), before - 20);
    Run(2 * frame);
    EXPECT_EQ(button->spBtn, SpBtn::Over);

    // Too few diamonds: a tip, and serving goes on.
    UIManager::Inst()->HideView(AD_TipView::PATH);
    UIManager::Inst()->GetViweTemplate<AD_TipView>(AD_TipView::PATH);
    button->ShopOver();
    ServeOne();
    SetDiamonds(19);
    Run(0.6f);
    Tap();
    EXPECT_EQ(Diamonds(), 19);
    EXPECT_EQ(button->spBtn, SpBtn::accBtn);
    EXPECT_TRUE(TipShown("金币不足"));
}

TEST_F(ServiceTest, StateMessagesWaitWhileACustomerWalksToTheCounter) {
    OpenShop();
    Tap();
    ASSERT_TRUE(RunUntil([&] { return button->spBtn == SpBtn::GoServer; }, 15));
    Run(0.6f);
    Tap();
    ASSERT_TRUE(Counter().isUsed);
    MessageManager::Inst()->DispatchMsg(GameEventID::EVENT_GAME_CHANGEBTNSTATE, {std::any(SpBtn::Spawn)});
    EXPECT_EQ(button->spBtn, SpBtn::GoServer);
    ASSERT_TRUE(RunUntil([&] { return button->spBtn == SpBtn::accBtn; }, 10));
}

TEST_F(ServiceTest, CallingNeedsTenDiamondsAndARowWithRoom) {
    SetDiamonds(9);
    OpenShop();
    EXPECT_FALSE(Row().CreatCharcter(true));
    EXPECT_TRUE(TipShown("金币不足"));
    SetDiamonds(100);
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(Row().CreatCharcter(true));
    EXPECT_FALSE(Row().CreatCharcter(true));
    EXPECT_TRUE(TipShown("等待点已满，升级解锁更多等待点吧"));
    EXPECT_EQ(Diamonds(), 70);
}

TEST_F(ServiceTest, BalancesPastSinglePrecisionStayExact) {
    SetDiamonds(16'777'219);
    OpenShop();
    ServeOne();
    EXPECT_EQ(Diamonds(), 16'777'209);
    Run(0.6f);
    Tap();  // speed up
    EXPECT_EQ(Diamonds(), 16'777'189);
}

TEST_F(ServiceTest, AutoServeRunsTheCounterForItsSecondsAndPausesOnATap) {
    SetSkill("5", 2);
    OpenShop();
    engine::Node& node = engine::SceneManager::Active().AddRoot("AutoBtn");
    node.AddComponent<engine::Image>();
    AutoBtn& autoBtn = node.AddComponent<AutoBtn>();
    autoBtn.Init(button);
    EXPECT_FALSE(autoBtn.CheckAuto()) << "not running yet: the caller offers the video";
    autoBtn.ADCallBack();
    EXPECT_EQ(autoBtn.MaxTime, 340);
    // In state Spawn it calls a customer by itself, and the rest follows without a tap.
    EXPECT_EQ(Row().GetPathID(), 1);
    ASSERT_TRUE(RunUntil([&] { return button->spBtn == SpBtn::accBtn; }, 20));
    ASSERT_TRUE(RunUntil([&] { return PromptOpen(); }, 16));

    ASSERT_TRUE(autoBtn.CheckAuto());
    EXPECT_TRUE(autoBtn.isPanse);
    const int left = autoBtn.MaxTime;
    Run(5);
    EXPECT_EQ(autoBtn.MaxTime, left);
    ASSERT_TRUE(autoBtn.CheckAuto());
    Run(5);
    EXPECT_LT(autoBtn.MaxTime, left - 3);

    // With too few diamonds auto-serve calls nobody and shows no tip.
    UIManager::Inst()->GetViweTemplate<AD_TipView>(AD_TipView::PATH)->ADPlay();
    SetDiamonds(5);
    button->spBtn = SpBtn::Spawn;
    const int waiting = Row().GetPathID();
    button->ChangeState();
    EXPECT_EQ(Row().GetPathID(), waiting);
    EXPECT_FALSE(TipShown("金币不足"));
}

TEST_F(ServiceTest, TheMainScreensAutoServeButtonShowsWhetherItRunsIsPausedOrIsOff) {
    OpenShop();
    Utils::LoadAtlas();  // as the loading sequence does: the looks are the game atlas's
    std::unique_ptr<engine::Node> built = engine::Templates::Build("UI/BASE_UI/GameView");
    ASSERT_TRUE(built);
    engine::Node& view = engine::SceneManager::Active().Adopt(std::move(built));
    engine::Node* node = view.Find("AutoBtn");
    ASSERT_TRUE(node);
    AutoBtn* autoBtn = node->GetComponent<AutoBtn>();
    ASSERT_TRUE(autoBtn) << "the template gives the button its looks";
    autoBtn->Init(button);
    const auto* icon = node->FindComponent<engine::Image>("icon");
    const auto shows = [&](const char* name) { return icon->GetSprite() == engine::Sprites::Find(name); };
    ASSERT_TRUE(engine::Sprites::Find("Sprites/ZDJD") && engine::Sprites::Find("Sprites/BF") &&
                engine::Sprites::Find("Sprites/ZT"));
    EXPECT_TRUE(shows("Sprites/ZDJD"));
    autoBtn->ADCallBack();
    EXPECT_TRUE(shows("Sprites/ZT"));
    autoBtn->CheckAuto();
    EXPECT_TRUE(shows("Sprites/BF"));
    autoBtn->CheckAuto();
    EXPECT_TRUE(shows("Sprites/ZT"));
}

}  // namespace
