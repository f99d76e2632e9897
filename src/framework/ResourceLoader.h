#pragma once
// The loader of the built-in resources: the baked tables, templates, atlases and clips under the
// packaged assets folder, found by their resource paths.

#include <functional>
#include <string>

#include "engine/task/Task.h"
#include "framework/ILoad.h"

/// The built-in resources, baked under the packaged assets folder.
class ResourceLoader final : public ILoad {
public:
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
    void Unload(std::string_view abName, bool isUnloadAllLoaded, bool isUnloadDepends) override;
    void UnloadAll(bool isUnloadAllLoaded) override;

    /// Reads the file at `path` (a path of the file system, not a resource path) through the web
    /// loader as a "file://" address and calls `complete` with its text once it has arrived; a file
    /// that cannot be read is logged with its address and `complete` does not run.
    static engine::Task<> Config(std::string path, std::function<void(const std::string&)> complete);
};
