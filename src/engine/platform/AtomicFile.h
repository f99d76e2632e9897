#pragma once
// Replaces a file so that a crash at any moment leaves either the old content or the new, never a
// mixture: write a temporary file beside it, sync it, rename it over the old one, then sync the folder.

#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

/// Owner read and write only: preferences and saves are the player's own business.
inline constexpr unsigned privateFileMode = 0600;

/// Writes `content` to `file` atomically with the given permission bits. Each step is checked; on
/// failure the old file is untouched, the temporary one is removed, `error` says which step failed and
/// the result is false.
bool WriteFileAtomically(const std::filesystem::path& file, std::string_view content,
                         std::string* error = nullptr, unsigned mode = privateFileMode);

/// Reads a whole file into `content`; false with `error` set when it cannot be read.
bool ReadWholeFile(const std::filesystem::path& file, std::string& content, std::string* error = nullptr);

}  // namespace engine
