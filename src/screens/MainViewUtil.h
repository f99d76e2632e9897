#pragma once
// The login flow behind the login screen. It picks the route (a new player's tap on the WeChat or
// free-login button, a returning player's login with the stored ids, or the offline simulation), and
// carries any of them on to the same end: the user record installed with its ids, the audit-mode
// real-name gate passed, the server times and the video count taken over, and the game scene loading.
// It keeps no state: each step holds what it needs in its own closure.

#include <functional>
#include <string>
#include <string_view>

#include "model/UserInfoSheet.h"
#include "server/HttpCallBackArgs.h"

namespace engine {
class Button;
class InputField;
}  // namespace engine

class MainViewUtil {
public:
    /// Shown to a returning player whose login has failed after all its repeats.
    static constexpr std::string_view loginFailedText = "获取游戏数据失败，请检查网络后重试";
    /// Seconds the login button stays locked after a tap.
    static constexpr float tapLockSeconds = 1.5f;
    /// The offline stand-in for the server's user record.
    static constexpr std::string_view simulationTable = "UserInfoSheetSimulation";

    /// Shows the button to a new player (`notHaveClientData`) and hides it from a returning one, who
    /// is logged in at once; `onFail` hears that this login has finally failed.
    void MainViewLoginClick(engine::Button* loginBtn, bool notHaveClientData, std::function<void()> onFail);
    /// The new player's tap (online): locks the button for 1.5 s and registers, with the typed ids in
    /// free-login mode, through WeChat otherwise.
    void LoginTap(engine::Button* loginBtn, const std::string& openid, const std::string& unionid);
    /// The returning player's login with the stored ids.
    void LoginReturning(std::function<void()> onFail);
    /// The continuation after a user-record answer, or offline without one (then the simulation
    /// record, with the offline red-packet, experience and diamond mirrors, becomes the player's).
    void InitGameConfigNoClientData(HttpCallBackArgs* args);
    /// Installs the answer's record as the player's, with its ids.
    UserInfoSheet DataDisposal(HttpCallBackArgs& args);
    void LoginSuccess(const UserInfoSheet& record, bool online);
    void TimeDisposal(const UserInfoSheet& record);
    void ADDisposal(const UserInfoSheet& record);
};
