/*
 * Keeps the day's counts, claims and chest flags in the client record, and reads the table that
 * defines the tasks. InitData seeds a new record and remembers the table's ids; AddTaskProgress
 * accepts a step for a remembered id, raises its count and lets the rows redraw by message 307.
 * ToNextDay puts the same maps back to their starting values.
 */
#include "economy/dailytask/DailyTaskManager.h"

#include <algorithm>

#include "engine/task/Waits.h"
#include "framework/DebugExtend.h"
#include "framework/Global.h"
#include "framework/LoadManager.h"
#include "framework/Log.h"
#include "framework/MessageManager.h"
#include "model/Json.h"
#include "persistence/ConfigTable.h"
#include "persistence/DataSaveUtil.h"

engine::Task<> DailyTaskManager::InitData() {
    const std::vector<DailyTaskDatas> tasks = GetDatas();
    KeepTaskIds(tasks);
    CUserData& record = Global::userData.cUserData;
    // An empty claim map marks a record not yet seeded. If the table gave no tasks it stays empty,
    // so the next call seeds again.
    if (record.gDailyTaskReceiveArr.empty()) {
        for (const DailyTaskDatas& task : tasks) {
            record.gDailyTaskReceiveArr[std::to_string(task.taskID)] = 0;
            record.gDailyTaskProgressArr[std::to_string(task.taskID)] = 0;
        }
        // The flag runs opposite to a claim: 1 means still to open, 0 means opened.
        for (int chest = 0; chest < chestCount; ++chest)
            record.gDailyTaskProgressBtn[std::to_string(chest)] = 1;
        DataSaveUtil::SaveLocalGameData();
        DebugExtend::LogI("初始化本地数据", "DailyTaskManager");
    }
    co_await engine::EndOfFrame();
}

std::vector<DailyTaskDatas> DailyTaskManager::GetDatas() {
    std::optional<std::string> json;
    try {
        LoadManager::Inst()->LoadConfig(tablePath, [&](const std::string& text) {
            json = ConfigTable::Read(tablePath, text, Global::LoadEncryptionData);
        });
    } catch (const std::exception& error) {
        Log::E(fmt::format("the daily task table could not be read: {}", error.what()));
        return {};
    }
    if (!json) {
        Log::E("the daily task table does not decipher");
        return {};
    }
    Log::I(*json);
    std::optional<Taskdatas> table = JsonReaderUtil::JsonToData<Taskdatas>(*json);
    if (!table) {
        Log::E("the daily task table holds no task list");
        return {};
    }
    return std::move(table->taskModels);
}

void DailyTaskManager::KeepTaskIds(const std::vector<DailyTaskDatas>& tasks) {
    if (tasks.empty()) return;  // unreadable (or empty): read again next time
    // InitData may come after an earlier reading; without the clear the ids would be listed twice.
    taskIds.clear();
    for (const DailyTaskDatas& task : tasks) taskIds.push_back(task.taskID);
    taskIdsRead = true;
}

const std::vector<int>& DailyTaskManager::TaskIds() {
    if (!taskIdsRead) KeepTaskIds(GetDatas());
    return taskIds;
}

void DailyTaskManager::AddTaskProgress(int TaskId) {
    const std::vector<int>& ids = TaskIds();
    if (std::find(ids.begin(), ids.end(), TaskId) == ids.end()) {
        Log::W(fmt::format("daily task {} is not in the task table; the step is not counted", TaskId));
        return;
    }
    ++Global::userData.cUserData.gDailyTaskProgressArr[std::to_string(TaskId)];  // a missing id starts at 0
    // The rows read the count from the record on this message, so the step is added first. A count
    // of 2 becomes 3, and a row with target 3 turns Claimable.
    MessageManager::Inst()->DispatchMsg(EventMsgID::EVENT_GAME_REFRESHTASK);
    DataSaveUtil::SaveLocalGameData();
}

void DailyTaskManager::ToNextDay() {
    CUserData& record = Global::userData.cUserData;
    // "0"; the literal assignment trips a false overflow warning of g++ 12.
    record.TaskProgress.emplace(1, '0');
    // Ids in the table are reset or created; entries of other ids stay untouched.
    for (const int id : TaskIds()) {
        record.gDailyTaskReceiveArr[std::to_string(id)] = 0;
        record.gDailyTaskProgressArr[std::to_string(id)] = 0;
    }
    ClearDailyTaskProgress();
}

void DailyTaskManager::ClearDailyTaskProgress() {
    // A record without the chest map (one made before the tasks were read, say) gets it here: every
    // chest of a new day is to be opened.
    std::map<std::string, int>& chests = Global::userData.cUserData.gDailyTaskProgressBtn;
    for (int chest = 0; chest < chestCount; ++chest) chests[std::to_string(chest)] = 1;
}
