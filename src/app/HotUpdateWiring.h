#pragma once
// The wiring of the hot path: the bundle loader for the load type ABRes and the folder the game
// manager deletes at quit, installed at every start; and for --hot-update the boot screen's default
// address (the stand-in's hot-update files). Neither loads the interpreter.

#include <string>

namespace app {

/// The first scene of the hot path.
inline constexpr const char* hotBootScene = "HotBoot";

/// The bundle loader and the downloaded resources' folder; part of InstallHooks.
void InstallHotUpdateHooks();
/// `serverBase` is the stand-in's base address ("http://127.0.0.1:PORT/"); empty offline.
void InstallHotUpdate(const std::string& serverBase);
/// Whether an unpacking is under way (the driver then keeps to real time).
bool HotUpdateBusy();

}  // namespace app
