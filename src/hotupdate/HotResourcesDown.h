#pragma once
// The loaded resource bundles of the run, by name, with their dependencies from the manifest bundle
// (keyed "/Res"); and the bundle download chain, which fetches the bundles whose versions differ
// from a plain version list ("name|version" a line), stores them in the bundle folder and records
// each version once its file is whole. Bundles stay loaded for the run unless cleared.

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/task/Task.h"
#include "hotupdate/Bundle.h"

namespace HotResourcesDown {

inline constexpr std::string_view BundleSuffix = ".qzbrx";

using Downloaded = std::function<void()>;
using ProgressFn = std::function<void(float)>;

/// The bundle, loading it and its dependencies when needed; null when there is no such file.
std::shared_ptr<Bundle> OnGetBundle(std::string name, bool NoDependences);
/// Loads one bundle file and then its dependencies.
std::shared_ptr<Bundle> DoGetBundle(const std::string& name);
/// Adds `name` and its dependencies to `list`, each once; without a manifest the list stays as it is.
void OnGetBundleAndDependeces(std::string name, std::vector<std::string>& list);
/// The bundle of the asset at the prefixed path ("resources/Sprite/Gift"), with its dependencies
/// loaded first; null when it has no bundle.
std::shared_ptr<Bundle> OnLoadBundle(const std::string& path);
/// The entry `<stem><ending>` of the asset at the prefixed path ("resources/UI/..."), trying the
/// endings in order; none when the bundle or the entry is missing.
std::optional<std::string> OnLoadAsset(const std::string& path, const std::vector<std::string>& endings);
/// Takes the bundle out of the loaded ones; with `isUnloadAllLoaded` the assets made from it (its
/// sprite groups) go too, otherwise what was loaded from it stays usable.
void RemoveBundle(const std::string& name, bool isUnloadAllLoaded = false);
void ClearBundles(bool isUnloadAllLoadedObjects);
/// The loaded bundles (tests).
const std::map<std::string, std::shared_ptr<Bundle>>& Bundles();
/// How many bundle files were opened since the last clear (tests).
int FilesOpened();

// The download chain.
engine::Task<> OnDownloadResources(Downloaded downloaded, std::vector<std::string> resources);
engine::Task<> OnDownloadResources(std::vector<std::string> list, Downloaded downloaded, ProgressFn progress,
                                   bool checksuffix);
/// Reads BaseURL_Res + resource + ".txt" to the end.
engine::Task<std::optional<std::string>> OnDownloadText(std::string resource);
/// Parses "name|version" lines into the remote versions (lower-cased names, first one wins).
void ParseVersions(std::string_view text);
/// Downloads BaseURL_Res + "/Res" + resource into the bundle folder and records its version.
engine::Task<bool> OnDownloadBytes(std::string resource, std::string version, ProgressFn progress,
                                   std::string* error);
/// The chain's state (tests).
const std::map<std::string, std::string>& RemoteVersions();
float Progress();
void ResetChain();

}  // namespace HotResourcesDown
