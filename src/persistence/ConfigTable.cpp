/*
 * Chooses the cipher layers of a configuration text from its resource path, then puts them on or
 * takes them off in opposite orders. Read chains the steps: FormOf gives the form, Applied settles
 * the switch and Decipher peels the layers. Simulation tables take a shorter way, in which
 * LoadTableText fetches the text and SimulationJson removes DES without asking FormOf.
 */
#include "persistence/ConfigTable.h"

#include "framework/LoadManager.h"
#include "persistence/Ciphers.h"
#include "persistence/GlobalGameData.h"

namespace ConfigTable {

TableForm FormOf(std::string_view resourcePath) {
    if (resourcePath == "Data/GameData/GuideMsg") return {TableLayers::Aes, false};
    if (resourcePath == "Data/ID/SettingIDCfg") return {TableLayers::DesAes, false};
    if (resourcePath == "Data/GameData/skill" || resourcePath == "Data/GameData/task")
        return {TableLayers::Aes, true};
    // Matches anywhere in the path and is case-sensitive; the exact paths above are tested first.
    if (resourcePath.find("Simulation") != std::string_view::npos) return {TableLayers::Des, false};
    return {TableLayers::DesAes, true};
}

TableLayers Applied(TableForm form, bool loadEncryptionData) {
    // The switch can only strip a switched form: {Aes, false} stays Aes even when it is off.
    return form.switched && !loadEncryptionData ? TableLayers::Plain : form.layers;
}

std::string Encipher(std::string_view json, TableLayers layers) {
    std::string text(json);
    if (layers == TableLayers::Aes || layers == TableLayers::DesAes) {
        auto sealed = AESEncrypt::AesEncryptor_Base64(text, GlobalGameData::GetKEY(EncryptionType::AES));
        if (!sealed) throw Crypto::CipherError("the data key does not encipher");
        text = std::move(*sealed);
    }
    // Runs second, so under DesAes it wraps the Base64 text that AES produced.
    if (layers == TableLayers::Des || layers == TableLayers::DesAes)
        text = DESEncryption::DESEncrypt(text, GlobalGameData::GetKEY(EncryptionType::DES), true);
    return text;
}

std::optional<std::string> Decipher(std::string_view text, TableLayers layers) {
    std::string json(text);
    if (layers == TableLayers::Des || layers == TableLayers::DesAes)
        json = *StringExtend::EncryptionData(json, EncryptionType::DES,
                                             GlobalGameData::GetKEY(EncryptionType::DES));
    if (layers == TableLayers::Aes || layers == TableLayers::DesAes)
        return StringExtend::EncryptionData(json, EncryptionType::AES);
    return json;
}

std::optional<std::string> Read(std::string_view resourcePath, std::string_view text,
                                bool loadEncryptionData) {
    return Decipher(text, Applied(FormOf(resourcePath), loadEncryptionData));
}

}  // namespace ConfigTable

namespace ReadConfigurationTable {
namespace {
TableLoader& Loader() {
    static TableLoader loader;
    return loader;
}
}  // namespace

void SetLoader(TableLoader loader) {
    Loader() = std::move(loader);
}

std::string LoadTableText(std::string_view path) {
    std::optional<std::string> kept;
    // Captures a local by reference, so the loader must call it before returning and must not
    // store it.
    const auto keep = [&kept](const std::string& text) { kept = text; };
    if (Loader())
        Loader()(path, keep);
    else
        LoadManager::Inst()->LoadConfig(path, keep);
    // Only a callback that never came counts as missing; an empty text is returned as it is.
    if (!kept) throw ResourceMissing("no text for the table " + std::string(path));
    return std::move(*kept);
}

std::string SimulationJson(std::string_view text) {
    return *ConfigTable::Decipher(text, TableLayers::Des);
}

}  // namespace ReadConfigurationTable
