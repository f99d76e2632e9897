#pragma once
// What a loader of assets by resource path ("Data/GameData/Level", "Audio", "Sprite/Sprites") offers:
// table texts, node templates, sprites and atlases, textures and sound clips. The built-in resources
// (ResourceLoader) and the downloaded bundles (the hot update's loader) both implement it, and
// LoadManager forwards to one of them.

#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/scene/Node.h"

/// A table's or record's text, as a text asset.
struct TextAsset {
    std::string name;  // the file's name without folder and ending
    std::string text;
};

/// One baked atlas ("Sprite/Sprites" is the group "Sprites"); its sprites by their own names.
struct SpriteAtlas {
    std::string group;
    explicit operator bool() const { return !group.empty(); }
    /// The sprite "<group>/<name>"; empty, with an error line, when there is none.
    engine::Sprite GetSprite(std::string_view name) const;
};

/// A text asset that is missing: the loader fails and the completion is not called.
class ResourceMissing : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A loader of assets by resource path. Load and LoadAll hand back an empty value (with an error
/// line) when nothing is there.
class ILoad {
public:
    virtual ~ILoad() = default;
    /// A detached copy of the node template at `path`, or null.
    virtual std::unique_ptr<engine::Node> LoadTemplate(std::string_view path) = 0;
    /// The template at `path` built under `parent`, or null.
    virtual engine::Node* LoadTemplateAndInstantiate(std::string_view path, engine::Node& parent) = 0;
    /// Loads the text at `path` and calls `complete` with it before returning; throws ResourceMissing.
    virtual void LoadConfig(std::string_view path,
                            const std::function<void(const std::string&)>& complete) = 0;
    virtual std::optional<TextAsset> LoadText(std::string_view path) = 0;
    virtual engine::Sprite LoadSprite(std::string_view path) = 0;
    virtual SpriteAtlas LoadAtlas(std::string_view path) = 0;
    virtual engine::Texture LoadTexture(std::string_view path) = 0;
    virtual engine::AudioClip LoadClip(std::string_view path) = 0;
    /// Every clip in the folder `path`, by name; nothing (not an empty list) when there is none.
    virtual std::optional<std::vector<engine::AudioClip>> LoadAllClips(std::string_view path) = 0;
    virtual std::optional<std::vector<TextAsset>> LoadAllTexts(std::string_view path) = 0;
    virtual void Unload(std::string_view abName, bool isUnloadAllLoaded, bool isUnloadDepends) = 0;
    virtual void UnloadAll(bool isUnloadAllLoaded) = 0;

    /// `Load<T>(path)` for T = TextAsset, Sprite, SpriteAtlas, Texture or AudioClip.
    template <class T>
    auto Load(std::string_view path);
    /// `LoadAll<T>(folder)` for T = AudioClip or TextAsset.
    template <class T>
    auto LoadAll(std::string_view path);
};

template <class T>
auto ILoad::Load(std::string_view path) {
    if constexpr (std::is_same_v<T, TextAsset>) {
        return LoadText(path);
    } else if constexpr (std::is_same_v<T, engine::Sprite>) {
        return LoadSprite(path);
    } else if constexpr (std::is_same_v<T, SpriteAtlas>) {
        return LoadAtlas(path);
    } else if constexpr (std::is_same_v<T, engine::Texture>) {
        return LoadTexture(path);
    } else {
        static_assert(std::is_same_v<T, engine::AudioClip>, "no loader for this kind of asset");
        return LoadClip(path);
    }
}

template <class T>
auto ILoad::LoadAll(std::string_view path) {
    if constexpr (std::is_same_v<T, TextAsset>) {
        return LoadAllTexts(path);
    } else {
        static_assert(std::is_same_v<T, engine::AudioClip>, "no folder loader for this kind of asset");
        return LoadAllClips(path);
    }
}
