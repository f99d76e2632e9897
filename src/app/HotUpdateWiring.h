#pragma once
// The wiring of the hot path for --hot-update: the boot screen's default address (the stand-in's
// hot-update files), the bundle loader for the load type ABRes, and the folder the game manager
// deletes at quit. Nothing here runs in a normal start, so the interpreter is never loaded then.

#include <string>

namespace app {

/// The first scene of the hot path.
inline constexpr const char* hotBootScene = "HotBoot";

/// `serverBase` is the stand-in's base address ("http://127.0.0.1:PORT/"); empty offline.
void InstallHotUpdate(const std::string& serverBase);
/// Whether an unpacking is under way (the driver then keeps to real time).
bool HotUpdateBusy();

}  // namespace app
