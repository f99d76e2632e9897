// Levels from experience, the skill table and its two ways up, each skill's effect where the shop
// reads it, saved levels out of range, and the skill panel built from the real template.

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "persistence/ProjectID.h"
#include "shop/skills/LevelPanelView.h"
#include "tests/shop/ShopFixture.h"

namespace {

class SkillsTest : public ShopFixture {
protected:
    void SetUp() override {
        ShopFixture::SetUp();
        LevelMgr::Shared().InitLevelConfig();
        SkillMgr::Inst()->init();
    }
};

LevelData LevelRow(int level, int exp, int total) {
    return {ServerValue(std::int64_t{level}), ServerValue(std::int64_t{exp}),
            ServerValue(std::int64_t{total})};
}

TEST_F(SkillsTest, TheLevelFollowsTheExperienceTotal) {
    LevelMgr levels;
    levels.levelModel.levelDatas = {LevelRow(1, 100, 100), LevelRow(2, 200, 300), LevelRow(3, 300, 600)};
    Global::userData.level = 1;
    EXPECT_FLOAT_EQ(levels.GetExp(50), 0.5f);
    EXPECT_EQ(Global::userData.level, 1);
    EXPECT_FLOAT_EQ(levels.GetExp(350), 50.0f / 300);
    EXPECT_EQ(Global::userData.level, 3);
    EXPECT_FLOAT_EQ(levels.GetExp(900), 600.0f / 300) << "past the last row the fraction exceeds 1";
    // Below the first row's total the stored level stands and the whole total is used.
    Global::userData.level = 2;
    EXPECT_FLOAT_EQ(levels.GetExp(50), 50.0f / 200);
    EXPECT_EQ(Global::userData.level, 2);
}

TEST_F(SkillsTest, TheBakedTablesReadAndTheFirstStepsComeEarly) {
    const auto& rows = LevelMgr::Shared().levelModel.levelDatas;
    ASSERT_GE(rows.size(), 15u);
    // About twenty experience a served customer: the first level within a few customers.
    EXPECT_LE(ExtendUtil::ToLong(rows[0].totalExp), 120);
    ASSERT_EQ(SkillMgr::Inst()->m_SkillData.size(), 5u);
    EXPECT_EQ(SkillMgr::Inst()->m_SkillData[0].skillnames, "招财猫");
    // A new player's 100 diamonds buy the first raise.
    EXPECT_LE(SkillMgr::Inst()->CostAt(0), 100);
    EXPECT_EQ(Global::userData.cUserData.gSkillLevel,
              (std::map<std::string, int>{{"1", 0}, {"2", 0}, {"3", 0}, {"4", 0}, {"5", 0}}));
}

TEST_F(SkillsTest, ARaiseCostsTheRowOfTheCurrentLevelWhateverTheSkill) {
    SkillMgr& skills = *SkillMgr::Inst();
    SetDiamonds(1000);
    SetSkill("4", 2);
    SetSkill("1", 2);
    EXPECT_EQ(skills.levelup("4"), 3);
    EXPECT_EQ(Diamonds(), 1000 - skills.CostAt(2));
    EXPECT_EQ(skills.levelup("1"), 3);
    EXPECT_EQ(Diamonds(), 1000 - 2 * skills.CostAt(2));
    EXPECT_TRUE(TipShown("技能升级成功"));

    // Too few diamonds, or the top level: nothing changes.
    SetDiamonds(skills.CostAt(3) - 1);
    EXPECT_EQ(skills.levelup("4"), 3);
    EXPECT_EQ(Diamonds(), skills.CostAt(3) - 1);
    EXPECT_TRUE(TipShown("金币不足"));
    SetSkill("5", 5);
    SetDiamonds(10000);
    EXPECT_EQ(skills.levelup("5"), 5);
    EXPECT_EQ(Diamonds(), 10000);
    EXPECT_TRUE(TipShown("当前技能等级已满"));
    EXPECT_FALSE(skills.CanlevelUp("5"));

    // The video raise is free.
    EXPECT_EQ(skills.ADlevelUp("4"), 4);
    EXPECT_EQ(Diamonds(), 10000);
    EXPECT_EQ(skills.ADlevelUp("5"), 5);
}

// With the server away the raise's spend never reaches it: no diamonds go and no level comes, and
// the raise can be asked for again.
TEST_F(SkillsTest, ARaiseThatTheServerNeverHearsOfCostsNothingAndGivesNothing) {
    Global::SetRequestWeb(true);
    ProjectIDUtil::SetServerAddress("http://127.0.0.1:9/");
    SetDiamonds(1000);
    SetSkill("2", 1);
    EXPECT_EQ(SkillMgr::Inst()->levelup("2"), 1);
    ASSERT_TRUE(RunUntil([] { return !SkillMgr::Inst()->RaisePending(); }, 12));  // every attempt fails
    EXPECT_EQ(Diamonds(), 1000);
    EXPECT_EQ(SkillMgr::Level("2"), 1);
    EXPECT_TRUE(TipShown("请检查您的设备是否链接网络"));
}

TEST_F(SkillsTest, DiamondBubblesGrowWithSkillThree) {
    const std::pair<int, int> cases[] = {{0, 10}, {3, 13}, {5, 15}};
    for (const auto& [level, diamonds] : cases) {
        SetSkill("3", level);
        EXPECT_EQ(SkillMgr::Inst()->GetDiaWithSkillLevel(10), diamonds) << "level " << level;
    }
}

TEST_F(SkillsTest, ASavedLevelOutOfRangeIsClampedWithALogLine) {
    SetSkill("2", 9);
    SetSkill("4", -3);
    EXPECT_EQ(SkillMgr::Level("2"), 5);
    EXPECT_EQ(SkillMgr::Level("4"), 0);
    EXPECT_TRUE(Logged("skill 2 has the saved level 9"));
    EXPECT_TRUE(Logged("skill 4 has the saved level -3"));
    EXPECT_EQ(Global::userData.cUserData.gSkillLevel["2"], 5);
    OpenShop(false);
    EXPECT_FLOAT_EQ(controller->AutoTime, 10) << "skill 4 read as 0";

    // A skill missing from the save starts at 0, and one the game does not know is dropped.
    auto& saved = Global::userData.cUserData.gSkillLevel;
    saved = {{"1", 2}, {"2", 1}, {"4", 3}, {"5", 0}, {"9", 4}, {"x", 1}};
    SkillMgr::Inst()->init();
    EXPECT_EQ(saved, (std::map<std::string, int>{{"1", 2}, {"2", 1}, {"3", 0}, {"4", 3}, {"5", 0}}));
    EXPECT_TRUE(Logged("skill 3 has no saved level; it starts at 0"));
    EXPECT_TRUE(Logged("the save holds the unknown skill 9 at level 4; it is dropped"));
    EXPECT_TRUE(Logged("the save holds the unknown skill x at level 1; it is dropped"));
}

TEST_F(SkillsTest, ARaisePastTheEndOfTheTableIsRefused) {
    SkillMgr& skills = *SkillMgr::Inst();
    skills.m_SkillData.resize(2);
    SetDiamonds(1000);
    SetSkill("2", 2);
    EXPECT_EQ(skills.levelup("2"), 2);
    EXPECT_EQ(Diamonds(), 1000) << "no row, no free raise";
    EXPECT_TRUE(Logged("the skill table has no row for level 2; skill 2 is not raised"));
    SetSkill("2", 1);
    EXPECT_EQ(skills.levelup("2"), 2);
    EXPECT_EQ(Diamonds(), 1000 - skills.CostAt(1));
}

TEST_F(SkillsTest, TheSkillPanelShowsEachSkillAndRaisesIt) {
    SetDiamonds(500);
    SetSkill("3", 5);
    engine::Node* panel = UIManager::Inst()->ShowView(LevelPanelView::PATH);
    ASSERT_TRUE(panel);
    Run(0.5f);
    engine::Node* content = panel->Find("bg/SkillTable/Viewport/Content");
    ASSERT_TRUE(content);
    engine::Node* first = content->Find("SkilItem1");
    engine::Node* third = content->Find("SkilItem3");
    ASSERT_TRUE(first && third && content->Find("SkilItem5"));
    EXPECT_EQ(first->FindComponent<engine::Text>("bg/SkillName")->GetText(), "招财猫");
    EXPECT_EQ(first->FindComponent<engine::Text>("bg/progress")->GetText(), " +0%");
    EXPECT_EQ(first->FindComponent<engine::Text>("bg/LvUpBtn/Glod")->GetText(),
              std::to_string(SkillMgr::Inst()->CostAt(0)));
    EXPECT_FALSE(third->Find("bg/LvUpBtn/Glod")->ActiveSelf()) << "no cost at the top level";
    EXPECT_FLOAT_EQ(third->FindComponent<engine::Image>("bg/Sliderbg/SliderFull")->FillAmount(), 1);
    // The bar style's own fill would show every row full over the skill's own.
    engine::Node* styleFill = first->Find("bg/Sliderbg/fill");
    EXPECT_TRUE(!styleFill || !styleFill->ActiveSelf());

    first->FindComponent<engine::Button>("bg/LvUpBtn")->onClick.Invoke();
    EXPECT_EQ(Global::userData.cUserData.gSkillLevel["1"], 1);
    EXPECT_EQ(Diamonds(), 500 - SkillMgr::Inst()->CostAt(0));
    EXPECT_EQ(first->FindComponent<engine::Text>("bg/progress")->GetText(), " +10%");
    EXPECT_FLOAT_EQ(first->FindComponent<engine::Image>("bg/Sliderbg/SliderFull")->FillAmount(), 0.2f);

    // At the top level both buttons still answer, with the tip that the skill is full.
    for (const char* button : {"bg/LvUpBtn", "bg/UpBtnpBtn"}) {
        Run(4);  // the last tip has faded
        ASSERT_FALSE(TipShown("当前技能等级已满"));
        auto* full = third->FindComponent<engine::Button>(button);
        ASSERT_TRUE(full) << button;
        EXPECT_TRUE(full->InteractableInHierarchy()) << button;
        full->onClick.Invoke();
        EXPECT_TRUE(TipShown("当前技能等级已满")) << button;
        EXPECT_EQ(Global::userData.cUserData.gSkillLevel["3"], 5);
    }
}

}  // namespace
