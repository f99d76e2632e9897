#include "framework/ILoad.h"

#include <fmt/format.h>

engine::Sprite SpriteAtlas::GetSprite(std::string_view name) const {
    return engine::Sprites::Get(fmt::format("{}/{}", group, name));
}
