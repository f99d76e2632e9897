/*
 * Plays the phone behind the game's bridge calls. Install builds one layer and registers its
 * classes with the engine's bridge; a call to them is logged, then answered by an overlay if one
 * is set for that method, else by the built-in body. Answers that come later take one of two ways:
 * through the listener thread to a proxy that the game registered, or as an engine message to a
 * named node. The functions at the end let tests and overlays act as the player, and reach the
 * layer through a shared pointer that may be empty.
 */
#include "standin/android/AndroidStandIn.h"

#include <condition_variable>
#include <deque>
#include <map>
#include <mutex>
#include <set>
#include <thread>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "standin/android/DeviceIdentity.h"

namespace standin::android {
namespace {

using engine::BridgeArgs;
using engine::BridgeClass;
using engine::BridgeObject;
using engine::BridgeValue;

// The engine node that the WeChat answers, the vmpSign token and the online refresh are addressed
// to.
const std::string receiver = "ReceivingAndroidMessagesObj";
// The phone's permission to draw over other apps, which the floating window needs.
const std::string floatWindowPermission = "android.permission.SYSTEM_ALERT_WINDOW";

/// Calls the game's listeners one after another on a thread of its own.
class ListenerThread {
public:
    ListenerThread() : worker([this] { Run(); }) {}
    // The worker leaves its loop only once the queue is empty, so calls still waiting are made
    // before the join returns.
    ~ListenerThread() {
        {
            const std::lock_guard lock(mutex);
            stopping = true;
        }
        wake.notify_all();
        worker.join();
    }
    void Queue(std::function<void()> call) {
        {
            const std::lock_guard lock(mutex);
            queue.push_back(std::move(call));
        }
        wake.notify_all();
    }
    // Waits for the running call as well as the queued ones, including calls that listeners add
    // meanwhile. It must not be used from inside a queued call: busy stays true until that call
    // returns, so the wait would never end.
    void WaitIdle() {
        std::unique_lock lock(mutex);
        idle.wait(lock, [this] { return queue.empty() && !busy; });
    }

private:
    void Run() {
        std::unique_lock lock(mutex);
        while (true) {
            wake.wait(lock, [this] { return stopping || !queue.empty(); });
            if (queue.empty()) return;  // stopping, with nothing left to call
            std::function<void()> call = std::move(queue.front());
            queue.pop_front();
            // Set under the same lock as the pop, so WaitIdle cannot find an empty queue while the
            // call just taken has yet to run.
            busy = true;
            // The call runs unlocked, so a listener may queue further calls without blocking on
            // this mutex.
            lock.unlock();
            call();
            lock.lock();
            busy = false;
            // The call may have queued more work, so waiters are woken only when nothing is left.
            if (queue.empty()) idle.notify_all();
        }
    }

    std::mutex mutex;
    std::condition_variable wake;
    std::condition_variable idle;
    std::deque<std::function<void()>> queue;
    bool busy = false;
    bool stopping = false;
    std::thread worker;  // last: it starts once the rest is ready
};

// The call log is for tests and diagnostics; a game played for hours makes calls without end.
constexpr std::size_t maxKeptCalls = 2048;

// The whole state of one simulated phone, from Install to Uninstall. Its mutex is not recursive: a
// function that locks it must not be called by one that already holds it.
struct Layer {
    AndroidOptions options;
    DeviceIdentity identity;
    std::mutex mutex;
    std::map<std::string, Overlay, std::less<>> overlays;
    // Keyed by slot, which is the registration method's name except for the floating window's
    // listener.
    std::map<std::string, std::shared_ptr<engine::BridgeProxy>, std::less<>> listeners;
    std::deque<std::string> calls;  // the latest maxKeptCalls
    std::shared_ptr<BridgeObject> activity;
    bool rewardLoaded = false;
    std::string rewardPlacement;  // the placement of the last rewarded load
    bool interstitialLoaded = false;
    bool fullScreenLoaded = false;
    std::set<std::string, std::less<>> asking;  // permissions whose dialog waits for the player
    bool floatWindowHidden = false;             // the game's showPopWindow(false), until it shows it again
    std::function<void()> floatWindowChanged;
    // Counts the granted authorisations of this layer, so that codes differ while their account
    // part stays the same: the first ends in -1, the second in -2.
    int authorisations = 0;
    // Declared last and so destroyed first: the calls it still makes while closing find the other
    // members alive.
    ListenerThread listenerThread;
};

std::mutex installMutex;
std::shared_ptr<Layer> installed;

// Hands out a shared copy, so a layer in use lives on until its user lets go, even if Uninstall
// runs meanwhile. Empty when nothing is installed.
std::shared_ptr<Layer> Current() {
    const std::lock_guard lock(installMutex);
    return installed;
}

/// Calls a registered listener from the layer's thread; `then`, when given, hears its answer there (none
/// when the call failed).
void Listen(Layer& layer, const std::string& slot, std::string method, BridgeArgs args,
            std::function<void(BridgeValue)> then = {}) {
    // The proxy is copied under the lock and invoked later without it. A listener registered
    // afterwards does not take over calls that are already queued.
    std::shared_ptr<engine::BridgeProxy> proxy;
    {
        const std::lock_guard lock(layer.mutex);
        const auto found = layer.listeners.find(slot);
        if (found != layer.listeners.end()) proxy = found->second;
    }
    if (!proxy) {
        engine::LogWarning("Simulated phone: no listener registered with {}", slot);
        // Nothing is queued in this case, so `then` is not called either.
        return;
    }
    layer.listenerThread.Queue(
        [proxy, method = std::move(method), args = std::move(args), then = std::move(then)] {
            engine::BridgeResult answer = proxy->Invoke(method, args);
            if (!then) return;
            if (!answer.Ok()) engine::LogError("Simulated phone: {} failed: {}", method, answer.error);
            then(answer.Ok() ? std::move(answer.value) : BridgeValue{});
        });
}

/// A method body: the overlay's answer when one is set, else the layer's own.
using Body = std::function<BridgeValue(Layer& layer, const BridgeArgs& args)>;

std::function<BridgeValue(const BridgeArgs&)> Answer(const std::shared_ptr<Layer>& layer, std::string name,
                                                     std::string method, Body body) {
    // The bridge keeps these closures, so they hold the layer weakly; a strong pointer would keep
    // the layer and its thread alive for as long as the classes stay registered.
    return [weak = std::weak_ptr<Layer>(layer), name = std::move(name), method = std::move(method),
            body = std::move(body)](const BridgeArgs& args) -> BridgeValue {
        const auto held = weak.lock();
        if (!held) throw std::runtime_error("the simulated phone layer is gone");
        // Copied under the lock and called after it is released, since an overlay may call
        // functions such as AskPermission that take the same lock.
        Overlay overlay;
        {
            const std::lock_guard lock(held->mutex);
            held->calls.push_back(name + "." + method);
            // The log is trimmed on every call: the 2049th entry pushes out the oldest.
            if (held->calls.size() > maxKeptCalls) held->calls.pop_front();
            // Overlays are looked up by the method's name alone, while the log has the class in
            // front: an overlay set for "GetB" answers the call logged as "MyApplication.GetB".
            // Static fields are looked up in the same way.
            const auto found = held->overlays.find(method);
            if (found != held->overlays.end()) overlay = found->second;
        }
        if (overlay) return overlay(args);
        return body(*held, args);
    };
}

// Gathers the methods and fields of one bridge class, each wrapped by Answer so that logging and
// overlays apply to it. Register moves the finished class out, so it has to be the last call on a
// builder.
struct ClassBuilder {
    std::shared_ptr<Layer> layer;
    BridgeClass type;

    ClassBuilder(std::shared_ptr<Layer> layer, std::string name) : layer(std::move(layer)) {
        type.name = std::move(name);
    }
    ClassBuilder& Constructible() {
        // Instances carry no data of their own, hence the null pointer; the bodies work on the
        // layer instead.
        type.constructor = [](const BridgeArgs&) { return std::shared_ptr<void>(); };
        return *this;
    }
    ClassBuilder& Method(const std::string& method, Body body) {
        auto answer = Answer(layer, type.name, method, std::move(body));
        // The object that the method was called on is ignored, so all instances of a class answer
        // alike.
        type.methods[method] = [answer](BridgeObject&, const BridgeArgs& args) { return answer(args); };
        return *this;
    }
    ClassBuilder& Static(const std::string& method, Body body) {
        type.staticMethods[method] = Answer(layer, type.name, method, std::move(body));
        return *this;
    }
    ClassBuilder& Field(const std::string& field, Body body) {
        auto answer = Answer(layer, type.name, field, std::move(body));
        // The body runs at each read of the field, with no arguments, so a field follows the
        // layer's present state and can be overlaid too.
        type.staticFields[field] = [answer] { return answer({}); };
        return *this;
    }
    void Register() { engine::Bridge::RegisterClass(std::move(type)); }
};

const Body nothing = [](Layer&, const BridgeArgs&) -> BridgeValue { return {}; };

// A body that gives the same answer whatever the arguments are.
Body Value(BridgeValue value) {
    return [value](Layer&, const BridgeArgs&) { return value; };
}

// Throws when the argument is missing or is not a text. Some bodies call it and drop the result
// just for that check, so that a wrong call fails here as well. The reference points into the
// arguments and lasts no longer than they do.
const std::string& TextArg(const BridgeArgs& args, std::size_t index) {
    return std::get<std::string>(args.at(index));
}

// The whole-number counterpart of TextArg, with the same checks.
int IntArg(const BridgeArgs& args, std::size_t index) {
    return std::get<int>(args.at(index));
}

/// Keeps the proxy that a registration method hands over.
Body Keep(const std::string& slot) {
    return [slot](Layer& layer, const BridgeArgs& args) -> BridgeValue {
        auto proxy = std::get<std::shared_ptr<engine::BridgeProxy>>(args.at(0));
        if (!proxy) throw std::invalid_argument("null listener for " + slot);
        const std::lock_guard lock(layer.mutex);
        // A second registration replaces the first, so a slot has one listener at a time.
        layer.listeners[slot] = std::move(proxy);
        return {};
    };
}

// One rule for all advert kinds: a load succeeds only with the network up and adverts switched on
// in the options.
bool Loads(const Layer& layer) {
    return layer.options.network && layer.options.advertLoaded;
}

// The window shows when three things hold together: drawing over other apps is allowed, the game
// has not hidden it, and its listener is registered. Takes the layer's lock, so the caller must
// not hold it.
bool FloatWindowShows(Layer& layer) {
    const std::lock_guard lock(layer.mutex);
    return layer.identity.granted.contains(floatWindowPermission) && !layer.floatWindowHidden &&
           layer.listeners.contains(floatWindowSlot);
}

/// Tells the overlays that the floating window may have come or gone (on the calling thread).
void FloatWindowChanged(Layer& layer) {
    // Copied out and run without the lock, because the callback may ask FloatWindowVisible, which
    // locks the same mutex. Callers must have released the lock for the same reason.
    std::function<void()> changed;
    {
        const std::lock_guard lock(layer.mutex);
        changed = layer.floatWindowChanged;
    }
    if (changed) changed();
}

/// The WeChat app's answer to an authorisation: a code, or an error when the player declines or there
/// is no network.
void Authorise(Layer& layer, bool granted) {
    // A missing network wins over the player's answer: even a granted consent then sends the error
    // message, with the network text.
    if (!layer.options.network || !granted) {
        engine::Bridge::SendMessage(
            receiver, "ReceiveAuthorizeErrorMsg",
            layer.options.network ? "consent refused (simulated)" : "no network (simulated)");
        return;
    }
    // One simulated account per phone, so the same phone always logs in as the same player.
    engine::Bridge::SendMessage(receiver, "ReceiveAuthorizeMsg",
                                fmt::format("simcode-{}-{}", layer.identity.weChat, ++layer.authorisations));
}

/// The phone remembers an allowed permission, across starts too; the caller holds the layer's lock.
void RememberGrant(Layer& layer, const std::string& name) {
    // The identity is written out only when the permission is new, so a repeated grant costs no
    // file write.
    if (layer.identity.granted.insert(name).second) KeepIdentity(layer.options.dataDir, layer.identity);
}

/// The player's answer to a permission dialog: it closes, and an allowed permission is remembered.
void AnswerPermission(Layer& layer, const std::string& name, bool granted) {
    engine::LogInfo("Simulated permission dialog: {} {}", name, granted ? "allowed" : "denied");
    const std::lock_guard lock(layer.mutex);
    // Closes the dialog whatever the answer was. A refusal is not stored, so the permission can be
    // asked for again.
    layer.asking.erase(name);
    if (granted) RememberGrant(layer, name);
}

// Registers the activity with its advert methods, and the player class whose static field leads
// the game to it.
void RegisterActivity(const std::shared_ptr<Layer>& layer) {
    ClassBuilder activity(layer, "com.milktea.standin.Activity");
    activity.Method("getApplicationContext", [](Layer&, const BridgeArgs&) -> BridgeValue {
        // The class name is what ties this object to its registered methods; it carries no data.
        return std::make_shared<BridgeObject>("com.milktea.standin.ApplicationContext", nullptr);
    });
    activity.Method("getSystemService", [](Layer&, const BridgeArgs& args) -> BridgeValue {
        if (TextArg(args, 0) != "phone") throw std::invalid_argument("no such service " + TextArg(args, 0));
        return std::make_shared<BridgeObject>("com.milktea.standin.Telephony", nullptr);
    });
    // Adverts: loading is at once; showing, by default, plays through from the SDK's thread.
    activity.Method("GoReward", [](Layer& layer, const BridgeArgs& args) -> BridgeValue {
        // The placement is kept even when the load fails. No listener hears of the result; the
        // game learns it from isRewardReady.
        layer.rewardPlacement = TextArg(args, 0);
        layer.rewardLoaded = Loads(layer);
        return {};
    });
    activity.Method("isRewardReady",
                    [](Layer& layer, const BridgeArgs&) -> BridgeValue { return layer.rewardLoaded; });
    activity.Method("showRewardAd", [](Layer& layer, const BridgeArgs&) -> BridgeValue {
        const std::string slot = "setGameCallBackReward";
        if (!layer.rewardLoaded) {
            Listen(layer, slot, "onRewardedAdShowFail", {});
            return {};
        }
        // Cleared before the callbacks are queued, so one load pays for one showing and a load
        // that a listener starts is not wiped out afterwards.
        layer.rewardLoaded = false;
        Listen(layer, slot, "onRewardedAdShow", {});
        // A second listener learns the advert's source and placement between the show and the
        // verification. The queue keeps this order, so the reward is verified before the game
        // hears that the advert closed.
        Listen(layer, "setGameCallBackMyReward", "showAD",
               {std::string(houseAdSource), layer.rewardPlacement});
        Listen(layer, slot, "onRewardVerify", {true});
        Listen(layer, slot, "onRewardedAdClosed", {});
        return {};
    });
    activity.Method("GoBanner", [](Layer& layer, const BridgeArgs& args) -> BridgeValue {
        // The values are read only to check that the game passes a text and two whole numbers.
        TextArg(args, 0);
        IntArg(args, 1);
        IntArg(args, 2);
        if (Loads(layer)) {
            Listen(layer, "setGameCallBackBannerLoad", "onAdLoaded", {});
        } else {
            Listen(layer, "setGameCallBackBannerLoad", "onAdFailedToLoad",
                   {std::string("no advert (simulated)")});
        }
        return {};
    });
    activity.Method("showBannerAd", [](Layer& layer, const BridgeArgs& args) -> BridgeValue {
        IntArg(args, 0);
        IntArg(args, 1);
        // Banners have no loaded flag: whether one shows is decided afresh from the options, even
        // if GoBanner was never called.
        Listen(layer, "setGameCallBackBanner", Loads(layer) ? "onAdShow" : "onAdShowFail", {});
        if (Loads(layer)) Listen(layer, "setGameCallBackMyBanner", "showAD", {});
        return {};
    });
    activity.Method("clearStatus", nothing);
    // Registers the load, ready and show methods of one interstitial kind. They share the flag
    // that `loaded` points to, so the two kinds load and show independently although both report
    // to the same listener.
    const auto interstitial = [](bool Layer::*loaded, std::string showName, std::string readyName,
                                 ClassBuilder& builder, const std::string& goName) {
        builder.Method(goName, [loaded](Layer& layer, const BridgeArgs& args) -> BridgeValue {
            TextArg(args, 0);
            layer.*loaded = Loads(layer);
            return {};
        });
        builder.Method(readyName,
                       [loaded](Layer& layer, const BridgeArgs&) -> BridgeValue { return layer.*loaded; });
        builder.Method(showName, [loaded](Layer& layer, const BridgeArgs&) -> BridgeValue {
            // Showing without a loaded advert does nothing and calls no listener, unlike the
            // rewarded advert, which reports a failure.
            if (!(layer.*loaded)) return {};
            layer.*loaded = false;
            Listen(layer, "setGameCallBackInterstitial", "onInterstitialFullShow", {});
            Listen(layer, "setGameCallBackInterstitial", "onInterstitialFullClosed", {});
            return {};
        });
    };
    interstitial(&Layer::interstitialLoaded, "showInterFullAd", "isInterstitialReady", activity,
                 "GoInterstitialFull");
    interstitial(&Layer::fullScreenLoaded, "showInterFullAd2", "isInterstitialReady2", activity,
                 "GoInterstitialFull2");
    // Each registration method keeps its listener under its own name. The Listen calls above use
    // the same names, so a name changed in one place only would leave those calls without a
    // listener.
    for (const char* slot :
         {"setGameCallBackReward", "setGameCallBackInterstitial", "setGameCallBackBannerLoad",
          "setGameCallBackBanner", "setGameCallBackMyReward", "setGameCallBackMyBanner"}) {
        activity.Method(slot, Keep(slot));
    }
    activity.Register();
    // Made once, so that every read of currentActivity gives the same object.
    layer->activity = std::make_shared<BridgeObject>("com.milktea.standin.Activity", nullptr);

    ClassBuilder player(layer, "com.milktea.engine.GamePlayer");
    player.Field("currentActivity",
                 [](Layer& held, const BridgeArgs&) -> BridgeValue { return held.activity; });
    player.Register();
}

// Registers what the game reads about the phone and its package: channels, identifiers, system
// level, analytics and the installer.
void RegisterPhone(const std::shared_ptr<Layer>& layer) {
    ClassBuilder context(layer, "com.milktea.standin.ApplicationContext");
    context.Method("GetC",
                   [](Layer& held, const BridgeArgs&) -> BridgeValue { return held.options.channel; });
    context.Method("GetFather",
                   [](Layer& held, const BridgeArgs&) -> BridgeValue { return held.options.fatherChannel; });
    // The identifier is not returned but sent to the launch node as a message; with oaidAnswer off
    // the game gets no reply at all.
    context.Method("GetOaid", [](Layer& held, const BridgeArgs&) -> BridgeValue {
        if (held.options.oaidAnswer)
            engine::Bridge::SendMessage(held.options.launchNode, "GetUMOaid", held.identity.oaid);
        return {};
    });
    context.Register();

    ClassBuilder telephony(layer, "com.milktea.standin.Telephony");
    // Builds the body for a telephony call that takes a SIM slot. `first` and `second` name the
    // identity members for slots 0 and 1; a null `second` means that slot 1 has no such value.
    const auto bySlot = [](std::string DeviceIdentity::*first, std::string DeviceIdentity::*second) -> Body {
        return [first, second](Layer& held, const BridgeArgs& args) -> BridgeValue {
            const int slot = IntArg(args, 0);
            if (slot != 0 && slot != 1) throw std::out_of_range("no SIM slot " + std::to_string(slot));
            // As on a phone: without the phone-state permission the service refuses the call.
            {
                const std::lock_guard lock(held.mutex);
                if (!held.identity.granted.contains(phoneState))
                    throw std::runtime_error("SecurityException: " + phoneState + " not granted");
            }
            // Comes after the permission check, so a refused call throws for either slot. With the
            // permission, getMeid(1) gives an empty value and getDeviceId(1) gives imei2.
            if (slot == 1 && !second) return {};
            const std::lock_guard lock(held.mutex);
            return held.identity.*(slot == 0 ? first : second);
        };
    };
    telephony.Method("getMeid", bySlot(&DeviceIdentity::meid, nullptr));
    telephony.Method("getDeviceId", bySlot(&DeviceIdentity::imei1, &DeviceIdentity::imei2));
    telephony.Method("getImei", bySlot(&DeviceIdentity::imei1, &DeviceIdentity::imei2));
    telephony.Register();

    ClassBuilder build(layer, "android/os/Build$VERSION");
    build.Field("SDK_INT",
                [](Layer& held, const BridgeArgs&) -> BridgeValue { return held.options.sdkLevel; });
    build.Register();

    ClassBuilder oaidHelper(layer, "OAIDHelper");
    oaidHelper.Static("inst", [](Layer&, const BridgeArgs&) -> BridgeValue {
        return std::make_shared<BridgeObject>("OAIDHelper", nullptr);
    });
    oaidHelper.Method("GetDeviceID", [](Layer& held, const BridgeArgs& args) -> BridgeValue {
        const std::string& node = TextArg(args, 1);
        const std::string& method = TextArg(args, 2);
        // The message goes out only with this result; with another configured result the game gets
        // the returned number alone. The node and method to notify are the caller's second and
        // third arguments.
        if (held.options.oaidAnswer && held.options.oaidResult == 1008614) {
            engine::Bridge::SendMessage(node, method, held.identity.oaid);
        }
        return held.options.oaidResult;
    });
    oaidHelper.Register();

    ClassBuilder application(layer, "MyApplication");
    application.Constructible();
    application.Method("InitGroMoreSdk", [](Layer&, const BridgeArgs& args) -> BridgeValue {
        // Arguments 1 to 3 must be texts and argument 4 a boolean; argument 0 is not looked at.
        for (std::size_t i = 1; i <= 3; ++i) TextArg(args, i);
        std::get<bool>(args.at(4));
        return {};
    });
    application.Method("GetSessionR", [](Layer& held, const BridgeArgs&) -> BridgeValue {
        // An empty text stands for no session while the network is off.
        return held.options.network ? "simsession-" + held.identity.meid : std::string();
    });
    application.Static("GetB", Value(true));
    application.Static("EventSend", [](Layer&, const BridgeArgs& args) -> BridgeValue {
        engine::LogInfo("Simulated analytics event {} {}={}", TextArg(args, 1), TextArg(args, 2),
                        TextArg(args, 3));
        return {};
    });
    application.Register();

    ClassBuilder installer(layer, "com.tezk.apkinstall.ApkInstall");
    installer.Constructible();
    installer.Method("InstallApk", [](Layer&, const BridgeArgs& args) -> BridgeValue {
        engine::LogInfo("Simulated installer was handed {} and runs nothing", TextArg(args, 1));
        return {};
    });
    installer.Register();
}

void RegisterBridges(const std::shared_ptr<Layer>& layer) {
    ClassBuilder weChat(layer, "com.Vaxo.Dulm.WXBridge");
    weChat.Constructible();
    weChat.Static("getMacAddress",
                  [](Layer& held, const BridgeArgs&) -> BridgeValue { return held.identity.mac; });
    weChat.Static("regToWx", nothing);
    weChat.Static("AuthronizeWX", [](Layer& held, const BridgeArgs&) -> BridgeValue {
        // Answers at once with the consent from the options. An overlay on this method can hold
        // the answer back until AnswerAuthorisation gives it.
        Authorise(held, held.options.consent);
        return {};
    });
    weChat.Static("SharePic", [](Layer&, const BridgeArgs& args) -> BridgeValue {
        engine::LogInfo("Simulated share sheet: kind {}, picture {}", TextArg(args, 0), TextArg(args, 1));
        return {};
    });
    weChat.Static("Initsdk", nothing);
    weChat.Static("vmpSign", [](Layer& held, const BridgeArgs& args) -> BridgeValue {
        const auto& bytes = std::get<std::vector<std::uint8_t>>(args.at(0));
        if (held.options.network) {
            // The token is built from the phone's meid and the number of bytes handed in, not from
            // their content: 120 bytes give a token ending in -120. Without a network no message
            // is sent.
            engine::Bridge::SendMessage(receiver, "GetToken",
                                        fmt::format("simwtoken-{}-{}", held.identity.meid, bytes.size()));
        }
        return {};
    });
    weChat.Register();

    ClassBuilder popWindow(layer, "com.wyv.pw.popup.PopWindowBridge");
    // The floating window floats over the game once the player has allowed it to draw over other
    // apps, and the game has handed it its listener.
    popWindow.Static("setGameCallBack", [keep = Keep(floatWindowSlot)](Layer& held, const BridgeArgs& args) {
        // Stored under floatWindowSlot and not under the method's own name, which is where
        // FloatWindowShows looks. Keep has released the lock by the time the change is announced.
        keep(held, args);
        FloatWindowChanged(held);
        return BridgeValue{};
    });
    popWindow.Static("showPopWindow", [](Layer& held, const BridgeArgs& args) -> BridgeValue {
        const bool show = std::get<bool>(args.at(0));
        {
            const std::lock_guard lock(held.mutex);
            // Only the game's wish is recorded here. Showing the window grants no permission, so
            // it may still stay out of sight.
            held.floatWindowHidden = !show;
        }
        // Announced after the lock is released and even when nothing changed, so the callback has
        // to ask for the present state itself.
        FloatWindowChanged(held);
        return {};
    });
    popWindow.Static("onADStartPlay", nothing);
    popWindow.Static("onADFinishPlay", nothing);
    popWindow.Static("abortPlayWhenReady", nothing);
    // The phone's settings page, answered at once by the simulated player; a phone remembers the
    // choice, so a granted window comes back at the next start without asking.
    popWindow.Static("requestPermission", [](Layer& held, const BridgeArgs&) -> BridgeValue {
        engine::LogInfo("Simulated floating-window permission {}",
                        held.options.permission ? "allowed" : "denied");
        {
            const std::lock_guard lock(held.mutex);
            // A refusal leaves the stored grants alone and announces nothing, since the window's
            // state is the same as before.
            if (!held.options.permission) return false;
            RememberGrant(held, floatWindowPermission);
        }
        FloatWindowChanged(held);
        return true;
    });
    popWindow.Static("isNeedRequestPermission", [](Layer& held, const BridgeArgs&) -> BridgeValue {
        const std::lock_guard lock(held.mutex);
        return !held.identity.granted.contains(floatWindowPermission);
    });
    popWindow.Register();

    // The engine's run-time permissions. Without the overlays the simulated player answers the
    // phone's dialog at once, as the profile says; a permission granted once is not asked again.
    ClassBuilder permission(layer, "com.milktea.engine.Permission");
    permission.Static("HasUserAuthorizedPermission", [](Layer& held, const BridgeArgs& args) -> BridgeValue {
        const std::lock_guard lock(held.mutex);
        return held.identity.granted.contains(TextArg(args, 0));
    });
    permission.Static("RequestUserPermission", [](Layer& held, const BridgeArgs& args) -> BridgeValue {
        const std::string& name = TextArg(args, 0);
        {
            const std::lock_guard lock(held.mutex);
            // A permission already granted returns at once, with no dialog and no log line. The
            // block ends before AnswerPermission, which takes the lock itself.
            if (held.identity.granted.contains(name)) return {};
        }
        AnswerPermission(held, name, held.options.permission);
        return {};
    });
    permission.Static("IsAskingPermission", [](Layer& held, const BridgeArgs& args) -> BridgeValue {
        const std::lock_guard lock(held.mutex);
        // True only between AskPermission and the answer; the built-in request above answers at
        // once and never enters a name here.
        return held.asking.contains(TextArg(args, 0));
    });
    permission.Register();

    ClassBuilder utils(layer, "com.wyv.pw.utils.Utils");
    utils.Constructible();
    utils.Static("goBackground", nothing);
    utils.Register();
}

}  // namespace

// Takes the options from the profile's "android" object. A member that is absent keeps its
// default, while one of the wrong type makes the JSON library throw.
AndroidOptions OptionsFromProfile(const nlohmann::json& profile, std::filesystem::path dataDir) {
    AndroidOptions options;
    // Set before the section is looked for, so the data folder is kept even when the profile has
    // no usable "android" object.
    options.dataDir = std::move(dataDir);
    if (!profile.is_object() || !profile.contains("android") || !profile["android"].is_object())
        return options;
    const nlohmann::json& section = profile["android"];
    options.network = section.value("network", options.network);
    options.oaidAnswer = section.value("oaidAnswer", options.oaidAnswer);
    options.oaidResult = section.value("oaidResult", options.oaidResult);
    options.sdkLevel = section.value("sdkLevel", options.sdkLevel);
    options.advertLoaded = section.value("advertLoaded", options.advertLoaded);
    options.consent = section.value("consent", options.consent);
    options.permission = section.value("permission", options.permission);
    options.channel = section.value("channel", options.channel);
    options.fatherChannel = section.value("fatherChannel", options.fatherChannel);
    options.launchNode = section.value("launchNode", options.launchNode);
    return options;
}

void Install(AndroidOptions options) {
    // The old layer goes first: its ClearClasses would otherwise wipe the classes registered
    // below.
    Uninstall();
    auto layer = std::make_shared<Layer>();
    // Has to come before the options are moved into the layer, because it still reads their data
    // folder.
    layer->identity = LoadOrInventIdentity(options.dataDir);
    layer->options = std::move(options);
    RegisterActivity(layer);
    RegisterPhone(layer);
    RegisterBridges(layer);
    const std::lock_guard lock(installMutex);
    // Published only after all classes are registered. Until then Current gives the callers no
    // layer, so overlays have to be set after Install returns.
    installed = std::move(layer);
}

void Uninstall() {
    std::shared_ptr<Layer> layer;
    {
        const std::lock_guard lock(installMutex);
        // Leaves `installed` empty, so a second Uninstall finds nothing to do. The lock is dropped
        // before the wait below, because a listener still running may call functions that take it
        // through Current.
        layer = std::move(installed);
    }
    if (!layer) return;
    // Classes go before the wait, so that the game cannot start new calls through them while the
    // queue drains.
    engine::Bridge::ClearClasses();
    layer->listenerThread.WaitIdle();
}

void SetOverlay(const std::string& method, Overlay overlay) {
    const auto layer = Current();
    if (!layer) return;
    const std::lock_guard lock(layer->mutex);
    // Replaces an earlier overlay for the same method; an empty one puts the built-in body back in
    // charge. Overlays belong to the layer and are gone after the next Install.
    layer->overlays.insert_or_assign(method, std::move(overlay));
}

void AnswerAuthorisation(bool granted) {
    if (const auto layer = Current()) Authorise(*layer, granted);
}

bool PermissionGranted(const std::string& permission) {
    const auto layer = Current();
    // Without a layer nothing is granted.
    if (!layer) return false;
    const std::lock_guard lock(layer->mutex);
    return layer->identity.granted.contains(permission);
}

// Only marks the dialog as open, so that IsAskingPermission turns true; the grant itself waits for
// AnswerPermission.
void AskPermission(const std::string& permission) {
    const auto layer = Current();
    if (!layer) return;
    engine::LogInfo("Simulated permission dialog: {} asking", permission);
    const std::lock_guard lock(layer->mutex);
    layer->asking.insert(permission);
}

void AnswerPermission(const std::string& permission, bool granted) {
    if (const auto layer = Current()) AnswerPermission(*layer, permission, granted);
}

// Uses up a loaded advert for an overlay that shows it itself, without calling any listener.
bool TakeAdvert(Advert advert) {
    const auto layer = Current();
    if (!layer) return false;
    bool Layer::*loaded = advert == Advert::Reward         ? &Layer::rewardLoaded
                          : advert == Advert::Interstitial ? &Layer::interstitialLoaded
                          : advert == Advert::FullScreen   ? &Layer::fullScreenLoaded
                                                           : nullptr;
    if (!loaded) return Loads(*layer);  // banners load whenever adverts do
    const std::lock_guard lock(layer->mutex);
    // Reads and clears the flag in one step under the lock: after one load the first call gives
    // true and the next gives false.
    return std::exchange((*layer).*loaded, false);
}

std::string RewardPlacement() {
    const auto layer = Current();
    if (!layer) return {};
    const std::lock_guard lock(layer->mutex);
    // Stays set after the advert was shown, until the next rewarded load replaces it.
    return layer->rewardPlacement;
}

AndroidOptions Options() {
    const auto layer = Current();
    // Read without the lock, since the options are not written again once Install has published
    // the layer. The caller gets a copy, or the defaults when there is no layer.
    return layer ? layer->options : AndroidOptions{};
}

// `then` runs on the listener thread, not on the caller's. It is not called when no layer is
// installed.
void AskListener(const std::string& slot, std::string method, engine::BridgeArgs args,
                 std::function<void(engine::BridgeValue)> then) {
    if (const auto layer = Current())
        Listen(*layer, slot, std::move(method), std::move(args), std::move(then));
}

bool FloatWindowVisible() {
    const auto layer = Current();
    return layer && FloatWindowShows(*layer);
}

// Holds one callback, so a later one replaces it. It goes with the layer and has to be set again
// after each Install.
void OnFloatWindowChange(std::function<void()> changed) {
    const auto layer = Current();
    if (!layer) return;
    const std::lock_guard lock(layer->mutex);
    layer->floatWindowChanged = std::move(changed);
}

// Needs no layer: the message goes straight to the engine.
void SendOnlineRefresh() {
    engine::Bridge::SendMessage(receiver, "GetRe", "");
}

void CallListener(const std::string& slot, std::string method, engine::BridgeArgs args) {
    if (const auto layer = Current()) Listen(*layer, slot, std::move(method), std::move(args));
}

// Lets a test look at the results of queued listener calls; returns at once without a layer.
void WaitForListeners() {
    if (const auto layer = Current()) layer->listenerThread.WaitIdle();
}

std::vector<std::string> Calls() {
    const auto layer = Current();
    if (!layer) return {};
    const std::lock_guard lock(layer->mutex);
    // A copy, oldest call first, so the caller can go through it while the game makes further
    // calls.
    return {layer->calls.begin(), layer->calls.end()};
}

bool NetworkAvailable() {
    const auto layer = Current();
    // Without a simulated phone the network counts as available.
    return !layer || layer->options.network;
}

}  // namespace standin::android
