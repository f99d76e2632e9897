#pragma once
// What the launch and the game's initialisation ask of the phone's layer, the adverts, the privacy
// and risk-control code and the update screen. Those parts set their hooks when they are wired; an
// unset hook asks nothing and answers empty, so the launch runs before they exist. The privacy
// screen's hook, left unset, accepts at once.

#include <functional>
#include <string>

#include <boost/describe/class.hpp>

namespace engine {
class Node;
}

namespace app {

/// What the update screen is handed: where the package is, what to tell the player, what to run
/// once it is downloaded and where it goes.
struct UpdateOffer {
    std::string url;
    std::string msg;
    std::function<void()> downSuccessCallBack;
    std::string apkPath;
};

struct LaunchHooks {
    // The phone's layer, asked in launch order.
    std::function<void()> keepRunningInBackground;
    std::function<std::string()> channel;        // the application context's "GetC"
    std::function<std::string()> fatherChannel;  // the application context's "GetFather"
    std::function<void()> requestUmOaid;         // "GetOaid": the id comes back as GetUMOaid
    std::function<std::string()> macAddress;     // the WeChat bridge's "getMacAddress"
    std::function<void()> registerProxies;       // the listener proxies
    std::function<void(const std::string& channel)> initAds;
    /// Adds the receivers of the phone's messages to their persistent node, then asks for the OAID.
    std::function<void(engine::Node& receiver)> addReceivers;

    // The game's initialisation.
    std::function<void(const UpdateOffer& offer)> showUpdate;
    std::function<void()> initRiskSdk;
    /// The privacy agreement with its accept action; unset: accepted.
    std::function<void(std::function<void()> accept)> showPrivacy;
    std::function<bool(const std::string& permission)> hasPermission;
    std::function<void(const std::string& permission)> requestPermission;
    std::function<void(const std::string& apkPath)> installApk;
};

BOOST_DESCRIBE_STRUCT(LaunchHooks, (),
                      (keepRunningInBackground, channel, fatherChannel, requestUmOaid, macAddress,
                       registerProxies, initAds, addReceivers, showUpdate, initRiskSdk, showPrivacy,
                       hasPermission, requestPermission, installApk))

LaunchHooks& Launch();

}  // namespace app
