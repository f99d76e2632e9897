#include "engine/render/Screen.h"

#include <algorithm>

#include <glm/common.hpp>

#include "engine/platform/DeviceInfo.h"

namespace engine {
namespace {
glm::ivec2 size{1080, 1920};
}

glm::ivec2 Screen::Size() {
    return size;
}
void Screen::SetSize(glm::ivec2 pixels) {
    size = glm::max(pixels, glm::ivec2(1));
    // What the game may know of the device's screen is the window's size.
    DeviceInfo::SetScreenSize(size);
}

glm::vec4 Screen::Viewport() {
    const float scale = PixelsPerUnit();
    const glm::vec2 used = designSize * scale;
    const glm::vec2 offset = (glm::vec2(size) - used) * 0.5f;
    return {offset.x, offset.y, used.x, used.y};
}

float Screen::PixelsPerUnit() {
    return std::min(static_cast<float>(size.x) / designSize.x, static_cast<float>(size.y) / designSize.y);
}

}  // namespace engine
