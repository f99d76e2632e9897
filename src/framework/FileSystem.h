#pragma once
// Path text operations: separators, joining, leading and trailing separators, and clearing files of
// one extension from a folder tree.

#include <filesystem>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace FileSystem {

/// Every backslash becomes "/".
std::string StandardizeBackslashSeparator(std::string_view path);
/// Every "/" becomes a backslash.
std::string StandardizeSlashSeparator(std::string_view path);
/// The parts joined as paths join (a rooted part starts over), with "/" separators; empty for none.
std::string CombinePaths(const std::vector<std::string>& parts);
/// CombinePaths, then exactly one trailing "/" when `isEndWithBackslash`, else none.
std::string CombineDirs(bool isEndWithBackslash, const std::vector<std::string>& parts);
/// Without one leading, or one trailing, "/" or backslash.
std::string RemoveStartPathSeparator(std::string_view path);
std::string RemoveEndPathSeparator(std::string_view path);
/// Deletes the files of the folder tree whose extension is `ext` ("txt" or ".txt"), subfolders first.
void DeleteFilesByExt(const std::filesystem::path& dir, std::string ext);

}  // namespace FileSystem
