#pragma once
// The command line of the game and of its driver.

#include <cstdint>
#include <optional>
#include <string>

namespace app {

struct Options {
    std::string server;                 // the game server's base address; empty: the embedded stand-in
    bool offline = false;               // no server at all
    bool hotUpdate = false;             // the developer boot screen instead of the first scene
    std::string dataDir;                // the persistent data folder; empty: the default
    std::string launchFile;             // JSON laid over config/launch.json
    std::string profileFile;            // JSON laid over config/standin.json
    std::optional<std::uint64_t> seed;  // the driver's random seed
    bool window = false;                // the driver also shows every frame in a real window
};

/// Parses the arguments. On --help or --version prints and gives `exitCode` 0; on a bad option prints
/// one line on standard error and gives a non-zero `exitCode`; otherwise the options.
struct Parsed {
    std::optional<Options> options;
    int exitCode = 0;
};
Parsed ParseOptions(int argc, char** argv, bool driver);

}  // namespace app
