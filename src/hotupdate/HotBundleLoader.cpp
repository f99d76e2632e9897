#include "hotupdate/HotBundleLoader.h"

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

engine::Sprite HotBundleLoader::LoadSprite(std::string_view) {
    return {};
}

SpriteAtlas HotBundleLoader::LoadAtlas(std::string_view) {
    return {};
}

engine::Texture HotBundleLoader::LoadTexture(std::string_view path) {
    const auto png = HotResourcesDown::OnLoadAsset(Prefixed(path), {".png"});
    if (!png) return {};
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(png->data());
    return engine::Texture::Decode({bytes, png->size()}, std::string(path));
}

engine::AudioClip HotBundleLoader::LoadClip(std::string_view) {
    return {};
}

std::optional<std::vector<engine::AudioClip>> HotBundleLoader::LoadAllClips(std::string_view) {
    return std::nullopt;
}

std::optional<std::vector<TextAsset>> HotBundleLoader::LoadAllTexts(std::string_view) {
    return std::nullopt;
}

void HotBundleLoader::Unload(std::string_view abName, bool isUnloadAllLoaded, bool isUnloadDepends) {
    std::vector<std::string> list;
    HotResourcesDown::OnGetBundleAndDependeces(std::string(abName), list);
    for (const std::string& dependency : list)
        if (dependency != abName) {
            HotResourcesDown::RemoveBundle(dependency);
        }
    std::string own(abName);
    if (!own.ends_with(HotResourcesDown::BundleSuffix)) own += HotResourcesDown::BundleSuffix;
    HotResourcesDown::RemoveBundle(own);
    (void)isUnloadAllLoaded;
    (void)isUnloadDepends;
}

void HotBundleLoader::UnloadAll(bool isUnloadAllLoaded) {
    HotResourcesDown::ClearBundles(isUnloadAllLoaded);
}
