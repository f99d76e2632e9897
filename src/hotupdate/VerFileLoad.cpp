/*
 * Keeps the hot update's version records in memory and on disk. A load reads the whole file,
 * undoes both cipher layers, parses the JSON and, when all of that worked, moves the result into
 * the shared Global::hotUpdateSetting. The local records and the server's stay in separate members
 * of it, and lookups return copies. A change to the local list is written back at once, through a
 * temporary file that is renamed into place.
 */
#include "hotupdate/VerFileLoad.h"

#include <filesystem>
#include <fstream>

#include "framework/Global.h"
#include "framework/Log.h"
#include "model/Json.h"
#include "persistence/Ciphers.h"
#include "persistence/GlobalGameData.h"

namespace VerFileLoad {
namespace {

HotUpdateSetting& Current() {
    // The record is made on demand, so loads and lookups work before anything else has set it up.
    if (!Global::hotUpdateSetting) Global::hotUpdateSetting = std::make_shared<HotUpdateSetting>();
    return *Global::hotUpdateSetting;
}

std::optional<std::string> ReadFile(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    return std::string((std::istreambuf_iterator<char>(in)), {});
}

template <class T>
std::optional<T> ReadRecord(const std::string& file) {
    const auto text = ReadFile(file);
    if (!text) {
        Log::E("missing version file " + file);
        return std::nullopt;
    }
    const auto json = Decipher(*text);
    if (!json) {
        Log::E("version file does not decipher: " + file);
        return std::nullopt;
    }
    auto record = JsonReaderUtil::JsonToData<T>(*json);
    // A text that deciphers but does not parse is logged here and returned as none, like the two
    // failures above.
    if (!record) Log::E("version file is not a record: " + file);
    return record;
}

std::optional<VerConfig> Find(const std::vector<VerConfig>& list, std::string_view name) {
    for (const VerConfig& entry : list)
        if (entry.name == name) return entry;
    return std::nullopt;
}

bool WriteText(const std::string& file, const std::string& text) {
    std::error_code ignored;
    // An error here can be ignored: without the folder the stream below does not open, and the
    // flush then reports the failure.
    std::filesystem::create_directories(std::filesystem::path(file).parent_path(), ignored);
    const std::string temporary = file + ".part";
    {
        // The inner block closes the stream before the rename. Writing beside the target keeps the
        // previous file whole if the write is cut short.
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out << text;
        if (!out.flush()) return false;
    }
    std::filesystem::rename(temporary, file, ignored);
    // The rename has overwritten the code left by create_directories, so this tells about the
    // rename alone.
    return !ignored;
}

}  // namespace

std::string Encipher(std::string_view json) {
    const auto inner = AESEncrypt::AesEncryptor_Base64(json, GlobalGameData::GetKEY(EncryptionType::AES));
    return inner ? DESEncryption::DESEncrypt(*inner, GlobalGameData::GetKEY(EncryptionType::DES), true) : "";
}

std::optional<std::string> Decipher(std::string_view text) {
    // The ciphers may throw on malformed text; a caller sees that as the same empty result as a
    // failed decryption.
    try {
        const std::string inner =
            DESEncryption::DESDnScript(text, GlobalGameData::GetKEY(EncryptionType::DES));
        return AESEncrypt::AesDecryptor_Base64(inner, GlobalGameData::GetKEY(EncryptionType::AES));
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

bool WriteSetting(const std::string& file, const ResUpdateZip& record) {
    return WriteText(file, Encipher(JsonReaderUtil::DataToJson(record)));
}

std::optional<ResUpdateZip> ReadSetting(const std::string& file) {
    return ReadRecord<ResUpdateZip>(file);
}

bool LoadLocalSettingVer(std::string_view verConfig) {
    auto record = ReadSetting(HotUpdateSetting::localSettingDir() + std::string(verConfig));
    if (record) Current().resLocalUpdateZipConfig = std::move(*record);
    return record.has_value();
}

bool LoadNetSettingVer(std::string_view verConfig, bool firstLoad) {
    const std::string folder =
        firstLoad ? HotUpdateSetting::localSettingDir() : HotUpdateSetting::netResDir();
    auto record = ReadSetting(folder + std::string(verConfig));
    if (record) Current().resNetUpdateZipConfig = std::move(*record);
    return record.has_value();
}

bool LoadLocalVer(std::string_view verConfig) {
    auto list = ReadRecord<std::vector<VerConfig>>(HotUpdateSetting::localDir() + std::string(verConfig));
    if (list) Current().verLocalConfig.verLocalConfigs = std::move(*list);
    return list.has_value();
}

bool LoadLocalNetVer(std::string_view verConfig, bool firstLoad) {
    const std::string folder = firstLoad ? HotUpdateSetting::localDir() : HotUpdateSetting::netResDir();
    auto list = ReadRecord<std::vector<VerConfig>>(folder + std::string(verConfig));
    if (list) Current().verNetConfigs = std::move(*list);
    return list.has_value();
}

std::optional<VerConfig> GetLocalVer(std::string_view name) {
    return Find(Current().verLocalConfig.verLocalConfigs, name);
}

std::optional<VerConfig> GetNetVer(std::string_view name) {
    return Find(Current().verNetConfigs, name);
}

void SetLocalVer(const VerConfig& ver) {
    auto& list = Current().verLocalConfig.verLocalConfigs;
    bool found = false;
    for (VerConfig& entry : list) {
        if (entry.name == ver.name) {
            // The stored length may go stale here without harm to the update check, which compares
            // the server's length with the file on disk.
            entry.ver = ver.ver;
            found = true;
            break;
        }
    }
    if (!found) list.push_back(ver);
    Save();
}

void Save() {
    const auto& list = Current().verLocalConfig.verLocalConfigs;
    if (!WriteText(HotUpdateSetting::localDir() + "/versions.txt",
                   Encipher(JsonReaderUtil::DataToJson(list))))
        Log::E("cannot write " + HotUpdateSetting::localDir() + "/versions.txt");
}

}  // namespace VerFileLoad
