/*
 * Loads the project record through a replaceable loader, maps its JSON onto the record's described
 * members and keeps one cached copy. A request for the cached copy runs a load only while the
 * cache is empty. The load picks the enciphered or the plain form by the chosen type, then lays
 * the server address override over the result. Loader, type, override and cache are file-level
 * state without a lock, and each setter empties the cache so that the next request sees the
 * change.
 */
#include "persistence/ProjectID.h"

#include <stdexcept>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/platform/AtomicFile.h"
#include "engine/platform/DataPaths.h"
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
ReadIDType readIDType = ReadIDType::JSON;
std::optional<ProjectID> cached;
std::string serverAddress;  // replaces both base addresses when set

template <class T>
void Take(const nlohmann::json& json, const char* name, T& field) {
    // A missing member or an explicit null leaves the field as it was, so the record's defaults
    // survive. A value of the wrong kind makes get throw, which FromJson turns into none.
    if (auto member = json.find(name); member != json.end() && !member->is_null()) field = member->get<T>();
}

}  // namespace

void SetLoader(Loader chosen) {
    // An empty function brings back the packaged-file reader, so the loader is never empty and the
    // load functions can call it unchecked.
    loader = chosen ? std::move(chosen) : Loader(ReadPackaged);
    cached.reset();
}
void SetReadIDType(ReadIDType type) {
    readIDType = type;
    cached.reset();
}
ReadIDType GetReadIDType() {
    return readIDType;
}

std::optional<ProjectID> FromJson(std::string_view text) {
    try {
        const auto json = nlohmann::json::parse(text);
        if (!json.is_object()) return std::nullopt;
        ProjectID record;
        // The member list comes from Boost.Describe at compile time: a newly described public
        // member is read without a change here, under a JSON name equal to the member's own.
        boost::mp11::mp_for_each<boost::describe::describe_members<ProjectID, boost::describe::mod_public>>(
            [&](auto member) {
                if constexpr (std::is_same_v<std::decay_t<decltype(record.*member.pointer)>,
                                             std::vector<BannerInfo>>) {
                    if (auto list = json.find(member.name); list != json.end() && list->is_array())
                        for (const auto& entry : *list) {
                            BannerInfo info;
                            // The enum travels as an int that starts at the default's number, so
                            // an entry without bannerType keeps the default type.
                            int kind = static_cast<int>(info.bannerType);
                            Take(entry, "bannerType", kind);
                            info.bannerType = static_cast<BannerHeightType>(kind);
                            Take(entry, "bannerID", info.bannerID);
                            (record.*member.pointer).push_back(std::move(info));
                        }
                } else {
                    Take(json, member.name, record.*member.pointer);
                }
            });
        return record;
    } catch (const nlohmann::json::exception& error) {
        // The message may quote the text, which holds account secrets.
        engine::LogError("project record: malformed JSON (error {})", error.id);
        return std::nullopt;
    }
}

std::optional<ProjectID> LoadConfigData() {
    const auto text = loader(path, ".txt");
    if (!text) return std::nullopt;
    try {
        // Deciphering can fail by returning none or by throwing; both end as none for the caller.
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
    switch (readIDType) {
        case ReadIDType::JSON: record = LoadConfigData(); break;
        case ReadIDType::ASSET: record = LoadAssetData(); break;
    }
    // Applied after either form has been read, so the override works the same for both.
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
    // The reference is to the cache itself, so a later setter call empties what the caller holds;
    // copy the record to keep it.
    return cached;
}

}  // namespace ProjectIDUtil
