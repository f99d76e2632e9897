/*
 * Draws frames for captures without presenting them, on the game's device if one is set, else on
 * an off-screen one made on first need and kept.
 */
#include "engine/render/ScreenCapture.h"

#include <memory>

#include "engine/render/Png.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"

namespace engine {
namespace {
// Not owned: it must be set to null or replaced before the device is destroyed.
RenderDevice* target = nullptr;
std::unique_ptr<RenderDevice> offscreen;
}  // namespace

void ScreenCapture::SetDevice(RenderDevice* device) {
    target = device;
}

namespace {
RenderDevice* Device() {
    RenderDevice* device = target;
    if (!device) {
        const glm::ivec2 size = Screen::Size();
        // Remade when the screen size has changed, so that a capture matches it.
        if (!offscreen || offscreen->Size() != size) offscreen = RenderDevice::Offscreen(size.x, size.y);
        device = offscreen.get();
    }
    return device;
}
}  // namespace

bool ScreenCapture::Draw() {
    RenderDevice* device = Device();
    if (device) RenderSystem::Draw(*device, false);
    return device != nullptr;
}

std::optional<Capture> ScreenCapture::Frame() {
    RenderDevice* device = Device();
    if (!device) return std::nullopt;
    RenderSystem::Draw(*device, false);
    return device->Read();
}

bool ScreenCapture::ToFile(const std::string& path) {
    const auto capture = Frame();
    return capture && SavePng(path, *capture);
}

}  // namespace engine
