#include "platform/DeviceIDHelper.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/platform/DeviceInfo.h"
#include "framework/Log.h"
#include "platform/AndroidBridge.h"
#include "platform/AndroidMessage.h"
#include "server/ClientStoredServerData.h"

ENGINE_COMPONENT(DeviceIDHelperObject);

namespace {

constexpr float permissionWaitSeconds = 30.0f;
constexpr int firstImeiLevel = 26;  // below: "getDeviceId"
constexpr int noImeiLevel = 29;     // from here on the phone gives no IMEI to applications

std::string OaidError(int code) {
    switch (static_cast<OAIDSdkErrorCode>(code)) {
        case OAIDSdkErrorCode::INIT_ERROR_MANUFACTURER_NOSUPPORT: return "不支持的设备厂商";
        case OAIDSdkErrorCode::INIT_ERROR_DEVICE_NOSUPPORT: return "不支持的设备";
        case OAIDSdkErrorCode::INIT_ERROR_LOAD_CONFIGFILE: return "加载配置文件出错";
        case OAIDSdkErrorCode::INIT_HELPER_CALL_ERROR: return "反射调用出错";
        default: return "unknow err.";
    }
}

/// A text answer; none when the layer returned nothing.
std::optional<std::string> Text(const engine::BridgeResult& result) {
    AndroidBridge::Expect(result);
    return result.Get<std::string>();
}

}  // namespace

void DeviceIDHelperObject::waitFor(std::function<bool()> wanted, std::function<void(bool)> action,
                                   float seconds) {
    condition = std::move(wanted);
    runFunc = std::move(action);
    tiemrWaitFor = seconds;
}

void DeviceIDHelperObject::waitResult(float seconds) {
    timer = seconds;
    waiting = true;
}

void DeviceIDHelperObject::onOAIDRecv(const std::string& oaid) {
    if (!waiting || !cbFunc) return;
    if (oaid.size() >= 2) EquipmentParametersData::SetOaid(oaid);
    cbFunc(oaid);
    waiting = false;
    timer = 0;
}

bool DeviceIDHelperObject::OnMessage(const std::string& method, const std::string& text) {
    if (method != "onOAIDRecv") return false;
    onOAIDRecv(text);
    return true;
}

void DeviceIDHelperObject::Update() {
    const float step = engine::Time::DeltaTime();
    if (timer > 0) {
        timer -= step;
        if (timer <= 0) {
            waiting = false;
            timer = 0;
            if (cbFunc) cbFunc("");
        }
    }
    if (condition && runFunc) {
        if (condition()) {
            auto action = std::move(runFunc);
            condition = nullptr;
            runFunc = nullptr;
            tiemrWaitFor = 0;
            action(true);
        } else if (tiemrWaitFor > 0) {
            tiemrWaitFor -= step;
            if (tiemrWaitFor <= 0) {
                auto action = std::move(runFunc);
                condition = nullptr;
                runFunc = nullptr;
                tiemrWaitFor = 0;
                action(false);
            }
        }
    }
}

std::string DeviceIDHelper::helperName() {
    if (DeviceIDHelperObject* helper = DeviceIDHelperObject::Inst()) return helper->GetNode().Name();
    return androidReceiverNode;
}

void DeviceIDHelper::ObtainOaid() {
    getDeviceID([](const std::optional<std::string>& error, const std::vector<std::string>& ids) {
        for (const std::string& id : ids) engine::LogInfo("id: {}", Log::Mask(id));
        if (error) engine::LogInfo("Device ids: {}", *error);
    });
}

void DeviceIDHelper::getDeviceID(Callback callback) {
    // The phone asks the player first; the telephony service answers only once the permission is
    // granted, and refuses the call otherwise. The read waits for the player's answer, so that a first
    // start that allows it sends the ids with its registration; a declined permission leaves the
    // telephony alone (its refusal would end the read before the OAID) and reads the OAID only.
    try {
        AndroidBridge::RequestUserPermission(AndroidBridge::phoneStatePermission);
    } catch (const std::exception& failure) {
        engine::LogWarning("phone-state permission request: {}", failure.what());
    }
    DeviceIDHelperObject* helper = DeviceIDHelperObject::Inst();
    if (!helper) helper = AndroidMessage::CreateReceiverNode().GetComponent<DeviceIDHelperObject>();
    const auto answered = [] {
        try {
            return !AndroidBridge::IsAskingPermission(AndroidBridge::phoneStatePermission);
        } catch (const std::exception&) {
            return true;  // a layer that cannot say has no dialog open
        }
    };
    helper->waitFor(
        answered,
        [this, callback = std::move(callback)](bool granted) {
            if (granted) {
                realGet(callback, PhoneStateGranted());
            } else {
                callback("wait permission timeout", {engine::DeviceInfo::DeviceId()});
            }
        },
        permissionWaitSeconds);
}

void DeviceIDHelper::realGet(Callback callback, bool readPhone) {
    cbFunc = nullptr;
    const std::string deviceId = engine::DeviceInfo::DeviceId();
    try {
        const int level = GetSdkLevel();
        const AndroidBridge::Object activity = AndroidBridge::getActInstance();
        AndroidBridge::Object phone;
        if (readPhone) {
            phone = AndroidBridge::ExpectAs<AndroidBridge::Object>(
                engine::Bridge::Call(activity, "getSystemService", {std::string("phone")}));
            std::optional<std::string> meid = Text(phone->Call("getMeid", {0}));
            if (!meid) meid = Text(phone->Call("getMeid", {1}));
            if (meid) EquipmentParametersData::SetMeid(*meid);
            engine::LogInfo("meid: {}", Log::Mask(meid.value_or("")));
        }

        // Without the permission the phone gives no IMEI, as from level 29 on.
        std::string imei1;
        std::string imei2;
        if (readPhone && level < noImeiLevel) {
            const char* method = level < firstImeiLevel ? "getDeviceId" : "getImei";
            imei1 = Text(phone->Call(method, {0})).value_or("");
            imei2 = Text(phone->Call(method, {1})).value_or("");
        }
        EquipmentParametersData::SetImei1(imei1);
        EquipmentParametersData::SetImei2(imei2);
        engine::LogInfo("imei: {} {}", Log::Mask(imei1), Log::Mask(imei2));

        engine::LogInfo("获取OAID");
        const AndroidBridge::Object plugin = AndroidBridge::ExpectAs<AndroidBridge::Object>(
            engine::Bridge::CallStatic(AndroidClass::OAIDHelper, "inst"));
        DeviceIDHelperObject* helper = DeviceIDHelperObject::Inst();
        if (!helper) helper = AndroidMessage::CreateReceiverNode().GetComponent<DeviceIDHelperObject>();
        helper->setCbFunc([this](const std::string& oaid) { OnOaid(oaid); });
        helper->waitResult(DeviceIDHelperObject::oaidWaitSeconds);
        const int code = AndroidBridge::ExpectAs<int>(
            plugin->Call("GetDeviceID", {activity, helperName(), std::string("onOAIDRecv")}));
        if (code == static_cast<int>(OAIDSdkErrorCode::INIT_ERROR_RESULT_DELAY)) {
            cbFunc = std::move(callback);
        } else {
            callback(OaidError(code), {deviceId});
        }
    } catch (const std::exception& exception) {
        callback(std::string(exception.what()), {deviceId});
    }
}

void DeviceIDHelper::OnOaid(const std::string& oaid) {
    if (!cbFunc) return;
    Callback callback = std::move(cbFunc);
    cbFunc = nullptr;
    if (!oaid.empty()) {
        // The receiver has stored it already when it is long enough; a one-letter answer is no id.
        callback(std::nullopt, {oaid});
    } else {
        callback("unknow error.", {engine::DeviceInfo::DeviceId()});
    }
}

bool DeviceIDHelper::PhoneStateGranted() {
    try {
        return AndroidBridge::HasUserAuthorizedPermission(AndroidBridge::phoneStatePermission);
    } catch (const std::exception& failure) {
        engine::LogWarning("phone-state permission check: {}", failure.what());
        return false;
    }
}

int DeviceIDHelper::GetSdkLevel() {
    return AndroidBridge::ExpectAs<int>(engine::Bridge::GetStatic(AndroidClass::BuildVersion, "SDK_INT"));
}

void DeviceIDHelper::GetIdResult(const std::string& id) {
    if (id.size() > 1) EquipmentParametersData::SetOaid(id);
}

void DeviceIDHelper::TakeAnalyticsOaid(const std::string& id) {
    if (id.size() <= 1) return;
    engine::LogInfo("Analytics OAID: {}", Log::Mask(id));
    EquipmentParametersData::SetOaid(id);
}

void DeviceIDHelper::ReadChannels(const std::shared_ptr<engine::BridgeObject>& applicationContext) {
    const std::string channel = Text(engine::Bridge::Call(applicationContext, "GetC")).value_or("");
    if (!channel.empty()) ChanelsData::channel() = channel;
    const std::string father = Text(engine::Bridge::Call(applicationContext, "GetFather")).value_or("");
    if (!father.empty()) ChanelsData::channelFatherid() = father;
}

void DeviceIDHelper::ReadMac() {
    const std::string mac =
        Text(engine::Bridge::CallStatic(AndroidClass::WXBridge, "getMacAddress")).value_or("");
    if (!mac.empty()) EquipmentParametersData::SetMac(mac);
}
