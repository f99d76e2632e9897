#pragma once
// The run-time registry: build mode, loader kind, versions, the log and frame-rate switches, the login
// and audit modes, retry settings, whether the game server is used, the cameras and the player's data.
// Values start at the defaults below, are overwritten from the launch record (ApplyLaunchConfig) and
// later by the subsystems that own them. Nothing resets them during a run. Keys are build settings
// read by the persistence row, never constants here.

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "framework/LaunchRecords.h"

namespace engine {
class Camera;
}

struct HotUpdateSetting;  // made by the hot-update row

namespace Global {

inline std::string HttpDESKEY;      // per-request key of game-server requests
inline bool IsInitAnimals = false;  // the loading sequence has shown the game screen
inline std::string version_Game;    // application version
inline int tjhcNum = 0;
inline UserData userData;
inline GameConfigSheet gameConfig;
inline int DevolopType = 0;  // a DevelopType, set by Develop
inline ReadIDType readIDType = ReadIDType::JSON;
inline LoadType loadType = LoadType::Resources;
inline LoadLocation loadLocation = LoadLocation::Streaming;
inline std::shared_ptr<HotUpdateSetting> hotUpdateSetting;
inline std::optional<GameConfig> local_gameConfig;  // the launch record itself
inline bool FreeLogin = false;
inline bool ShowFPS = false;
inline bool IsAuditMode = false;
inline int Retry = 1;
inline int RetryInterval = 5;  // seconds
inline bool LoadEncryptionData = false;
inline bool musicOn = true;
inline bool soundOn = true;
inline bool isReady = false;  // the share picture is ready
inline int rewardRedCount = 0;
inline int dailyVideoCount = 0;

/// Whether the game server is used; every server call asks.
bool RequestWeb();
void SetRequestWeb(bool value);

/// The main camera, looked up again once the cached one is gone.
engine::Camera* Camera();
/// The camera that draws the canvases, looked up again once the cached one is gone: by the finder
/// when one is set (the view manager's canvas), else the first live camera that draws canvases.
engine::Camera* UICamera();
void SetUICameraFinder(std::function<engine::Camera*()> finder);

}  // namespace Global

/// Applies a build mode: a release build never shows the frame-rate overlay.
class Develop {
public:
    explicit Develop(int developType);
    static void Init() {}
};
