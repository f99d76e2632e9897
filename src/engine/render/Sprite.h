#pragma once
// A sprite: a rectangle of an atlas page with its pivot and nine-slice borders. Sprites are named
// "<Group>/<Name>" after their SVG source; a group's atlas is loaded the first time one is asked for,
// from its half-size pages when the screen shows a canvas unit in at most 0.55 pixels (a phone-sized
// window), which costs a quarter of the memory and the decoding.

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/render/Texture.h"

namespace engine {

class Sprite {
public:
    struct Data {
        std::string name;
        Texture texture;
        std::array<float, 4> rect{};   // x, y, width, height on the page, pixels, y down
        glm::vec2 pageSize{0, 0};      // the full page's pixels that `rect` counts in; 0: the texture's
        glm::vec2 pivot{0.5f, 0.5f};   // fraction of the sprite, y up
        std::array<float, 4> slice{};  // left, top, right, bottom borders, pixels
    };

    Sprite() = default;
    explicit Sprite(std::shared_ptr<const Data> data) : data(std::move(data)) {}
    /// A sprite covering a whole texture (raw images, downloaded pictures).
    static Sprite FromTexture(Texture texture, std::string name);

    explicit operator bool() const { return static_cast<bool>(data); }
    bool operator==(const Sprite& other) const { return data == other.data; }
    const std::string& Name() const;
    const Texture& GetTexture() const;
    /// Size in canvas units (one pixel of the full-size page is one unit).
    glm::vec2 Size() const;
    glm::vec2 Pivot() const;
    const std::array<float, 4>& Slice() const;
    bool HasSlice() const;
    /// Texture coordinates of the corners (u0, v0 top-left; u1, v1 bottom-right).
    std::array<float, 4> Uv() const;

private:
    std::shared_ptr<const Data> data;
};

namespace Sprites {

/// "Kit/Panel": loads the "Kit" atlas if needed. Empty, with an error line, when there is no such sprite.
Sprite Get(std::string_view name);
/// Same without the error line.
Sprite Find(std::string_view name);
/// Loads a group's atlas ahead of its first use, from any thread (a picture's decoding is the slow
/// part of a first frame). `halfPages` is the guess of what Get will choose: a wrong one only costs time.
void Preload(std::string_view group, bool halfPages);
/// Every group that has an atlas, by name.
std::vector<std::string> Groups();
/// Whether the screen's size now chooses half-size pages.
bool HalfPages();
/// Whether a group's atlas exists.
bool HasAtlas(std::string_view group);
/// Forgets every loaded atlas.
void Clear();

/// Reads a page of an atlas that is not among the baked assets, by the file name its atlas text gives.
using PageReader = std::function<Texture(const std::string& file)>;
/// Makes a group's sprites come from this atlas text (the baked form) and these pages instead of the
/// baked assets: an atlas that arrived with a downloaded bundle. It replaces a baked group of the
/// same name, and is read, like a baked one, on first use.
void Register(std::string_view group, std::string atlasText, PageReader readPage);
/// Forgets a registered group and its loaded sprites; sprites already handed out keep working.
void Forget(std::string_view group);

}  // namespace Sprites

}  // namespace engine
