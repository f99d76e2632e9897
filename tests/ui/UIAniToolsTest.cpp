// The currency fly on its real templates: icon counts, the row, take-off times, arrival, the one
// refresh message and collect sound 2.8 s after the call, and the fly node's return after the last landing.

#include <cstdlib>

#include <gtest/gtest.h>

#include "engine/audio/SoundPlayer.h"
#include "engine/platform/DataPaths.h"
#include "engine/platform/Prefs.h"
#include "engine/render/Screen.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "framework/AudioManager.h"
#include "framework/PoolManager.h"
#include "tests/support/TempFolder.h"
#include "tests/ui/UiTestSupport.h"
#include "ui/UIAniTools.h"
#include "ui/UIManager.h"

namespace {

class UIAniToolsTest : public testing::Test {
protected:
    void SetUp() override {
        ::setenv("SDL_AUDIODRIVER", "nosuchdevice", 1);
        engine::SoundPlayer::Open();
        engine::DataPaths::SetData(root / "data");
        engine::Prefs::Open(root / "data/prefs.json");
        AudioManager::Inst()->Init();

        canvas = UIManager::Inst()->Canvas();  // the real canvas with its layer roots
        ASSERT_NE(canvas, nullptr);
        for (const char* name : {"red", "diamond", "exp", "chip", "tjhc", "potred"}) {
            engine::Node& counter = canvas->Find("BASE_UI")->AddChild(name);
            counters.push_back(&counter);
        }
        counters[0]->SetPosition({-300, 860});  // red, top left
        counters[2]->SetPosition({300, 860});   // experience, top right
        tools = UIAniTools::Inst();
        tools->SetR_D_E_Position(counters);
        MessageManager::Inst()->AddListener(
            EventMsgID::EVENT_GAME_REFREUSERDATA,
            MsgHandler(this, 0, [this](const MsgArgs&) { refreshes.push_back(engine::Time::GameTime()); }));
        MessageManager::Inst()->AddListener(EventMsgID::EVENT_GAME_ChangePosFly,
                                            MsgHandler(this, 1, [this](const MsgArgs& args) {
                                                flying.push_back(std::any_cast<CollectType>(args[0]));
                                            }));
        engine::Engine::Frame(0.01f, false);
        engine::Clock::Freeze(1'000'000);
    }
    void TearDown() override {
        engine::SceneManager::Reset();
        engine::SoundPlayer::Close();
        engine::Clock::Release();
    }
    /// Icons under the fly node's groups now.
    std::vector<engine::Node*> Icons() const {
        std::vector<engine::Node*> icons;
        if (engine::Node* fly = tools->FlyNode())
            for (const auto& group : fly->Children())
                for (const auto& icon : group->Children()) icons.push_back(icon.get());
        return icons;
    }

    TempFolder root;
    engine::Node* canvas = nullptr;
    std::vector<engine::Node*> counters;
    UIAniTools* tools = nullptr;
    std::vector<double> refreshes;
    std::vector<CollectType> flying;
};

TEST(UIAniToolsCounts, IconCountsByAmountAndRewardEntries) {
    struct Case {
        int amount, icons;
    };
    for (const Case c : {Case{0, 2}, {10, 2}, {11, 4}, {50, 4}, {51, 8}, {150, 8}, {151, 12}, {100000, 12}})
        EXPECT_EQ(UIAniTools::IconCount(c.amount), c.icons) << c.amount;
    std::vector<AniPra> list;
    UIAniTools::ShowReward(list, 0, CollectType::Red);
    UIAniTools::ShowReward(list, 5000, CollectType::Diamond);
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(UIAniTools::IconCount(list[0].valueCount), 2);

    UICurrencyCollect collect;
    EXPECT_EQ(collect.BurstCount(12), 12);
    collect.maxCurrency = 0;  // no share: clamped up to the minimum
    EXPECT_EQ(collect.BurstCount(12), 1);
    EXPECT_FLOAT_EQ(collect.GetAniTime(), 2.8f);
    EXPECT_NEAR(collect.LandingTime(12), 2.85f + UICurrencyCollect::landingSlack, 1e-5f);
    EXPECT_EQ(UIAniTools::Inst()->CounterPosition(CollectType::Exp), glm::vec2(0));  // never set
    EXPECT_EQ(UIAniTools::Inst()->CounterPosition(CollectType::Count), glm::vec2(99999));
}

TEST_F(UIAniToolsTest, ARewardRowFliesToItsCountersAndRefreshesOnceWithTheSound) {
    tools->PlayUIAnimation({{CollectType::Red, 200}, {CollectType::Diamond, 5}, {CollectType::Exp, 30}},
                           {0, 0});
    engine::Node* fly = tools->FlyNode();
    ASSERT_NE(fly, nullptr);
    EXPECT_EQ(fly->Parent(), canvas);
    EXPECT_EQ(fly->SiblingIndex(), canvas->Find("BASE_UI")->SiblingIndex() + 1);  // under the other layers
    EXPECT_EQ(flying, (std::vector<CollectType>{CollectType::Red, CollectType::Diamond, CollectType::Exp}));
    EXPECT_EQ(fly->Position(), glm::vec2(0));
    ASSERT_EQ(fly->ChildCount(), 3u);
    EXPECT_EQ(Icons().size(), 12u + 2u + 4u);

    uitest::Run(0.6);
    // Laid out side by side in a centred row.
    const float left = fly->Child(0)->WorldPosition().x, middle = fly->Child(1)->WorldPosition().x;
    EXPECT_LT(left, middle);
    EXPECT_NEAR(middle, 0, 0.01f);
    engine::Node* firstRed = fly->Child(0)->Child(0);
    const glm::vec2 restingAt = firstRed->WorldPosition();
    uitest::Run(0.85);  // 1.45 s: still holding
    EXPECT_EQ(firstRed->WorldPosition(), restingAt);
    uitest::Run(0.1);  // 1.55 s: the first icon is on its way, the last one not yet
    EXPECT_NE(firstRed->WorldPosition(), restingAt);
    engine::Node* lastRed = fly->Child(0)->Child(11);
    const glm::vec2 lastResting = lastRed->WorldPosition();
    uitest::Run(0.45);  // 2.0 s
    EXPECT_EQ(lastRed->WorldPosition(), lastResting);
    uitest::Run(0.15);  // 2.15 s: 0.55 s after the first
    EXPECT_NE(lastRed->WorldPosition(), lastResting);

    EXPECT_TRUE(refreshes.empty());
    EXPECT_EQ(AudioManager::Inst()->SourceOf("Reward_Over"), nullptr);
    uitest::Run(0.62);  // 2.77 s
    EXPECT_TRUE(refreshes.empty());
    uitest::Run(0.06);  // 2.83 s
    ASSERT_EQ(refreshes.size(), 1u);
    EXPECT_NEAR(refreshes[0], engine::Time::GameTime() - 0.03, 0.04);
    EXPECT_NE(AudioManager::Inst()->SourceOf("Reward_Over"), nullptr);
    // The twelfth red icon took off 0.55 s after the first and is still on its way: the fly node
    // carrying it stays out of its pool until it lands.
    const ObjectPool* flyNodes =
        PoolManager::Inst()->GetNodePool().Find(std::string(UIAniTools::flyTemplate));
    ASSERT_NE(flyNodes, nullptr);
    EXPECT_TRUE(flyNodes->Pool().empty());
    EXPECT_TRUE(lastRed->ActiveSelf());
    EXPECT_EQ(lastRed->Parent()->Parent(), fly);
    uitest::Run(0.15);  // 2.98 s
    EXPECT_EQ(flyNodes->Pool().size(), 1u);
    EXPECT_EQ(refreshes.size(), 1u);

    uitest::Run(1);
    EXPECT_EQ(refreshes.size(), 1u);
    // Every icon arrived and went back to its pool, and so did the groups.
    const ObjectPool* icons =
        PoolManager::Inst()->GetNodePool().Find(std::string(UICurrencyCollect::iconTemplate));
    ASSERT_NE(icons, nullptr);
    EXPECT_EQ(icons->Pool().size(), 18u);
    EXPECT_EQ(PoolManager::Inst()->GetNodePool().Find("parentOfCurrency")->Pool().size(), 3u);

    // A second reward takes everything from the pools.
    flying.clear();
    tools->PlayUIAnimation({{CollectType::Red, 200}}, {0, 0});
    EXPECT_EQ(icons->_Pool().size(), 18u);
    EXPECT_EQ(icons->Pool().size(), 6u);
    EXPECT_EQ(flying.size(), 1u);
}

TEST_F(UIAniToolsTest, IconsLandOnTheirCounter) {
    tools->PlayUIAnimation({{CollectType::Exp, 1}}, {0, 0});
    engine::Node* icon = Icons().at(0);
    // Seen just before it lands and goes back to the pool: right by the counter.
    const glm::vec2 target = counters[2]->WorldPosition();
    float closest = 1e9f;
    for (int i = 0; i < 180 && icon->Parent() != &PoolManager::Inst()->GetNode(); ++i) {
        closest = std::min(closest, glm::length(icon->WorldPosition() - target));
        uitest::Run(1.0 / 60);
    }
    EXPECT_LT(closest, 0.3f);  // world units: within 30 canvas units
    EXPECT_EQ(icon->Parent(), &PoolManager::Inst()->GetNode());
}

TEST_F(UIAniToolsTest, PieceRowsSitLowerAndACountEntryEndsTheList) {
    uitest::ErrorLines errors;
    engine::Screen::SetSize({540, 960});
    tools->PlayUIAnimation({{CollectType::Chip, 1}}, {0, 0});
    EXPECT_EQ(tools->FlyNode()->Position(), glm::vec2(0, -480));

    flying.clear();
    tools->PlayUIAnimation({{CollectType::Red, 1}, {CollectType::Count, 1}, {CollectType::Exp, 1}}, {0, 0});
    EXPECT_EQ(flying, std::vector<CollectType>{CollectType::Red});
    EXPECT_TRUE(errors.Has("类型错误，不能是  Count"));
    uitest::Run(3);
    EXPECT_EQ(refreshes.size(), 2u);  // each call still refreshes once
}

}  // namespace
