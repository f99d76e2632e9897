#pragma once
// The output's size in pixels and the view that keeps the portrait canvas's proportions in it.

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

namespace engine::Screen {

inline constexpr glm::vec2 designSize{1080, 1920};  // canvas units of the portrait canvas
inline constexpr float unitsPerWorldUnit = 100;     // canvas units to one world unit

/// Output size in pixels; 1080 x 1920 until a window or the driver says otherwise.
glm::ivec2 Size();
void SetSize(glm::ivec2 pixels);
/// The part of the output the game draws into: the largest rectangle of the design's proportions,
/// centred (the rest is letterbox). Pixels, origin top-left.
glm::vec4 Viewport();
/// Window pixels per canvas unit.
float PixelsPerUnit();

}  // namespace engine::Screen
