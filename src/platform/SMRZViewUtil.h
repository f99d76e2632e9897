#pragma once
// The real-name check (ShiMing RenZheng) of audit mode: the player's name and 18-character identity
// number. Online the server decides whether the player is an adult and "SMRZ_KEY" records its verdict;
// offline an 18-character number is accepted as it stands. The confirm button is disabled while a
// request is out and enabled again whenever the player may try once more, a failed request included.
// What follows acceptance (the scene load, the offline login) belongs to the login flow, which sets
// the hooks.

#include <functional>
#include <string>

#include <boost/describe/class.hpp>

#include "engine/core/Object.h"
#include "server/HttpCallBackArgs.h"

namespace engine {
class Button;
class InputField;
}  // namespace engine

namespace SMRZViewUtil {

inline constexpr const char* wrongInputTip = "输入错误，请重新输入";
inline constexpr const char* mismatchTip = "身份信息不匹配，请重试";
inline constexpr float tipSeconds = 2.5f;
inline constexpr std::size_t idLength = 18;

struct Hooks {
    /// The server has accepted an adult: the answer, for the login flow to take the user record's
    /// values and load the game scene.
    std::function<void(HttpCallBackArgs& args)> onAdult;
    /// Offline, an accepted number: continue the offline login.
    std::function<void()> continueOffline;
    /// Hides the real-name screen.
    std::function<void()> hideView;
};

BOOST_DESCRIBE_STRUCT(Hooks, (), (onAdult, continueOffline, hideView))
Hooks& GetHooks();

void SetWinViewPath(std::string path);

/// The confirm button's action.
void SMRZViewOKClick(engine::Button& okBtn, engine::InputField& name, engine::InputField& id);
/// 1 when `id` has exactly 18 characters, else -1.
int NoNetJudgeSMRZ(const std::string& id);
/// The server's answer to the check.
void SMRZCallBack(HttpCallBackArgs& args);

}  // namespace SMRZViewUtil
