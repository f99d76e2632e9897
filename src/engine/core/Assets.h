#pragma once
// The baked, read-only assets beside the programs (build/<preset>/share/milktea or the installed copy),
// found from the program's own location so that any working directory works.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine::Assets {

/// The folder that holds "assets/" and "config/".
const std::filesystem::path& Root();
/// Overrides the root (tests).
void SetRoot(std::filesystem::path root);
/// `relative` below the root, e.g. "assets/UI/BASE_UI/GameView.node.json".
std::filesystem::path Path(std::string_view relative);
/// The whole file as text, or nothing when it cannot be read.
std::optional<std::string> ReadText(std::string_view relative);

}  // namespace engine::Assets
