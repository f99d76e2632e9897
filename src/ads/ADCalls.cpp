/*
 * Sends advert requests to the phone's layer through one cached activity and one cached
 * application object, and turns a failure into a log entry and an empty or false answer.
 */
#include "ads/ADCalls.h"

#include "framework/Log.h"

namespace ADCalls {

namespace {

std::shared_ptr<engine::BridgeObject>& CachedActivity() {
    static std::shared_ptr<engine::BridgeObject> activity;
    return activity;
}

std::shared_ptr<engine::BridgeObject>& CachedApplication() {
    static std::shared_ptr<engine::BridgeObject> application;
    return application;
}

}  // namespace

std::shared_ptr<engine::BridgeObject> CurrentActivity() {
    auto& activity = CachedActivity();
    // Only a successful read ends the lookup: while the cache is null each call reads the field
    // again, so a first call made too early does no lasting harm.
    if (!activity) {
        const engine::BridgeResult read = engine::Bridge::GetStatic(playerClass, "currentActivity");
        activity = read.Object();
        if (!activity) Log::E("no current activity for the adverts: " + read.error);
    }
    return activity;
}

engine::BridgeResult Activity(const std::string& method, engine::BridgeArgs args) {
    engine::BridgeResult result = engine::Bridge::Call(CurrentActivity(), method, std::move(args));
    if (!result.Ok()) Log::E("advert call " + method + " failed: " + result.error);
    return result;
}

bool ActivityBool(const std::string& method) {
    // An empty answer becomes false, so a caller cannot tell a failed call from a real "no".
    return Activity(method).Get<bool>().value_or(false);
}

void Reset() {
    CachedActivity().reset();
    CachedApplication().reset();
}

void InitSdk(const std::string& channel, const std::string& appId, const std::string& appName, bool log) {
    Log::I("advert SDK: application id " + appId + ", name " + appName);
    auto& application = CachedApplication();
    // Created once and kept, so a second start reuses the object until Reset drops it.
    if (!application) application = engine::Bridge::New(applicationClass).Object();
    const engine::BridgeResult result = engine::Bridge::Call(
        application, "InitGroMoreSdk", {CurrentActivity(), channel, appId, appName, log});
    if (!result.Ok()) Log::E("InitGroMoreSdk failed: " + result.error);
}

}  // namespace ADCalls
