#include <algorithm>

#include "flow/GameManager.h"
#include "flow/LoadingManager.h"
#include "framework/MessageManager.h"
#include "tests/flow/FlowFixture.h"

namespace {

class LoadingManagerTest : public FlowFixture {
protected:
    void SetUp() override {
        FlowFixture::SetUp();
        LoadingManager& loading = *LoadingManager::Inst();
        loading.SetSceneCalls({[this](const std::string& name) {
                                   steps.push_back("load " + name);
                                   return true;
                               },
                               [this](const std::string& name) {
                                   steps.push_back("background " + name);
                                   operation = std::make_shared<engine::SceneLoad>();
                                   return operation;
                               }});
        GameFlow::Hooks().initGameController = [this] {
            steps.push_back(
                std::string("game start, activation ") + (operation->AllowActivation() ? "allowed" : "held") +
                (engine::SceneManager::FindNamed(LoadingManager::gameRootName) ? ", shop root alive" : ""));
        };
        MessageManager::Inst()->AddListener(EventMsgID::UPDATE_LOADING_SCENE,
                                            MsgHandler(this, 2, [this](const MsgArgs& args) {
                                                progress.push_back(std::any_cast<float>(args.at(0)));
                                            }));
    }
    float Shown() const { return progress.empty() ? -1 : progress.back(); }

    std::vector<std::string> steps;
    std::shared_ptr<engine::SceneLoad> operation;
    std::vector<float> progress;
};

TEST_F(LoadingManagerTest, TheGameStartsOnTheServersCopyThenTheSceneActivates) {
    DataManager::SaveIntValue(KEYS::DATA_KEY, 1);  // left by an earlier run
    bool completed = false;
    LoadingManager::Inst()->LoadScene("Game", [&] { completed = true; });
    EXPECT_EQ(steps, (std::vector<std::string>{"load Loading", "background Game"}));
    ASSERT_TRUE(operation);
    EXPECT_FALSE(operation->AllowActivation());

    Run(3);  // the copy is on its way: the bar holds just past 0.4 and the game does not start
    EXPECT_EQ(fetches, 1);
    EXPECT_EQ(steps.size(), 2u);
    EXPECT_GT(Shown(), 0.4f);
    EXPECT_LT(Shown(), 0.45f);

    DataSaveUtil::OnFetchAnswer("");  // the server holds no copy: the new record is settled
    Run(1);
    EXPECT_FLOAT_EQ(Shown(), 1);
    EXPECT_EQ(steps.back(), "game start, activation held, shop root alive");
    EXPECT_TRUE(operation->AllowActivation());
    EXPECT_TRUE(Global::IsInitAnimals);
    EXPECT_TRUE(completed);
    EXPECT_FALSE(LoadingManager::Inst()->operation);
    Global::IsInitAnimals = false;
}

TEST_F(LoadingManagerTest, AWaitOfSixtySecondsShowsTheTipAndAsksAgainOnlyWhenNoFetchIsUnderWay) {
    LoadingManager::Inst()->LoadScene("Game");
    Run(59);
    EXPECT_TRUE(tips.empty());
    EXPECT_EQ(fetches, 1);
    Run(2);
    // The first fetch has not answered yet: the tip, but no second fetch beside it.
    EXPECT_EQ(tips, std::vector<std::string>{LoadingManager::dataFailedTip});
    EXPECT_EQ(fetches, 1);
    EXPECT_TRUE(LoadingManager::Inst()->isError);
    EXPECT_EQ(steps.size(), 2u);  // still waiting, and armed for the next minute

    // From now on the server refuses every fetch at once: the copy is asked for every 10 s, and the
    // minute's time-outs add none.
    int refusals = 0;
    bool refusing = true;
    DataSaveUtil::SetServerCalls({}, [&] {
        ++fetches;
        if (!refusing) return DataSaveUtil::OnFetchAnswer("");
        ++refusals;
        DataSaveUtil::OnFetchFailed("refused", "系统繁忙");
    });
    DataSaveUtil::GetGameData();
    Run(90);
    EXPECT_GE(refusals, 9);
    EXPECT_LE(refusals, 10);
    EXPECT_EQ(std::count(tips.begin(), tips.end(), LoadingManager::dataFailedTip), 2);
    EXPECT_EQ(steps.size(), 2u);

    // The copy gets through: the game starts, and no fetch follows.
    refusing = false;
    Run(11);
    const int settledAt = fetches;
    EXPECT_EQ(DataManager::GetIntValue(KEYS::DATA_KEY), 1);
    EXPECT_EQ(steps.back(), "game start, activation held, shop root alive");
    Run(70);
    EXPECT_EQ(fetches, settledAt);
    Global::IsInitAnimals = false;
}

TEST_F(LoadingManagerTest, WithoutAStoredLoginNothingIsShownOrSent) {
    ClientStoredServerData::SetTokenID("");
    LoadingManager::Inst()->LoadScene("Game");
    Run(1);
    EXPECT_TRUE(steps.empty());
    EXPECT_TRUE(progress.empty());
    EXPECT_EQ(fetches, 0);
}

}  // namespace
