#pragma once
// A key=value text reader for small hand-written settings files: one entry a line, split at the first
// "=", with comment and blank lines kept under numbered "#" keys so that a file's lines stay together.
// The first of two lines with the same key wins (the second is logged). Nothing writes it back.

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>

class IniConfigTool {
public:
    IniConfigTool() = default;
    /// Reads the file line by line as UTF-8 when the path is not empty and the file exists; otherwise
    /// the tool starts empty.
    explicit IniConfigTool(const std::filesystem::path& file);

    /// Parses more text into the same entries: lines split at "\r\n", empty pieces dropped, the comment
    /// count starting again at 0 (so a comment whose "#n" is taken is logged and dropped).
    void ReInit(std::string_view content);

    /// The value of `key`; none when there is no such entry.
    std::optional<std::string> Get(std::string_view key) const;
    /// The value as bool ("true"/"false" in any case), int (decimal) or text; the default when the key
    /// is missing or its value empty, or (with an error line) when the value does not convert.
    bool GetBool(std::string_view key, bool defaultValue) const;
    int GetInt(std::string_view key, int defaultValue) const;
    std::string GetString(std::string_view key, std::string defaultValue) const;
    /// Replaces or adds an entry.
    void Set(std::string_view key, std::string_view value);

    const std::map<std::string, std::string, std::less<>>& ConfigData() const { return configData; }

private:
    /// One line: a comment or blank line becomes "#<n>"; a line with "=" a key and its value; any other
    /// line is kept like a comment.
    void Parse(std::string_view line);

    std::map<std::string, std::string, std::less<>> configData;
    int comments = 0;  // the n of the next "#n" entry
};
