/*
 * Parses a table, writes it back as compact JSON and enciphers that text in the layers chosen from
 * its resource path and the launch switch. The resource path also names the results. Nothing here
 * touches the disk: the caller reads the source and writes what comes back.
 */
#include "TableBaker.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "persistence/ConfigTable.h"
#include "persistence/ProjectID.h"

namespace TableBaker {
namespace {

// Line and column of a byte offset, for the error message.
std::pair<int, int> Place(std::string_view text, std::size_t offset) {
    int line = 1, column = 1;
    for (std::size_t i = 0; i < offset && i < text.size(); ++i) {
        if (text[i] == '\n')
            ++line, column = 1;
        else
            ++column;
    }
    return {line, column};
}

}  // namespace

std::string ResourcePathOf(const std::filesystem::path& assets, const std::filesystem::path& source) {
    // Purely textual, so both paths must be relative to the same folder or both absolute. With
    // assets as the base, assets/Data/Items.table.json gives Data/Items.
    std::string relative = source.lexically_relative(assets).generic_string();
    constexpr std::string_view ending = ".table.json";
    if (relative.ends_with(ending)) relative.resize(relative.size() - ending.size());
    return relative;
}

std::vector<BakedTable> Bake(std::string_view resourcePath, std::string_view json, bool loadEncryptionData,
                             std::string_view sourceName) {
    nlohmann::ordered_json table;
    try {
        // Comments are allowed in the source; the baked text is compact JSON in the source's order.
        table = nlohmann::ordered_json::parse(json, nullptr, true, true);
    } catch (const nlohmann::json::parse_error& error) {
        // The parser counts bytes from 1 and Place from 0; the test for 0 keeps the unsigned
        // subtraction from wrapping.
        const auto [line, column] = Place(json, error.byte == 0 ? 0 : error.byte - 1);
        throw TableBakeError(fmt::format("{}:{}:{}: malformed JSON", sourceName, line, column));
    }
    const std::string compact = table.dump();
    const auto layers = ConfigTable::Applied(ConfigTable::FormOf(resourcePath), loadEncryptionData);
    std::vector<BakedTable> baked;
    baked.push_back({std::string(resourcePath) + ".txt", ConfigTable::Encipher(compact, layers)});
    // This copy skips Encipher, so the launch switch has no effect on it.
    if (resourcePath == ProjectIDUtil::path)
        baked.push_back({std::string(resourcePath) + ".asset.json", compact});
    return baked;
}

}  // namespace TableBaker
