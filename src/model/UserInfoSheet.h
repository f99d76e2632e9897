#pragma once
// The player's record on the game server, answered at login and kept for the whole run. Every member
// is an untyped server value, converted where it is read; before login all are null. The currency
// rules write the balances locally between answers.

#include <boost/describe/class.hpp>

#include "model/DataBase.h"
#include "model/ServerValue.h"

struct UserInfoSheet : DataBase {
    ServerValue UserID;
    ServerValue TokenID;
    ServerValue RewardRedCount;  // rewarded videos left today
    ServerValue CommonRedCount;
    ServerValue CommonExpCount;
    ServerValue CommonDiamondCount;
    ServerValue Diamond;
    ServerValue Exp;
    ServerValue Red;  // ten-thousandths of a yuan
    ServerValue TxRed;
    ServerValue LuckyWheelCount;  // lucky-wheel turns left
    ServerValue LandCount;
    ServerValue NewUserCount;   // where a returning player resumes the guide
    ServerValue ServerTime;     // Unix seconds as decimal text
    ServerValue LastLoginTime;  // Unix seconds as decimal text
    ServerValue Valid;
    ServerValue PositionId;
    ServerValue ShareUserCount;
    ServerValue TJHC;  // the second cash balance, in fen
    ServerValue Channel;
    ServerValue RiskLevel;
    ServerValue quality;
    ServerValue customfield1;
    ServerValue customfield2;
    ServerValue customfield3;
    ServerValue InterStatus;   // 1 allows interstitial and full-screen adverts
    ServerValue BannerStatus;  // 1 allows banners
    ServerValue checkJbpTjhcShowUser;
    ServerValue checkPotShowUser;
    ServerValue PotRed;
    ServerValue TxPotRed;
    ServerValue ContinueSignDay;
    ServerValue IsGetFirstDayReward;
    ServerValue Adult;  // audit mode: -1 asks for the real-name check, 0 stops the login
    ServerValue checkFloatWindowShow;
    ServerValue DailyHTSYCount;
};
BOOST_DESCRIBE_STRUCT(UserInfoSheet, (DataBase),
                      (UserID, TokenID, RewardRedCount, CommonRedCount, CommonExpCount, CommonDiamondCount,
                       Diamond, Exp, Red, TxRed, LuckyWheelCount, LandCount, NewUserCount, ServerTime,
                       LastLoginTime, Valid, PositionId, ShareUserCount, TJHC, Channel, RiskLevel, quality,
                       customfield1, customfield2, customfield3, InterStatus, BannerStatus,
                       checkJbpTjhcShowUser, checkPotShowUser, PotRed, TxPotRed, ContinueSignDay,
                       IsGetFirstDayReward, Adult, checkFloatWindowShow, DailyHTSYCount))
