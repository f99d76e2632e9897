#pragma once
// The player's preferences: a flat map from key to a whole number, a number or a text, kept as one
// JSON object in `prefs.json` in the data folder. Values live in memory; Save writes them out
// atomically, readable by the owner only. A damaged file is moved aside, never overwritten.

#include <filesystem>
#include <string>
#include <string_view>

namespace engine::Prefs {

/// Value kinds a preference can hold. A value is read back only as the kind it was set as.
template <class T>
concept Value = std::same_as<T, int> || std::same_as<T, float> || std::same_as<T, std::string>;

/// Reads preferences from `file` instead of the data folder's `prefs.json` (and forgets unsaved ones).
/// Without a call, the first use reads the data folder's file.
void Open(const std::filesystem::path& file);
/// The file that Save writes.
std::filesystem::path File();

/// The value under `key`, or `fallback` when there is none or it is of another kind.
template <Value T>
T Get(std::string_view key, T fallback);
/// Text overload, so that a literal default needs no spelling out.
inline std::string Get(std::string_view key, const char* fallback) {
    return Get<std::string>(key, fallback);
}

template <Value T>
void Set(std::string_view key, T value);
inline void Set(std::string_view key, const char* value) {
    Set<std::string>(key, value);
}

bool HasKey(std::string_view key);
void DeleteKey(std::string_view key);
void DeleteAll();

/// Writes the preferences if anything changed since the last write. False (and an error line) when
/// the write failed or the damaged file could not be moved aside.
bool Save();

}  // namespace engine::Prefs
