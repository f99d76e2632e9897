#pragma once
// The game's sprite atlas ("Sprite/Sprites") and sprites by name, textures by path, and the ordering
// of table rows by a numeric column.

#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "framework/LoadManager.h"
#include "model/ServerValue.h"

namespace Utils {

inline constexpr std::string_view atlasPath = "Sprite/Sprites";

/// Loads the game's atlas (again).
void LoadAtlas();
/// The loaded atlas; empty before LoadAtlas.
const SpriteAtlas& atlas();
/// A sprite of the atlas by its name.
engine::Sprite GetSprite(std::string_view name);
/// The texture at "Sprite/<name>".
engine::Texture GetTexture(std::string_view name);
/// 1 to 5.
int GetRandomNum();
inline void RefreshCowsCount() {}

/// Sorts rows ascending by the number under `key`: a bubble sort that also swaps equal neighbours,
/// so rows with equal keys change places on every pass (the withdrawal tiers rely on the result).
/// `toNumber` turns a row's value into a float.
template <class Row, class ToNumber>
void CompareTo(std::vector<Row>& rows, const std::string& key, ToNumber toNumber) {
    const auto number = [&](const Row& row) {
        const auto found = row.find(key);
        return found == row.end() ? 0.0f : static_cast<float>(toNumber(found->second));
    };
    for (std::size_t pass = 0; pass + 1 < rows.size(); ++pass)
        for (std::size_t i = 0; i + 1 < rows.size() - pass; ++i)
            if (number(rows[i]) >= number(rows[i + 1])) std::swap(rows[i], rows[i + 1]);
}

/// The withdrawal tiers' form: rows of untyped server values, by their number under `key`.
inline void CompareTo(std::vector<std::map<std::string, ServerValue>>& rows, const std::string& key) {
    CompareTo(rows, key, [](const ServerValue& value) { return ExtendUtil::ToFloat(value); });
}

}  // namespace Utils
