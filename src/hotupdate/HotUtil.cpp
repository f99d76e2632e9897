#include "hotupdate/HotUtil.h"

#include <cctype>
#include <fstream>
#include <stdexcept>

#include <fmt/format.h>

#include "engine/platform/DataPaths.h"
#include "framework/Global.h"
#include "framework/Log.h"
#include "persistence/Crypto.h"

namespace HotUtil {
namespace {

std::string& BaseOverride() {
    static std::string url;
    return url;
}

}  // namespace

std::string GetPlatformFolder() {
    return "/Res";
}

std::string PackagedUrl() {
    return "file://" + engine::DataPaths::Packaged().string();
}

std::string BaseURL_Res() {
    return BaseOverride().empty() ? PackagedUrl() + "/" : BaseOverride();
}

void SetBaseURL_Res(std::string url) {
    BaseOverride() = std::move(url);
}

std::string GetBundleName(std::string_view name) {
    if (const auto slash = name.rfind('/'); slash != std::string_view::npos) name.remove_prefix(slash + 1);
    if (const auto back = name.rfind('\\'); back != std::string_view::npos) name.remove_prefix(back + 1);
    if (const auto dot = name.rfind('.'); dot != std::string_view::npos) name = name.substr(0, dot);
    return std::string(name);
}

std::string ConfigSaveDir() {
    std::string folder;
    if (Global::loadLocation == LoadLocation::Cache) folder = (engine::DataPaths::Data() / "Res").string();
    Log::CI("A83131", fmt::format("ConfigSaveDir: {}", folder));
    return folder;
}

std::string GetMD5HashFromFile(const std::filesystem::path& fileName) {
    std::ifstream in(fileName, std::ios::binary);
    if (!in) throw std::runtime_error("GetMD5HashFromFile() fail,error:cannot open " + fileName.string());
    const std::string bytes((std::istreambuf_iterator<char>(in)), {});
    if (in.bad())
        throw std::runtime_error("GetMD5HashFromFile() fail,error:cannot read " + fileName.string());
    return Crypto::ToHex(Crypto::Md5(Crypto::AsBytes(bytes)), false);
}

std::optional<std::filesystem::path> InsideFolder(const std::filesystem::path& folder, std::string_view name,
                                                  bool rootedInFolder) {
    if (!rootedInFolder && !name.empty() && (name.front() == '/' || name.front() == '\\'))
        return std::nullopt;
    while (!name.empty() && (name.front() == '/' || name.front() == '\\')) name.remove_prefix(1);
    if (name.empty()) return std::nullopt;
    std::string relative(name);
    for (char& c : relative)
        if (c == '\\') c = '/';
    const std::filesystem::path path(relative);
    if (path.has_root_name() || path.has_root_directory()) return std::nullopt;
    // A drive letter ("C:", "c:/x") would leave the folder on the systems that have them; a colon
    // anywhere else is an ordinary character of a file name.
    if (relative.size() >= 2 && std::isalpha(static_cast<unsigned char>(relative[0])) && relative[1] == ':')
        return std::nullopt;
    int depth = 0;
    for (const auto& part : path) {
        if (part == "..") {
            if (--depth < 0) return std::nullopt;
        } else if (part != "." && !part.empty()) {
            ++depth;
        }
    }
    return folder / path.lexically_normal();
}

}  // namespace HotUtil
