/*
 * Loads resources by paths without a file ending: templates and sprites through the engine's own
 * lookups, textures, clips and texts as files under assets/. The sprite, atlas, texture, clip and
 * text loaders log a miss and return an empty value, while LoadConfig logs and throws. Config
 * stands apart: it takes a file-system path and finishes asynchronously.
 */
#include "framework/ResourceLoader.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <system_error>

#include <fmt/format.h>

#include "engine/core/Assets.h"
#include "engine/platform/WebRequest.h"
#include "engine/scene/Templates.h"
#include "engine/task/Waits.h"
#include "framework/LoadManager.h"
#include "framework/Log.h"

namespace {

namespace fs = std::filesystem;

constexpr std::string_view spriteFolder = "Sprite/";
// The order matters: ReadText stops at the first ending that can be read, so "task.txt" hides
// "task.json". LoadAllTexts returns both, the .txt files first.
constexpr std::array textEndings{".txt", ".json"};  // baked tables, then plain records

fs::path AssetFile(std::string_view path, std::string_view ending) {
    return engine::Assets::Path(fmt::format("assets/{}{}", path, ending));
}

bool IsFile(const fs::path& file) {
    // The error_code overload reports an absent or unreachable path as false instead of throwing.
    std::error_code failure;
    return fs::is_regular_file(file, failure);
}

std::string_view WithoutSpriteFolder(std::string_view path) {
    // "Sprite/Common/btn" becomes "Common/btn"; other paths pass unchanged. The result is a view
    // into the caller's string and must not outlive it.
    return path.starts_with(spriteFolder) ? path.substr(spriteFolder.size()) : path;
}

void LogMissing(std::string_view path) {
    Log::E(fmt::format("未找到对应路径：{}", path));
}
void LogMissingFolder(std::string_view path) {
    Log::E(fmt::format("当前路径下未找到对应资源，路径：{}", path));
}

/// The files of a folder of the assets with this ending, sorted by name.
std::vector<fs::path> FilesIn(std::string_view folder, std::string_view ending) {
    std::vector<fs::path> files;
    // A folder that cannot be opened sets failure and yields no entries, so callers see an empty
    // list rather than an exception.
    std::error_code failure;
    for (const auto& entry :
         fs::directory_iterator(engine::Assets::Path(fmt::format("assets/{}", folder)), failure))
        if (entry.is_regular_file() && entry.path().string().ends_with(ending)) files.push_back(entry.path());
    // Directory iteration has no guaranteed order; sorting makes the result the same on every
    // machine.
    std::sort(files.begin(), files.end());
    return files;
}

std::optional<TextAsset> ReadText(std::string_view path) {
    for (const char* ending : textEndings) {
        const std::string relative = fmt::format("assets/{}{}", path, ending);
        if (auto text = engine::Assets::ReadText(relative)) {
            // The asset is named by the last path part only: "Data/GameData/task" gives "task".
            return TextAsset{fs::path(std::string(path)).filename().string(), std::move(*text)};
        }
    }
    return std::nullopt;
}

}  // namespace

std::unique_ptr<engine::Node> ResourceLoader::LoadTemplate(std::string_view path) {
    return engine::Templates::Build(path);
}

engine::Node* ResourceLoader::LoadTemplateAndInstantiate(std::string_view path, engine::Node& parent) {
    return engine::Templates::Instantiate(path, parent);
}

// Calls complete before returning. When the file is missing the exception leaves first, so
// complete does not run.
void ResourceLoader::LoadConfig(std::string_view path,
                                const std::function<void(const std::string&)>& complete) {
    std::optional<TextAsset> asset = ReadText(path);
    if (!asset) {
        LogMissing(path);
        throw ResourceMissing(fmt::format("未找到对应路径：{}", path));
    }
    if (complete) complete(asset->text);
}

std::optional<TextAsset> ResourceLoader::LoadText(std::string_view path) {
    std::optional<TextAsset> asset = ReadText(path);
    if (!asset) LogMissing(path);
    return asset;
}

engine::Sprite ResourceLoader::LoadSprite(std::string_view path) {
    engine::Sprite sprite = engine::Sprites::Find(WithoutSpriteFolder(path));
    // The message shows the path as the caller gave it, with its sprite folder.
    if (!sprite) LogMissing(path);
    return sprite;
}

SpriteAtlas ResourceLoader::LoadAtlas(std::string_view path) {
    const std::string_view group = WithoutSpriteFolder(path);
    // An atlas is a whole sprite group, so just one path part may remain: "Sprite/Common" passes
    // as "Common", while "Sprite/Common/btn" is refused.
    if (group.empty() || group.find('/') != std::string_view::npos || !engine::Sprites::HasAtlas(group)) {
        LogMissing(path);
        return {};
    }
    return SpriteAtlas{std::string(group)};
}

engine::Texture ResourceLoader::LoadTexture(std::string_view path) {
    const fs::path file = AssetFile(path, ".png");
    // Checking first lets the log name the resource path and keeps the engine's loader from being
    // called for a file that is not there.
    if (!IsFile(file)) {
        LogMissing(path);
        return {};
    }
    return engine::Texture::Load(file.string());
}

engine::AudioClip ResourceLoader::LoadClip(std::string_view path) {
    const fs::path file = AssetFile(path, ".wav");
    if (!IsFile(file)) {
        LogMissing(path);
        return {};
    }
    return engine::AudioClip::Load(file);
}

std::optional<std::vector<engine::AudioClip>> ResourceLoader::LoadAllClips(std::string_view path) {
    std::vector<engine::AudioClip> clips;
    for (const fs::path& file : FilesIn(path, ".wav"))
        if (engine::AudioClip clip = engine::AudioClip::Load(file)) clips.push_back(std::move(clip));
    if (clips.empty()) {
        LogMissingFolder(path);
        return std::nullopt;
    }
    return clips;
}

std::optional<std::vector<TextAsset>> ResourceLoader::LoadAllTexts(std::string_view path) {
    std::vector<TextAsset> texts;
    for (const char* ending : textEndings) {
        for (const fs::path& file : FilesIn(path, ending)) {
            // Node templates, scenes and the like are JSON too, but not text assets.
            const std::string name = file.filename().string();
            // Exactly one dot is accepted: "task.txt" is read, "Player.node.json" is skipped.
            if (std::count(name.begin(), name.end(), '.') != 1) continue;
            if (auto text = engine::Assets::ReadText(fmt::format("assets/{}/{}", path, name)))
                texts.push_back({file.stem().string(), std::move(*text)});
        }
    }
    if (texts.empty()) {
        LogMissingFolder(path);
        return std::nullopt;
    }
    return texts;
}

// The arguments are ignored: unloading one name runs the same general collection as UnloadAll.
void ResourceLoader::Unload(std::string_view, bool, bool) {
    LoadManager::ResGC();
}

void ResourceLoader::UnloadAll(bool) {
    LoadManager::ResGC();
}

// The path and callback are taken by value because the coroutine outlives the call; references
// could dangle by the time it resumes.
engine::Task<> ResourceLoader::Config(std::string path, std::function<void(const std::string&)> complete) {
    // The web loader reads local files only by a "file://" address; the desktop build always has one.
    const std::string address = "file://" + path;
    engine::WebRequest request = engine::WebRequest::Get(address);
    request.Send();
    auto done = [request] { return request.IsDone(); };
    // Suspends this coroutine until the request is done, without blocking the caller. Success is
    // checked afterwards, since a failed request also counts as done.
    co_await engine::Until(done);
    if (!request.Succeeded()) {
        Log::E(fmt::format("加载配置错误，路径为：{}", address));
        co_return;
    }
    if (complete) complete(request.Text());
}
