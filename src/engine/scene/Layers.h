#pragma once
// Named render layers (bit indices into a camera's mask) and sorting layers (draw order of world
// renderers: a later sorting layer is drawn in front).

#include <optional>
#include <string>
#include <string_view>

namespace engine::Layers {

inline constexpr int Default = 0;
inline constexpr int UI = 5;
inline constexpr int Game = 8;

/// The layer's number, or nothing for an unknown name.
std::optional<int> FromName(std::string_view name);
std::string Name(int layer);

/// Position of a sorting layer ("Default", "Background", "Game", "Foreground", "Effect"); unknown -> 0.
int SortingOrder(std::string_view sortingLayer);

}  // namespace engine::Layers
