#pragma once
// Loads assets by resource path ("Data/GameData/Level", "Audio", "Sprite/Sprites"). LoadManager forwards
// to one loader, chosen once from Global::loadType when it is first used: the built-in resources
// (ResourceLoader) or the downloaded bundles, whose loader the hot update installs through
// SetBundleLoader.

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "framework/ILoad.h"
#include "framework/Singletons.h"

/// The one entry point for loading by path. With the load type `DateBase` there is no loader: every
/// operation logs an error and gives an empty result (LoadConfig throws).
class LoadManager : public NormalSingleton<LoadManager> {
public:
    LoadManager();

    /// Makes the loader of downloaded bundles, for the load type `ABRes` (set by the hot update
    /// before the first load).
    static void SetBundleLoader(std::function<std::unique_ptr<ILoad>()> factory);

    std::unique_ptr<engine::Node> LoadTemplate(std::string_view path);
    engine::Node* LoadTemplateAndInstantiate(std::string_view path, engine::Node& parent);
    void LoadConfig(std::string_view path, const std::function<void(const std::string&)>& complete);
    template <class T>
    auto Load(std::string_view path) {
        return Loader().Load<T>(path);
    }
    template <class T>
    auto LoadAll(std::string_view path) {
        return Loader().LoadAll<T>(path);
    }
    void Unload(std::string_view abName, bool isUnloadAllLoaded = false, bool isUnloadDepends = false);
    void UnloadAll(bool isUnloadAllLoaded = false);
    /// Drops cached assets that nothing holds any more (after bundles were cleared).
    static void ResGC();

private:
    ILoad& Loader();

    std::unique_ptr<ILoad> _loader;
};
