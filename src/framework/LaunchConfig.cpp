#include "framework/LaunchConfig.h"

#include <fstream>
#include <sstream>
#include <type_traits>

#include <boost/describe.hpp>
#include <boost/mp11.hpp>
#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/core/Assets.h"
#include "engine/platform/Prefs.h"
#include "engine/scene/ComponentRegistry.h"
#include "framework/Global.h"
#include "framework/Log.h"

ENGINE_COMPONENT(LaunchConfig);

namespace {

using Json = nlohmann::ordered_json;

constexpr const char* basePath = "config/launch.json";

// One field from JSON; false (with `error` set) when the value is of the wrong kind.
template <class T>
bool ReadField(const Json& value, T& field, std::string& error) {
    if constexpr (std::is_same_v<T, bool>) {
        if (!value.is_boolean()) return error = "true or false expected", false;
        field = value.get<bool>();
    } else if constexpr (std::is_integral_v<T>) {
        if (!value.is_number_integer()) return error = "a whole number expected", false;
        field = value.get<T>();
    } else if constexpr (std::is_enum_v<T>) {
        // An enumeration by its value name or by its number.
        bool found = false;
        boost::mp11::mp_for_each<boost::describe::describe_enumerators<T>>([&](auto e) {
            if ((value.is_string() && value.get<std::string>() == e.name) ||
                (value.is_number_integer() && value.get<long long>() == static_cast<long long>(e.value))) {
                field = e.value;
                found = true;
            }
        });
        if (!found) return error = "not a value of the enumeration", false;
    }
    return true;
}

LaunchConfig::Read FromJson(const Json& merged) {
    if (!merged.is_object()) return {std::nullopt, "the launch record must be a JSON object"};
    GameConfig config;
    std::string error;
    for (const auto& item : merged.items()) {
        // Named, not bound: a structured binding cannot be captured by every compiler the tree is checked
        // with.
        const std::string& key = item.key();
        const Json& value = item.value();
        bool known = false;
        boost::mp11::mp_for_each<boost::describe::describe_members<GameConfig, boost::describe::mod_public>>(
            [&](auto member) {
                if (known || key != member.name) return;
                known = true;
                std::string why;
                if (!ReadField(value, config.*member.pointer, why) && error.empty())
                    error = fmt::format("field \"{}\": {}", key, why);
            });
        if (!known && error.empty()) error = fmt::format("unknown field \"{}\"", key);
    }
    if (!error.empty()) return {std::nullopt, error};
    return {config, {}};
}

std::optional<Json> Parse(const std::string& text, const std::string& name, std::string& error) {
    try {
        return Json::parse(text);
    } catch (const Json::parse_error& problem) {
        error = fmt::format("{}: {}", name, problem.what());
        return std::nullopt;
    }
}

}  // namespace

LaunchConfig::Read LaunchConfig::FromText(const std::string& base, const std::string& overlay) {
    std::string error;
    std::optional<Json> merged = Parse(base, basePath, error);
    if (!merged) return {std::nullopt, error};
    if (!overlay.empty()) {
        const std::optional<Json> over = Parse(overlay, "launch file", error);
        if (!over) return {std::nullopt, error};
        if (!over->is_object()) return {std::nullopt, "the launch file must hold a JSON object"};
        for (const auto& [key, value] : over->items()) (*merged)[key] = value;
    }
    return FromJson(*merged);
}

LaunchConfig::Read LaunchConfig::Load(const std::string& overlayFile) {
    const std::optional<std::string> base = engine::Assets::ReadText(basePath);
    if (!base) return {std::nullopt, fmt::format("cannot read {}", engine::Assets::Path(basePath).string())};
    std::string overlay;
    if (!overlayFile.empty()) {
        std::ifstream in(overlayFile, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        if (!in) return {std::nullopt, fmt::format("cannot read {}", overlayFile)};
        overlay = text.str();
        if (overlay.empty()) return {std::nullopt, fmt::format("{} is empty", overlayFile)};
    }
    Read read = FromText(*base, overlay);
    if (!read.config && !overlayFile.empty()) read.error = fmt::format("{}: {}", overlayFile, read.error);
    return read;
}

void LaunchConfig::Apply(const GameConfig& config) {
    // In the order the launch gives them: logging, the sound switches, then the record's values.
    Log::IsActive(config.ShowLog, static_cast<int>(config.LogType));
    Global::musicOn = engine::Prefs::Get<int>("musicOn", 1) == 1;
    Global::soundOn = engine::Prefs::Get<int>("soundOn", 1) == 1;
    Global::local_gameConfig = config;
    Global::loadType = config.loadType;
    Global::readIDType = config.readIDType;
    Global::ShowFPS = config.ShowFPS;
    Global::FreeLogin = config.FreeLogin;
    Global::IsAuditMode = config.IsAuditMode;
    Global::Retry = config.Retry;
    Global::RetryInterval = config.RetryInterval;
    Global::LoadEncryptionData = config.LoadEncryptionData;
    Global::SetRequestWeb(config.developType != DevelopType::NoNet);
    Develop develop(static_cast<int>(config.developType));
}
