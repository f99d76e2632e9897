#pragma once
// Pictures downloaded by address and kept as sprites by name for the whole run: the WeChat head
// picture, the treasure-bowl piece icons, pictures in server pop-ups. The first request for a name
// downloads; later ones are answered from the cache whatever their address. Two overlapping requests
// for one uncached name both download, and only the first sprite is kept (the second is still shown
// on its image). A picture that cannot be fetched or decoded is logged and leaves its image as it was.

#include <functional>
#include <map>
#include <optional>
#include <string>

#include "engine/core/Object.h"
#include "engine/render/Sprite.h"
#include "engine/task/Task.h"

namespace engine {
class Image;
}

namespace SpriteWWWUtil {

using SpriteAction = std::function<void(const engine::Sprite& sprite)>;

/// The cache, from name to sprite; it only grows.
std::map<std::string, engine::Sprite>& chip_SP();

/// Downloads `url` under `name` unless cached (showing it on `image` if that still lives), then runs
/// `action` with the cached sprite, if there is one.
engine::Task<> GetWWWSprite(std::string name, SpriteAction action, std::string url,
                            engine::Ref<engine::Image> image);
/// Preloads: downloads `url` under `name` unless cached.
engine::Task<> GetWWWSprite(std::string name, std::string url);
/// The cached sprite, or an empty one.
engine::Sprite GetWWWSprite(const std::string& name);
bool GetWWWSP(const std::string& name);
/// Adds to the cache; a name already cached keeps its sprite and logs an error.
void AddWWWSprite(const std::string& name, const engine::Sprite& sprite);

/// Downloads `url`, caches the sprite under `name` and shows it on `image` while that lives.
engine::Task<> DoAddSP(std::string url, std::string name, engine::Ref<engine::Image> image);
/// Downloads `url` as a sprite of the whole picture, pivot at its lower-left corner; shows it on
/// `image` while that lives and hands it to `callback`. On failure logs and does neither.
engine::Task<> LoadLocalImage(std::string url, engine::Ref<engine::Image> image, SpriteAction callback);

}  // namespace SpriteWWWUtil
