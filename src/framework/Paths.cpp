/*
 * Builds the file paths that depend on the platform's data folders.
 */
#include "framework/Paths.h"

#include <fmt/format.h>

#include "engine/platform/DataPaths.h"
#include "framework/Global.h"
#include "framework/Log.h"

namespace Paths {

const std::string& CONFIG_FOLDER() {
    // The static is built on the first call, so the returned reference stays valid and later calls
    // reuse it.
    static const std::string folder = engine::DataPaths::Packaged().string() + "/Config";
    return folder;
}

const std::string& CONFIG_AUDIO_VOLUME_CONFIG() {
    static const std::string file = CONFIG_FOLDER() + "/AudioVolume.json";
    return file;
}

const std::string& DataPath() {
    static const std::string file = engine::DataPaths::Data().string() + "/Data.json";
    return file;
}

const std::string& TestDataPath() {
    static const std::string file = engine::DataPaths::Data().string() + "/TestData.json";
    return file;
}

}  // namespace Paths

namespace PlatformPathUtil {

std::string GetVersionPath(std::string_view apkName) {
    // Name and version are joined without a separator: "Game" with version 1.2 ends in
    // "/Game1.2.apk". The version is read on each call, not cached.
    std::string path = fmt::format("{}/{}{}.apk", GetPlatformPath(), apkName, Global::version_Game);
    Log::I(fmt::format("路径  {}", path));
    return path;
}

std::string GetPlatformPath() {
    return engine::DataPaths::Data().string();
}

}  // namespace PlatformPathUtil
