/*
 * Fetches pictures over the web and keeps them as sprites in one map shared by all callers. A
 * request by name checks the map first; on a miss the download waits for the transfer, builds the
 * sprite and passes it to a callback that stores it. Failures end the download early without a
 * callback, so callers look in the map again afterwards.
 */
#include "ui/SpriteWWWUtil.h"

#include "engine/platform/WebRequest.h"
#include "engine/task/Waits.h"
#include "engine/ui/Image.h"
#include "framework/Log.h"

namespace SpriteWWWUtil {

std::map<std::string, engine::Sprite>& chip_SP() {
    // Built on the first call and shared from then on, so no start-up order matters.
    static std::map<std::string, engine::Sprite> cache;
    return cache;
}

engine::Task<> GetWWWSprite(std::string name, SpriteAction action, std::string url,
                            engine::Ref<engine::Image> image) {
    if (!GetWWWSP(name)) co_await DoAddSP(url, name, image);
    // Searched again because the download may have failed. On a cache hit the image is not
    // touched; only the action receives the sprite.
    const auto found = chip_SP().find(name);
    if (found != chip_SP().end() && action) action(found->second);
}

engine::Task<> GetWWWSprite(std::string name, std::string url) {
    const engine::Ref<engine::Image> none;
    if (!GetWWWSP(name)) co_await DoAddSP(url, name, none);
}

engine::Sprite GetWWWSprite(const std::string& name) {
    const auto found = chip_SP().find(name);
    return found != chip_SP().end() ? found->second : engine::Sprite{};
}

bool GetWWWSP(const std::string& name) {
    return chip_SP().contains(name);
}

void AddWWWSprite(const std::string& name, const engine::Sprite& sprite) {
    // emplace leaves an existing entry alone and reports false, which is how a repeated name is
    // noticed.
    if (!chip_SP().emplace(name, sprite).second) Log::E("图片名字重复，请检查：： " + name);
}

engine::Task<> DoAddSP(std::string url, std::string name, engine::Ref<engine::Image> image) {
    SpriteAction keep = [name, image](const engine::Sprite& sprite) {
        AddWWWSprite(name, sprite);
        if (engine::Image* shown = image.Get()) shown->SetSprite(sprite);
    };
    co_await LoadLocalImage(url, image, keep);
}

engine::Task<> LoadLocalImage(std::string url, engine::Ref<engine::Image> image, SpriteAction callback) {
    engine::WebRequest request = engine::WebRequest::Get(url);
    request.Send();
    auto done = [request] { return request.IsDone(); };
    co_await engine::Until(done);
    if (!request.Succeeded()) {
        Log::E(request.Error());
        co_return;
    }
    engine::Texture texture = request.AsTexture();
    if (!texture) co_return;  // not a picture: the decoder logged it
    auto data = std::make_shared<engine::Sprite::Data>();
    data->name = url;
    // The size is read before the texture is moved away below. A 128 by 64 picture gets the rect
    // {0, 0, 128, 64}.
    data->rect = {0, 0, static_cast<float>(texture.Width()), static_cast<float>(texture.Height())};
    data->pivot = {0, 0};
    data->texture = std::move(texture);
    const engine::Sprite sprite(std::move(data));
    // Resolved only now, since the image may have been destroyed during the wait.
    if (engine::Image* shown = image.Get()) shown->SetSprite(sprite);
    if (callback) callback(sprite);
}

}  // namespace SpriteWWWUtil
