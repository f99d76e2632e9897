/*
 * Reads the machine's description from Linux system files and uname, with a generic text where a
 * source gives nothing, and keeps a random identifier in the preferences. The screen size is not
 * queried here: it is whatever was last stored, 0 by 0 before that.
 */
#include "engine/platform/DeviceInfo.h"

#include <atomic>
#include <fstream>
#include <random>

#include <fmt/format.h>
#include <sys/utsname.h>

#include "engine/platform/Prefs.h"

namespace engine {
namespace {

constexpr char deviceIdKey[] = "engine.deviceId";
// Two hex digits a byte, so 16 bytes give the 32 characters of the identifier.
constexpr int deviceIdBytes = 16;

std::atomic<int> screenWidth = 0;
std::atomic<int> screenHeight = 0;

// A file that cannot be opened gives an empty string, the same as an empty first line.
std::string FirstLine(const char* file) {
    std::ifstream in(file);
    std::string line;
    std::getline(in, line);
    while (!line.empty() && (line.back() == ' ' || line.back() == '\r')) line.pop_back();
    return line;
}

/// PRETTY_NAME from os-release, unquoted.
std::string Distribution() {
    std::ifstream in("/etc/os-release");
    constexpr std::string_view prefix = "PRETTY_NAME=";
    for (std::string line; std::getline(in, line);) {
        if (!line.starts_with(prefix)) continue;
        std::string value = line.substr(prefix.size());
        // The size check keeps a lone quote from counting as both the opening and the closing one.
        // A value of "Debian" in quotes, 8 characters, becomes the 6 between them.
        if (value.size() >= 2 && value.front() == '"' && value.back() == '"')
            value = value.substr(1, value.size() - 2);
        return value;
    }
    return {};
}

}  // namespace

std::string DeviceInfo::Model() {
    std::string model = FirstLine("/sys/devices/virtual/dmi/id/product_name");
    // Firmware often fills the field with placeholders.
    if (model.empty() || model == "To be filled by O.E.M." || model == "System Product Name")
        model = "Linux PC";
    return model;
}

std::string DeviceInfo::OperatingSystem() {
    utsname names{};
    std::string system = ::uname(&names) == 0 ? fmt::format("{} {}", names.sysname, names.release) : "Linux";
    if (const std::string distribution = Distribution(); !distribution.empty()) {
        system += fmt::format(" ({})", distribution);
    }
    return system;
}

std::string DeviceInfo::DeviceId() {
    std::string id = Prefs::Get<std::string>(deviceIdKey, "");
    if (!id.empty()) return id;
    // Not the game's seeded generator: the identifier must differ between installations.
    std::random_device entropy;
    // Padded to two digits, so 10 becomes 0a and the length never varies.
    for (int i = 0; i < deviceIdBytes; ++i) id += fmt::format("{:02x}", entropy() & 0xFF);
    Prefs::Set(deviceIdKey, id);
    // Saved at once, so that the next run finds this identifier instead of making another.
    Prefs::Save();
    return id;
}

glm::ivec2 DeviceInfo::ScreenSize() {
    return {screenWidth.load(), screenHeight.load()};
}

void DeviceInfo::SetScreenSize(glm::ivec2 size) {
    screenWidth = size.x;
    screenHeight = size.y;
}

}  // namespace engine
