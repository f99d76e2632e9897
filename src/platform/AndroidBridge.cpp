/*
 * Wraps the phone layer's classes in typed functions that turn a failed bridge result into an
 * exception. The application object and the activity are looked up on first use and kept in one
 * cache, next to the checked floating-window class name and the registered proxies. The
 * floating-window calls fetch that name first, so an absent class throws before the call is tried.
 */
#include "platform/AndroidBridge.h"

#include <mutex>

#include "engine/core/Log.h"
#include "platform/AndroidProxies.h"

namespace AndroidBridge {
namespace {

using engine::Bridge::CallStatic;

// One mutex guards all the fields; read or change them only while holding it.
struct Caches {
    std::mutex mutex;
    Object application;
    Object context;
    Object contextN;
    std::string popWindowBridge;                                // empty until checked
    std::vector<std::shared_ptr<engine::BridgeProxy>> proxies;  // kept for the process
};

Caches& Cache() {
    // Made on first use, so it is ready even for a call during static initialisation.
    static Caches caches;
    return caches;
}

Object CurrentActivity() {
    return ExpectAs<Object>(engine::Bridge::GetStatic(AndroidClass::Player, "currentActivity"));
}

// The member pointer picks the slot, so one function serves all three cached objects. The mutex is
// not recursive: running make under it would deadlock if the layer called back into this cache.
Object Cached(Object Caches::*slot, const std::function<Object()>& make) {
    Caches& caches = Cache();
    {
        const std::lock_guard lock(caches.mutex);
        if (caches.*slot) return caches.*slot;
    }
    Object made = make();  // outside the lock: the layer may call back
    const std::lock_guard lock(caches.mutex);
    // Another thread may have filled the slot while the lock was free. The first object stored
    // wins, and both callers get that one.
    if (!(caches.*slot)) caches.*slot = std::move(made);
    return caches.*slot;
}

}  // namespace

engine::BridgeValue Expect(const engine::BridgeResult& result) {
    if (!result.Ok()) throw AndroidBridgeError(result.error);
    return result.value;
}

Object GetAppcation() {
    return Cached(&Caches::application,
                  [] { return ExpectAs<Object>(engine::Bridge::New(AndroidClass::Application)); });
}

Object getActInstance() {
    return Cached(&Caches::context, CurrentActivity);
}

Object getActInstanceN() {
    return Cached(&Caches::contextN, CurrentActivity);
}

void ReleaseActInstanceN() {
    Caches& caches = Cache();
    const std::lock_guard lock(caches.mutex);
    // Empties this slot only: the next getActInstanceN looks the activity up again, while
    // getActInstance keeps its own reference.
    caches.contextN.reset();
}

Object GetActInstanceWx() {
    return ExpectAs<Object>(engine::Bridge::New(AndroidClass::WXBridge));
}

const std::string& GetPopWindowBridge() {
    Caches& caches = Cache();
    const std::lock_guard lock(caches.mutex);
    if (caches.popWindowBridge.empty()) {
        // A failed check leaves the name empty, so the next call checks again; a successful one is
        // not repeated until ResetCaches.
        if (!engine::Bridge::HasClass(AndroidClass::PopWindowBridge)) {
            throw AndroidBridgeError("unknown class " + AndroidClass::PopWindowBridge);
        }
        caches.popWindowBridge = AndroidClass::PopWindowBridge;
    }
    return caches.popWindowBridge;
}

void PopWindowBridgeShow(bool isShow) {
    Expect(CallStatic(GetPopWindowBridge(), "showPopWindow", {isShow}));
}

void OnADStartPlay() {
    Expect(CallStatic(GetPopWindowBridge(), "onADStartPlay"));
}

void OnADFinishPlay() {
    Expect(CallStatic(GetPopWindowBridge(), "onADFinishPlay"));
}

void AbortPlayWhenReady() {
    Expect(CallStatic(GetPopWindowBridge(), "abortPlayWhenReady"));
}

void RequestPermission() {
    Expect(CallStatic(GetPopWindowBridge(), "requestPermission"));
}

bool IsNeedRequestPermission() {
    // The value is already negated for callers: when the layer answers true, this returns false.
    return !ExpectAs<bool>(CallStatic(GetPopWindowBridge(), "isNeedRequestPermission"));
}

bool HasUserAuthorizedPermission(const std::string& permission) {
    return ExpectAs<bool>(CallStatic(AndroidClass::Permission, "HasUserAuthorizedPermission", {permission}));
}

void RequestUserPermission(const std::string& permission) {
    Expect(CallStatic(AndroidClass::Permission, "RequestUserPermission", {permission}));
}

bool IsAskingPermission(const std::string& permission) {
    return ExpectAs<bool>(CallStatic(AndroidClass::Permission, "IsAskingPermission", {permission}));
}

void BackToMain() {
    // The utility class is made and let go around the call, as the layer expects.
    const Object utility = ExpectAs<Object>(engine::Bridge::New(AndroidClass::Utils));
    Expect(CallStatic(AndroidClass::Utils, "goBackground"));
}

bool GetAsB() {
    engine::LogInfo("发送信息U");
    // This object is separate from the one GetAppcation keeps and is dropped at once; the check
    // makes a failure to create it throw before the static call.
    ExpectAs<Object>(engine::Bridge::New(AndroidClass::Application));
    return ExpectAs<bool>(CallStatic(AndroidClass::Application, "GetB"));
}

void SendUMEvent(const std::string& id, const std::string& key, const std::string& value) {
    ExpectAs<Object>(engine::Bridge::New(AndroidClass::Application));
    Expect(CallStatic(AndroidClass::Application, "EventSend", {getActInstance(), id, key, value}));
}

void PopWindowBridgeShowT() {
    {
        Caches& caches = Cache();
        const std::lock_guard lock(caches.mutex);
        // A non-empty list is the mark that registration has been completed.
        if (!caches.proxies.empty()) return;  // registered once, never replaced
    }
    std::vector<std::shared_ptr<engine::BridgeProxy>> made;
    // Published before the first proxy is handed over, so a question about the reward limit is
    // answered from the current count from the start.
    AndroidProxies::PublishState();
    for (const AndroidProxies::ProxyEntry& entry : AndroidProxies::Entries()) {
        auto proxy = AndroidProxies::Instance(entry.className);
        // The floating-window listener is set through the static popup bridge; the other six are
        // set on the activity object.
        if (entry.registerMethod == "setGameCallBack") {
            Expect(CallStatic(GetPopWindowBridge(), entry.registerMethod, {proxy}));
        } else {
            Expect(engine::Bridge::Call(getActInstance(), entry.registerMethod, {proxy}));
        }
        made.push_back(std::move(proxy));
    }
    Caches& caches = Cache();
    const std::lock_guard lock(caches.mutex);
    // Stored only after every registration has succeeded. If one throws, the list stays empty and
    // the next call starts again from the first entry.
    caches.proxies = std::move(made);
}

void ResetCaches() {
    Caches& caches = Cache();
    const std::lock_guard lock(caches.mutex);
    caches.application.reset();
    caches.context.reset();
    caches.contextN.reset();
    caches.popWindowBridge.clear();
    // Allows PopWindowBridgeShowT to register again. It will hand over the same proxy objects,
    // because AndroidProxies::Instance keeps its own map.
    caches.proxies.clear();
}

}  // namespace AndroidBridge
