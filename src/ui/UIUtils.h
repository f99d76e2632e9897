#pragma once
// Changing only the alpha of an image's or a text's colour (the guide fades its pointers and words).

#include "engine/ui/Graphic.h"

namespace UIUtils {

/// Replaces only the alpha of a graphic's colour (the spelling is the game's own).
void ChangeColorAlaph(engine::Graphic& image, float value);
inline void ChangeColorAlpha(engine::Graphic& text, float value) {
    ChangeColorAlaph(text, value);
}

}  // namespace UIUtils
