#pragma once
// The save file's backend: one line of two-layer cipher text (JSON, AES with the data key, Base64,
// DES with the layer key, upper-case hex) and a line end. A save replaces the file atomically,
// readable by the owner only, and is skipped when the record has not changed since it was last
// written or read. A file that cannot be read is set aside under a new name, never overwritten, and
// the reader reports no record.

#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>

/// What a save did.
enum class SaveOutcome { Written, Unchanged, Failed };

class JsonSaveData {
public:
    /// Writes the record's JSON to `path`. A failure is logged ("存储失败----") and leaves the old file.
    SaveOutcome SaveData(const std::filesystem::path& path, std::string_view json);
    /// The record's JSON from `path`; none when there is no file, or it cannot be read (then it is
    /// logged and set aside).
    std::optional<std::string> ReadData(const std::filesystem::path& path);
    /// Sets a save aside, for example one whose JSON does not map to the record. The new name is the
    /// old one with ".unreadable" and, if that is taken, a number; none when the rename failed.
    std::optional<std::filesystem::path> SetAside(const std::filesystem::path& path);
    /// Removes the file when it exists.
    void DeleteData(const std::filesystem::path& path);

    /// The save line of a record's JSON, as written to the file without its line end.
    static std::string Seal(std::string_view json);
    /// The JSON of a save line; none when it does not decipher.
    static std::optional<std::string> Open(std::string_view line);

private:
    /// Creates the save's folder if need be and makes it owner-only the first time this writer uses it.
    bool EnsureFolder(const std::filesystem::path& folder, std::string& error);

    /// The JSON last written to or read from each file: a save of the same JSON is not written again.
    std::map<std::filesystem::path, std::string> known;
    std::set<std::filesystem::path> privateFolders;  // folders already made owner-only
};
