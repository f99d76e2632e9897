/*
 * Turns the command line into an Options value or an exit code, for both the windowed game and the
 * driver. The caller goes on only when options are present; otherwise the text has been printed
 * and the code is 0 for help or version and 2 for bad input.
 */
#include "app/Options.h"

#include <cstdio>
#include <filesystem>

#include <BuildInfo.h>
#include <CLI/CLI.hpp>
#include <fmt/format.h>

namespace app {

Parsed ParseOptions(int argc, char** argv, bool driver) {
    CLI::App cli(driver ? "The milk-tea shop without a window, driven by commands on standard input"
                        : "The milk-tea shop");
    cli.set_version_flag("--version", MILKTEA_VERSION);
    Options options;
    cli.add_option("--server", options.server, "the game server's base address");
    cli.add_flag("--offline", options.offline, "play without any server");
    cli.add_flag("--hot-update", options.hotUpdate, "open the developer boot screen");
    cli.add_option("--data-dir", options.dataDir, "the persistent data folder");
    cli.add_option("--launch", options.launchFile, "JSON laid over config/launch.json")
        ->check(CLI::ExistingFile);
    cli.add_option("--profile", options.profileFile, "JSON laid over config/standin.json")
        ->check(CLI::ExistingFile);
    std::uint64_t seed = 0;
    // Registered for the driver alone, so the windowed game rejects --seed as an unknown option.
    CLI::Option* seedOption = driver ? cli.add_option("--seed", seed, "the random seed") : nullptr;
    if (driver) cli.add_flag("--window", options.window, "also show every frame in a window (measurements)");
    try {
        // Help and version requests derive from ParseError in CLI11, so their handlers must stand
        // before the general one, or they would end with code 2.
        cli.parse(argc, argv);
    } catch (const CLI::CallForHelp&) {
        std::fputs(cli.help().c_str(), stdout);
        return {std::nullopt, 0};
    } catch (const CLI::CallForVersion&) {
        fmt::print("{}\n", MILKTEA_VERSION);
        return {std::nullopt, 0};
    } catch (const CLI::ParseError& error) {
        fmt::print(stderr, "{}: {}\n", std::filesystem::path(argv[0]).filename().string(), error.what());
        return {std::nullopt, 2};
    }
    if (!options.server.empty() && !options.server.starts_with("http://") &&
        !options.server.starts_with("https://")) {
        fmt::print(stderr, "{}: --server must be an http or https address\n",
                   std::filesystem::path(argv[0]).filename().string());
        return {std::nullopt, 2};
    }
    // Counting occurrences keeps "--seed 0" distinct from no seed at all, which leaves the field
    // empty.
    if (seedOption && seedOption->count()) options.seed = seed;
    return {options, 0};
}

}  // namespace app
