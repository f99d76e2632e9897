#pragma once
// The player's data for the whole run: the client record that the game saves (locally and as a copy
// on the server), the server's user record, and the level. The save file holds the JSON of CUserData,
// members in this order.

#include <map>
#include <optional>
#include <string>

#include <boost/describe/class.hpp>

#include "model/UserInfoSheet.h"

struct CUserData {
    int gDaySmallRed = 0;
    int gDaySmallExp = 0;
    int gDaySmallDiamond = 0;
    int gSignInDay = 0;  // days signed in
    std::string gSignInTime;
    int todayLogined = 0;  // 1 once today's sign-in reward is taken
    std::map<std::string, int> gDailyTaskReceiveArr;
    std::map<std::string, int> gDailyTaskProgressArr;
    std::map<std::string, int> gDailyTaskProgressBtn;
    std::optional<std::string> TaskProgress;
    int gMainTaskProgress = 0;  // 1 once the onboarding guide is finished
    int gDayVideoCount = 0;
    std::optional<std::string> LoginTime;  // Unix seconds of the last day reset, as decimal text
    std::optional<std::string> quitTime;
    int GuideTaskType = -1;  // the current guide task's kind; -1 for none
    int hasDoneAmount = 0;
    int CompleteAmount = 0;
    int hasSpecialClick = 0;
    int gSkipWindow = 0;
    int gSpawnCount = 0;
    std::map<std::string, int> gSkillLevel;             // skill id "1" to "5" to level 0 to 5
    std::map<std::string, std::string> gcharacterData;  // customers standing at the waiting points
    int serverCharacterID = -1;                         // the customer at the counter; -1 for none
};
BOOST_DESCRIBE_STRUCT(CUserData, (),
                      (gDaySmallRed, gDaySmallExp, gDaySmallDiamond, gSignInDay, gSignInTime, todayLogined,
                       gDailyTaskReceiveArr, gDailyTaskProgressArr, gDailyTaskProgressBtn, TaskProgress,
                       gMainTaskProgress, gDayVideoCount, LoginTime, quitTime, GuideTaskType, hasDoneAmount,
                       CompleteAmount, hasSpecialClick, gSkipWindow, gSpawnCount, gSkillLevel, gcharacterData,
                       serverCharacterID))

struct UserData {
    int level = 1;
    UserInfoSheet sUserData;
    CUserData cUserData;
};
BOOST_DESCRIBE_STRUCT(UserData, (), (level, sUserData, cUserData))

/// A position as three doubles, for data that carries one.
struct JSVector3 {
    double x = 0;
    double y = 0;
    double z = 0;
};
BOOST_DESCRIBE_STRUCT(JSVector3, (), (x, y, z))
