#pragma once
// Pictures of the screen as the player sees it (the share picture, the driver's shots).

#include <optional>
#include <string>

#include "engine/render/RenderDevice.h"

namespace engine::ScreenCapture {

/// The device the game draws to; without one, captures draw into an off-screen device of the
/// screen's size.
void SetDevice(RenderDevice* device);
/// Draws the current frame without reading it back (what a frame in a window costs); false without a device.
bool Draw();
/// Draws the current frame and reads it back.
std::optional<Capture> Frame();
/// Draws the current frame and writes it as PNG; false (with an error line) when that fails.
bool ToFile(const std::string& path);

}  // namespace engine::ScreenCapture
