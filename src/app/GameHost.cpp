#include "app/GameHost.h"

#include <array>
#include <chrono>
#include <cstdio>
#include <future>
#include <thread>
#include <variant>

#include <BuildInfo.h>
#include <arpa/inet.h>
#include <fmt/format.h>
#include <fmt/ranges.h>
#include <malloc.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include "app/Hooks.h"
#include "app/HotUpdateWiring.h"
#include "app/LaunchGame.h"
#include "engine/app/Engine.h"
#include "engine/audio/SoundPlayer.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/input/EventSystem.h"
#include "engine/input/Input.h"
#include "engine/input/QuitSignal.h"
#include "engine/input/Window.h"
#include "engine/platform/DataPaths.h"
#include "engine/platform/OpenUrl.h"
#include "engine/platform/Prefs.h"
#include "engine/platform/WebRequest.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/render/ScreenCapture.h"
#include "engine/render/Sprite.h"
#include "engine/scene/MessageReceiver.h"
#include "engine/scene/Scene.h"
#include "engine/task/TaskScheduler.h"
#include "engine/ui/TextEntry.h"
#include "framework/Global.h"
#include "framework/LaunchConfig.h"
#include "framework/MessageManager.h"
#include "framework/Wiring.h"
#include "model/Json.h"
#include "persistence/ProjectID.h"
#include "server/ServerHooks.h"
#include "standin/LedgerReport.h"
#include "standin/StandinProfile.h"
#include "standin/StandinServer.h"
#include "standin/android/AndroidStandIn.h"
#include "standin/android/DeviceIdentity.h"
#include "standin/android/PhoneOverlays.h"
#include "ui/UIManager.h"

namespace app {

namespace {

/// A loopback port that nothing listens on just now; 0 when none can be had.
int FreeLoopbackPort() {
    const int probe = ::socket(AF_INET, SOCK_STREAM, 0);
    if (probe < 0) return 0;
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    int port = 0;
    if (::bind(probe, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 &&
        ::getsockname(probe, reinterpret_cast<sockaddr*>(&address), &length) == 0)
        port = ntohs(address.sin_port);
    ::close(probe);
    return port;
}

}  // namespace

namespace {

constexpr auto framePeriod = std::chrono::microseconds(16667);  // 60 frames a second
// Minimised, a frame without drawing runs this often (milliseconds), so that requests, saves and
// wall-clock waits still go on while the processor is all but idle.
constexpr int hiddenWaitMs = 200;
constexpr glm::ivec2 shotSize{540, 960};  // the driver's pictures, half the canvas
const char* const firstScene = "Title";
// The sprite groups of the first frame: the title's backdrop and logo, and the kit of the widgets on it.
const std::array<const char*, 2> firstFrameArt{"Title", "Kit"};

template <class... Ts>
struct Overloaded : Ts... {
    using Ts::operator()...;
};
template <class... Ts>
Overloaded(Ts...) -> Overloaded<Ts...>;

}  // namespace

GameHost::GameHost(Options options, Mode mode) : options(std::move(options)), mode(mode) {}

GameHost::~GameHost() {
    Stop();
}

bool GameHost::Start() {
    // By default every thread that allocates gets a malloc arena of its own (up to eight a core), and
    // each keeps what it freed: the stand-in server's workers, the picture decoders and the sound
    // thread held about 10 MB more at the first hour of play, and crept on for hours. Two arenas do
    // for a game whose other threads mostly wait. Before the first thread starts.
    mallopt(M_ARENA_MAX, 2);
    // Everything that can refuse to start comes before anything is written: the launch record, the
    // stand-in's profile, the display, then the data folder's lock.
    const LaunchConfig::Read launch = LaunchConfig::Load(options.launchFile);
    if (!launch.config) {
        fmt::print(stderr, "milktea: {}\n", launch.error);
        return false;
    }
    if (options.seed) engine::Random::Seed(*options.seed);
    const bool embeddedServer = !options.offline;  // it also plays the outside services with --server
    if (embeddedServer && !options.profileFile.empty()) {
        std::string error;
        if (!standin::LoadProfile(engine::DataPaths::Packaged() / "config" / "standin.json",
                                  options.profileFile, error)) {
            fmt::print(stderr, "milktea: {}\n", error);
            return false;
        }
    }

    std::jthread firstArt;
    if (mode == Mode::Windowed || options.window) {
        std::string reason;
        engine::WindowOptions windowOptions;
        // The first frame's pictures decode while the window opens, which takes longer. The window's
        // size in points is the guess for its pixels (no high-DPI scaling).
        engine::Screen::SetSize(windowOptions.size);
        firstArt = std::jthread([half = engine::Sprites::HalfPages()] {
            for (const char* group : firstFrameArt) engine::Sprites::Preload(group, half);
        });
        windowOptions.title = "我的奶茶店";
        // Once the display answers, the data folder is taken, and the stand-in sets up its database and
        // the web library (with the many libraries it brings) loads while the window and its drawing
        // device are made, so that the first frame waits for neither.
        windowOptions.onDisplay = [this] {
            TakeDataFolder();
            webLibrary = std::jthread([] { engine::WebRequests::Prepare(); });
        };
        window = engine::Window::Open(windowOptions, reason);
        if (!window) {
            fmt::print(stderr, "milktea: {}\n", reason);
            // The display answered but no window could be made: let go of what was taken meanwhile.
            if (serverStarting.valid()) serverStarting.wait();
            server.reset();
            lock.reset();
            return false;
        }
        engine::Screen::SetSize(window->PixelSize());
        engine::ScreenCapture::SetDevice(&window->Device());
    }
    if (mode == Mode::Headless) {
        if (!window) engine::QuitSignal::Install();
        engine::Clock::Freeze(engine::Clock::Now());  // the driver moves it frame by frame
        if (!window) engine::Screen::SetSize(shotSize);
    }

    if (!lock) TakeDataFolder();
    if (!lock->Held()) {
        fmt::print(stderr, "milktea: {}\n", lock->Error());
        return false;
    }
    GameConfig config = *launch.config;
    if (options.offline) config.developType = DevelopType::NoNet;
    // The first scene's launch component copies it into Global when the scene starts.
    app::LaunchGame::SetRecord(config);
    if (!StartServer()) return false;
    if (options.offline) InstallHooks({});
    InstallPhone();
    // A call into a later row that nothing serves would fail in mid-play: refuse to start instead.
    if (const std::vector<std::string> missing = Wiring::Missing(); !missing.empty()) {
        fmt::print(stderr, "milktea: the game is not wired: nothing serves {}\n", fmt::join(missing, ", "));
        return false;
    }
    engine::Messages::ConnectBridge();
    engine::SoundPlayer::Open();
    if (options.hotUpdate) {
        // The developer boot screen stands in for the first scene; its address is the stand-in's.
        InstallHotUpdate(server ? server->BaseUrl() : std::string());
        return engine::SceneManager::Load(hotBootScene);
    }
    if (!engine::SceneManager::Load(firstScene)) return false;
    // In the game's window the rest waits for the first frame, so as not to take the processor from it.
    if (mode == Mode::Headless) LoadOtherArt();
    return true;
}

void GameHost::LoadOtherArt() {
    // The other pictures decode while the player reads the title and logs in, so that no screen waits
    // for its pictures when it first opens.
    artLoader = std::jthread([half = engine::Sprites::HalfPages()](const std::stop_token& stop) {
        for (const std::string& group : engine::Sprites::Groups()) {
            if (stop.stop_requested()) return;
            engine::Sprites::Preload(group, half);
        }
        // Decoding leaves the page-sized scratch buffers in this thread's heap; give them back.
        malloc_trim(0);
    });
}

void GameHost::InstallPhone() {
    // The phone's layer is a stand-in in every mode, offline too; its switches come from the profile.
    std::string error;
    const auto profile = standin::LoadProfile(engine::DataPaths::Packaged() / "config" / "standin.json",
                                              options.profileFile, error);
    standin::android::Install(standin::android::OptionsFromProfile(
        profile ? *profile : nlohmann::json::object(), engine::DataPaths::Data()));
    // What the phone would show over the game is on screen here, to be tapped; the layer alone
    // answers at once.
    standin::android::InstallOverlays();
}

void GameHost::TakeDataFolder() {
    if (!options.dataDir.empty()) engine::DataPaths::SetData(options.dataDir);
    lock = std::make_unique<engine::DataFolderLock>(engine::DataPaths::Data());
    if (!lock->Held() || options.offline) return;
    // The stand-in touches nothing of the game's while it starts: its answer is taken in StartServer.
    // A fresh data folder's simulated phone is invented and written here too, so that InstallPhone
    // only reads it.
    serverStarting = std::async(std::launch::async, [this] {
        standin::android::LoadOrInventIdentity(engine::DataPaths::Data());
        return SetServerUp(true);
    });
}

bool GameHost::StartServer() {
    if (options.offline) return true;
    // The stand-in plays the outside services (WeChat, the QR service, pictures) in any case, and the
    // game server too unless --server names another.
    const bool up = serverStarting.valid() ? serverStarting.get() : SetServerUp(true);
    if (!up) {
        // A stand-in that cannot set up its database (a full or read-only data folder) is a server
        // that does not answer: the game goes on, its requests fail and offer their retries, and
        // the driver's `server up` can still bring it up on the port kept for it.
        serverPort = FreeLoopbackPort();
        if (serverPort == 0) return false;
        engine::LogError("stand-in server: not running; the game goes on without it");
    }
    const std::string outside = server ? server->BaseUrl() : fmt::format("http://127.0.0.1:{}/", serverPort);
    // The endpoint codes are appended to the base directly.
    const std::string game = options.server.empty()          ? outside
                             : options.server.ends_with('/') ? options.server
                                                             : options.server + "/";
    ProjectIDUtil::SetServerAddress(game);
    InstallHooks(outside);
    return true;
}

bool GameHost::SetServerUp(bool up) {
    if (options.offline) return false;
    if (!up) {
        if (server) serverPort = server->Port();
        server.reset();
        return true;
    }
    if (server) return true;
    standin::StandinOptions serverOptions;
    serverOptions.port = serverPort;
    serverOptions.dataDir = engine::DataPaths::Data();
    serverOptions.profile = options.profileFile;
    std::string error;
    server = standin::StandinServer::Start(serverOptions, error);
    if (!server) {
        engine::LogError("stand-in server: {}", error);
        return false;
    }
    return true;
}

void GameHost::RunWindow() {
    auto last = std::chrono::steady_clock::now();
    bool quit = false;
    bool hidden = false;  // minimised or unmapped: nothing to draw for
    bool presented = false;
    while (!quit) {
        if (hidden) window->WaitForEvents(hiddenWaitMs);
        const auto frameStart = std::chrono::steady_clock::now();
        for (const engine::InputEvent& event : window->PollEvents()) {
            std::visit(Overloaded{
                           [](const engine::PointerDown& e) {
                               engine::Input::SetPointer(e.position, true);
                               if (e.button == engine::PointerButton::Primary)
                                   engine::EventSystem::PointerDown(e.position);
                           },
                           [](const engine::PointerMove& e) {
                               engine::Input::SetPointer(e.position, e.pressed);
                               engine::EventSystem::PointerMove(e.position);
                           },
                           [](const engine::PointerUp& e) {
                               engine::Input::SetPointer(e.position, false);
                               if (e.button == engine::PointerButton::Primary)
                                   engine::EventSystem::PointerUp(e.position);
                           },
                           [](const engine::Wheel& e) { engine::EventSystem::Scroll(e.position, e.delta); },
                           [](const engine::KeyDown& e) {
                               engine::Input::KeyDown(e.key);
                               if (e.key == engine::Key::Backspace) engine::TextEntry::Backspace();
                               if (e.key == engine::Key::Enter) engine::TextEntry::Submit();
                           },
                           [](const engine::TextInput& e) { engine::TextEntry::Type(e.text); },
                           [](const engine::TextEditing& e) { engine::TextEntry::Compose(e.text); },
                           [](const engine::Paste& e) { engine::TextEntry::Type(e.text); },
                           [](const engine::Resize& e) { engine::Screen::SetSize(e.size); },
                           // The engine holds the sounds with the game; a full-screen advert keeps
                           // both paused over a restored window.
                           [&hidden](const engine::Pause&) {
                               engine::LogInfo("Window: minimised; the game pauses and draws nothing");
                               hidden = true;
                               engine::Engine::SetPaused(true);
                           },
                           [&hidden](const engine::Resume&) {
                               if (hidden) engine::LogInfo("Window: shown again");
                               hidden = false;
                               engine::Engine::SetPaused(false);
                           },
                           [&hidden](const engine::FocusGained&) {
                               engine::Engine::SetFocus(true);
                               if (!engine::Engine::RunInBackground() && !hidden)
                                   engine::Engine::SetPaused(false);
                           },
                           [](const engine::FocusLost&) {
                               engine::EventSystem::Cancel();
                               engine::Engine::SetFocus(false);
                               if (!engine::Engine::RunInBackground()) engine::Engine::SetPaused(true);
                           },
                           [&quit](const engine::Quit&) { quit = true; },
                       },
                       event);
        }
        if (quit) break;
        const auto now = std::chrono::steady_clock::now();
        const float seconds = std::chrono::duration<float>(now - last).count();
        last = now;
        engine::Engine::Frame(seconds, !hidden);
        if (hidden) continue;
        engine::RenderSystem::Draw(window->Device());
        if (!presented) {
            presented = true;
            // On the system clock, so that a script can set it beside the moment it started the game.
            const auto since = std::chrono::system_clock::now().time_since_epoch();
            engine::LogInfo("Window: first frame presented at {} us",
                            std::chrono::duration_cast<std::chrono::microseconds>(since).count());
            LoadOtherArt();
        }
        // Pace at 60 frames a second whether or not the device waits for the screen.
        std::this_thread::sleep_until(frameStart + framePeriod);
    }
}

void GameHost::Stop() {
    if (stopped || !lock || !lock->Held()) return;
    stopped = true;
    artLoader = {};  // asks it to stop and waits
    // Components hear of the quit and may still write preferences as they go; only then is the
    // file saved.
    engine::Engine::Quit();
    engine::SceneManager::Reset();
    engine::WebRequests::AbortAll();
    engine::TaskScheduler::Clear();
    engine::Prefs::Save();
    engine::SoundPlayer::Close();
    server.reset();
    standin::android::Uninstall();
}

bool GameHost::Shot(const std::string& file) {
    return engine::ScreenCapture::ToFile(file);
}

Driver::Game GameHost::DriverHooks() {
    Driver::Game game;
    game.shot = [this](const std::string& file) { return Shot(file); };
    game.views = [] { return UIManager::Inst()->ShownPaths(); };
    game.state = [] { return JsonReaderUtil::DataToJson(Global::userData); };
    game.busy = [] { return HotUpdateBusy(); };
    game.settle = [] { standin::android::WaitForListeners(); };
    game.server = [this](bool up) { return SetServerUp(up); };
    game.ledger = [] { return standin::LedgerReport(engine::DataPaths::Data()); };
    game.open = [](const std::string& path) { return UIManager::Inst()->ShowView(path) != nullptr; };
    game.draw = [] { engine::ScreenCapture::Draw(); };
    game.listeners = [] { return MessageManager::Inst()->ListenerCount(); };
    // A driven game opens no browser on the machine: an address the game opens shows on the simulated
    // phone's browser sheet, where a script can read and close it.
    engine::SetUrlOpener(standin::android::OpenInBrowser);
    if (window) {
        // Shown, not played: the window's own input is let go, but a resize is followed, so that the
        // pictures and the taps are those of the window at its present size.
        game.present = [this] {
            for (const engine::InputEvent& event : window->PollEvents())
                if (const auto* resize = std::get_if<engine::Resize>(&event))
                    engine::Screen::SetSize(resize->size);
            engine::RenderSystem::Draw(window->Device());
        };
    }
    return game;
}

}  // namespace app
