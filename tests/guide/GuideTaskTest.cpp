// The guide tasks after the guide: a stored task is restored, the day reset's empty kind draws a new
// one, a kind that no longer fits is replaced by serving customers with that kind's own text and
// go-action, units count only for the current kind once the guide is finished, and the reward is the
// kind's diamonds per unit times the target.

#include <gtest/gtest.h>

#include "engine/core/Random.h"
#include "guide/GuideTaskManager.h"
#include "tests/guide/GuideFixture.h"

namespace {

// Runs the task manager against recorded hooks and the saved user data. A test writes a kind and
// its two counts into the save, or seeds the random draw, then calls Init or GenerateGuideTask and
// reads the result through Task. GoAction runs the current task's action and boils its effects
// down to one string, which ExpectedAction gives independently for each kind. The manager is
// reached through a single instance, so a test sets up its own task before reading one.
class GuideTaskTest : public GuideFixture {
protected:
    // The base SetUp must run first: it resets the hooks and would wipe the ones set here.
    void SetUp() override {
        GuideFixture::SetUp();
        GuideHooks& h = GuideHooksUtil::Hooks();
        h.grantDiamonds = [this](int amount) { grants.push_back(amount); };
        h.showTip = [this](std::string_view text, float) { tips.emplace_back(text); };
        // This hook and the other state hooks read their flags when called, so a test can change a
        // flag after SetUp.
        h.customerOnTheWay = [this] { return onTheWay; };
        h.openCatOffer = [this] { actions.push_back("cat"); };
        h.autoServing = [this] { return autoServing; };
        h.autoServeOffer = [this] { actions.push_back("auto"); };
        h.walkerTouchable = [this] { return walker; };
        h.walkerOffer = [this] { actions.push_back("walker"); };
        // Needed although it has no widgets: Show ignores an unknown path, and opening the wheel
        // would then leave no trace for GoAction.
        AddView(GuideTargets::turnTableView, {});
        // Marks the guide as finished, without which no units are counted.
        Global::userData.cUserData.gMainTaskProgress = 1;
        // Leaves enough spins for wheel tasks to be drawn and kept; a test about missing spins
        // lowers it.
        Global::userData.sUserData.LuckyWheelCount = ServerValue(5);
    }
    static GuideTaskManager& Tasks() { return *GuideTaskManager::Inst(); }
    // Follows the pointer without a null check, so a task must have been restored or drawn before.
    static const GuideTaskBase& Task() { return *Tasks().CurTask(); }
    /// What the current task's go-action did.
    std::string GoAction() {
        actions.clear();
        tips.clear();
        // Presses and opened screens are compared by size, not cleared, because the fake shop
        // counts presses to find the third. The local count hides the member of the same name,
        // hence this->.
        const std::size_t pressed = presses.size(), opened = this->opened.size();
        Tasks().AutoPlayGame(Task().TaskID);
        // Must be tested before the opened screens: the third press also opens the advert prompt,
        // and that serve would otherwise be reported as a screen path.
        if (presses.size() > pressed) return "serve";
        if (this->opened.size() > opened) return this->opened.back();
        // A tip wins over a recorded offer, and an empty string means that nothing was seen.
        if (!tips.empty()) return tips.back();
        return actions.empty() ? "" : actions.back();
    }
    // Written out by hand rather than read from the kinds' table, so a wrong action in that table
    // shows up.
    static std::string ExpectedAction(GuideTaskType type) {
        switch (type) {
            case GuideTaskType::SeverCustomr:
            case GuideTaskType::ADGetSever: return "serve";
            case GuideTaskType::GetCat: return "cat";
            case GuideTaskType::GetLuckWheel: return std::string(GuideTargets::turnTableView);
            case GuideTaskType::StartAuto: return "auto";
            case GuideTaskType::ADGetNaiCha: return "walker";
            default: return "";
        }
    }

    std::vector<int> grants;
    std::vector<std::string> tips, actions;
    // With these defaults no go-action is held back by a tip.
    bool onTheWay = false, autoServing = false, walker = true;
};

TEST_F(GuideTaskTest, AfterTheDayResetANewTaskOfARealKindIsDrawn) {
    for (int seed = 1; seed <= 40; ++seed) {
        SCOPED_TRACE(seed);
        engine::Random::Seed(seed);
        CUserData& saved = Global::userData.cUserData;
        // Set again in each round, since Init writes the drawn kind back into the same save, as
        // the last check of the loop shows.
        saved.GuideTaskType = -1;  // what the day reset leaves
        saved.hasDoneAmount = 0;
        saved.CompleteAmount = 0;
        Tasks().Init();
        const GuideTaskBase& task = Task();
        // KindOf can return null, so the ASSERT guards the reads of kind below.
        const GuideTaskKind* kind = GuideTaskBase::KindOf(task.TaskID);
        ASSERT_TRUE(kind);
        EXPECT_NE(task.TaskID, GuideTaskType::GetPaoPao);
        EXPECT_EQ(task.TaskDescription, kind->text);
        EXPECT_GE(task.CompleteAmout, kind->minTarget);
        EXPECT_LE(task.CompleteAmout, kind->maxTarget);
        EXPECT_EQ(task.HasDoneAmount, 0);
        EXPECT_FALSE(task.Complete());
        EXPECT_EQ(saved.GuideTaskType, static_cast<int>(task.TaskID));
    }
}

TEST_F(GuideTaskTest, AStoredTaskWithoutATargetIsDrawnAnew) {
    // Whatever its kind, a stored task with target 0 would be finished at once: a new one is drawn.
    for (const GuideTaskType stored : {GuideTaskType::SeverCustomr, GuideTaskType::GetCat}) {
        SCOPED_TRACE(static_cast<int>(stored));
        CUserData& saved = Global::userData.cUserData;
        saved.GuideTaskType = static_cast<int>(stored);
        saved.hasDoneAmount = 0;
        saved.CompleteAmount = 0;
        Tasks().Init();
        const GuideTaskKind* kind = GuideTaskBase::KindOf(Task().TaskID);
        ASSERT_TRUE(kind);
        // The floor of 1 holds even for a kind whose own minimum is 0, as 0 of 0 would count as
        // complete.
        EXPECT_GE(Task().CompleteAmout, std::max(kind->minTarget, 1));
        EXPECT_FALSE(Task().Complete());
    }
}

TEST_F(GuideTaskTest, ATasksTextAndGoActionBelongToItsKind) {
    for (int seed = 1; seed <= 60; ++seed) {
        engine::Random::Seed(seed);
        Tasks().GenerateGuideTask(false);
        // Placed after the draw so that a failure names the kind that was drawn, not only its
        // seed.
        SCOPED_TRACE(GuideTaskBase::KindOf(Task().TaskID)->text);
        EXPECT_EQ(GoAction(), ExpectedAction(Task().TaskID));
    }
}

// Only the kind changes, and with it the text and action; the progress of 1 out of 2 is carried
// over.
TEST_F(GuideTaskTest, AStoredWheelTaskWithoutSpinsBecomesServingWithItsOwnTextAndAction) {
    Global::userData.sUserData.LuckyWheelCount = ServerValue(0);
    CUserData& saved = Global::userData.cUserData;
    saved.GuideTaskType = static_cast<int>(GuideTaskType::GetLuckWheel);
    saved.hasDoneAmount = 1;
    saved.CompleteAmount = 2;
    Tasks().Init();
    EXPECT_EQ(Task().TaskID, GuideTaskType::SeverCustomr);
    EXPECT_EQ(Task().TaskDescription, "招待顾客");
    EXPECT_EQ(Task().HasDoneAmount, 1);
    EXPECT_EQ(Task().CompleteAmout, 2);
    EXPECT_EQ(GoAction(), "serve");
    EXPECT_EQ(Tasks().Times, 0);
    // A wheel task is offered only when the spins left reach its target.
    for (int seed = 1; seed <= 80; ++seed) {
        engine::Random::Seed(seed);
        Global::userData.sUserData.LuckyWheelCount = ServerValue(1);
        Tasks().GenerateGuideTask(false);
        // Seeds that draw another kind prove nothing here, which is why many are tried. With one
        // spin left, a wheel task for 2 would be impossible to finish.
        if (Task().TaskID == GuideTaskType::GetLuckWheel) {
            EXPECT_EQ(Task().CompleteAmout, 1);
        }
    }
}

TEST_F(GuideTaskTest, AStoredTaskIsRestored) {
    CUserData& saved = Global::userData.cUserData;
    saved.GuideTaskType = static_cast<int>(GuideTaskType::GetCat);
    saved.hasDoneAmount = 3;
    saved.CompleteAmount = 6;
    Tasks().Init();
    EXPECT_EQ(Task().TaskID, GuideTaskType::GetCat);
    EXPECT_EQ(Task().HasDoneAmount, 3);
    EXPECT_EQ(Task().CompleteAmout, 6);
    // The save holds only the kind and two numbers, so the text has to come from the kind.
    EXPECT_EQ(Task().TaskDescription, "领取招财猫奖励");
}

TEST_F(GuideTaskTest, UnitsCountForTheCurrentKindOnceTheGuideIsFinishedAndPayByKind) {
    CUserData& saved = Global::userData.cUserData;
    saved.GuideTaskType = static_cast<int>(GuideTaskType::GetCat);
    saved.hasDoneAmount = 0;
    saved.CompleteAmount = 2;
    Tasks().Init();
    // A unit of another kind leaves the count at 0.
    Tasks().CheckGuideTask(GuideTaskType::SeverCustomr);
    EXPECT_EQ(Task().HasDoneAmount, 0);
    // Even the right kind does not count while the guide is unfinished.
    saved.gMainTaskProgress = 0;
    Tasks().CheckGuideTask(GuideTaskType::GetCat);
    EXPECT_EQ(Task().HasDoneAmount, 0);
    saved.gMainTaskProgress = 1;
    Tasks().CheckGuideTask(GuideTaskType::GetCat);
    // Read from the save, which shows that the unit was stored at once and not only kept in the
    // task.
    EXPECT_EQ(saved.hasDoneAmount, 1);
    // Still open: the panel's tap goes to the feature.
    Tasks().CompleteMissionOrGoesToTask();
    EXPECT_TRUE(grants.empty());
    Tasks().CheckGuideTask(GuideTaskType::GetCat);
    Tasks().CheckGuideTask(GuideTaskType::GetCat);
    EXPECT_EQ(Task().HasDoneAmount, 3) << "counts go on past the target";
    Tasks().CompleteMissionOrGoesToTask();
    // One grant of 20, which is 10 for each unit of the target of 2; paying for the 3 units done
    // would give 30.
    EXPECT_EQ(grants, std::vector<int>{20});
    EXPECT_EQ(Task().HasDoneAmount, 0) << "a new task";

    // GetCat is missing because the grant above already covers it. StartAuto pays nothing,
    // whatever its target.
    const std::vector<std::pair<GuideTaskType, int>> perUnit{{GuideTaskType::SeverCustomr, 2},
                                                             {GuideTaskType::GetLuckWheel, 10},
                                                             {GuideTaskType::StartAuto, 0},
                                                             {GuideTaskType::ADGetSever, 10},
                                                             {GuideTaskType::ADGetNaiCha, 10}};
    for (const auto& [type, diamonds] : perUnit) {
        // No unit is done yet the reward is full, for example 2 * 3 = 6 for serving, so it depends
        // on the target alone.
        const GuideTaskBase task({type, 0, 3, "", {}});
        EXPECT_EQ(task.RewardAmount(), diamonds * 3);
    }
}

TEST_F(GuideTaskTest, GoActionsSayWhyTheyCannotGoYet) {
    // Stores an open task, 0 of 1, restores it and runs its action. A tip coming back also shows
    // that no customer was served and no screen opened, since GoAction looks at those first.
    const auto with = [this](GuideTaskType type) {
        CUserData& saved = Global::userData.cUserData;
        saved.GuideTaskType = static_cast<int>(type);
        saved.hasDoneAmount = 0;
        saved.CompleteAmount = 1;
        Tasks().Init();
        return GoAction();
    };
    // The flags stay set for the later cases, so each tip must come from its own kind's check.
    onTheWay = true;
    EXPECT_EQ(with(GuideTaskType::SeverCustomr), "顾客正在来的路上");
    autoServing = true;
    EXPECT_EQ(with(GuideTaskType::StartAuto), "自动招待尚未结束，请稍后再试");
    walker = false;
    EXPECT_EQ(with(GuideTaskType::ADGetNaiCha), "奶茶气泡还没准备好");
}

}  // namespace
