#pragma once
// The simulated phone layer: every class and method the game calls, registered with the engine's
// bridge by name. It answers at once with invented but stable values, sends its answers as messages to
// the game's nodes, and calls the game's listener proxies from a thread of its own, as a phone's SDKs
// do. What a phone would put over the game (consent, permissions, adverts, share sheet, installer) is left to
// overlays: a handler set for a method takes the call instead of the layer's default answer.

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/platform/Bridge.h"

namespace standin::android {

/// The `android` section of the stand-in profile.
struct AndroidOptions {
    std::filesystem::path dataDir;    // where the simulated phone's identity is kept
    bool network = true;              // false: no WeChat authorisation, no risk token, no adverts
    bool oaidAnswer = true;           // false: the OAID plugin and the analytics SDK never answer
    int oaidResult = 1008614;         // the plugin's result code (this one: the answer follows)
    int sdkLevel = 28;                // the operating system's API level
    bool advertLoaded = true;         // false: no advert ever loads
    bool consent = true;              // false: the player refuses WeChat consent
    bool permission = true;           // false: the player denies every run-time permission, unasked
    std::string channel = "standin";  // the installation channel and its parent
    std::string fatherChannel = "-1";
    std::string launchNode = "Launch";  // where the analytics OAID goes
};

/// The options from a stand-in profile's `android` section; missing members keep their defaults.
AndroidOptions OptionsFromProfile(const nlohmann::json& profile, std::filesystem::path dataDir);

/// Registers the layer's classes (replacing an earlier layer).
void Install(AndroidOptions options);
/// Stops the listener thread and forgets the classes.
void Uninstall();

/// Replaces the default answer of `method` (of any class), run on the calling thread with the
/// call's arguments. The game calls from the main thread, so an overlay may build nodes.
using Overlay = std::function<engine::BridgeValue(const engine::BridgeArgs& args)>;
void SetOverlay(const std::string& method, Overlay overlay);

/// Sends WeChat's answer to an authorisation as the layer would: a code when `granted` (and the
/// network is up), else an error (overlays, once the player has chosen).
void AnswerAuthorisation(bool granted);

/// The run-time permission without which the telephony hands out no MEID and no IMEI, as a phone's
/// refuses to.
inline const std::string phoneState = "android.permission.READ_PHONE_STATE";
/// The method with which the game hands the floating window its listener.
inline const std::string floatWindowSlot = "setGameCallBack";

/// Whether the player has allowed this run-time permission on the simulated phone.
bool PermissionGranted(const std::string& permission);
/// A permission dialog is open and waits for the player (overlays, as they show it).
void AskPermission(const std::string& permission);
/// The player's answer: the dialog closes, and an allowed permission is remembered by the phone.
void AnswerPermission(const std::string& permission, bool granted);

/// The adverts a show call can take.
enum class Advert { Reward, Interstitial, FullScreen, Banner };
/// Whether an advert of this kind was loaded; a loaded one is used up (overlays, before showing).
bool TakeAdvert(Advert advert);
/// Where the simulated adverts come from, as the layer reports it when a video starts.
inline constexpr const char* houseAdSource = "standin-house";
/// The placement of the last rewarded-video load (empty before one).
std::string RewardPlacement();
/// The installed layer's options (the defaults when none is installed).
AndroidOptions Options();

/// Calls a registered listener proxy from the layer's thread; `slot` is the method that registered it
/// ("setGameCallBackReward", ..., "setGameCallBack" for the floating window).
void CallListener(const std::string& slot, std::string method, engine::BridgeArgs args = {});
/// Asks a registered listener from the layer's thread and hands its answer (none when the call failed)
/// to `then`, on that thread, as a phone's own components ask the game before they act.
void AskListener(const std::string& slot, std::string method, engine::BridgeArgs args,
                 std::function<void(engine::BridgeValue)> then);

/// Whether the floating window floats over the game: the player has allowed it (the game asks with
/// "requestPermission"; the phone remembers the answer), the game has registered its listener, and
/// the game has not hidden it with "showPopWindow".
bool FloatWindowVisible();
/// Called on the game's thread whenever FloatWindowVisible may have changed (overlays).
void OnFloatWindowChange(std::function<void()> changed);
/// The message the phone sends when it has granted a reward on its own side, on which the game
/// refreshes the player's online time.
void SendOnlineRefresh();

/// Waits until the listener thread has made every call queued so far (tests).
void WaitForListeners();

/// "Class.method" of the calls the layer has taken, in order, the latest 2048 (tests, diagnostics).
std::vector<std::string> Calls();
/// False when the profile switches the network off (the game's reachability).
bool NetworkAvailable();

}  // namespace standin::android
