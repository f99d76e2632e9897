/*
 * Converts colours between hex text, packed 32-bit values and floats.
 */
#include "engine/render/Color.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace engine {

std::optional<Color> Color::Parse(std::string_view text) {
    if (text.empty() || text[0] != '#' || (text.size() != 7 && text.size() != 9)) return std::nullopt;
    std::uint32_t value = 0;
    const auto [end, error] = std::from_chars(text.data() + 1, text.data() + text.size(), value, 16);
    // Both checks are needed: "#12345G" parses without error but stops before the G.
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    // Without alpha digits the colour is opaque: "#FF8000" becomes 0xFF8000FF.
    if (text.size() == 7) value = (value << 8) | 0xFF;
    return Color{((value >> 24) & 0xFF) / 255.0f, ((value >> 16) & 0xFF) / 255.0f,
                 ((value >> 8) & 0xFF) / 255.0f, (value & 0xFF) / 255.0f};
}

std::uint32_t Color::ToRgba8() const {
    const auto byte = [](float v) {
        // Clamped first, so a component above 1 cannot spill into its neighbour's byte.
        return static_cast<std::uint32_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
    };
    return (byte(r) << 24) | (byte(g) << 16) | (byte(b) << 8) | byte(a);
}

}  // namespace engine
