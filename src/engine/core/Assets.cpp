/*
 * Resolves asset names below the packaged folder that DataPaths keeps, and reads whole files from
 * there.
 */
#include "engine/core/Assets.h"

#include <fstream>
#include <sstream>

#include "engine/platform/DataPaths.h"

namespace engine {

const std::filesystem::path& Assets::Root() {
    return DataPaths::Packaged();
}
void Assets::SetRoot(std::filesystem::path root) {
    DataPaths::SetPackaged(std::move(root));
}
std::filesystem::path Assets::Path(std::string_view relative) {
    return Root() / relative;
}

std::optional<std::string> Assets::ReadText(std::string_view relative) {
    std::ifstream file(Path(relative), std::ios::binary);
    if (!file) return std::nullopt;
    std::ostringstream text;
    // An empty file gives an empty string; only one that cannot be opened gives nothing.
    text << file.rdbuf();
    return std::move(text).str();
}

}  // namespace engine
