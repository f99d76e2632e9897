/*
 * Maps layer names to numbers and back, and sorting layer names to draw order, by scanning small
 * fixed tables.
 */
#include "engine/scene/Layers.h"

#include <array>
#include <utility>

namespace engine {
namespace {
// These numbers repeat the constants in the header and must match them.
constexpr std::array<std::pair<std::string_view, int>, 3> layers{{{"Default", 0}, {"UI", 5}, {"Game", 8}}};
constexpr std::array<std::string_view, 5> sortingLayers{"Background", "Default", "Game", "Foreground",
                                                        "Effect"};
}  // namespace

std::optional<int> Layers::FromName(std::string_view name) {
    for (const auto& [layerName, value] : layers)
        if (layerName == name) return value;
    return std::nullopt;
}

std::string Layers::Name(int layer) {
    for (const auto& [layerName, value] : layers)
        if (value == layer) return std::string(layerName);
    // A made-up name such as "Layer3" is not accepted back by FromName.
    return "Layer" + std::to_string(layer);
}

int Layers::SortingOrder(std::string_view sortingLayer) {
    // The shift by one puts "Background" at -1, "Default" at 0 and "Effect" at 3.
    for (std::size_t i = 0; i < sortingLayers.size(); ++i)
        if (sortingLayers[i] == sortingLayer) return static_cast<int>(i) - 1;
    return 0;
}

}  // namespace engine
