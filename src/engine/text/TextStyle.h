#pragma once
// How a text is set: size, spacing, alignment in its box, style, outline, wrapping and what happens to
// lines that do not fit the box. Sizes are canvas units, whatever the window's size.

#include <glm/vec2.hpp>

#include "engine/render/Color.h"

namespace engine {

enum class TextAlignment {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

/// Lines below the box: drawn anyway, or left out (the first line is always kept).
enum class VerticalOverflow { Overflow, Truncate };

struct TextStyle {
    float fontSize = 28;    // em size, canvas units
    float lineSpacing = 1;  // multiple of the font's line height
    TextAlignment alignment = TextAlignment::UpperLeft;
    bool bold = false, italic = false;
    Color color = Color::White();
    float outlineWidth = 0;  // canvas units; 0 for none
    Color outlineColor = Color::Black();
    bool wrap = true;  // break lines at the box's width; off, lines only end at line feeds
    VerticalOverflow overflow = VerticalOverflow::Overflow;
    glm::vec2 box{0};  // canvas units; a width of 0 never wraps
};

}  // namespace engine
