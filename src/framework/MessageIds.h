#pragma once
// The names of the messages on the bus: application messages and the shop scene's own. The two sets,
// and plain numbers and texts, are separate key spaces: EventMsgID 100 and GameEventID 100 differ.

#include <cstdint>

enum class EventMsgID : std::int32_t {
    EVENT_GAME_PAUSE = 0,
    EVENT_GAME_CONTINUE = 1,
    UPDATE_LOADING_SCENE = 2,  // loading progress, a float 0 to 1
    EVENT_GAME_TIP = 3,
    EVENT_UPDATE_GAME = 4,
    EVENT_AP = 5,
    EVENT_ILLEGALUSER = 6,
    EVENT_LoginOut = 6,
    EVENT_Tips = 7,
    EVENT_TongYong = 8,
    EVENT_GUIDE_FRESHTIPMSG = 50,   // the guide tip text
    EVENT_GUIDE_FRESHTIPTEXT = 51,  // an int: 1 shows the tip, 0 hides it
    EVENT_GUIDE_REFRESHPOPUPWIN = 52,
    EVENT_GAME_REFREUSERDATA = 100,  // refresh user data
    EVENT_GAME_GET_REWARD = 101,
    EVENT_GAME_LEVELRAWARD = 102,
    EVENT_GAME_TAKEMONEYREFRESH = 103,
    EVENT_GAME_GETUSERICON = 104,
    EVENT_GAME_InitShareImg = 105,
    EVENT_GAME_REFRETASKPROGRESS = 106,
    EVENT_GAME_REFRETASK = 107,
    EVENT_GAME_RECORD = 108,
    EVENT_GAME_REFREUSER = 109,  // save the client record
    EVENT_GAME_LOGINBTN = 110,
    EVENT_GAME_PERSONALRECORDING = 111,
    EVENT_GAME_ADD_REDREWARD = 112,
    EVENT_GAME_REFRETASKDATA = 113,
    EVENT_GAME_INVITEREWARD = 114,
    EVENT_GAME_CHIPTURNTABLE = 115,  // the data the piece reward screen shows
    EVENT_GAME_GET_CHIPREWARD = 116,
    EVENT_GAME_GET_PROMPTHIPREWARD = 117,
    EVENT_GAME_GET_red = 118,
    EVENT_PA_USER = 119,
    EVENT_GAME_GET_REWARDXFC = 120,
    EVENT_GAME_CLICKANIMAL = 200,
    EVENT_GAME_SHOWCLICKANIMALNIEW = 201,
    EVENT_GAME_CLICKCattleFactory = 202,
    EVENT_GAME_SETACTIVEGETBTN = 203,
    EVENT_GAME_CLICK_SMALLANIMAL = 204,
    EVENT_GAME_CLICK_CRAB = 205,
    EVENT_GAME_SHOWACCELERATE = 206,
    EVENT_GAME_ChangePosFly = 207,  // the CollectType that starts flying
    EVENT_GAME_CHANGE_STATE = 208,
    EVENT_GAME_CLICK_YJY = 209,
    EVENT_GAME_REFRESHFOOD = 300,
    EVENT_GAME_ACCELFOOD = 301,
    EVENT_GAME_REFRESHFOODCount = 302,
    EVENT_GAME_REFRESHPotRedCount = 303,
    EVENT_GAME_REFRESH_GUIDE_TASK = 304,  // the guide task changed
    EVENT_GAME_UNLOCKFOOD = 305,
    EVENT_GAME_GUITJHCTX = 305,
    EVENT_GAME_ADDPROGRESS = 306,  // an int: activity points to add
    EVENT_GAME_REFRESHTASK = 307,  // a daily task's progress changed
};

namespace LumoGame {

/// Messages of the shop scene.
enum class GameEventID : std::int32_t {
    EVENT_GAME_EATOVER = 100,
    EVEVT_GAME_REFREAUTOGUIDE = 101,
    EVENT_GAME_RECORDENENT = 102,
    EVENT_GAME_OPENCHIPTURN = 103,
    EVENT_GAME_CHARACTERMOVEOUT = 104,
    EVENT_GAME_AutoOpenView = 105,
    EVENT_GAME_LEVELCHANGE = 106,
    EVENT_GAME_GOSEREVER = 107,
    EVENT_GAME_CHANGEBTNSTATE = 108,  // the service button's new SpBtn state
    EVENT_GAME_CHARACTEROU = 109,
    EVENT_GAME_REFRESHTASK = 110,
    EVENT_GAME_OPENCANTVIEW = 111,  // open the cat view
    EVENT_GAME_SHOPOVER = 112,
};

}  // namespace LumoGame
