#pragma once
// The project record: the build's channel, account identifiers and server addresses, shipped as the
// configuration text "Data/ID/SettingIDCfg". It is read in one of two forms: the enciphered text
// (both cipher layers, always) or the plain data asset. ProjectIDUtil loads it once and caches it.

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/AppEnums.h"
#include "model/ProjectID.h"

namespace ProjectIDUtil {

/// The resource path of the record.
inline constexpr std::string_view path = "Data/ID/SettingIDCfg";

/// Loads a packaged file by resource path and ending; none when it is missing. By default it reads
/// the baked assets folder; the resource loader of a later layer replaces it.
using Loader =
    std::function<std::optional<std::string>(std::string_view resourcePath, std::string_view ending)>;
void SetLoader(Loader loader);
/// Chooses the form (the launch value `readIDType`) and forgets the cached record.
void SetReadIDType(ReadIDType type);
ReadIDType GetReadIDType();

/// A game-server base address that replaces both of the record's (the embedded stand-in's port, or
/// the game's --server option); empty text keeps the record's own. Forgets the cached record.
void SetServerAddress(std::string address);
/// The cached record, loaded on first use; none (and tried again next time) when it cannot be loaded.
const std::optional<ProjectID>& GetProjectID();
/// Loads the record again without caching.
std::optional<ProjectID> InitID();
/// Loads the record in the chosen form.
std::optional<ProjectID> LoadData();
/// The enciphered text "Data/ID/SettingIDCfg.txt": DES with the layer key, AES with the data key.
std::optional<ProjectID> LoadConfigData();
/// The plain data asset "Data/ID/SettingIDCfg.asset.json".
std::optional<ProjectID> LoadAssetData();
/// Maps JSON to the record: members by name, missing ones keep their defaults, unknown ones are
/// skipped. None when the text is not a JSON object of the right kinds.
std::optional<ProjectID> FromJson(std::string_view json);

}  // namespace ProjectIDUtil
