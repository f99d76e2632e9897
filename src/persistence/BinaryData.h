#pragma once
// The second storage of records beside the save file: a record kept as bytes with its type's name in
// front, so that reading it back as another type is refused. Nothing in the game stores through it;
// it is offered for tools and tests that want a record on disk without the save file's ciphers.

#include <filesystem>
#include <map>
#include <optional>
#include <string>

namespace BinaryData {

/// Stores `record` (a described record, as text) under `path`, creating the file when missing, and
/// logs "成功存储 path: " + path, or an error "存储失败----" + why.
bool SaveRecord(const std::filesystem::path& path, const std::string& typeName, const std::string& record);
/// The stored text when the file holds a record of this type; none otherwise (logged).
std::optional<std::string> ReadRecord(const std::filesystem::path& path, const std::string& typeName);
/// Deletes the file when it exists.
void DeleteData(const std::filesystem::path& path);
/// Kept for its callers' sake: maps are not stored this way, so it does nothing.
void SaveDicData(const std::filesystem::path& path, const std::map<std::string, std::string>& map);

}  // namespace BinaryData
