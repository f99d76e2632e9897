// Checks every template and scene against the game's components, their fields and the baked sprites,
// so that a fault in a layout stops the build instead of a screen.
//
//     milktea-check-templates SHARE_FOLDER STAMP_FILE
//
// SHARE_FOLDER holds the baked assets; the stamp file is written when everything is sound.

#include <cstdio>
#include <filesystem>
#include <fstream>

#include <fmt/format.h>

#include "engine/core/Assets.h"
#include "engine/core/Log.h"
#include "engine/scene/Templates.h"

namespace {

/// "assets/UI/BASE_UI/GameView.node.json" -> "UI/BASE_UI/GameView".
std::string ResourcePath(const std::filesystem::path& assets, const std::filesystem::path& file,
                         std::string_view ending) {
    std::string relative = std::filesystem::relative(file, assets).generic_string();
    return relative.substr(0, relative.size() - ending.size());
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        fmt::print(stderr, "usage: milktea-check-templates SHARE_FOLDER STAMP_FILE\n");
        return 2;
    }
    engine::EngineLog::SetEcho(false);  // problems are printed below, once each
    engine::Assets::SetRoot(argv[1]);
    const std::filesystem::path assets = engine::Assets::Path("assets");
    std::vector<std::string> problems;
    int checked = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(assets)) {
        const std::string name = entry.path().filename().string();
        std::vector<std::string> found;
        if (name.ends_with(".node.json")) {
            found = engine::Templates::Check(ResourcePath(assets, entry.path(), ".node.json"));
        } else if (name.ends_with(".scene.json")) {
            found =
                engine::Templates::CheckScene(ResourcePath(assets / "Scenes", entry.path(), ".scene.json"));
        } else {
            continue;
        }
        ++checked;
        problems.insert(problems.end(), found.begin(), found.end());
    }
    for (const std::string& problem : problems) fmt::print(stderr, "error: {}\n", problem);
    if (!problems.empty()) return 1;
    std::ofstream(argv[2]) << checked << " templates and scenes checked\n";
    return 0;
}
