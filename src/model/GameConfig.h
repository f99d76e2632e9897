#pragma once
// The launch record: the build mode and the switches that the launch copies into the run-time
// registry before any manager starts. A build carries its values in config/launch.json; a developer
// may lay a file of their own over them.

#include <boost/describe/class.hpp>

#include "model/AppEnums.h"

struct GameConfig {
    DevelopType developType = DevelopType::Debug;
    bool FreeLogin = false;
    bool ShowFPS = false;
    bool IsAuditMode = false;
    bool IsNOAD = false;
    bool ShowLog = false;
    GLogType LogType = GLogType::Single;
    int Retry = 1;                   // repeats of a failed game-server request
    int RetryInterval = 5;           // seconds
    bool LoadEncryptionData = true;  // configuration tables are enciphered
    bool LoadOpenUIData = false;     // the server's auto-open list is enciphered
    ReadIDType readIDType = ReadIDType::JSON;
    LoadType loadType = LoadType::Resources;
    LoadLocation loadLocation = LoadLocation::Streaming;
    JsonLoadType jsonLoadType = JsonLoadType::Mapper;
    bool adapterHttpJson = false;
};
BOOST_DESCRIBE_STRUCT(GameConfig, (),
                      (developType, FreeLogin, ShowFPS, IsAuditMode, IsNOAD, ShowLog, LogType, Retry,
                       RetryInterval, LoadEncryptionData, LoadOpenUIData, readIDType, loadType, loadLocation,
                       jsonLoadType, adapterHttpJson))
