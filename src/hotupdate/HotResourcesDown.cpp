#include "hotupdate/HotResourcesDown.h"

#include <algorithm>
#include <cctype>
#include <filesystem>

#include <fmt/format.h>

#include "engine/platform/WebRequest.h"
#include "engine/render/Sprite.h"
#include "engine/task/Waits.h"
#include "framework/DebugExtend.h"
#include "framework/LoadManager.h"
#include "framework/Log.h"
#include "hotupdate/HotEnvironment.h"
#include "hotupdate/HotFileManager.h"
#include "hotupdate/HotUtil.h"

namespace HotResourcesDown {
namespace {

struct State {
    std::map<std::string, std::shared_ptr<Bundle>> dBundles;
    std::shared_ptr<Bundle> manifestBundle;
    std::optional<BundleManifest> manifest;
    int opened = 0;
    // The download chain.
    std::vector<std::string> lDownloaded;
    std::map<std::string, std::string> dRemoteVersions;
    int totalCount = 0;
    float fProgress = -1;
};

State& S() {
    static State state;
    return state;
}

std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

const std::string& ManifestKey() {
    static const std::string key = HotUtil::GetPlatformFolder();
    return key;
}

void CacheManifest() {
    State& s = S();
    if (s.manifest) return;
    const auto found = s.dBundles.find(ManifestKey());
    if (found == s.dBundles.end()) return;
    s.manifestBundle = found->second;
    if (const std::string* text = s.manifestBundle->Entry(Bundle::manifestEntry))
        s.manifest = BundleManifest::Parse(*text);
    if (!s.manifest) Log::E("the manifest bundle holds no readable manifest");
}

}  // namespace

std::shared_ptr<Bundle> OnGetBundle(std::string name, bool NoDependences) {
    if (!name.ends_with(BundleSuffix)) name += BundleSuffix;
    name = Lower(std::move(name));
    State& s = S();
    if (!NoDependences && s.dBundles.contains(ManifestKey())) CacheManifest();
    if (const auto found = s.dBundles.find(name); found != s.dBundles.end()) return found->second;
    return DoGetBundle(name);
}

std::shared_ptr<Bundle> DoGetBundle(const std::string& name) {
    State& s = S();
    if (const auto found = s.dBundles.find(name); found != s.dBundles.end()) return found->second;
    const std::string folder = HotUtil::ConfigSaveDir();
    const std::string file = folder + "/" + name;
    Log::CI("865FC5", file);
    std::error_code code;
    if (folder.empty() || !HotUtil::InsideFolder(folder, name) ||
        !std::filesystem::is_regular_file(file, code))
        return nullptr;
    ++s.opened;
    auto bundle = Bundle::Load(file, name);
    if (!bundle) return nullptr;
    s.dBundles[name] = bundle;
    std::vector<std::string> list;
    OnGetBundleAndDependeces(name, list);
    for (const std::string& dependency : list)
        if (dependency != name) OnGetBundle(dependency, false);
    return bundle;
}

void OnGetBundleAndDependeces(std::string name, std::vector<std::string>& list) {
    if (name.starts_with('/')) name.erase(0, 1);
    State& s = S();
    if (!s.dBundles.contains(ManifestKey()) && !DoGetBundle(ManifestKey())) return;
    CacheManifest();
    if (!s.manifest) return;
    name = Lower(std::move(name));
    if (std::find(list.begin(), list.end(), name) == list.end()) list.push_back(name);
    for (const std::string& dependency : s.manifest->GetAllDependencies(name))
        if (std::find(list.begin(), list.end(), dependency) == list.end())
            OnGetBundleAndDependeces(dependency, list);
}

std::shared_ptr<Bundle> OnLoadBundle(const std::string& path) {
    std::vector<std::string> list;
    OnGetBundleAndDependeces(path + std::string(BundleSuffix), list);
    for (const std::string& name : list) OnGetBundle(name, false);
    return OnGetBundle(path, false);
}

std::optional<std::string> OnLoadAsset(const std::string& path, const std::vector<std::string>& endings) {
    const std::shared_ptr<Bundle> bundle = OnLoadBundle(path);
    if (!bundle) return std::nullopt;
    const std::string stem = HotUtil::GetBundleName(path);
    for (const std::string& ending : endings)
        if (const std::string* entry = bundle->Entry(stem + ending)) return *entry;
    return std::nullopt;
}

namespace {

void UnloadAssets(Bundle& bundle) {
    for (const std::string& group : bundle.atlases) engine::Sprites::Forget(group);
    bundle.atlases.clear();
}

}  // namespace

void RemoveBundle(const std::string& name, bool isUnloadAllLoaded) {
    State& s = S();
    const auto found = s.dBundles.find(name);
    if (found == s.dBundles.end()) return;
    if (isUnloadAllLoaded) UnloadAssets(*found->second);
    if (name == ManifestKey()) {
        s.manifestBundle.reset();
        s.manifest.reset();
    }
    s.dBundles.erase(found);
}

void ClearBundles(bool isUnloadAllLoadedObjects) {
    State& s = S();
    if (isUnloadAllLoadedObjects)
        for (auto& [name, bundle] : s.dBundles) UnloadAssets(*bundle);
    s.dBundles.clear();
    s.manifestBundle.reset();
    s.manifest.reset();
    s.opened = 0;
    LoadManager::ResGC();
}

const std::map<std::string, std::shared_ptr<Bundle>>& Bundles() {
    return S().dBundles;
}

int FilesOpened() {
    return S().opened;
}

// --- The download chain -----------------------------------------------------------------------------

const std::map<std::string, std::string>& RemoteVersions() {
    return S().dRemoteVersions;
}

float Progress() {
    return S().fProgress;
}

void ResetChain() {
    State& s = S();
    s.lDownloaded.clear();
    s.dRemoteVersions.clear();
    s.totalCount = 0;
    s.fProgress = -1;
}

void ParseVersions(std::string_view text) {
    State& s = S();
    std::size_t at = 0;
    while (at <= text.size()) {
        const std::size_t end = text.find_first_of("\r\n", at);
        const std::string_view line =
            text.substr(at, end == std::string_view::npos ? std::string_view::npos : end - at);
        at = end == std::string_view::npos ? text.size() + 1 : end + 1;
        if (line.empty()) continue;
        const std::size_t bar = line.find('|');
        if (bar == std::string_view::npos) continue;
        const std::string name = Lower(std::string(line.substr(0, bar)));
        std::string_view version = line.substr(bar + 1);
        version = version.substr(0, version.find('|'));
        if (!s.dRemoteVersions.contains(name)) s.dRemoteVersions.emplace(name, std::string(version));
    }
}

engine::Task<std::optional<std::string>> OnDownloadText(std::string resource) {
    if (!HotEnvironment::UseAB) co_return std::nullopt;
    const std::string address = HotUtil::BaseURL_Res() + resource + ".txt";
    engine::WebRequest request = engine::WebRequest::Get(address);
    request.Send();
    auto done = [request] { return request.IsDone(); };
    co_await engine::Until(done);
    if (!request.Succeeded()) {
        Log::CI("A83131", "OnDownloadText " + address + " error " + request.Error());
        co_return std::nullopt;
    }
    S().lDownloaded.push_back(resource);
    co_return request.Text();
}

engine::Task<bool> OnDownloadBytes(std::string resource, std::string version, ProgressFn progress,
                                   std::string* error) {
    if (!HotEnvironment::UseAB) co_return false;
    const std::string folder = HotUtil::ConfigSaveDir();
    const auto target = folder.empty() ? std::nullopt : HotUtil::InsideFolder(folder, resource);
    if (!target) {
        if (error) *error = "no place for " + resource + " in the bundle folder";
        co_return false;
    }
    std::error_code code;
    std::filesystem::create_directories(target->parent_path(), code);
    const std::filesystem::path part = target->string() + ".part";
    engine::WebRequest request =
        engine::WebRequest::Get(HotUtil::BaseURL_Res() + HotUtil::GetPlatformFolder() + resource);
    request.SaveTo(part);
    if (progress) request.OnProgress(progress);
    request.Send();
    auto done = [request] { return request.IsDone(); };
    co_await engine::Until(done);
    if (!request.Succeeded()) {
        std::filesystem::remove(part, code);
        if (error) *error = request.Error();
        co_return false;
    }
    std::filesystem::rename(part, *target, code);
    if (code) {
        if (error) *error = code.message();
        co_return false;
    }
    // The version is recorded only now that the whole file is in place.
    HotFileManager::Inst()->OnAddFile(resource, std::move(version));
    co_return true;
}

engine::Task<> OnDownloadResources(Downloaded downloaded, std::vector<std::string> resources) {
    auto chain = OnDownloadResources(std::move(resources), std::move(downloaded), {}, true);
    co_await chain;
}

namespace {

std::vector<std::string> DoCheckVersions(const std::vector<std::string>& list, bool checksuffix) {
    State& s = S();
    std::vector<std::string> waiting;
    const auto needs = [&s](const std::string& name) {
        const auto remote = s.dRemoteVersions.find(name);
        if (remote == s.dRemoteVersions.end()) return false;
        const UFileInfo* file = HotFileManager::Inst()->OnGetFile(name);
        return !file || file->version() != remote->second;
    };
    for (std::string resource : list) {
        if (!resource.starts_with('/')) resource.insert(0, "/");
        if (checksuffix && !resource.ends_with(BundleSuffix))
            resource = Lower(resource) + std::string(BundleSuffix);
        const std::string lower = Lower(resource);
        if (!s.dRemoteVersions.contains(lower)) continue;
        if (needs(lower) && std::find(waiting.begin(), waiting.end(), lower) == waiting.end())
            waiting.push_back(lower);
        if (!lower.ends_with(BundleSuffix)) continue;
        std::vector<std::string> dependencies;
        OnGetBundleAndDependeces(lower, dependencies);
        for (const std::string& dependency : dependencies) {
            const std::string name = Lower("/" + dependency);
            if (name == lower || std::find(waiting.begin(), waiting.end(), name) != waiting.end()) continue;
            if (needs(name)) waiting.push_back(name);
        }
    }
    return waiting;
}

}  // namespace

engine::Task<> OnDownloadResources(std::vector<std::string> list, Downloaded downloaded, ProgressFn progress,
                                   bool checksuffix) {
    State& s = S();
    if (!HotEnvironment::UseAB) {
        if (downloaded) downloaded();
        co_return;
    }
    if (s.dRemoteVersions.empty()) {
        auto reading = OnDownloadText(HotUtil::GetPlatformFolder() + "/versions");
        const std::optional<std::string> text = co_await reading;
        if (text) ParseVersions(*text);
    }
    const std::vector<std::string> waiting = DoCheckVersions(list, checksuffix);
    s.totalCount = static_cast<int>(waiting.size());
    for (const std::string& name : waiting) {
        const float total = static_cast<float>(s.totalCount);
        auto onProgress = [&s, total, progress](float p) {
            s.fProgress = std::max(s.fProgress, static_cast<float>(s.lDownloaded.size()) / total + p / total);
            if (progress) {
                progress(s.fProgress);
            } else {
                DebugExtend::LogI(std::to_string(s.fProgress), "下载进度：");
            }
        };
        std::string error;
        auto download = OnDownloadBytes(name, s.dRemoteVersions[name], onProgress, &error);
        if (co_await download) {
            s.lDownloaded.push_back(name);
        } else {
            Log::CI("865FC5", fmt::format("Download {} failed:{}", name, error));
        }
    }
    s.totalCount = 0;
    s.lDownloaded.clear();
    s.fProgress = -1;
    if (progress) progress(1);
    if (downloaded) downloaded();
}

}  // namespace HotResourcesDown
