#pragma once
// Records of a stall level table and a stall configuration kept beside the skills; the shop reads
// neither today, but saves and tables of other builds may carry them.

#include <string>
#include <vector>

#include <boost/describe/class.hpp>

#include "model/DataBase.h"

struct StallLevelData {
    int level = 0;
    float exp = 0;
    float totalExp = 0;
};
BOOST_DESCRIBE_STRUCT(StallLevelData, (), (level, exp, totalExp))

struct StallLevelExpData : DataBase {
    std::vector<StallLevelData> levelExpDatas;
};
BOOST_DESCRIBE_STRUCT(StallLevelExpData, (DataBase), (levelExpDatas))

struct FoodStallConfig : DataBase {
    int ID = 0;
    std::string stallName;
    int stallID = 0;
    int unlockLevel = 0;
    std::string des;
};
BOOST_DESCRIBE_STRUCT(FoodStallConfig, (DataBase), (ID, stallName, stallID, unlockLevel, des))
