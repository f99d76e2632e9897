#pragma once
// The game's initialisation after the launch: the server's game configuration, then the update
// screen when a new version is announced, the risk-control SDK, the privacy agreement and the
// phone-state permission, and finally the login screen with the music. When the configuration
// cannot be had the player is told and may ask again.

#include <functional>
#include <memory>
#include <string>

#include "engine/task/Task.h"

struct HttpCallBackArgs;

namespace app {

class GameInit : public std::enable_shared_from_this<GameInit> {
public:
    static constexpr const char* loginViewPath = "UI/BASE_UI/MainView";
    static constexpr const char* phoneStatePermission = "android.permission.READ_PHONE_STATE";
    static constexpr const char* configFailedText = "获取游戏数据失败，请检查网络后重试";
    static constexpr float loginDelay = 0.7f;  // seconds between the configuration and the login

    bool getGameConfigTrue = false;
    std::function<void()> callBack;
    std::string apkPath;
    std::string getPermission;

    /// Told when the configuration request has failed after all its repeats.
    std::function<void()> onConfigFailed;

    /// Asks for the configuration and waits for it, then opens the login screen. The object is held
    /// by shared pointer: the request's answer keeps it alive.
    engine::Task<> Init();
    /// Asks for the configuration again (after a failure).
    void RequestConfig();
    void InitGameConfig(HttpCallBackArgs& args);
    void ShowQuanXianPA();
    void updateCallBack();
};

}  // namespace app
