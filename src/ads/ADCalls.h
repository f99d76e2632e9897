#pragma once
// The advert calls into the phone's layer: methods of the current activity by name, read once from
// the player class's static field "currentActivity", and the advert SDK's start on the application
// object. A failed call is logged and answers nothing; adverts never stop the game.

#include <string>

#include "engine/platform/Bridge.h"
#include "platform/AndroidBridge.h"

namespace ADCalls {

/// The phone layer's player class that holds the current activity.
inline const std::string& playerClass = AndroidClass::Player;  // the engine player with "currentActivity"
/// The phone layer's application class.
inline constexpr const char* applicationClass = "MyApplication";

/// Calls `method` on the current activity; the result, or an error already logged.
engine::BridgeResult Activity(const std::string& method, engine::BridgeArgs args = {});
/// The bool answer of an activity method; false when the call failed.
bool ActivityBool(const std::string& method);
/// The current activity object (null, logged, when there is none).
std::shared_ptr<engine::BridgeObject> CurrentActivity();
/// Forgets the cached activity and application (tests, or a new activity).
void Reset();
/// Starts the advert SDK: "InitGroMoreSdk" on the application object.
void InitSdk(const std::string& channel, const std::string& appId, const std::string& appName, bool log);

}  // namespace ADCalls
