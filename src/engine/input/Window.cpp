/*
 * Divides pixel width by point width: 1080 over 540 gives 2, and a zero point width gives 1.
 */
#include "engine/input/Window.h"

namespace engine {

float Window::PixelDensity() const {
    const glm::ivec2 points = PointSize();
    return points.x > 0 ? static_cast<float>(PixelSize().x) / static_cast<float>(points.x) : 1.0f;
}

}  // namespace engine
