// milktea-bake-hot keys [--make-missing yes] PRIVATE.pem SETTINGS.json
// milktea-bake-hot sign --settings FILE --key PRIVATE.pem IN.dll OUT.bytes
// milktea-bake-hot bake --settings FILE --key PRIVATE.pem --assets DIR --update-assets DIR
//                       [--update-baked DIR] --update FILE --quill HotQuill.dll --output DIR
// Makes the publisher's keys, signs assemblies and bakes the hot-update files.

#include <cstdio>
#include <map>
#include <string>

#include <fmt/format.h>

#include "HotBaker.h"
#include "engine/platform/AtomicFile.h"
#include "persistence/GlobalGameData.h"

// Sorts the arguments into named options and plain paths, then runs the one command. Returns 0 on
// success, 1 when the work throws, with the reason on stderr, and 2 when the command or its number
// of paths does not fit.
int main(int argc, char** argv) {
    if (argc < 2) {
        fmt::print(stderr, "usage: milktea-bake-hot keys|sign|bake ...\n");
        return 2;
    }
    const std::string command = argv[1];
    std::map<std::string, std::filesystem::path> named;
    std::vector<std::filesystem::path> plain;
    for (int i = 2; i < argc; ++i) {
        const std::string arg = argv[i];
        // An option takes the next word as its value, whatever it looks like, so `--make-missing`
        // needs a word after it. A "--" word at the very end has no value and counts as a plain
        // path. A repeated option keeps its last value.
        if (arg.starts_with("--") && i + 1 < argc)
            named[arg.substr(2)] = argv[++i];
        else
            plain.emplace_back(arg);
    }
    try {
        if (command == "keys" && plain.size() == 2) {
            HotBaker::Keys(plain[0], plain[1], named.count("make-missing") > 0);
        } else if (command == "sign" && plain.size() == 2) {
            // Comes before GetKEY below, which supplies the data key for the signing. `at` throws
            // when an option was not given, and the handler below turns that into exit status 1.
            GlobalGameData::Use(GlobalGameData::Read(named.at("settings")));
            std::string assembly, error;
            if (!engine::ReadWholeFile(plain[0], assembly, &error)) throw std::runtime_error(error);
            // SignAssembly returns the whole output file in memory, so a failure in signing leaves
            // OUT untouched.
            const std::string signed_ = HotBaker::SignAssembly(assembly, named.at("key"),
                                                               GlobalGameData::GetKEY(EncryptionType::AES));
            std::filesystem::create_directories(plain[1].parent_path());
            if (!engine::WriteFileAtomically(plain[1], signed_, &error, 0644))
                throw std::runtime_error(error);
        } else if (command == "bake") {
            HotBaker::Options options;
            options.settings = named.at("settings");
            options.privateKey = named.at("key");
            options.assets = named.at("assets");
            options.updateAssets = named.at("update-assets");
            // The one optional option of this command; without it the path stays empty.
            if (named.contains("update-baked")) options.updateBaked = named.at("update-baked");
            options.updateRecord = named.at("update");
            options.quill = named.at("quill");
            options.output = named.at("output");
            HotBaker::Bake(options);
        } else {
            // `keys` and `sign` also end up here when they do not get exactly two plain paths.
            fmt::print(stderr, "milktea-bake-hot: unknown command or arguments\n");
            return 2;
        }
    } catch (const std::exception& error) {
        fmt::print(stderr, "milktea-bake-hot: {}\n", error.what());
        return 1;
    }
    return 0;
}
