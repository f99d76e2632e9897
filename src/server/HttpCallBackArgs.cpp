#include "server/HttpCallBackArgs.h"

#include "framework/Log.h"

engine::Sprite HttpCallBackArgs::GetSprite(std::span<const std::uint8_t> bytes, int width, int height) {
    engine::Texture texture = engine::Texture::Decode(bytes, "server picture");
    if (!texture) return {};
    if (texture.Width() != width || texture.Height() != height)
        Log::W("a server picture of {0}x{1} where {2}x{3} was expected", texture.Width(), texture.Height(),
               width, height);
    auto data = std::make_shared<engine::Sprite::Data>();
    data->rect = {0, 0, static_cast<float>(texture.Width()), static_cast<float>(texture.Height())};
    data->texture = std::move(texture);
    data->pivot = {0, 0};
    return engine::Sprite(std::move(data));
}
