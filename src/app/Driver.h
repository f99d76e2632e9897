#pragma once
// The command interpreter of milktea-drive: a command a line, one answer a line ("ok", "ok <JSON>" or
// "error <reason>"). Time is simulated in steps of 1/60 s; taps go through the real hit test.

#include <functional>
#include <istream>
#include <ostream>
#include <string>
#include <vector>

namespace engine {
class Node;
}

namespace app {

class Driver {
public:
    /// Where the driver gets what belongs to the game rather than the engine.
    struct Game {
        std::function<std::vector<std::string>()> views;    // shown view paths
        std::function<std::string()> state;                 // Global.userData as JSON text
        std::function<bool(const std::string& file)> shot;  // draws the frame into a PNG
        std::function<bool()> busy;                         // a worker (an unpacking) is under way
        /// Waits until the simulated phone has made the listener calls it owes, so that its answers
        /// arrive at the same simulated moment however busy the machine is.
        std::function<void()> settle;
        /// Takes the embedded game server away (false) or brings it back (true) on the same port and
        /// data folder, as a server that vanishes in mid-play and returns; false when it cannot.
        std::function<bool(bool up)> server;
        /// The stand-in server's record of the player as JSON text: balances and ledger lines.
        std::function<std::string()> ledger;
        std::function<bool(const std::string& path)> open;  // shows a view by its path
        std::function<void()> draw;                         // draws the frame without reading it
        std::function<std::size_t()> listeners;             // live message listeners
        std::function<void()> present;                      // with --window: draws a frame and shows it
    };

    explicit Driver(Game game) : game(std::move(game)) {}

    /// Runs every line of `in`; false when any command failed.
    bool Run(std::istream& in, std::ostream& out);
    /// One command line; the answer without its newline.
    std::string Execute(const std::string& line);

    /// The node whose indexed path ends with `tail` ("GameView/userData/red/redBtn", "Item[2]").
    static engine::Node* FindNode(const std::string& tail);

private:
    std::string Command(const std::string& verb, std::string rest);
    void Step(int frames);
    /// One frame, drawn as a window would draw it; its seconds of real time.
    double DrawnFrame();
    std::string Open(const std::string& path);
    std::string Counts();
    bool Reachable(engine::Node& node);
    std::string Query(const std::string& query, std::string& error);

    Game game;
};

}  // namespace app
