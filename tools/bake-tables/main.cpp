// milktea-bake-tables --settings FILE --assets DIR --output DIR [--switch-off] TABLE.table.json...
// Bakes plain JSON tables into their enciphered texts under DIR, keeping their paths below assets.

#include <cstdio>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "TableBaker.h"
#include "engine/platform/AtomicFile.h"
#include "persistence/GlobalGameData.h"

// Returns 2 for incomplete arguments and 1 at the first failure, which ends the run; tables
// already written stay in the output folder.
int main(int argc, char** argv) {
    std::filesystem::path settings, assets, output;
    bool loadEncryptionData = true;
    std::vector<std::filesystem::path> tables;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // Takes the next argument and advances i, so the loop doesn't read an option's value as a
        // table. An option that comes last yields an empty path, which the check after the loop
        // turns into the usage message.
        auto value = [&]() -> std::filesystem::path { return i + 1 < argc ? argv[++i] : ""; };
        if (arg == "--settings")
            settings = value();
        else if (arg == "--assets")
            assets = value();
        else if (arg == "--output")
            output = value();
        else if (arg == "--switch-off")
            loadEncryptionData = false;
        else
            tables.emplace_back(arg);
    }
    if (settings.empty() || assets.empty() || output.empty() || tables.empty()) {
        fmt::print(stderr,
                   "usage: milktea-bake-tables --settings FILE --assets DIR --output DIR "
                   "[--switch-off] TABLE.table.json...\n");
        return 2;
    }
    try {
        // Done before the first table and inside the try, so an exception from reading the
        // settings ends the run with nothing written.
        GlobalGameData::Use(GlobalGameData::Read(settings));
        for (const auto& table : tables) {
            std::string json, error;
            if (!engine::ReadWholeFile(table, json, &error))
                throw TableBakeError(table.string() + ": " + error);
            // The resource path and source name are temporaries that may be gone once the loop
            // body runs; each BakedTable owns its path and text, so it doesn't depend on them.
            for (const BakedTable& baked : TableBaker::Bake(TableBaker::ResourcePathOf(assets, table), json,
                                                            loadEncryptionData, table.string())) {
                const auto file = output / baked.file;
                // The resource path may hold folders that the output lacks so far.
                std::filesystem::create_directories(file.parent_path());
                if (!engine::WriteFileAtomically(file, baked.content, &error, 0644))
                    throw TableBakeError(file.string() + ": " + error);
            }
        }
    } catch (const std::exception& error) {
        // Printed without a prefix, so a malformed table's message starts with its file, line and
        // column.
        fmt::print(stderr, "{}\n", error.what());
        return 1;
    }
    return 0;
}
