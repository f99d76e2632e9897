#include "hotupdate/HotBundleLoader.h"

#include <algorithm>
#include <cctype>

#include <nlohmann/json.hpp>

#include "engine/scene/Templates.h"
#include "framework/Log.h"
#include "hotupdate/HotResourcesDown.h"
#include "hotupdate/HotUtil.h"

namespace {

std::string Prefixed(std::string_view path) {
    std::string prefixed = "resources/" + std::string(path);
    Log::I("bundle asset " + prefixed);
    return prefixed;
}

/// The asset's bundle (its dependencies loaded first) and its entry `<stem><ending>`; an error line
/// and none when either is missing.
std::pair<std::shared_ptr<Bundle>, const std::string*> Entry(std::string_view path, std::string_view ending) {
    std::shared_ptr<Bundle> bundle = HotResourcesDown::OnLoadBundle(Prefixed(path));
    const std::string* entry =
        bundle ? bundle->Entry(HotUtil::GetBundleName(path) + std::string(ending)) : nullptr;
    if (!entry) Log::E(fmt::format("未找到对应路径：{}", path));
    return {std::move(bundle), entry};
}

/// A picture held in a bundle entry (PNG bytes).
engine::Texture DecodePicture(const std::string& bytes, std::string name) {
    const auto* data = reinterpret_cast<const std::uint8_t*>(bytes.data());
    return engine::Texture::Decode({data, bytes.size()}, std::move(name));
}

}  // namespace

std::unique_ptr<engine::Node> HotBundleLoader::LoadTemplate(std::string_view path) {
    const auto json = HotResourcesDown::OnLoadAsset(Prefixed(path), {".node.json"});
    std::unique_ptr<engine::Node> tree;
    if (json) tree = engine::Templates::BuildFromText(*json, std::string(path), HotUtil::GetBundleName(path));
    Log::I(fmt::format("LoadTemplate {}: {}", path, tree ? "found" : "none"));
    return tree;
}

engine::Node* HotBundleLoader::LoadTemplateAndInstantiate(std::string_view path, engine::Node& parent) {
    Log::E(fmt::format("LoadTemplateAndInstantiate {}", path));
    std::unique_ptr<engine::Node> tree = LoadTemplate(path);
    return tree ? &parent.Adopt(std::move(tree)) : nullptr;
}

void HotBundleLoader::LoadConfig(std::string_view path,
                                 const std::function<void(const std::string&)>& complete) {
    Log::CI("33B1B0", fmt::format("LoadConfig::: {}", path));
    const std::optional<TextAsset> asset = LoadText(path);
    if (!asset) throw ResourceMissing(fmt::format("未找到对应路径：{}", path));
    if (complete) complete(asset->text);
}

std::optional<TextAsset> HotBundleLoader::LoadText(std::string_view path) {
    auto text = HotResourcesDown::OnLoadAsset(Prefixed(path), {".txt", ".json"});
    if (!text) return std::nullopt;
    return TextAsset{HotUtil::GetBundleName(path), std::move(*text)};
}

engine::Sprite HotBundleLoader::LoadSprite(std::string_view path) {
    const auto [bundle, entry] = Entry(path, spriteEnding);
    if (!entry) return {};
    const auto record = nlohmann::json::parse(*entry, nullptr, false);
    if (!record.is_object() || !record.contains("atlas") || !record["atlas"].is_string()) {
        Log::E(fmt::format("{}: the sprite names no atlas", path));
        return {};
    }
    const SpriteAtlas atlas = LoadAtlas(record["atlas"].get<std::string>());
    return atlas ? atlas.GetSprite(HotUtil::GetBundleName(path)) : engine::Sprite();
}

SpriteAtlas HotBundleLoader::LoadAtlas(std::string_view path) {
    const auto [bundle, entry] = Entry(path, atlasEnding);
    if (!entry) return {};
    const std::string group = HotUtil::GetBundleName(path);
    // The group's sprites come from this bundle from now on; its pages are decoded on first use.
    if (std::find(bundle->atlases.begin(), bundle->atlases.end(), group) == bundle->atlases.end()) {
        std::shared_ptr<const Bundle> pages = bundle;
        engine::Sprites::Register(group, *entry, [pages, group](const std::string& file) {
            const std::string* png = pages->Entry(file);
            if (!png) {
                Log::E(fmt::format("the atlas {} has no page {}", group, file));
                return engine::Texture();
            }
            return DecodePicture(*png, pages->name + "/" + file);
        });
        bundle->atlases.push_back(group);
    }
    return SpriteAtlas{group};
}

engine::Texture HotBundleLoader::LoadTexture(std::string_view path) {
    const auto png = HotResourcesDown::OnLoadAsset(Prefixed(path), {".png"});
    return png ? DecodePicture(*png, std::string(path)) : engine::Texture();
}

engine::AudioClip HotBundleLoader::LoadClip(std::string_view path) {
    const auto [bundle, entry] = Entry(path, clipEnding);
    return entry ? engine::AudioClip::Decode(*entry, HotUtil::GetBundleName(path)) : engine::AudioClip();
}

std::optional<std::vector<engine::AudioClip>> HotBundleLoader::LoadAllClips(std::string_view) {
    return std::nullopt;
}

std::optional<std::vector<TextAsset>> HotBundleLoader::LoadAllTexts(std::string_view) {
    return std::nullopt;
}

void HotBundleLoader::Unload(std::string_view abName, bool isUnloadAllLoaded, bool) {
    // The name as loading keys it: with the suffix, in lower case.
    std::string own(abName);
    if (!own.ends_with(HotResourcesDown::BundleSuffix)) own += HotResourcesDown::BundleSuffix;
    std::transform(own.begin(), own.end(), own.begin(), [](unsigned char c) { return std::tolower(c); });
    std::vector<std::string> list;
    HotResourcesDown::OnGetBundleAndDependeces(own, list);
    for (const std::string& dependency : list)
        if (dependency != own) HotResourcesDown::RemoveBundle(dependency, isUnloadAllLoaded);
    HotResourcesDown::RemoveBundle(own, isUnloadAllLoaded);
}

void HotBundleLoader::UnloadAll(bool isUnloadAllLoaded) {
    HotResourcesDown::ClearBundles(isUnloadAllLoaded);
}
