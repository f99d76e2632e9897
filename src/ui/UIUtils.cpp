/*
 * Reads a graphic's colour, swaps its alpha and writes it back.
 */
#include "ui/UIUtils.h"

void UIUtils::ChangeColorAlaph(engine::Graphic& image, float value) {
    engine::Color color = image.GetColor();
    color.a = value;
    image.SetColor(color);
}
