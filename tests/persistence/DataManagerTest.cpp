// The client record of the player's data goes to the save file and comes back whole.

#include <gtest/gtest.h>

#include "engine/platform/DataPaths.h"
#include "framework/Global.h"
#include "framework/MessageManager.h"
#include "persistence/DataManager.h"
#include "persistence/DataSaveUtil.h"
#include "tests/persistence/TestSettings.h"
#include "tests/support/TempFolder.h"

TEST(DataManagerTest, TheGlobalClientRecordRoundTripsThroughTheSaveFile) {
    TempFolder folder;
    GlobalGameData::Use(TestSettings());
    engine::DataPaths::SetData(folder / "data");
    CUserData& record = Global::userData.cUserData;
    record.gMainTaskProgress = 1;
    record.gSkillLevel = {{"1", 3}, {"5", 1}};
    record.gDayVideoCount = 7;

    DataManager& manager = DataManager::Instance();
    EXPECT_EQ(manager.SaveUserData(), SaveOutcome::Written);
    EXPECT_EQ(manager.SaveUserData(), SaveOutcome::Unchanged);  // nothing changed: not written again
    manager.SaveTaskData(0.456f);
    EXPECT_EQ(record.TaskProgress, "0.46");

    const auto read = manager.ReadUserData();
    ASSERT_TRUE(read);
    EXPECT_EQ(read->gSkillLevel, record.gSkillLevel);
    EXPECT_EQ(read->gDayVideoCount, 7);
    EXPECT_EQ(read->TaskProgress, "0.46");

    // The save message writes it too.
    record.gDayVideoCount = 9;
    MessageManager::Inst()->DispatchMsg(EventMsgID::EVENT_GAME_REFREUSER);
    EXPECT_EQ(manager.ReadUserData()->gDayVideoCount, 9);
}
