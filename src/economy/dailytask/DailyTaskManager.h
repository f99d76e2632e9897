#pragma once
// The daily tasks' counters. Each counted action of the day (a customer served, auto-serve started,
// a wheel spin, a confirmed video) adds one step to its task in the client record; the day roll-over
// sets every count and claim back to 0, empties the chest bar and reopens its five chests. The task
// screen only draws what is counted here.

#include <string>
#include <vector>

#include "economy/dailytask/DailyTaskDatas.h"
#include "engine/task/Task.h"
#include "framework/Singletons.h"

class DailyTaskManager : public NormalSingleton<DailyTaskManager> {
public:
    static constexpr const char* tablePath = "Data/GameData/task";
    static constexpr int chestCount = 5;

    // Task ids that the game counts.
    static constexpr int servedCustomer = 10001;
    static constexpr int servedCustomer2 = 10002;
    static constexpr int autoServeStarted = 10003;
    static constexpr int luckyWheelSpin = 10005;
    static constexpr int confirmedVideo = 20001;

    /// Fills the client record's maps on the first run (every task at 0, every chest still to open),
    /// then waits for the end of the frame.
    engine::Task<> InitData();
    /// The table's tasks, read afresh on each call; empty (after an error line) when it cannot be read.
    std::vector<DailyTaskDatas> GetDatas();
    /// Counts one step of a task: message 307 and a local save. An id that the table lacks is logged
    /// and not counted; an id that the record lacks starts from 0. The table's ids are those of the
    /// first reading that succeeded, so that a step costs no reading of the table.
    void AddTaskProgress(int TaskId);
    /// The day roll-over: points, counts and claims back to 0, and the chests reopened.
    void ToNextDay();
    /// Reopens the five chests, making the chest map when the record has none.
    void ClearDailyTaskProgress();

private:
    /// The table's task ids, read the first time they are needed (InitData reads them while loading).
    /// An unreadable table is tried again at the next need.
    const std::vector<int>& TaskIds();
    void KeepTaskIds(const std::vector<DailyTaskDatas>& tasks);

    std::vector<int> taskIds;
    bool taskIdsRead = false;
};
