#include "hotupdate/HotFileManager.h"

#include <filesystem>

#include "engine/platform/Prefs.h"
#include "framework/Log.h"
#include "hotupdate/HotUtil.h"

UFileInfo::UFileInfo(std::string name, std::string version) : _name(std::move(name)) {
    SetVersion(std::move(version));
}

void UFileInfo::SetVersion(std::string version) {
    _version = std::move(version);
    engine::Prefs::Set<std::string>("v" + _name, _version);
}

std::string UFileInfo::CachedVersion(std::string_view name) {
    return engine::Prefs::Get<std::string>("v" + std::string(name), "");
}

std::string HotFileManager::Normalise(std::string_view name) {
    std::string normal(name);
    for (char& c : normal)
        if (c == '\\') c = '/';
    return normal;
}

void HotFileManager::OnAddFile(std::string_view name, std::string version) {
    const std::string key = Normalise(name);
    dFiles[key] = std::make_unique<UFileInfo>(key, std::move(version));
}

void HotFileManager::OnRemoveFile(std::string_view name) {
    const auto found = dFiles.find(Normalise(name));
    if (found != dFiles.end()) dFiles.erase(found);
}

UFileInfo* HotFileManager::OnGetFile(std::string_view name) {
    const std::string key = Normalise(name);
    if (const auto found = dFiles.find(key); found != dFiles.end()) return found->second.get();
    const std::string folder = HotUtil::ConfigSaveDir();
    if (folder.empty()) return nullptr;
    const auto file = HotUtil::InsideFolder(folder, key);
    std::error_code code;
    if (!file || !std::filesystem::is_regular_file(*file, code)) return nullptr;
    std::string version = UFileInfo::CachedVersion(key);
    if (version.empty()) {
        try {
            version = HotUtil::GetMD5HashFromFile(*file);
        } catch (const std::exception& failure) {
            Log::E(failure.what());
            return nullptr;
        }
    }
    auto& entry = dFiles[key];
    entry = std::make_unique<UFileInfo>(key, std::move(version));
    return entry.get();
}
