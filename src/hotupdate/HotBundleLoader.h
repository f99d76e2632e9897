#pragma once
// The loader of the load type ABRes: every asset comes from the resource bundle named after its
// resource path ("UI/BASE_UI/MainView" -> "resources/ui/base_ui/mainview.qzbrx" in the bundle folder),
// with the bundles it depends on loaded first. Every kind of asset comes from its bundle: templates,
// texts, textures, sound clips, atlases (whose sprites then replace a baked group of that name) and
// single sprites (through their atlas's bundle). A missing bundle or asset yields none. Folder
// loads (LoadAll) always yield none.

#include "framework/ILoad.h"

class HotBundleLoader final : public ILoad {
public:
    static constexpr std::string_view atlasEnding = ".atlas.json";
    static constexpr std::string_view spriteEnding = ".sprite.json";
    static constexpr std::string_view clipEnding = ".wav";

    std::unique_ptr<engine::Node> LoadTemplate(std::string_view path) override;
    engine::Node* LoadTemplateAndInstantiate(std::string_view path, engine::Node& parent) override;
    void LoadConfig(std::string_view path, const std::function<void(const std::string&)>& complete) override;
    std::optional<TextAsset> LoadText(std::string_view path) override;
    engine::Sprite LoadSprite(std::string_view path) override;
    SpriteAtlas LoadAtlas(std::string_view path) override;
    engine::Texture LoadTexture(std::string_view path) override;
    engine::AudioClip LoadClip(std::string_view path) override;
    std::optional<std::vector<engine::AudioClip>> LoadAllClips(std::string_view path) override;
    std::optional<std::vector<TextAsset>> LoadAllTexts(std::string_view path) override;
    /// Unloads the bundle `abName` ("resources/sprite/gift", suffix optional, any case) after its
    /// dependencies; with `isUnloadAllLoaded` the sprites made from them go too.
    void Unload(std::string_view abName, bool isUnloadAllLoaded, bool isUnloadDepends) override;
    void UnloadAll(bool isUnloadAllLoaded) override;
};
