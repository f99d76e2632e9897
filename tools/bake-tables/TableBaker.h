#pragma once
// Turns a plain JSON table under assets/ into the enciphered text the game loads, in the layers that
// its resource path calls for. The project record also gets its plain data-asset form.

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

/// A table that cannot be baked; the message names the file and the place.
struct TableBakeError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// One baked file, by its path relative to the baked assets folder.
struct BakedTable {
    std::filesystem::path file;
    std::string content;
};

namespace TableBaker {

/// The resource path of a table source: its path below `assets` without ".table.json".
std::string ResourcePathOf(const std::filesystem::path& assets, const std::filesystem::path& source);

/// The baked files of one table. `loadEncryptionData` is the build's launch switch: off leaves the
/// tables that follow it as plain JSON. Throws TableBakeError when the JSON is malformed.
std::vector<BakedTable> Bake(std::string_view resourcePath, std::string_view json, bool loadEncryptionData,
                             std::string_view sourceName);

}  // namespace TableBaker
