#include "engine/render/Sprite.h"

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

std::array<float, 4> Sprite::Uv() const {
    if (!data || !data->texture) return {0, 0, 1, 1};
    const float w = static_cast<float>(data->texture.Width());
    const float h = static_cast<float>(data->texture.Height());
    const auto& r = data->rect;
    return {r[0] / w, r[1] / h, (r[0] + r[2]) / w, (r[1] + r[3]) / h};
}

namespace {

constexpr float smallWindow = 0.55f;  // window pixels per canvas unit at or below which half pages do

struct Atlas {
    std::map<std::string, Sprite, std::less<>> sprites;
};

std::mutex atlasLock;
std::map<std::string, Atlas, std::less<>> atlases;

const Atlas* LoadAtlas(std::string_view group) {
    if (const auto found = atlases.find(group); found != atlases.end()) return &found->second;
    Atlas& atlas = atlases[std::string(group)];
    const std::string file = fmt::format("assets/Sprite/{}.atlas.json", group);
    const auto text = Assets::ReadText(file);
    if (!text) return &atlas;
    try {
        const auto json = nlohmann::json::parse(*text);
        std::vector<Texture> pages;
        for (const auto& page : json.at("pages"))
            pages.push_back(
                Texture::Load(Assets::Path("assets/Sprite/" + page.at("file").get<std::string>()).string()));
        for (const auto& [name, entry] : json.at("sprites").items()) {
            auto data = std::make_shared<Sprite::Data>();
            data->name = fmt::format("{}/{}", group, name);
            const auto pageIndex = entry.at("page").get<std::size_t>();
            if (pageIndex >= pages.size()) throw std::out_of_range("page " + std::to_string(pageIndex));
            data->texture = pages[pageIndex];
            data->rect = entry.at("rect").get<std::array<float, 4>>();
            if (entry.contains("pivot"))
                data->pivot = {entry["pivot"][0].get<float>(), entry["pivot"][1].get<float>()};
            if (entry.contains("slice")) data->slice = entry["slice"].get<std::array<float, 4>>();
            atlas.sprites.emplace(name, Sprite(std::move(data)));
        }
    } catch (const std::exception& error) {
        LogError("{}: {}", file, error.what());
    }
    return &atlas;
}

}  // namespace

Sprite Sprites::Find(std::string_view name) {
    const auto slash = name.rfind('/');
    if (slash == std::string_view::npos) return {};
    const std::lock_guard lock(atlasLock);
    const Atlas* atlas = LoadAtlas(name.substr(0, slash));
    const auto found = atlas->sprites.find(name.substr(slash + 1));
    return found == atlas->sprites.end() ? Sprite() : found->second;
}

Sprite Sprites::Get(std::string_view name) {
    Sprite sprite = Find(name);
    if (!sprite) LogError("No sprite named {}", name);
    return sprite;
}

bool Sprites::HasAtlas(std::string_view group) {
    return std::filesystem::exists(Assets::Path(fmt::format("assets/Sprite/{}.atlas.json", group)));
}

void Sprites::Clear() {
    const std::lock_guard lock(atlasLock);
    atlases.clear();
}

}  // namespace engine
