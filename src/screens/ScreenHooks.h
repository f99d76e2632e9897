#pragma once
// What the login, loading and update screens need from the game's start-up, the WeChat login and the
// game manager: a set of slots (framework/Wiring.h) that `app/` fills at start-up.

#include <functional>
#include <optional>

#include <boost/describe/class.hpp>

#include "engine/render/Texture.h"
#include "server/HttpCallBackArgs.h"

struct ScreenHooks {
    /// Asks WeChat to authorise, then registers the account; `done` gets the register answer.
    std::function<void(HttpSendDataCallBack done)> loginWx;
    /// Opens the real-name check, which resumes the login itself once it has passed.
    std::function<void()> showRealName;
    /// Starts loading the game scene behind the loading bar.
    std::function<void()> loadGame;
    /// Leaves the game (after its last upload).
    std::function<void()> quitGame;
    /// The WeChat head picture, once the login has fetched it.
    std::function<std::optional<engine::Texture>()> weChatHead;
    /// Opens the share card, when its picture is ready.
    std::function<void()> openShare;
    /// Starts preparing the share picture (its QR code).
    std::function<void()> prepareShare;
};

BOOST_DESCRIBE_STRUCT(ScreenHooks, (),
                      (loginWx, showRealName, loadGame, quitGame, weChatHead, openShare, prepareShare))

namespace ScreenHooksUtil {

ScreenHooks& Hooks();

void LoginWx(HttpSendDataCallBack done);
void ShowRealName();
void LoadGame();
void QuitGame();
std::optional<engine::Texture> WeChatHead();
void OpenShare();
void PrepareShare();

}  // namespace ScreenHooksUtil
