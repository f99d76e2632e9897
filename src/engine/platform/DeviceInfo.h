#pragma once
// What the game may know about the machine it runs on: a model name, the operating system, a device
// identifier made up on first use and kept in the preferences, and the screen size.

#include <string>

#include <glm/vec2.hpp>

namespace engine::DeviceInfo {

/// The machine's product name where the system tells it, else a generic name.
std::string Model();
/// The operating system's name and version, such as "Linux 6.1.0 (Debian GNU/Linux 12 (bookworm))".
std::string OperatingSystem();
/// A random identifier of 32 hex digits, made once per data folder and kept in the preferences. It is
/// invented here: nothing about the real machine goes into it.
std::string DeviceId();
/// The window's size in pixels, as last set by the engine.
glm::ivec2 ScreenSize();
void SetScreenSize(glm::ivec2 size);

}  // namespace engine::DeviceInfo
