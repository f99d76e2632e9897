#pragma once
// The remaining server answers: the server's copy of the save, the real-name check, advert event
// records, the online-time refresh, records that nothing asks for, and the WeChat user information.

#include <string>
#include <vector>

#include <boost/describe/class.hpp>

#include "model/DataBase.h"
#include "model/ServerValue.h"

/// The server's copy of the client record, as the text it was saved as.
struct GUserData : DataBase {
    ServerValue gameData;
};
BOOST_DESCRIBE_STRUCT(GUserData, (DataBase), (gameData))

/// The answer to saving that copy.
struct SaveData : DataBase {
    ServerValue id;
};
BOOST_DESCRIBE_STRUCT(SaveData, (DataBase), (id))

/// The real-name (ShiMing RenZheng) check.
struct SMRZData : DataBase {
    ServerValue Adult;
};
BOOST_DESCRIBE_STRUCT(SMRZData, (DataBase), (Adult))

/// The answer to a recorded advert click or show: whether adverts and banners may show.
struct RefreshClickEvent : DataBase {
    ServerValue InterStatus;
    ServerValue BannerStatus;
};
BOOST_DESCRIBE_STRUCT(RefreshClickEvent, (DataBase), (InterStatus, BannerStatus))

struct RefreshOnLine : DataBase {};
BOOST_DESCRIBE_STRUCT(RefreshOnLine, (DataBase), ())

struct RecordUserEvent : DataBase {};
BOOST_DESCRIBE_STRUCT(RecordUserEvent, (DataBase), ())

struct GetSignDataBack : DataBase {
    ServerValue triggerEcpm;
    ServerValue DailyVideoCount;
    ServerValue ruleRateWeight;
};
BOOST_DESCRIBE_STRUCT(GetSignDataBack, (DataBase), (triggerEcpm, DailyVideoCount, ruleRateWeight))

struct WalkThrough : DataBase {};
BOOST_DESCRIBE_STRUCT(WalkThrough, (DataBase), ())

struct FoodStallConfig : DataBase {
    int ID = 0;
    std::string stallName;
    int stallID = 0;
    int unlockLevel = 0;
    std::string des;
};
BOOST_DESCRIBE_STRUCT(FoodStallConfig, (DataBase), (ID, stallName, stallID, unlockLevel, des))

struct LevelExpData {
    ServerValue level;
    ServerValue exp;
    ServerValue totalExp;
};
BOOST_DESCRIBE_STRUCT(LevelExpData, (), (level, exp, totalExp))

struct StallLevelExpData : DataBase {
    std::vector<LevelExpData> levelExpDatas;
};
BOOST_DESCRIBE_STRUCT(StallLevelExpData, (DataBase), (levelExpDatas))

/// The WeChat user information of the logged-in player.
struct UserInfo {
    std::string openid;
    std::string nickname;
    int sex = 0;
    std::string province;
    std::string city;
    std::string country;
    std::string headimgurl;
    std::string privilege;
    std::string unionid;
};
BOOST_DESCRIBE_STRUCT(UserInfo, (),
                      (openid, nickname, sex, province, city, country, headimgurl, privilege, unionid))
