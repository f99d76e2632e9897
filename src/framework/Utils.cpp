/*
 * Keeps one shared atlas, which LoadAtlas replaces and sprite lookups read, while textures are
 * requested from LoadManager by path on each call.
 */
#include "framework/Utils.h"

#include "framework/RandomSystem.h"

namespace Utils {
namespace {

SpriteAtlas& Loaded() {
    static SpriteAtlas loaded;
    return loaded;
}

}  // namespace

void LoadAtlas() {
    // Assigns into the same object, so a reference obtained from atlas() earlier shows the new
    // contents.
    Loaded() = LoadManager::Inst()->Load<SpriteAtlas>(atlasPath);
}

const SpriteAtlas& atlas() {
    return Loaded();
}

engine::Sprite GetSprite(std::string_view name) {
    return Loaded().GetSprite(name);
}

engine::Texture GetTexture(std::string_view name) {
    return LoadManager::Inst()->Load<engine::Texture>(std::string("Sprite/") + std::string(name));
}

int GetRandomNum() {
    return RandomSystemUtil::RandomSeedEnhanced(1, 5);
}

}  // namespace Utils
