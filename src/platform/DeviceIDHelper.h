#pragma once
// Reads the device's identifiers from the phone's layer once per launch: the MEID and the two IMEIs
// through the telephony service, and an OAID through the OAID plugin, whose answer comes as a message
// within a 5 s time-out. Each value goes into EquipmentParametersData, where the last values stay
// across runs, so a failed read keeps the previous ones (the IMEIs are written even when empty).
// Errors reach only the log: nothing is shown to the player.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/platform/Bridge.h"
#include "engine/scene/MessageReceiver.h"
#include "framework/Singletons.h"

/// Result codes of the OAID plugin's GetDeviceID.
enum class OAIDSdkErrorCode : int {
    INIT_ERROR_BEGIN = 1008610,
    INIT_ERROR_MANUFACTURER_NOSUPPORT = 1008611,
    INIT_ERROR_DEVICE_NOSUPPORT = 1008612,
    INIT_ERROR_LOAD_CONFIGFILE = 1008613,
    INIT_ERROR_RESULT_DELAY = 1008614,  // the answer follows as a message
    INIT_HELPER_CALL_ERROR = 1008615,
};

/// The timers of the OAID wait and of a generic wait for a condition; on the receiver node, where the
/// plugin's "onOAIDRecv" message arrives.
class DeviceIDHelperObject : public SceneSingleton<DeviceIDHelperObject>, public engine::MessageReceiver {
public:
    static constexpr float oaidWaitSeconds = 5.0f;

    /// Takes the OAID, or empty text when the wait ran out.
    void setCbFunc(std::function<void(const std::string& oaid)> action) { cbFunc = std::move(action); }
    /// Runs `action(true)` once `condition` holds, or `action(false)` after `seconds`.
    void waitFor(std::function<bool()> condition, std::function<void(bool)> action, float seconds);
    /// Starts the OAID answer's time-out.
    void waitResult(float seconds);
    /// The plugin's answer; taken only while waiting.
    void onOAIDRecv(const std::string& oaid);
    bool Waiting() const { return waiting; }

    bool OnMessage(const std::string& method, const std::string& text) override;

protected:
    void Update() override;

private:
    std::function<void(const std::string&)> cbFunc;
    float timer = 0;  // seconds left of the OAID wait
    bool waiting = false;
    std::function<bool()> condition;
    std::function<void(bool)> runFunc;
    float tiemrWaitFor = 0;  // seconds left of the condition wait
};

class DeviceIDHelper : public NormalSingleton<DeviceIDHelper> {
public:
    /// An error text (none on success) and the ids: the OAID, or the engine's device id on errors.
    using Callback =
        std::function<void(const std::optional<std::string>& error, const std::vector<std::string>& ids)>;

    /// Reads every id, logging the outcome; once at launch.
    void ObtainOaid();
    /// Asks for the phone-state permission, then reads once the player has answered (or after 30 s,
    /// with the error "wait permission timeout").
    void getDeviceID(Callback callback);
    /// Reads MEID and IMEIs (when `readPhone`: the phone-state permission is granted), then asks
    /// the OAID plugin.
    void realGet(Callback callback, bool readPhone = true);
    /// Whether the player has granted the phone-state permission; false when the layer cannot say.
    static bool PhoneStateGranted();
    static int GetSdkLevel();
    /// Stores an id longer than one character as the OAID.
    static void GetIdResult(const std::string& id);
    /// The analytics SDK's OAID, sent to the launch component: stored when longer than one character.
    static void TakeAnalyticsOaid(const std::string& id);
    /// The channel and its parent from the application context, and the MAC from the WeChat bridge;
    /// empty answers leave the stores as they are.
    static void ReadChannels(const std::shared_ptr<engine::BridgeObject>& applicationContext);
    static void ReadMac();

    /// The node name the plugin answers to.
    static std::string helperName();

private:
    friend class NormalSingleton<DeviceIDHelper>;
    DeviceIDHelper() = default;
    void OnOaid(const std::string& oaid);

    Callback cbFunc;  // the caller's, while an OAID answer is awaited
};
