#include "engine/core/Assets.h"

#include <fstream>
#include <sstream>

namespace engine {
namespace {

std::filesystem::path FindRoot() {
    std::error_code error;
    const auto exe = std::filesystem::read_symlink("/proc/self/exe", error);
    if (!error) {
        for (auto folder = exe.parent_path(); !folder.empty() && folder != folder.root_path();
             folder = folder.parent_path()) {
            const auto candidate = folder / "share" / "milktea";
            if (std::filesystem::is_directory(candidate, error)) return candidate;
        }
    }
    return std::filesystem::current_path(error) / "share" / "milktea";
}

std::filesystem::path& RootPath() {
    static std::filesystem::path root = FindRoot();
    return root;
}

}  // namespace

const std::filesystem::path& Assets::Root() {
    return RootPath();
}
void Assets::SetRoot(std::filesystem::path root) {
    RootPath() = std::move(root);
}
std::filesystem::path Assets::Path(std::string_view relative) {
    return RootPath() / relative;
}

std::optional<std::string> Assets::ReadText(std::string_view relative) {
    std::ifstream file(Path(relative), std::ios::binary);
    if (!file) return std::nullopt;
    std::ostringstream text;
    text << file.rdbuf();
    return std::move(text).str();
}

}  // namespace engine
