#include "server/ServerDataParameters.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/core/Time.h"
#include "engine/platform/DeviceInfo.h"
#include "framework/Global.h"
#include "model/ServerValue.h"
#include "persistence/Ciphers.h"
#include "server/ClientStoredServerData.h"
#include "server/ServerHooks.h"

namespace ServerDataParameters {

namespace {

using Json = nlohmann::ordered_json;

// The characters that would end a value or a parameter inside the URL.
bool Separator(char c) {
    return c == '&' || c == '=' || c == '?' || c == '\\';
}

std::string UnicodeEscape(unsigned char c) {
    return fmt::format("\\u{:04x}", c);
}

// A dictionary block written by the JSON writer, with the separators inside its strings escaped. They
// can stand nowhere else in JSON text, so replacing them keeps it the same JSON.
std::string Written(const Json& block) {
    const std::string text = block.dump(-1, ' ', false, Json::error_handler_t::replace);
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\\') {  // the writer's own escape: keep it whole
            out += c;
            out += text[++i];
        } else if (Separator(c)) {
            out += UnicodeEscape(static_cast<unsigned char>(c));
        } else {
            out += c;
        }
    }
    return out;
}

std::string OperatingSystemVersion() {
    const std::string system = engine::DeviceInfo::OperatingSystem();
    return system.substr(0, system.find('/'));
}

// The device members that close the login and register blocks.
void RegisterAndGetCustomField(Json& block) {
    const ServerHooks& hooks = ServerHooksUtil::Hooks();
    block["imei1_ori"] = EquipmentParametersData::Imei1();
    block["imei2_ori"] = EquipmentParametersData::Imei2();
    block["mac"] = EquipmentParametersData::Mac();
    block["op_ver"] = OperatingSystemVersion();
    block["game_ver"] = Global::version_Game;
    block["session"] = "zzz";
    block["device_model"] = engine::DeviceInfo::Model();
    block["device"] = engine::DeviceInfo::Model();
    if (ExtendUtil::ToInt(Global::gameConfig.cRegisterAliyunRiskOpen) == 1)
        block["deviceToken"] = hooks.riskDeviceToken();
    block["oaid"] = EquipmentParametersData::Oaid();
}

Json OptionalText(const std::function<std::optional<std::string>()>& source) {
    const std::optional<std::string> value = source();
    return value ? Json(*value) : Json(nullptr);
}

}  // namespace

std::string EscapeValue(std::string_view value) {
    std::string out;
    out.reserve(value.size());
    for (char c : value) {
        if (Separator(c))
            out += UnicodeEscape(static_cast<unsigned char>(c));
        else
            out += c;
    }
    return out;
}

std::string JsonString(std::string_view value) {
    std::string out = "\"";
    for (char c : value) {
        const auto u = static_cast<unsigned char>(c);
        switch (c) {
            case '"': out += "\\\""; break;
            case '\b': out += "\\b"; break;
            case '\f': out += "\\f"; break;
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            case '\t': out += "\\t"; break;
            default:
                if (u < 0x20 || Separator(c))
                    out += UnicodeEscape(u);
                else
                    out += c;
        }
    }
    return out + "\"";
}

std::string GetUserID_Normally() {
    return "{\"UserID\":" + JsonString(ClientStoredServerData::UserID()) +
           ",\"TokenID\":" + JsonString(ClientStoredServerData::TokenID()) +
           ",\"game_ver\":" + JsonString(Global::version_Game) + ",\"GameTime\":\"" +
           std::to_string(engine::Clock::UnixSeconds()) + "\"}";
}

std::string GetLoginLocalData() {
    Json block = Json::object();
    block["UserID"] = ClientStoredServerData::UserID();
    block["TokenID"] = ClientStoredServerData::TokenID();
    RegisterAndGetCustomField(block);
    return Written(block);
}

std::string GetLoginNoLocalData(std::string_view openid, std::string_view unionid) {
    const ServerHooks& hooks = ServerHooksUtil::Hooks();
    Json block = Json::object();
    block["openid"] = openid;
    block["unionid"] = unionid;
    block["access_token"] = OptionalText(hooks.weChatAccessToken);
    block["refresh_token"] = OptionalText(hooks.weChatRefreshToken);
    block["OS"] = 1;
    block["promoter"] = 0;
    block["channel"] = ChanelsData::channel();
    block["deviceno"] = EquipmentParametersData::Imei1();
    block["imei1"] = MD5Encrypt::Md5(EquipmentParametersData::Imei1());
    block["imei2"] = MD5Encrypt::Md5(EquipmentParametersData::Imei2());
    block["mac_ori"] = EquipmentParametersData::Mac();
    block["meid"] = EquipmentParametersData::Meid();
    block["Fatherid"] = ChanelsData::channelFatherid();
    block["clientFloatWindowPermission"] = hooks.floatWindowPermission();
    block["nickname"] = hooks.weChatNickname();
    block["headurl"] = hooks.weChatHeadUrl();
    RegisterAndGetCustomField(block);
    return Written(block);
}

std::string GetGameConfigNoLocalData() {
    return GetUserID_Normally() + Param("channel", ChanelsData::channel());
}

std::string AppendParameters(AppendParametersType type, const std::vector<std::string>& arguments) {
    switch (type) {
        case AppendParametersType::Login_LocalData: return GetLoginLocalData();
        case AppendParametersType::Login_NoLocalData:
            return GetLoginNoLocalData(!arguments.empty() ? arguments[0] : std::string(),
                                       arguments.size() > 1 ? arguments[1] : std::string());
        case AppendParametersType::GameConfig_NoLocalData: return GetGameConfigNoLocalData();
        case AppendParametersType::UserID_Normally: return GetUserID_Normally();
    }
    return {};
}

std::string Param(std::string_view name, std::string_view value) {
    return "&" + std::string(name) + "=" + EscapeValue(value);
}

}  // namespace ServerDataParameters
