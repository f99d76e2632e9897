#pragma once
// Reads and writes the version files of the hot update in the two-layer text (JSON, AES with the
// data key, Base64, DES with the layer key, upper-case hex, no line end): the whole-package setting
// "hotSetting.txt" and the per-file list "versions.txt". All of them work on Global::hotUpdateSetting.
// A file that is missing or does not decipher leaves the record as it was and gives false.

#include <optional>
#include <string>
#include <string_view>

#include "hotupdate/HotUpdateSetting.h"

namespace VerFileLoad {

bool LoadLocalSettingVer(std::string_view verConfig);
bool LoadNetSettingVer(std::string_view verConfig, bool firstLoad);
bool LoadLocalVer(std::string_view verConfig);
bool LoadLocalNetVer(std::string_view verConfig, bool firstLoad);
std::optional<VerConfig> GetLocalVer(std::string_view name);
std::optional<VerConfig> GetNetVer(std::string_view name);
/// Replaces the `ver` of the local entry of that name (keeping its length) or appends it; saves.
void SetLocalVer(const VerConfig& ver);
/// Writes the local list to localDir + "/versions.txt".
void Save();

/// The two-layer text of a JSON text, and back (none when it does not decipher).
std::string Encipher(std::string_view json);
std::optional<std::string> Decipher(std::string_view text);
/// Writes a setting file (creating its folder); false when it cannot be written.
bool WriteSetting(const std::string& file, const ResUpdateZip& record);
std::optional<ResUpdateZip> ReadSetting(const std::string& file);

}  // namespace VerFileLoad
