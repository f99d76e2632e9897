#pragma once
// The daily task table ("Data/GameData/task"): each task's id, its title, its reward (experience or
// diamonds), the activity points it adds to the chest bar once claimed, and the count that completes it.

#include <string>
#include <vector>

#include <boost/describe/class.hpp>

struct DailyTaskDatas {
    int taskID = 0;
    std::string taskName;         // not shown
    std::string taskDescription;  // the row's title
    std::string rawardType;       // "E": experience; anything else: diamonds
    int rawardAmount = 0;
    int nowAmount = 0;     // not read
    int taskProgress = 0;  // activity points added when the task is claimed
    int targetAmount = 0;  // count that completes the task
};
BOOST_DESCRIBE_STRUCT(DailyTaskDatas, (),
                      (taskID, taskName, taskDescription, rawardType, rawardAmount, nowAmount, taskProgress,
                       targetAmount))

struct Taskdatas {
    std::vector<DailyTaskDatas> taskModels;
};
BOOST_DESCRIBE_STRUCT(Taskdatas, (), (taskModels))
