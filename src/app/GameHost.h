#pragma once
// Starts and runs the game for both programs: the data folder and its lock, preferences, sound, the
// first scene, and then either the window's frame loop or the driver's simulated frames.

#include <future>
#include <memory>
#include <optional>
#include <thread>

#include "app/Driver.h"
#include "app/Options.h"

namespace engine {
class DataFolderLock;
class RenderDevice;
class Window;
}  // namespace engine

namespace standin {
class StandinServer;
}

namespace app {

class GameHost {
public:
    enum class Mode { Windowed, Headless };

    GameHost(Options options, Mode mode);
    ~GameHost();

    /// Everything before the first frame; false (after one line on standard error) when the game
    /// cannot start: a data folder in use, no display.
    bool Start();
    /// The window's loop until the player quits (windowed mode).
    void RunWindow();
    /// Quits in good order: tells the components, saves preferences, closes sound.
    void Stop();
    /// What the driver needs of the game.
    Driver::Game DriverHooks();

private:
    bool Shot(const std::string& file);
    void InstallPhone();
    /// Decodes every sprite group on a worker, ahead of the screens that show them.
    void LoadOtherArt();
    /// The data folder's lock, and the stand-in's start on a worker once it is held.
    void TakeDataFolder();
    /// The game server: none offline, the --server address, or else the stand-in on a free loopback
    /// port, whose address replaces the project record's.
    bool StartServer();
    /// The driver's `server down` and `server up`: the embedded stand-in stopped, or started again on
    /// its old port and data folder.
    bool SetServerUp(bool up);

    Options options;
    Mode mode;
    std::unique_ptr<engine::DataFolderLock> lock;
    std::unique_ptr<engine::Window> window;
    std::unique_ptr<standin::StandinServer> server;
    std::future<bool> serverStarting;  // SetServerUp(true) under way on a worker
    int serverPort = 0;                // the stand-in's port, kept while it is down
    std::jthread webLibrary;           // loads the web library in the background
    std::jthread artLoader;            // decodes every sprite group in the background after the first frame
    bool stopped = false;
};

}  // namespace app
