/*
 * Fills a sorted map from text lines and converts its values on request. The constructor and
 * ReInit cut their input into lines and pass them to Parse, which adds entries but does not
 * replace one. The typed getters all go through Get and fall back to the caller's default.
 */
#include "persistence/IniConfigTool.h"

#include <algorithm>
#include <cctype>
#include <fstream>

#include "engine/core/Log.h"
#include "engine/core/TextNumber.h"

namespace {

bool SameLetters(std::string_view a, std::string_view b) {
    // The four-iterator form also compares lengths, so "tru" does not match "true".
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
    });
}

}  // namespace

IniConfigTool::IniConfigTool(const std::filesystem::path& file) {
    std::error_code code;
    if (file.empty() || !std::filesystem::is_regular_file(file, code)) return;
    std::ifstream in(file, std::ios::binary);
    for (std::string line; std::getline(in, line);) {
        // getline removes only "\n", and the binary stream keeps the "\r" of a Windows line end,
        // which would otherwise become part of the value.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        Parse(line);
    }
}

void IniConfigTool::ReInit(std::string_view content) {
    if (content.empty()) return;
    comments = 0;
    while (!content.empty()) {
        const std::size_t end = content.find("\r\n");
        const std::string_view piece = content.substr(0, end);
        if (!piece.empty()) Parse(piece);
        if (end == std::string_view::npos) break;
        content.remove_prefix(end + 2);
    }
}

void IniConfigTool::Parse(std::string_view line) {
    const std::size_t equals = line.find('=');
    // The "#" test precedes the split, so "#a=1" is kept whole as a comment and not as an entry.
    if (line.empty() || line.starts_with('#') || equals == std::string_view::npos) {
        const std::string key = "#" + std::to_string(comments);
        if (!configData.emplace(key, line).second) {
            engine::LogError("IniConfigTool: the entry {} is taken; line dropped", key);
            return;
        }
        ++comments;
        return;
    }
    const std::string_view key = line.substr(0, equals);
    if (configData.contains(key)) {
        engine::LogError("已包含key:{}", key);
        return;
    }
    // Only the first "=" splits: "a=b=c" gives key "a" and value "b=c". Blanks are kept on both
    // sides, so "a = 1" has the key "a " with its trailing blank.
    configData.emplace(std::string(key), std::string(line.substr(equals + 1)));
}

std::optional<std::string> IniConfigTool::Get(std::string_view key) const {
    const auto found = configData.find(key);
    if (found == configData.end()) return std::nullopt;
    return found->second;
}

bool IniConfigTool::GetBool(std::string_view key, bool defaultValue) const {
    const auto value = Get(key);
    if (!value || value->empty()) return defaultValue;
    const std::string_view text = engine::TrimBlanks(*value);
    if (SameLetters(text, "true")) return true;
    if (SameLetters(text, "false")) return false;
    engine::LogError("IniConfigTool: {} is no bool: {}", key, *value);
    return defaultValue;
}

int IniConfigTool::GetInt(std::string_view key, int defaultValue) const {
    const auto value = Get(key);
    if (!value || value->empty()) return defaultValue;
    std::string_view text = engine::TrimBlanks(*value);
    // A leading plus is dropped before parsing, so "+5" is read as "5".
    if (text.starts_with('+')) text.remove_prefix(1);
    const auto number = engine::ParseNumber<int>(text);
    if (!number) {
        engine::LogError("IniConfigTool: {} is no whole number in range: {}", key, *value);
        return defaultValue;
    }
    return *number;
}

std::string IniConfigTool::GetString(std::string_view key, std::string defaultValue) const {
    auto value = Get(key);
    if (!value || value->empty()) return defaultValue;
    // Get returned a copy, so moving from it leaves the stored entry intact.
    return std::move(*value);
}

// Unlike Parse this overwrites. A value set here also outlasts a later ReInit, since Parse refuses
// a key that is already present.
void IniConfigTool::Set(std::string_view key, std::string_view value) {
    configData.insert_or_assign(std::string(key), std::string(value));
}
