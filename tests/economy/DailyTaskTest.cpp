// The daily tasks on their screen against the stand-in: the table, counting, a claim that pays once
// however often it is tapped and reaches the server's ledger, the chest bar and its chests, and the
// day roll-over.

#include "economy/dailytask/DailyTaskItem.h"
#include "economy/dailytask/DailyTaskManager.h"
#include "economy/dailytask/DailyTaskView.h"
#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "tests/economy/EconomyFixture.h"

namespace {

class DailyTaskTest : public EconomyFixture {
protected:
    void SetUp() override {
        EconomyFixture::SetUp();
        engine::Forget(DailyTaskManager::Inst()->InitData());
        Frames(2);
    }
    static CUserData& Save() { return Global::userData.cUserData; }
    static DailyTaskItem* Row(DailyTaskView& view, int id) {
        for (const auto& item : view.Util_()->Items())
            if (item && item->TaskId == id) return item.Get();
        return nullptr;
    }
    static engine::Button* Chest(engine::Node& view, int i) {
        return ButtonAt(view, "parent/ProgressBg/Btns/ActBtn" + std::to_string(i + 1) + "/Image");
    }
};

TEST_F(DailyTaskTest, TheFirstRunFillsTheRecordAndCountingFollowsTheTable) {
    const std::vector<DailyTaskDatas> tasks = DailyTaskManager::Inst()->GetDatas();
    ASSERT_EQ(tasks.size(), 5u);
    EXPECT_EQ(Save().gDailyTaskProgressArr.size(), 5u);
    EXPECT_EQ(Save().gDailyTaskProgressBtn,
              (std::map<std::string, int>{{"0", 1}, {"1", 1}, {"2", 1}, {"3", 1}, {"4", 1}}));
    // A later run keeps what it finds.
    Save().gDailyTaskReceiveArr["10001"] = 1;
    engine::Forget(DailyTaskManager::Inst()->InitData());
    Frames(2);
    EXPECT_EQ(Save().gDailyTaskReceiveArr["10001"], 1);

    // An id the table lacks is not counted; one the record lacks starts from 0.
    DailyTaskManager::Inst()->AddTaskProgress(99999);
    EXPECT_FALSE(Save().gDailyTaskProgressArr.contains("99999"));
    Save().gDailyTaskProgressArr.erase("10005");
    DailyTaskManager::Inst()->AddTaskProgress(DailyTaskManager::luckyWheelSpin);
    EXPECT_EQ(Save().gDailyTaskProgressArr["10005"], 1);
}

// A served customer counts two tasks, and a busy shop serves one every few seconds: the steps and the
// day roll-over go by the ids read while loading and log no copy of the table.
TEST_F(DailyTaskTest, CountingReadsNoTableAcrossTheDay) {
    int dumps = 0;
    engine::EngineLog::SetCallback([&](engine::LogType, const std::string& line, const std::string&) {
        if (line.find("taskModels") != std::string::npos) ++dumps;
    });
    for (int i = 0; i < 3; ++i) {
        DailyTaskManager::Inst()->AddTaskProgress(DailyTaskManager::servedCustomer);
        DailyTaskManager::Inst()->AddTaskProgress(DailyTaskManager::servedCustomer2);
    }
    DailyTaskManager::Inst()->AddTaskProgress(99999);
    EXPECT_EQ(Save().gDailyTaskProgressArr["10001"], 3);
    EXPECT_EQ(Save().gDailyTaskProgressArr["10002"], 3);
    EXPECT_FALSE(Save().gDailyTaskProgressArr.contains("99999"));

    Save().gDailyTaskReceiveArr["10001"] = 1;
    DailyTaskManager::Inst()->ToNextDay();
    EXPECT_EQ(Save().gDailyTaskProgressArr["10001"], 0);
    EXPECT_EQ(Save().gDailyTaskReceiveArr["10001"], 0);
    EXPECT_EQ(Save().gDailyTaskProgressArr.size(), 5u);
    DailyTaskManager::Inst()->AddTaskProgress(DailyTaskManager::servedCustomer);
    EXPECT_EQ(Save().gDailyTaskProgressArr["10001"], 1);
    engine::EngineLog::Flush();
    engine::EngineLog::SetCallback({});
    EXPECT_EQ(dumps, 0);
}

TEST_F(DailyTaskTest, AClaimPaysOnceAndFillsTheChestBar) {
    engine::Node* root = Show(DailyTaskView::PATH);
    ASSERT_TRUE(root);
    DailyTaskView& view = *root->GetComponent<DailyTaskView>();
    ASSERT_EQ(view.Util_()->Items().size(), 5u);
    EXPECT_FALSE(root->Find("parent/Button")->ActiveSelf());
    ASSERT_TRUE(root->FindComponent<engine::Button>("parent/Button"));
    Shot("dailytask-empty");

    DailyTaskItem& auto_ = *Row(view, DailyTaskManager::autoServeStarted);
    DailyTaskItem& serve = *Row(view, DailyTaskManager::servedCustomer);
    EXPECT_EQ(TextAt(auto_.GetNode(), "progress/valuetext"), "0/1");
    EXPECT_FALSE(auto_.RewardBtn()->Interactable());

    // Counted past its target: the target on both sides, claimable until claimed.
    DailyTaskManager::Inst()->AddTaskProgress(DailyTaskManager::autoServeStarted);
    DailyTaskManager::Inst()->AddTaskProgress(DailyTaskManager::autoServeStarted);
    for (int i = 0; i < 4; ++i) DailyTaskManager::Inst()->AddTaskProgress(DailyTaskManager::servedCustomer);
    EXPECT_EQ(TextAt(auto_.GetNode(), "progress/valuetext"), "1/1");
    EXPECT_EQ(TextAt(serve.GetNode(), "progress/valuetext"), "4/10");
    EXPECT_EQ(auto_.state, DailyTaskItem::Claimable);
    ASSERT_TRUE(auto_.RewardBtn()->Interactable());

    // Two taps while the grant is on its way pay once.
    auto_.RewardBtn()->onClick.Invoke();
    auto_.SendEvenName();
    EXPECT_TRUE(auto_.Claiming());
    ASSERT_TRUE(RunFramesUntil([&] { return auto_.state == DailyTaskItem::Claimed; }));
    Frames(5);
    EXPECT_EQ(Ledger(), std::vector<std::string>{"bfc grant Diamond 15"});
    EXPECT_EQ(Save().gDailyTaskReceiveArr["10003"], 1);
    EXPECT_EQ(Save().TaskProgress, "20");
    EXPECT_FALSE(auto_.RewardBtn()->Interactable());
    EXPECT_FLOAT_EQ(root->FindComponent<engine::Image>("parent/ProgressBg/Slider/Full")->FillAmount(), 0.2f);
    EXPECT_TRUE(Chest(*root, 0)->Interactable());
    EXPECT_FALSE(Chest(*root, 1)->Interactable());
    Shot("dailytask");

    // The chest's video is confirmed: opened for the day.
    view.Util_()->Index = 0;
    view.Util_()->ChangeGlobal();
    EXPECT_FALSE(Chest(*root, 0)->Interactable());
    EXPECT_EQ(Save().gDailyTaskProgressBtn["0"], 0);
    EXPECT_TRUE(root->Find("parent/ProgressBg/Btns/ActBtn1/Opened")->ActiveSelf());

    // 40 points reach chests 0 and 1: the opened one stays shut, the next opens; 120 fill the bar.
    MessageManager::Inst()->DispatchMsg(EventMsgID::EVENT_GAME_ADDPROGRESS, {20});
    EXPECT_FALSE(Chest(*root, 0)->Interactable());
    EXPECT_TRUE(Chest(*root, 1)->Interactable());
    EXPECT_FALSE(Chest(*root, 2)->Interactable());
    MessageManager::Inst()->DispatchMsg(EventMsgID::EVENT_GAME_ADDPROGRESS, {80});
    EXPECT_TRUE(Chest(*root, 4)->Interactable());
    EXPECT_FLOAT_EQ(root->FindComponent<engine::Image>("parent/ProgressBg/Slider/Full")->FillAmount(), 1.0f);
    Shot("dailytask-full");

    // The day rolls over: the rows follow at the next count, the chests reopen, the bar empties.
    DailyTaskManager::Inst()->ToNextDay();
    MessageManager::Inst()->DispatchMsg(EventMsgID::EVENT_GAME_REFRESHTASK);
    EXPECT_EQ(Save().TaskProgress, "0");
    EXPECT_EQ(auto_.state, DailyTaskItem::InProgress);
    EXPECT_EQ(TextAt(serve.GetNode(), "progress/valuetext"), "0/10");
    EXPECT_EQ(Save().gDailyTaskProgressBtn["0"], 1);
}

// A claim whose request is given up (the server is gone) or refused unlocks the row at once.
TEST_F(DailyTaskTest, AClaimWithoutAnAnswerIsGivenBack) {
    engine::Node* root = Show(DailyTaskView::PATH);
    DailyTaskItem& auto_ = *Row(*root->GetComponent<DailyTaskView>(), DailyTaskManager::autoServeStarted);
    DailyTaskManager::Inst()->AddTaskProgress(DailyTaskManager::autoServeStarted);
    server.reset();
    auto_.RewardBtn()->onClick.Invoke();
    EXPECT_FALSE(auto_.RewardBtn()->Interactable());
    ASSERT_TRUE(RunFramesUntil([&] { return !auto_.Claiming(); }, 20));
    EXPECT_TRUE(auto_.RewardBtn()->Interactable());
    EXPECT_EQ(auto_.state, DailyTaskItem::Claimable);
}

}  // namespace
