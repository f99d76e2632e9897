// milktea-server: the stand-in game server on its own, on loopback, until interrupted.

#include <csignal>
#include <cstdio>

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include "engine/platform/DataPaths.h"
#include "standin/StandinServer.h"

int main(int argc, char** argv) {
    CLI::App cli("milktea-server: the simulated game server for milk-tea shop, on 127.0.0.1");
    int port = 0;
    std::string dataDir;
    std::string profile;
    cli.add_option("--port", port, "the port to listen on; 0 picks a free one")->check(CLI::Range(0, 65535));
    cli.add_option("--data-dir", dataDir,
                   "the folder of the server's database; default the game's data folder");
    cli.add_option("--profile", profile, "JSON laid over config/standin.json")->check(CLI::ExistingFile);
    try {
        cli.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        // Prints the help text or the error and gives the exit code, which is 0 for a help
        // request.
        return cli.exit(error);
    }

    // The signals are taken in this thread only, so the server's threads never see them.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    // Must come before Start, because new threads inherit the mask of the thread that creates
    // them. The sigwait below needs it too: unblocked, either signal would end the process before
    // Stop runs.
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    standin::StandinOptions options;
    options.port = port;
    options.dataDir = dataDir.empty() ? engine::DataPaths::Data() : std::filesystem::path(dataDir);
    options.profile = profile;
    std::string error;
    auto server = standin::StandinServer::Start(options, error);
    if (!server) {
        fmt::print(stderr, "milktea-server: {}\n", error);
        return 1;
    }
    fmt::print("{}\n", server->BaseUrl());
    // Into a pipe, stdout is buffered, and the process now sleeps in sigwait. Without the flush a
    // launcher would not see the address, which with port 0 is how it learns the chosen port.
    std::fflush(stdout);
    int received = 0;
    sigwait(&stopSignals, &received);
    server->Stop();
    return 0;
}
