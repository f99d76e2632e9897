#pragma once
// The launch configuration record and the enumerations it names, with the player and game-configuration
// records that Global holds. These belong to the model row; this row keeps a minimal copy of them
// until that row provides its own, and then includes those instead.

#include <boost/describe.hpp>

BOOST_DEFINE_ENUM_CLASS(DevelopType, Debug, Release, NoNet)
BOOST_DEFINE_ENUM_CLASS(LoadType, Resources, ABRes, DateBase)
BOOST_DEFINE_ENUM_CLASS(LoadLocation, Streaming, Cache)
BOOST_DEFINE_ENUM_CLASS(ReadIDType, JSON, ASSET)
BOOST_DEFINE_ENUM_CLASS(JsonLoadType, Default)
BOOST_DEFINE_ENUM_CLASS(GLogType, Single, DateTimeNow)

/// The switches a build launches with, from config/launch.json and an optional file laid over it.
struct GameConfig {
    int developType = 0;  // a DevelopType
    bool FreeLogin = false;
    bool ShowFPS = false;
    bool IsAuditMode = false;
    bool IsNOAD = false;
    bool ShowLog = false;
    int LogType = 0;  // a GLogType
    int Retry = 1;
    int RetryInterval = 5;  // seconds
    bool LoadEncryptionData = true;
    bool LoadOpenUIData = false;
    ReadIDType readIDType = ReadIDType::JSON;
    LoadType loadType = LoadType::Resources;
    LoadLocation loadLocation = LoadLocation::Streaming;
    JsonLoadType jsonLoadType = JsonLoadType::Default;
    bool adapterHttpJson = false;
};
BOOST_DESCRIBE_STRUCT(GameConfig, (),
                      (developType, FreeLogin, ShowFPS, IsAuditMode, IsNOAD, ShowLog, LogType, Retry,
                       RetryInterval, LoadEncryptionData, LoadOpenUIData, readIDType, loadType, loadLocation,
                       jsonLoadType, adapterHttpJson))

/// The player's data (filled by login and loading).
struct UserData {};
/// The server's game configuration (replaced when it arrives).
struct GameConfigSheet {};
