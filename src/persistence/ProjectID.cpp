#include "persistence/ProjectID.h"

#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/platform/AtomicFile.h"
#include "engine/platform/DataPaths.h"
#include "framework/Global.h"
#include "model/Json.h"
#include "persistence/ConfigTable.h"

namespace ProjectIDUtil {
namespace {

std::optional<std::string> ReadPackaged(std::string_view resourcePath, std::string_view ending) {
    const auto file =
        engine::DataPaths::Packaged() / "assets" / (std::string(resourcePath) + std::string(ending));
    std::string content;
    if (!engine::ReadWholeFile(file, content)) return std::nullopt;
    return content;
}

Loader loader = ReadPackaged;
std::optional<ProjectID> cached;
std::string serverAddress;  // replaces both base addresses when set

}  // namespace

void SetLoader(Loader chosen) {
    loader = chosen ? std::move(chosen) : Loader(ReadPackaged);
    cached.reset();
}
void SetReadIDType(ReadIDType type) {
    Global::readIDType = type;
    cached.reset();
}
ReadIDType GetReadIDType() {
    return Global::readIDType;
}

std::optional<ProjectID> FromJson(std::string_view text) {
    // The one mapper of all records, lenient as for every other record. Its errors never quote the
    // text, which holds account secrets.
    return JsonReaderUtil::JsonToData<ProjectID>(text);
}

std::optional<ProjectID> LoadConfigData() {
    const auto text = loader(path, ".txt");
    if (!text) return std::nullopt;
    try {
        const auto json = ConfigTable::Decipher(*text, TableLayers::DesAes);
        if (!json) return std::nullopt;
        return FromJson(*json);
    } catch (const std::exception&) {
        engine::LogError("project record: the text does not decipher");
        return std::nullopt;
    }
}

std::optional<ProjectID> LoadAssetData() {
    const auto text = loader(path, ".asset.json");
    if (!text) return std::nullopt;
    return FromJson(*text);
}

std::optional<ProjectID> LoadData() {
    std::optional<ProjectID> record;
    switch (Global::readIDType) {
        case ReadIDType::JSON: record = LoadConfigData(); break;
        case ReadIDType::ASSET: record = LoadAssetData(); break;
    }
    if (record && !serverAddress.empty()) record->DebugUri = record->ReleaseUri = serverAddress;
    return record;
}

void SetServerAddress(std::string address) {
    serverAddress = std::move(address);
    cached.reset();
}

std::optional<ProjectID> InitID() {
    return LoadData();
}

const std::optional<ProjectID>& GetProjectID() {
    if (!cached) cached = LoadData();
    return cached;
}

}  // namespace ProjectIDUtil
