#pragma once
// The stand-in game server: real HTTP on loopback with the real wire format, so that the whole game
// runs and can be tested without the outside world. It keeps its players in one SQLite file in the
// data folder, reads its amounts and switches from `config/standin.json` (with an optional profile laid
// over it), and also plays the WeChat API, the QR-code service, the privacy page and the pictures.
// Everything it says is marked as simulated and it moves no real money.

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

namespace standin {

struct StandinOptions {
    int port = 0;                      // 0: a free port chosen by the system
    std::filesystem::path dataDir;     // where the database lives; empty: the game's data folder
    std::filesystem::path profile;     // JSON laid over config/standin.json; empty: none
    std::filesystem::path baseConfig;  // empty: config/standin.json of the packaged data
};

class StandinServer {
public:
    /// Opens the database, reads the profile and starts listening on 127.0.0.1 on a thread of its own.
    /// None, with `error` set to one line, when any of that fails.
    static std::unique_ptr<StandinServer> Start(const StandinOptions& options, std::string& error);
    StandinServer(const StandinServer&) = delete;
    StandinServer& operator=(const StandinServer&) = delete;
    /// Stops listening and closes the database.
    ~StandinServer();

    int Port() const;
    /// "http://127.0.0.1:PORT/": the game server's base address, to which the endpoint codes append.
    std::string BaseUrl() const;
    void Stop();

    struct Impl;

private:
    explicit StandinServer(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> impl;
};

}  // namespace standin
