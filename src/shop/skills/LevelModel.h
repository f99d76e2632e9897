#pragma once
// The level table as it is read: one row per player level with the experience that level takes and
// the total at which it is completed. The values stay untyped and are converted where they are used.

#include <vector>

#include <boost/describe/class.hpp>

#include "model/ServerValue.h"

struct LevelData {
    ServerValue level;     // the level number
    ServerValue exp;       // experience this level takes (read as a float)
    ServerValue totalExp;  // experience total at which this level is completed (read as an integer)
};
BOOST_DESCRIBE_STRUCT(LevelData, (), (level, exp, totalExp))

struct LevelModel {
    std::vector<LevelData> levelDatas;
};
BOOST_DESCRIBE_STRUCT(LevelModel, (), (levelDatas))
