#include "framework/FileSystem.h"

#include <algorithm>

namespace FileSystem {
namespace {

bool IsSeparator(char c) {
    return c == '/' || c == '\\';
}

}  // namespace

std::string StandardizeBackslashSeparator(std::string_view path) {
    std::string text(path);
    std::replace(text.begin(), text.end(), '\\', '/');
    return text;
}

std::string StandardizeSlashSeparator(std::string_view path) {
    std::string text(path);
    std::replace(text.begin(), text.end(), '/', '\\');
    return text;
}

std::string CombinePaths(const std::vector<std::string>& parts) {
    if (parts.empty()) return {};
    std::filesystem::path joined;
    for (const std::string& part : parts) joined /= StandardizeBackslashSeparator(part);
    return StandardizeBackslashSeparator(joined.generic_string());
}

std::string CombineDirs(bool isEndWithBackslash, const std::vector<std::string>& parts) {
    std::string path = CombinePaths(parts);
    if (isEndWithBackslash) {
        if (!path.ends_with('/')) path += '/';
    } else if (path.ends_with('/')) {
        path.pop_back();
    }
    return path;
}

std::string RemoveStartPathSeparator(std::string_view path) {
    if (!path.empty() && IsSeparator(path.front())) path.remove_prefix(1);
    return std::string(path);
}

std::string RemoveEndPathSeparator(std::string_view path) {
    if (!path.empty() && IsSeparator(path.back())) path.remove_suffix(1);
    return std::string(path);
}

void DeleteFilesByExt(const std::filesystem::path& dir, std::string ext) {
    if (!ext.starts_with('.')) ext = std::string(".") + ext;
    std::error_code failure;
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(dir, failure)) {
        if (entry.is_directory()) {
            DeleteFilesByExt(entry.path(), ext);
        } else if (entry.path().extension() == ext) {
            files.push_back(entry.path());
        }
    }
    for (const auto& file : files) std::filesystem::remove(file, failure);
}

}  // namespace FileSystem
