#include "framework/LoadManager.h"

#include <fmt/format.h>

#include "engine/scene/Templates.h"
#include "framework/Global.h"
#include "framework/Log.h"
#include "framework/ResourceLoader.h"
#include "framework/Wiring.h"

namespace {

/// The load type `DateBase` has no loader: every operation fails with an error line.
class NoLoader final : public ILoad {
public:
    std::unique_ptr<engine::Node> LoadTemplate(std::string_view path) override { return Fail(path), nullptr; }
    engine::Node* LoadTemplateAndInstantiate(std::string_view path, engine::Node&) override {
        return Fail(path), nullptr;
    }
    void LoadConfig(std::string_view path, const std::function<void(const std::string&)>&) override {
        Fail(path);
        throw ResourceMissing(fmt::format("no loader for {}", path));
    }
    std::optional<TextAsset> LoadText(std::string_view path) override { return Fail(path), std::nullopt; }
    engine::Sprite LoadSprite(std::string_view path) override { return Fail(path), engine::Sprite(); }
    SpriteAtlas LoadAtlas(std::string_view path) override { return Fail(path), SpriteAtlas(); }
    engine::Texture LoadTexture(std::string_view path) override { return Fail(path), engine::Texture(); }
    engine::AudioClip LoadClip(std::string_view path) override { return Fail(path), engine::AudioClip(); }
    std::optional<std::vector<engine::AudioClip>> LoadAllClips(std::string_view path) override {
        return Fail(path), std::nullopt;
    }
    std::optional<std::vector<TextAsset>> LoadAllTexts(std::string_view path) override {
        return Fail(path), std::nullopt;
    }
    void Unload(std::string_view, bool, bool) override {}
    void UnloadAll(bool) override {}

private:
    static void Fail(std::string_view path) {
        Log::E(fmt::format("No resource loader for this load type: {}", path));
    }
};

std::function<std::unique_ptr<ILoad>()>& BundleLoaderFactory() {
    static std::function<std::unique_ptr<ILoad>()> factory;
    return factory;
}

const bool wired = Wiring::DeclareSlot("LoadManager.bundleLoader", BundleLoaderFactory());

}  // namespace

LoadManager::LoadManager() {
    switch (Global::loadType) {
        case LoadType::Resources: _loader = std::make_unique<ResourceLoader>(); break;
        case LoadType::ABRes: _loader = BundleLoaderFactory()(); break;
        case LoadType::DateBase: _loader = std::make_unique<NoLoader>(); break;
    }
}

void LoadManager::SetBundleLoader(std::function<std::unique_ptr<ILoad>()> factory) {
    BundleLoaderFactory() = std::move(factory);
}

ILoad& LoadManager::Loader() {
    return *_loader;
}

std::unique_ptr<engine::Node> LoadManager::LoadTemplate(std::string_view path) {
    return Loader().LoadTemplate(path);
}

engine::Node* LoadManager::LoadTemplateAndInstantiate(std::string_view path, engine::Node& parent) {
    return Loader().LoadTemplateAndInstantiate(path, parent);
}

void LoadManager::LoadConfig(std::string_view path, const std::function<void(const std::string&)>& complete) {
    Loader().LoadConfig(path, complete);
}

void LoadManager::Unload(std::string_view abName, bool isUnloadAllLoaded, bool isUnloadDepends) {
    Loader().Unload(abName, isUnloadAllLoaded, isUnloadDepends);
}

void LoadManager::UnloadAll(bool isUnloadAllLoaded) {
    Loader().UnloadAll(isUnloadAllLoaded);
}

void LoadManager::ResGC() {
    // Handed-out sprites and templates keep their own data; only the caches let go.
    engine::Templates::ClearCache();
    engine::Sprites::Clear();
}
