// The cat, the bubbles and the walker: the cat's cooldown by skill "1" and its message, bubbles that
// grow, drift and pay, a bubble whose request fails or whose video is declined drifting on, a late
// answer to an earlier tap ignored, and a walker whose button is bound once however often it crosses.

#include "engine/anim/ParticleSystem.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/ui/Button.h"
#include "flow/GameViewTool.h"
#include "persistence/ProjectID.h"
#include "shop/extras/BubbleItem.h"
#include "shop/extras/Cat.h"
#include "shop/extras/Naica.h"
#include "shop/extras/PaoPaoAren.h"
#include "tests/shop/ShopFixture.h"

namespace {

constexpr std::string_view commonPrompt = "UI/TOP_UI/CommonADView";

class ExtrasTest : public ShopFixture {
protected:
    void SetUp() override {
        ShopFixture::SetUp();
        WatchVideosAtOnce();
        OpenShop(false);
        cat = shop->FindComponent<Cat>("GameBg/Cat");
        bubbles = shop->Find("GameBg/Pools/BubblePoor");
    }
    static void Press(std::string_view view, const char* path) {
        engine::Node* root = UIManager::Inst()->GetViweTemplate(view);
        ASSERT_TRUE(root);
        root->FindComponent<engine::Button>(path)->onClick.Invoke();
        Run(0.5f);
    }
    /// A bubble of a given kind at the cat, as the cat blows them.
    BubbleItem& Blow(BubbleType type) {
        BubbleItem* item = cat->bubbleMgr->CreatBubble(cat->GetNode());
        item->Creat(type);
        return *item;
    }

    Cat* cat = nullptr;
    engine::Node* bubbles = nullptr;
};

TEST_F(ExtrasTest, TheCatBlowsBubblesAndCoolsDownAfterItsReward) {
    ASSERT_TRUE(cat);
    Run(4.1f);
    EXPECT_EQ(bubbles->ChildCount(), 1u);

    SetSkill("1", 5);
    cat->selfBtn->onClick.Invoke();
    Run(0.5f);
    ASSERT_TRUE(UIManager::Inst()->IsShow(commonPrompt));
    Press(commonPrompt, "parent/RecordBtn");
    EXPECT_EQ(videos, std::vector<sEventType>{sEventType::GetCrab});
    EXPECT_FALSE(cat->cantouch);
    EXPECT_EQ(guideTasks[GuideTaskType::GetCat], 1);

    // The guide's message takes the same way, with the same tip while cooling down.
    MessageManager::Inst()->DispatchMsg(GameEventID::EVENT_GAME_OPENCANTVIEW);
    EXPECT_TRUE(TipShown("招财猫还没准备好"));
    Run(9.2f);
    EXPECT_FALSE(cat->cantouch);
    Run(0.5f);
    EXPECT_TRUE(cat->cantouch) << "ready 10 s after the reward at skill level 5";
}

TEST_F(ExtrasTest, TheCatAndTheWalkerAreTheArtsFiguresTappedOverTheirHeightAndTheBellDoesNotSqueeze) {
    ASSERT_TRUE(cat->figure && cat->FX);
    EXPECT_EQ(cat->figure->skeleton, "Figures/Cat");
    EXPECT_EQ(cat->FX->GetNode().Name(), "FX") << "the art's sparkle";
    EXPECT_NEAR(cat->FX->GetNode().WorldPosition().y - cat->GetNode().WorldPosition().y, 0.55f, 1e-3f)
        << "the sparkle stays over the cat's head";
    engine::Node* walker = shop->Find("GameBg/PaoPao/Naica");
    ASSERT_TRUE(walker);
    EXPECT_NE(walker->GetComponent<engine::SkeletonAnimation>(), nullptr);
    // Each tap area rises from the figure's feet (the node) to about its top.
    const std::pair<engine::Node*, float> tall[] = {{&cat->GetNode(), 1.05f}, {walker, 1.35f}};
    for (const auto& [node, height] : tall) {
        const engine::Rect area = node->LocalRect();
        EXPECT_FLOAT_EQ(area.min.y, 0) << node->Name();
        EXPECT_GE(area.Max().y, height) << node->Name();
        EXPECT_LE(area.Max().y, height + 0.2f) << node->Name();
    }  // The counter's bell keeps its size while pressed.
    auto* bell = shop->FindComponent<engine::Button>("GameBg/bg/SpawnCharacterBtn");
    ASSERT_TRUE(bell);
    const glm::vec2 size = bell->GetNode().Scale();
    engine::PointerEvent press;
    bell->OnPointerDown(press);
    EXPECT_EQ(bell->GetNode().Scale(), size);
    bell->OnPointerUp(press);
}

TEST_F(ExtrasTest, ABubbleGrowsForAHundredAndOneStepsAndDriftsAlongItsTilt) {
    BubbleItem& bubble = Blow(BubbleType::Exp);
    bubble.GetNode().SetAngle(90);  // tilted flat to the left, so it stays below the top of the shop
    const glm::vec2 start = bubble.GetNode().Position();
    engine::Node& node = bubble.GetNode();
    while (node.Scale().x < 1 && bubble.growSteps < 200) Run(frame);
    EXPECT_EQ(bubble.growSteps, 101) << "full size at the 101st physics step";
    const float steps = bubble.time / engine::Time::fixedDeltaTime;
    EXPECT_NEAR(steps, 101, 2);
    EXPECT_NEAR(start.x - node.Position().x, 0.01f * steps, 1e-3f);
    EXPECT_NEAR(node.Position().y, start.y, 1e-3f);
    const engine::Ref<engine::Node> held(&node);
    Run(45 - bubble.time - 0.5f);
    EXPECT_TRUE(held);
    Run(1);
    EXPECT_FALSE(held) << "gone after 45 s of drifting";
}

TEST_F(ExtrasTest, ABubbleFadesAtTheTopOfTheShopInsteadOfDriftingUnderTheTopBar) {
    engine::Ref<BubbleItem> bubble(&Blow(BubbleType::Dia));
    bubble->GetNode().SetAngle(0);  // straight up
    float highest = -100;
    bool tappableAbove = false;
    for (float t = 0; t < BubbleItem::LifeSeconds && bubble && !bubble->GetNode().Destroying(); t += frame) {
        Run(frame);
        if (!bubble || bubble->GetNode().Destroying()) break;
        const float y = bubble->GetNode().WorldPosition().y;
        highest = std::max(highest, y);
        if (y > BubbleItem::TopY + 0.02f && !bubble->IsDes) tappableAbove = true;
    }
    EXPECT_GT(highest, BubbleItem::TopY - 0.05f) << "it got there";
    EXPECT_LT(highest, BubbleItem::TopY + 0.02f);
    EXPECT_FALSE(tappableAbove);
    EXPECT_TRUE(!bubble || bubble->GetNode().Destroying()) << "faded out";
}

TEST_F(ExtrasTest, AnExperienceBubblePaysAndFadesOut) {
    BubbleItem& bubble = Blow(BubbleType::Exp);
    Run(0.5f);
    bubble.selfBtn->onClick.Invoke();
    EXPECT_TRUE(bubble.IsDes) << "offline the grant answers at once";
    Run(2.5f);
    EXPECT_EQ(bubbles->Find("BubbleExp"), nullptr);
}

TEST_F(ExtrasTest, ABubbleWhoseRequestFailsDriftsOnAndCanBeTappedAgain) {
    // Online, with nothing listening where the server should be: every request fails, and says so.
    Global::SetRequestWeb(true);
    ProjectIDUtil::SetServerAddress("http://127.0.0.1:9");
    BubbleItem& diamonds = Blow(BubbleType::Dia);
    BubbleItem& red = Blow(BubbleType::Red);
    // Tilted flat, so that their drift does not reach the top of the shop, where they would fade.
    diamonds.GetNode().SetAngle(90);
    red.GetNode().SetAngle(-90);
    Run(0.5f);
    for (BubbleItem* bubble : {&diamonds, &red}) {
        bubble->selfBtn->onClick.Invoke();
        bubble->selfBtn->onClick.Invoke();  // a second tap while the first is out sends nothing
        EXPECT_EQ(bubble->taps, 1);
        EXPECT_FALSE(bubble->IsMove);
        EXPECT_FALSE(bubble->selfBtn->Interactable());
    }
    // Both are free again as soon as their requests are given up, long before the fallback wait.
    EXPECT_TRUE(RunUntil([&] { return diamonds.IsMove && red.IsMove; }, 15));
    for (BubbleItem* bubble : {&diamonds, &red}) {
        EXPECT_TRUE(bubble->selfBtn->Interactable());
        EXPECT_FALSE(bubble->IsDes);
        bubble->selfBtn->onClick.Invoke();
        EXPECT_EQ(bubble->taps, 2) << "tappable again";
    }
}

TEST_F(ExtrasTest, ALateAnswerToAnEarlierTapIsIgnored) {
    Global::SetRequestWeb(true);
    ProjectIDUtil::SetServerAddress("http://127.0.0.1:9");
    BubbleItem& red = Blow(BubbleType::Red);
    Run(0.5f);
    red.selfBtn->onClick.Invoke();
    red.Failed(1);
    red.selfBtn->onClick.Invoke();
    ASSERT_EQ(red.taps, 2);
    red.Answered(1);
    red.Failed(1);
    EXPECT_FALSE(red.IsDes) << "the first tap's news changes nothing";
    EXPECT_FALSE(red.IsMove) << "still waiting for the second tap's answer";
    red.Answered(2);
    EXPECT_TRUE(red.IsDes);
    red.Failed(2);
    EXPECT_TRUE(red.IsDes) << "a paid bubble stays paid";
}

TEST_F(ExtrasTest, AVideoBubbleDeclinedDriftsOnFromWhereItStopped) {
    BubbleItem& bubble = Blow(BubbleType::AdRed);
    Run(1);
    bubble.selfBtn->onClick.Invoke();
    Run(0.5f);
    const float stopped = bubble.time;
    const glm::vec2 at = bubble.GetNode().Position();
    ASSERT_TRUE(UIManager::Inst()->IsShow(commonPrompt));
    Run(3);
    EXPECT_EQ(bubble.GetNode().Position(), at);
    Press(commonPrompt, "parent/CloseBtn");
    EXPECT_FALSE(UIManager::Inst()->IsShow(commonPrompt));
    EXPECT_TRUE(bubble.IsMove);
    EXPECT_GT(bubble.time, stopped);
    EXPECT_LT(bubble.time, stopped + 1);
}

TEST_F(ExtrasTest, TheWalkerComesEveryFifteenSecondsAndItsButtonIsBoundOnce) {
    PaoPaoAren* aren = PaoPaoAren::Inst();
    ASSERT_TRUE(aren);
    aren->Init();
    Naica& walker = *aren->M_Naica();
    Run(15.5f);
    ASSERT_TRUE(walker.GetNode().ActiveSelf());
    const std::size_t listeners = walker.selfBtn->onClick.Count();
    ASSERT_TRUE(RunUntil([&] { return !walker.GetNode().ActiveSelf(); }, 20)) << "it reaches the end";
    Run(14);
    EXPECT_FALSE(walker.GetNode().ActiveSelf());
    Run(1.5f);
    ASSERT_TRUE(walker.GetNode().ActiveSelf()) << "the next one 15 s after the last went";
    EXPECT_EQ(walker.selfBtn->onClick.Count(), listeners) << "no second binding at the second crossing";

    walker.selfBtn->onClick.Invoke();
    Run(0.5f);
    ASSERT_TRUE(UIManager::Inst()->IsShow(commonPrompt));
    EXPECT_FALSE(walker.canmove);
    Press(commonPrompt, "parent/RecordBtn");
    EXPECT_EQ(videos, std::vector<sEventType>{sEventType::GetGast});
    EXPECT_EQ(guideTasks[GuideTaskType::ADGetNaiCha], 1);
    EXPECT_FALSE(walker.GetNode().ActiveSelf());
    EXPECT_TRUE(aren->Ready);
}

}  // namespace
