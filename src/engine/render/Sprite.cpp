/*
 * Looks sprites up by "group/name" in atlases that are parsed and decoded on first use and then
 * kept, with full or half pages depending on the window. A group's atlas comes from its registered
 * text if there is one, else from the assets folder. One mutex guards both maps; Find holds it
 * through a first read, while Preload reads outside it so that a worker can decode ahead.
 * Registering or forgetting a group drops its kept atlases, so the next lookup reads the current
 * source.
 */
#include "engine/render/Sprite.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <mutex>

#include <nlohmann/json.hpp>

#include "engine/core/Assets.h"
#include "engine/core/Log.h"
#include "engine/render/Screen.h"

namespace engine {

Sprite Sprite::FromTexture(Texture texture, std::string name) {
    auto data = std::make_shared<Data>();
    data->name = std::move(name);
    // The size is read before the texture is moved away on the next line.
    data->rect = {0, 0, static_cast<float>(texture.Width()), static_cast<float>(texture.Height())};
    data->texture = std::move(texture);
    return Sprite(std::move(data));
}

const std::string& Sprite::Name() const {
    static const std::string none;
    return data ? data->name : none;
}

const Texture& Sprite::GetTexture() const {
    static const Texture none;
    return data ? data->texture : none;
}

glm::vec2 Sprite::Size() const {
    return data ? glm::vec2(data->rect[2], data->rect[3]) : glm::vec2(0);
}
glm::vec2 Sprite::Pivot() const {
    return data ? data->pivot : glm::vec2(0.5f);
}

const std::array<float, 4>& Sprite::Slice() const {
    static const std::array<float, 4> none{};
    return data ? data->slice : none;
}

bool Sprite::HasSlice() const {
    const auto& s = Slice();
    return s[0] > 0 || s[1] > 0 || s[2] > 0 || s[3] > 0;
}

// The rect is in pixels of the full-size page, so for a half page the divisor is pageSize, not the
// texture's own size. On a 2048-pixel square page, a rect of 512, 0, 256, 256 gives 0.25, 0,
// 0.375, 0.125 at either size.
std::array<float, 4> Sprite::Uv() const {
    if (!data || !data->texture) return {0, 0, 1, 1};
    const bool scaled = data->pageSize.x > 0 && data->pageSize.y > 0;
    const float w = scaled ? data->pageSize.x : static_cast<float>(data->texture.Width());
    const float h = scaled ? data->pageSize.y : static_cast<float>(data->texture.Height());
    const auto& r = data->rect;
    return {r[0] / w, r[1] / h, (r[0] + r[2]) / w, (r[1] + r[3]) / h};
}

namespace {

constexpr float smallWindow = 0.55f;  // window pixels per canvas unit at or below which half pages do

struct Atlas {
    std::map<std::string, Sprite, std::less<>> sprites;
};

struct Source {
    std::string text;
    Sprites::PageReader readPage;
};

std::mutex atlasLock;
std::map<std::string, Atlas, std::less<>> atlases;
std::map<std::string, std::shared_ptr<const Source>, std::less<>> registered;  // guarded by atlasLock

// Full and half versions of a group are kept side by side, as "Shop" and "Shop@half".
std::string Key(std::string_view group, bool small) {
    return small ? fmt::format("{}@half", group) : std::string(group);
}

/// Parses a group's atlas text and decodes its pages; takes no lock, so that decoding on another
/// thread holds nobody up.
Atlas ParseAtlas(std::string_view group, bool small, const std::string& text, const std::string& where,
                 const Sprites::PageReader& readPage) {
    Atlas atlas;
    try {
        const auto json = nlohmann::json::parse(text);
        std::vector<Texture> pages;
        std::vector<glm::vec2> pageSizes;
        for (const auto& page : json.at("pages")) {
            // A page lacking either entry is read at full size even when small is set; its zero
            // pageSize then makes Uv use the texture's size.
            const bool half = small && page.contains("half") && page.contains("size");
            pages.push_back(readPage(page.at(half ? "half" : "file").get<std::string>()));
            pageSizes.push_back(half ? glm::vec2(page["size"][0].get<float>(), page["size"][1].get<float>())
                                     : glm::vec2(0));
        }
        for (const auto& [name, entry] : json.at("sprites").items()) {
            auto data = std::make_shared<Sprite::Data>();
            data->name = fmt::format("{}/{}", group, name);
            const auto pageIndex = entry.at("page").get<std::size_t>();
            if (pageIndex >= pages.size()) throw std::out_of_range("page " + std::to_string(pageIndex));
            data->texture = pages[pageIndex];
            data->pageSize = pageSizes[pageIndex];
            data->rect = entry.at("rect").get<std::array<float, 4>>();
            if (entry.contains("pivot"))
                data->pivot = {entry["pivot"][0].get<float>(), entry["pivot"][1].get<float>()};
            if (entry.contains("slice")) data->slice = entry["slice"].get<std::array<float, 4>>();
            atlas.sprites.emplace(name, Sprite(std::move(data)));
        }
    } catch (const std::exception& error) {
        // Sprites added before the error stay in the atlas; malformed JSON leaves it empty.
        LogError("{}: {}", where, error.what());
    }
    return atlas;
}

std::shared_ptr<const Source> RegisteredSource(std::string_view group) {
    const auto found = registered.find(group);
    return found == registered.end() ? nullptr : found->second;
}

/// Reads and decodes a group's atlas, a registered one or the baked one; the caller holds no lock.
Atlas ReadAtlas(std::string_view group, bool small, const std::shared_ptr<const Source>& source) {
    if (source)
        return ParseAtlas(group, small, source->text, fmt::format("atlas {}", group), source->readPage);
    const std::string file = fmt::format("assets/Sprite/{}.atlas.json", group);
    const auto text = Assets::ReadText(file);
    // The empty atlas is kept like any other, so a missing file is not looked for again until the
    // entry is dropped.
    if (!text) return {};
    return ParseAtlas(group, small, *text, file, [](const std::string& page) {
        return Texture::Load(Assets::Path("assets/Sprite/" + page).string());
    });
}

/// The group's atlas, read on first use; the caller holds atlasLock.
const Atlas* LoadAtlas(std::string_view group, bool small) {
    const std::string key = Key(group, small);
    if (const auto found = atlases.find(key); found != atlases.end()) return &found->second;
    // Map entries keep their address when others are added, so the pointer holds until this entry
    // is erased. The page reader runs under the lock here, so it must not call back into functions
    // that take atlasLock.
    return &atlases.emplace(key, ReadAtlas(group, small, RegisteredSource(group))).first->second;
}

}  // namespace

Sprite Sprites::Find(std::string_view name) {
    // The last slash splits the name: "a/b/c" is sprite "c" of group "a/b".
    const auto slash = name.rfind('/');
    if (slash == std::string_view::npos) return {};
    // Held until the sprite is copied out, as Clear on another thread could otherwise destroy the
    // atlas in between.
    const std::lock_guard lock(atlasLock);
    const Atlas* atlas = LoadAtlas(name.substr(0, slash), HalfPages());
    const auto found = atlas->sprites.find(name.substr(slash + 1));
    return found == atlas->sprites.end() ? Sprite() : found->second;
}

Sprite Sprites::Get(std::string_view name) {
    Sprite sprite = Find(name);
    if (!sprite) LogError("No sprite named {}", name);
    return sprite;
}

void Sprites::Preload(std::string_view group, bool halfPages) {
    const std::string key = Key(group, halfPages);
    std::shared_ptr<const Source> source;
    {
        const std::lock_guard lock(atlasLock);
        if (atlases.contains(key)) return;
        source = RegisteredSource(group);
    }
    // Done unlocked, so lookups on other threads go on while the pages decode.
    Atlas atlas = ReadAtlas(group, halfPages, source);
    const std::lock_guard lock(atlasLock);
    atlases.try_emplace(key, std::move(atlas));  // a first use meanwhile has read it too
}

std::vector<std::string> Sprites::Groups() {
    std::vector<std::string> groups;
    std::error_code error;
    // With the error code, a missing folder gives an empty list instead of an exception. Only
    // atlas files on disk are listed, not registered groups.
    for (const auto& entry : std::filesystem::directory_iterator(Assets::Path("assets/Sprite"), error)) {
        const std::string name = entry.path().filename().string();
        // The suffix is 11 characters long, so "Shop.atlas.json" gives "Shop".
        if (name.ends_with(".atlas.json")) groups.push_back(name.substr(0, name.size() - 11));
    }
    std::sort(groups.begin(), groups.end());
    return groups;
}

bool Sprites::HalfPages() {
    // A 540 x 960 window has 0.5 pixels per unit and takes half pages; 1080 x 1920 has 1 and does
    // not.
    return Screen::PixelsPerUnit() <= smallWindow;
}

bool Sprites::HasAtlas(std::string_view group) {
    {
        const std::lock_guard lock(atlasLock);
        if (registered.contains(group)) return true;
    }
    return std::filesystem::exists(Assets::Path(fmt::format("assets/Sprite/{}.atlas.json", group)));
}

void Sprites::Clear() {
    const std::lock_guard lock(atlasLock);
    // Registered sources stay, so their groups are parsed again on next use.
    atlases.clear();
}

void Sprites::Register(std::string_view group, std::string atlasText, PageReader readPage) {
    const std::lock_guard lock(atlasLock);
    // Shared, so that a Preload already reading the old source keeps it alive after this replaces
    // it.
    registered[std::string(group)] =
        std::make_shared<const Source>(Source{std::move(atlasText), std::move(readPage)});
    // Sprites of the group read before now (the baked ones) give way to the registered atlas.
    atlases.erase(Key(group, false));
    atlases.erase(Key(group, true));
}

void Sprites::Forget(std::string_view group) {
    const std::lock_guard lock(atlasLock);
    if (const auto found = registered.find(group); found != registered.end()) registered.erase(found);
    // Kept sprites of the registered atlas go too, so the next lookup falls back to the baked one.
    atlases.erase(Key(group, false));
    atlases.erase(Key(group, true));
}

}  // namespace engine
