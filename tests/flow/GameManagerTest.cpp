/*
 * Drives the GameManager singleton through the back key, pausing, loading the record, starting the
 * game and quitting. Most tests run on a frozen clock with server calls only recorded, so time
 * passes just when a test advances the clock or runs frames; the quit test uses a served
 * connection instead. The record, Global::IsInitAnimals and the stored DATA_KEY are state shared
 * beyond a single test, so each test sets the values it depends on.
 */
#include <fstream>

#include "engine/input/Input.h"
#include "flow/GameManager.h"
#include "model/Json.h"
#include "persistence/JsonSaveData.h"
#include "tests/flow/FlowFixture.h"
#include "tests/server/ServerFixture.h"

namespace {

class GameManagerTest : public FlowFixture {
protected:
    // Holds the key for a single frame: Run(frame) steps once, and the key is released only after
    // the manager has had that frame to see it.
    static void PressBack() {
        engine::Input::KeyDown(engine::Key::Back);
        Run(frame);
        engine::Input::KeyUp(engine::Key::Back);
    }
};

TEST_F(GameManagerTest, TheBackKeyQuitsOnlyOnASecondPressWithinTwoSeconds) {
    struct Case {
        float gap;
        int quits;
        std::size_t tips;
    };
    // With a gap of 1.5 s the second press quits after one tip. With 2.5 s the first press has
    // expired, so the second only warns again: no quit, two tips.
    for (const Case c : {Case{1.5f, 1, 1}, Case{2.5f, 0, 2}}) {
        SCOPED_TRACE(c.gap);
        // Clears a press remembered from the previous case, which could otherwise make this case's
        // first press count as a second.
        GameManager::Inst()->doubleClickStart.reset();
        quits = 0;
        tips.clear();
        Run(0.05f);  // the first press comes right after start-up, and still only warns
        PressBack();
        EXPECT_EQ(quits, 0);
        Run(c.gap);
        PressBack();
        EXPECT_EQ(quits, c.quits);
        EXPECT_EQ(tips.size(), c.tips);
        EXPECT_EQ(tips.front(), GameManager::quitTip);
    }
}

TEST_F(GameManagerTest, APauseSavesBothCopiesAndTheResumeMeasuresTheTimeAway) {
    GameManager& manager = *GameManager::Inst();
    std::vector<std::pair<float, bool>> told;
    manager.RegisterApplicationPauseFun([&](float away, bool paused) { told.emplace_back(away, paused); });
    Global::userData.cUserData.gMainTaskProgress = 1;
    Global::IsInitAnimals = false;

    engine::Engine::SetPaused(true);
    EXPECT_TRUE(DataSaveUtil::HaveData());
    EXPECT_EQ(uploads.size(), 1u);
    engine::Clock::Advance(42);
    engine::Engine::SetPaused(false);  // before the game screen: nothing is measured
    EXPECT_EQ(manager.leftGameTime, 0);

    // From here the time away counts: the result is the 30 s of this pause alone, without the
    // earlier 42.
    Global::IsInitAnimals = true;
    engine::Engine::SetPaused(true);
    engine::Clock::Advance(30);
    engine::Engine::SetPaused(false);
    EXPECT_FLOAT_EQ(manager.leftGameTime, 30);
    // The listener hears every pause and resume, measured or not. Pauses report 0, and so does the
    // first resume despite its 42 s.
    const std::vector<std::pair<float, bool>> expected{{0, true}, {0, false}, {0, true}, {30, false}};
    EXPECT_EQ(told, expected);
    // The fixture does not reset this flag, so it is put back for the tests that follow.
    Global::IsInitAnimals = false;
}

// The record the game starts on: the local save when it can be read (settled at once), otherwise a
// new record that waits, unsettled, for the server's copy, whatever an earlier run left in DATA_KEY.
TEST_F(GameManagerTest, TheRecordIsSettledOnlyByAReadableLocalSave) {
    enum class Local { Readable, Missing, Unreadable };
    for (const Local local : {Local::Readable, Local::Missing, Local::Unreadable}) {
        SCOPED_TRACE(static_cast<int>(local));
        // A save left by the Readable round would make the Missing round readable too.
        std::filesystem::remove_all(folder / "data");
        std::filesystem::create_directories(folder / "data");
        fetches = 0;
        // The Missing round's fetch is never answered. Registering the calls again forgets it, so
        // the next round can start a fetch of its own.
        RecordServerCalls();
        DataManager::SaveIntValue(KEYS::DATA_KEY, 1);  // from an earlier run
        Global::userData.cUserData = {};
        if (local == Local::Readable) {
            CUserData saved;
            saved.quitTime = "1699990000";
            saved.GuideTaskType = 3;
            saved.gMainTaskProgress = 1;
            // The stream is a temporary that closes at the end of the statement, so the whole save
            // is on disk before LoadGameData reads it.
            std::ofstream(DataSaveUtil::DataPath()) << JsonSaveData::Seal(JsonReaderUtil::DataToJson(saved));
        } else if (local == Local::Unreadable) {
            std::ofstream(DataSaveUtil::DataPath()) << "not a save";
        }

        GameManager::Inst()->LoadGameData();

        const CUserData& record = Global::userData.cUserData;
        if (local == Local::Readable) {
            EXPECT_EQ(DataManager::GetIntValue(KEYS::DATA_KEY), 1);
            EXPECT_EQ(fetches, 0);
            EXPECT_EQ(record.quitTime, "1699990000");
        } else {
            // The leftover 1 must be back to 0, or the new record would pass as settled before the
            // server's copy arrives.
            EXPECT_EQ(DataManager::GetIntValue(KEYS::DATA_KEY), 0);
            EXPECT_EQ(fetches, 1);
            EXPECT_FALSE(record.quitTime);
            EXPECT_EQ(record.GuideTaskType, 0);
        }
    }
}

TEST_F(GameManagerTest, LoadingTheConfigurationTwiceFetchesOnceAndTakesTheTablesOnce) {
    int levelTables = 0;
    GameFlow::Hooks().initLevelConfig = [&] { ++levelTables; };
    engine::Forget(GameManager::Inst()->LoadConfig());
    Run(frame);
    engine::Forget(GameManager::Inst()->LoadConfig());
    Run(frame);
    EXPECT_EQ(fetches, 1);
    // The first fetch is never answered, and the second load still adds neither a fetch nor a
    // table call.
    EXPECT_EQ(levelTables, 2);  // before and after the record, in the first load only
}

TEST_F(GameManagerTest, GameStartRunsTheFeaturesInOrderAndThePeriodicSave) {
    std::vector<std::string> order;
    GameFlowHooks& hooks = GameFlow::Hooks();
    hooks.initSkills = [&] { order.emplace_back("skills"); };
    hooks.initGameController = [&] { order.emplace_back("controller"); };
    // "guide" is recorded too, so its absence from the expected order shows that this hook does
    // not run in this start, with the main task progress at 1.
    hooks.initGuideTasks = [&] { order.emplace_back("guide tasks"); };
    hooks.initGuide = [&] { order.emplace_back("guide"); };
    GameManager::Inst()->RegisterRefreshUserDataFun(
        GameManager::RefreshData(this, 1, [&](const MsgArgs&) { order.emplace_back("refresh"); }));
    Run(frame);  // the manager's first frame registers its refresh listener
    Global::userData.cUserData.gMainTaskProgress = 1;

    GameManager::Inst()->GameStart(3, 120);
    EXPECT_EQ(order, (std::vector<std::string>{"skills", "controller", "guide tasks", "refresh"}));
    // Slightly more than the 3 passed to GameStart: one periodic save has come due and a second
    // has not.
    Run(3.1f);
    EXPECT_EQ(uploads.size(), 1u);
}

class GameManagerQuitTest : public ServerFixture {};

TEST_F(GameManagerQuitTest, QuittingWaitsForTheLastUploadToArrive) {
    Serve();
    Answer({200, Enciphered(R"({"code":0,"msg":"ok","data":null})")});
    DataSaveUtil::SetGuideCheck([] { return true; });
    engine::DataPaths::SetData(folder / "data");
    std::filesystem::create_directories(folder / "data");
    HttpManager::Inst();  // the server copy's way to the server
    GameManager::Inst();
    engine::Engine::Quit();
    // No frame runs after Quit, so the upload must have arrived by the time Quit returns.
    ASSERT_EQ(Arrivals().size(), 1u);
    EXPECT_FALSE(Global::userData.cUserData.quitTime->empty());
}

}  // namespace
