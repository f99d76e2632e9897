#pragma once
// The game's side of the phone's application layer: the names of its classes, the shared lookups
// (the application object, the current activity, the floating-window bridge) and the floating-window
// calls. Every call goes through the engine's bridge by class and method name. A call that the layer
// does not answer (unknown class or method, or a failure inside it) throws AndroidBridgeError, so the
// caller sees it, as it would see the platform's own exception.

#include <memory>
#include <stdexcept>
#include <string>

#include "engine/platform/Bridge.h"

/// Class names of the phone's layer that the game calls.
namespace AndroidClass {

inline const std::string Player = "com.milktea.engine.GamePlayer";  // static field "currentActivity"
inline const std::string Application = "MyApplication";
inline const std::string PopWindowBridge = "com.wyv.pw.popup.PopWindowBridge";
inline const std::string WXBridge = "com.Vaxo.Dulm.WXBridge";
inline const std::string Utils = "com.wyv.pw.utils.Utils";
inline const std::string ApkInstaller = "com.tezk.apkinstall.ApkInstall";
inline const std::string OAIDHelper = "OAIDHelper";
inline const std::string BuildVersion = "android/os/Build$VERSION";
// The engine's run-time permissions: "HasUserAuthorizedPermission", "RequestUserPermission" and
// "IsAskingPermission".
inline const std::string Permission = "com.milktea.engine.Permission";

}  // namespace AndroidClass

/// The persistent node whose components take the layer's messages.
inline const std::string androidReceiverNode = "ReceivingAndroidMessagesObj";

/// A call into the phone's layer failed; the text is the bridge's reason.
class AndroidBridgeError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

namespace AndroidBridge {

using Object = std::shared_ptr<engine::BridgeObject>;

/// The value of a call, or AndroidBridgeError when it failed.
engine::BridgeValue Expect(const engine::BridgeResult& result);
/// Calls and returns the value as T; a missing or differently typed value throws too.
template <class T>
T ExpectAs(const engine::BridgeResult& result) {
    Expect(result);
    if (auto value = result.Get<T>()) return *value;
    throw AndroidBridgeError("the phone's layer answered with an unexpected kind of value");
}

/// The application object, made once.
Object GetAppcation();
/// The current activity (two caches: the second serves the launch queries, which release it after).
Object getActInstance();
Object getActInstanceN();
void ReleaseActInstanceN();
/// A new WeChat bridge object; its methods are called statically on AndroidClass::WXBridge.
Object GetActInstanceWx();
/// The floating-window bridge's class name, checked once to exist.
const std::string& GetPopWindowBridge();

void PopWindowBridgeShow(bool isShow);
/// Just before a rewarded video is shown.
void OnADStartPlay();
/// After the server has confirmed a rewarded video, and after a floating-window video.
void OnADFinishPlay();
void AbortPlayWhenReady();
/// Asks for the floating-window permission; the layer's answer is not needed.
void RequestPermission();
/// Sent with registration as `clientFloatWindowPermission`: the negation of the layer's answer.
bool IsNeedRequestPermission();
/// Whether the player has granted this run-time permission (such as the phone state).
bool HasUserAuthorizedPermission(const std::string& permission);
/// Shows the phone's own permission dialog; the answer is not waited for.
void RequestUserPermission(const std::string& permission);
/// Whether the phone's dialog for this permission is still waiting for the player's answer.
bool IsAskingPermission(const std::string& permission);
/// The permission the telephony service needs before it hands out the MEID and the IMEIs.
inline constexpr const char* phoneStatePermission = "android.permission.READ_PHONE_STATE";
/// Sends the application to the background (from the floating-window reward screen).
void BackToMain();
/// Asked once by the main game screen; the answer is not used.
bool GetAsB();
/// An analytics event.
void SendUMEvent(const std::string& id, const std::string& key, const std::string& value);
/// Registers the listener proxies with the layer, once per process (see AndroidProxies).
void PopWindowBridgeShowT();

/// Forgets the caches and the registration (tests, or a new stand-in layer).
void ResetCaches();

}  // namespace AndroidBridge
