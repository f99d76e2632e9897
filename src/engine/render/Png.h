#pragma once
// Writing a captured frame as PNG, for screenshots and the driver's `shot`. Needs no window or display.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/render/RenderDevice.h"

namespace engine {

/// The capture as PNG bytes; empty (with an error line) when it cannot be encoded.
std::vector<std::uint8_t> EncodePng(const Capture& capture);
/// Writes the capture to `path` through a temporary file and a rename; false with an error line naming
/// the file when that fails.
bool SavePng(const std::string& path, const Capture& capture);

}  // namespace engine
