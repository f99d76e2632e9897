#pragma once
// The game's listeners that the phone's layer calls by method name: the floating window's game
// callback and the advert SDK's reward, interstitial and banner listeners. The layer may call them on
// threads of its own, so every method hands its work to the main thread before it touches game state;
// only the floating window's two questions answer at once, from state the main thread publishes.
// What a method does on the main thread is set by the code that owns it (adverts, the floating
// window) with SetHandler; a method without a handler is logged and otherwise ignored.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/platform/Bridge.h"

namespace AndroidProxies {

/// One proxy: the game's class name, the layer's interface, its methods, and where it is registered
/// (a method of the current activity, or of the floating-window bridge for the first).
struct ProxyEntry {
    std::string className;
    std::string interfaceName;
    std::vector<std::string> methods;
    std::string registerMethod;
};

/// The seven proxies in their order of registration.
const std::vector<ProxyEntry>& Entries();

/// A new proxy of the named class (one of Entries()); null for an unknown name.
std::shared_ptr<engine::BridgeProxy> Make(const std::string& className);
/// The run's one proxy of the named class, made on first use; the layer is handed these.
std::shared_ptr<engine::BridgeProxy> Instance(const std::string& className);

/// Runs on the main thread when the layer calls `method` of the proxy `className`, with its arguments.
using Handler = std::function<void(const engine::BridgeArgs& args)>;
void SetHandler(const std::string& className, const std::string& method, Handler handler);
void ClearHandlers();

/// Copies what the proxies answer synchronously (the day's remaining rewarded videos) where another
/// thread may read it; run every frame on the main thread.
void PublishState();

/// The floating window's rewarded video has been checked by the server.
void FloatingWindowRewardChecked();

}  // namespace AndroidProxies
