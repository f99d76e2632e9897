/*
 * Plays a text script against the running game and answers each command with text that starts with
 * "ok" or "error". Run strips comments and passes each command to Execute, which splits off the
 * verb and turns exceptions into error answers, and Command carries it out. Time passes only
 * through Step, or DrawnFrame for `open`, which move the clock and the engine together by 1/60 s.
 * Nodes are looked up afresh by the tail of their path, so no pointer outlives a command. The
 * game's own part comes in as optional hooks, tested before use.
 */
#include "app/Driver.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <fstream>
#include <optional>
#include <sstream>
#include <thread>

#include <fmt/format.h>
#include <malloc.h>
#include <nlohmann/json.hpp>

#include "engine/app/Engine.h"
#include "engine/core/Time.h"
#include "engine/input/EventSystem.h"
#include "engine/input/Input.h"
#include "engine/input/QuitSignal.h"
#include "engine/platform/WebRequest.h"
#include "engine/scene/Scene.h"
#include "engine/task/TaskScheduler.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/TextEntry.h"

namespace app {
namespace {

using json = nlohmann::json;
using engine::Node;

constexpr float frameSeconds = 1.0f / 60;
constexpr double defaultUntil = 30;  // seconds of game time before `until` gives up
constexpr double awaitSeconds = 5;   // real seconds a frame waits for the transfers under way

// Carriage returns count as blanks, so scripts with Windows line ends work. Text made of blanks
// alone becomes empty.
std::string Trim(std::string text) {
    const auto first = text.find_first_not_of(" \t\r");
    if (first == std::string::npos) return {};
    const auto last = text.find_last_not_of(" \t\r");
    return text.substr(first, last - first + 1);
}

/// Splits off the first word.
std::pair<std::string, std::string> Word(const std::string& text) {
    // Trimming first keeps a leading blank from giving an empty word. " until a/b 5" yields
    // "until" and "a/b 5"; a single word leaves the second part empty.
    const std::string trimmed = Trim(text);
    const auto space = trimmed.find_first_of(" \t");
    if (space == std::string::npos) return {trimmed, {}};
    return {trimmed.substr(0, space), Trim(trimmed.substr(space + 1))};
}

// Succeeds only if stod uses the whole text and the result is finite: "1.5" passes, while "1.5s",
// "inf" and empty text fail. `value` may have been overwritten even when the answer is false.
bool ParseNumber(const std::string& text, double& value) {
    try {
        std::size_t used = 0;
        value = std::stod(text, &used);
        return used == text.size() && std::isfinite(value);
    } catch (const std::exception&) {
        return false;
    }
}

// Adds a node before its children, depth first, which fixes the order in which FindNode tries
// them. An inactive node cuts off its whole subtree.
void Collect(const Node& node, std::vector<const Node*>& out) {
    if (!node.ActiveInHierarchy()) return;
    out.push_back(&node);
    for (const auto& child : node.Children()) Collect(*child, out);
}

}  // namespace

// Gives the first active node whose indexed path is `tail` or ends with it just after a slash:
// "Panel/Ok" finds "Root/Panel/Ok" but not "Root/BigPanel/Ok". If several match, scene order and
// then tree order decide; null if none does.
Node* Driver::FindNode(const std::string& tail) {
    std::vector<const Node*> nodes;
    for (engine::Scene* scene : engine::SceneManager::Loaded())
        for (const auto& root : scene->Roots()) Collect(*root, nodes);
    for (const Node* node : nodes) {
        const std::string path = node->IndexedPath();
        if (path == tail ||
            (path.size() > tail.size() && path.ends_with(tail) && path[path.size() - tail.size() - 1] == '/'))
            return const_cast<Node*>(node);
    }
    return nullptr;
}

void Driver::Step(int frames) {
    for (int i = 0; i < frames; ++i) {
        const auto started = std::chrono::steady_clock::now();
        if (game.settle) game.settle();
        // The wall clock moves with simulated time, so that wall-clock waits behave as in play.
        engine::Clock::Advance(frameSeconds);
        engine::Engine::Frame(frameSeconds, static_cast<bool>(game.present));
        if (game.present) game.present();
        // A request's answer lands in the next frame, however long the server takes on a busy machine,
        // so that a script plays the same at any load; a transfer that takes longer than that bound
        // (a stalled server) runs on in real time, as does a worker. Simulated time must not outrun
        // either.
        const bool ended =
            engine::WebRequests::Running() == 0 || engine::WebRequests::AwaitTransfers(awaitSeconds);
        // Sleeps until 16.667 ms after the frame began, one frame at 60 Hz, so simulated and real
        // time keep the same pace while work is outstanding. A frame that already took longer adds
        // no sleep.
        if (!ended || (game.busy && game.busy()))
            std::this_thread::sleep_until(started + std::chrono::microseconds(16667));
    }
}

// A frame in the order Step uses, but drawn through game.draw and without the wait for transfers,
// so that wait is not part of the seconds returned.
double Driver::DrawnFrame() {
    const auto started = std::chrono::steady_clock::now();
    if (game.settle) game.settle();
    engine::Clock::Advance(frameSeconds);
    engine::Engine::Frame(frameSeconds, true);
    if (game.draw) game.draw();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
}

std::string Driver::Open(const std::string& path) {
    if (!game.open) return "error no views to open";
    constexpr int ordinaryFrames = 15;
    // The frame that builds and shows the view, drawn, against the median drawn frame with it shown.
    const auto opened = std::chrono::steady_clock::now();
    if (!game.open(path)) return "error cannot open " + path;
    const double first =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - opened).count() + DrawnFrame();
    std::vector<double> frames;
    frames.reserve(ordinaryFrames);
    for (int i = 0; i < ordinaryFrames; ++i) frames.push_back(DrawnFrame());
    // Only the middle value has to be in place, so a full sort is not needed. With 15 frames it is
    // index 7, and a few slow frames barely move it, as they would an average.
    std::nth_element(frames.begin(), frames.begin() + ordinaryFrames / 2, frames.end());
    const double ordinary = frames[ordinaryFrames / 2];
    return "ok " + json{{"firstMs", first * 1000}, {"ordinaryMs", ordinary * 1000}}.dump();
}

std::string Driver::Counts() {
    std::size_t nodes = 0;
    // A lambda cannot name itself, so it receives itself as `self` to recurse. Unlike Collect, it
    // counts inactive nodes too.
    const auto count = [&nodes](const Node& node, const auto& self) -> void {
        ++nodes;
        for (const auto& child : node.Children()) self(*child, self);
    };
    for (engine::Scene* scene : engine::SceneManager::Loaded())
        for (const auto& root : scene->Roots()) count(*root, count);
    // Resident and peak resident memory of this process, kB.
    long rss = 0, peak = 0;
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        // stol skips the blanks before the number and stops at the unit after it. If the file
        // cannot be opened, both figures stay 0.
        if (line.starts_with("VmRSS:")) rss = std::stol(line.substr(6));
        if (line.starts_with("VmHWM:")) peak = std::stol(line.substr(6));
    }
    // What the allocator hands out now, all arenas: beside rssKB it tells live growth from freed
    // memory that is not given back.
    const struct mallinfo2 heap = mallinfo2();
    // Large blocks that malloc maps directly are counted in hblkhd and not in uordblks, so both
    // are added before the bytes become kB.
    const auto heapKB = static_cast<long>((heap.uordblks + heap.hblkhd) / 1024);
    return "ok " + json{{"rssKB", rss},
                        {"peakKB", peak},
                        {"heapKB", heapKB},
                        {"nodes", nodes},
                        {"tasks", engine::TaskScheduler::Count()},
                        {"tweens", engine::TweenManager::ActiveCount()},
                        {"listeners", game.listeners ? game.listeners() : 0}}
                       .dump();
}

// Tests the centre point alone: the hit there must be this very node, so a cover or a child that
// takes the hit makes it false.
bool Driver::Reachable(Node& node) {
    return node.ActiveInHierarchy() &&
           engine::EventSystem::HitTest(engine::EventSystem::CenterOnScreen(node)) == &node;
}

// Looks up one value for `expect` and returns it as JSON text, without running a frame. `error` is
// filled on failure and left alone on success, which is how the caller tells the two apart.
std::string Driver::Query(const std::string& query, std::string& error) {
    const auto [what, argument] = Word(query);
    if (what == "views") {
        return json(game.views ? game.views() : std::vector<std::string>{}).dump();
    }
    if (what == "text") {
        Node* node = FindNode(argument);
        if (!node) {
            error = "no node " + argument;
            return {};
        }
        return json(engine::TextEntry::TextOf(*node)).dump();
    }
    if (what == "state" || what == "ledger") {
        const auto& source = what == "state" ? game.state : game.ledger;
        if (!source) {
            error = "no " + what;
            return {};
        }
        const json state = json::parse(source());
        // A JSON pointer starts with a slash, as in "/items/0", and an empty one picks the whole
        // document. A malformed or absent path throws below and becomes an error answer.
        const std::string pointer = argument.empty() ? "" : argument;
        try {
            return state.at(json::json_pointer(pointer)).dump();
        } catch (const std::exception& failure) {
            error = fmt::format("no value at {}: {}", pointer, failure.what());
            return {};
        }
    }
    error = "unknown query " + what;
    return {};
}

std::string Driver::Command(const std::string& verb, std::string rest) {
    double number = 0;
    if (verb == "run") {
        if (!ParseNumber(rest, number) || number < 0) return "error run takes seconds";
        // Rounds to the nearest whole frame: 0.5 s is 30 frames, 0.01 s (0.6 of a frame) is one,
        // and 0.005 s is none.
        Step(static_cast<int>(std::lround(number / frameSeconds)));
        return "ok";
    }
    if (verb == "until") {
        auto [tail, seconds] = Word(rest);
        double limit = defaultUntil;
        if (!seconds.empty() && !ParseNumber(seconds, limit)) return "error until takes a node and seconds";
        const int frames = static_cast<int>(std::lround(limit / frameSeconds));
        // A tap is pressed in one frame and let go in the next, so the node must still be under the
        // same point a frame after it is first reached: a panel that a banner moves away is not yet.
        std::optional<glm::vec2> pressed;
        // The bound is inclusive, so the default 30 s gives 1801 looks at the node, the first
        // before any frame has run.
        for (int i = 0; i <= frames; ++i) {
            Node* node = FindNode(tail);
            if (node && Reachable(*node)) {
                // Tests the point kept from the frame before, not the node's present centre. If
                // the node has left it, the new centre is kept and tested in the next frame.
                if (pressed && engine::EventSystem::HitTest(*pressed) == node) return "ok";
                pressed = engine::EventSystem::CenterOnScreen(*node);
            } else {
                // A node that drops out of reach has to pass both looks again.
                pressed.reset();
            }
            Step(1);
        }
        return fmt::format("error {} not reachable after {} s", tail, limit);
    }
    if (verb == "tap" || verb == "type") {
        // `tap` takes the whole rest as the node, while `type` ends the node at the first blank,
        // so a path with a blank in it works only for `tap`.
        auto [tail, text] = verb == "type" ? Word(rest) : std::pair<std::string, std::string>{rest, {}};
        Node* node = FindNode(tail);
        if (!node) return "error no node " + tail;
        const glm::vec2 at = engine::EventSystem::CenterOnScreen(*node);
        // A covered node is refused rather than tapped through, and the answer names what lies on
        // top.
        Node* hit = engine::EventSystem::HitTest(at);
        if (hit != node)
            return fmt::format("error the tap would reach {}", hit ? hit->IndexedPath() : "nothing");
        // Press and release each get their own frame, so code that polls the pointer sees it down
        // once before it goes up. Input and EventSystem are told separately and must agree.
        engine::Input::SetPointer(at, true);
        engine::EventSystem::PointerDown(at);
        Step(1);
        engine::Input::SetPointer(at, false);
        engine::EventSystem::PointerUp(at);
        Step(1);
        if (verb == "type") {
            // Type is not given the node, so it has to follow the tap that was just played on it.
            if (!engine::TextEntry::Type(text)) return "error " + tail + " takes no text";
            Step(1);
        }
        return "ok";
    }
    if (verb == "scroll") {
        std::istringstream words(rest);
        std::string tail;
        double dx = 0, dy = 0;
        if (!(words >> tail >> dx >> dy)) return "error scroll takes a node and two distances";
        Node* node = FindNode(tail);
        if (!node) return "error no node " + tail;
        // A drag in window pixels, spread over a few frames as a finger would move.
        const glm::vec2 from = engine::EventSystem::CenterOnScreen(*node);
        // dy is negated: a positive distance in the script moves the pointer towards smaller y.
        const glm::vec2 by{static_cast<float>(dx), static_cast<float>(-dy)};
        constexpr int steps = 8;
        engine::EventSystem::PointerDown(from);
        for (int i = 1; i <= steps; ++i) {
            // Each point is measured from the start, not from the last point, so rounding does not
            // add up; step 4 of 8 is exactly halfway.
            engine::EventSystem::PointerMove(from + by * (static_cast<float>(i) / steps));
            Step(1);
        }
        engine::EventSystem::PointerUp(from + by);
        Step(1);
        return "ok";
    }
    if (verb == "back") {
        engine::Input::KeyDown(engine::Key::Back);
        Step(1);
        return "ok";
    }
    if (verb == "pause" || verb == "resume") {
        engine::Engine::SetPaused(verb == "pause");
        Step(1);
        return "ok";
    }
    if (verb == "targets") return "ok " + json(engine::EventSystem::Targets()).dump();
    if (verb == "views") return "ok " + json(game.views ? game.views() : std::vector<std::string>{}).dump();
    if (verb == "text") {
        Node* node = FindNode(rest);
        if (!node) return "error no node " + rest;
        return "ok " + json(engine::TextEntry::TextOf(*node)).dump();
    }
    if (verb == "state") {
        if (!game.state) return "error no game state";
        return "ok " + game.state();
    }
    if (verb == "ledger") {
        if (!game.ledger) return "error no ledger";
        return "ok " + game.ledger();
    }
    if (verb == "expect") {
        // The first " = " splits the line, blanks included, so the expected JSON may contain the
        // same characters: `text Title = "a = b"` compares with "a = b".
        const auto equals = rest.find(" = ");
        if (equals == std::string::npos) return "error expect takes QUERY = JSON";
        std::string error;
        const std::string actual = Query(rest.substr(0, equals), error);
        if (!error.empty()) return "error " + error;
        json wanted;
        try {
            wanted = json::parse(rest.substr(equals + 3));
        } catch (const std::exception&) {
            return "error the expected value is not JSON";
        }
        // Comparing parsed values instead of text makes spacing and the order of object keys
        // irrelevant, and 1 equals 1.0.
        const json got = json::parse(actual);
        if (got != wanted) return fmt::format("error expected {} but found {}", wanted.dump(), got.dump());
        return "ok";
    }
    if (verb == "clock") {
        if (!ParseNumber(rest, number)) return "error clock takes seconds";
        // Jumps the clock in one go and then runs a single frame, whereas `run` plays each frame
        // in between. An hour skipped with `clock 3600` costs one frame.
        engine::Clock::Advance(number);
        Step(1);
        return "ok";
    }
    if (verb == "server") {
        if (rest != "down" && rest != "up") return "error server takes down or up";
        if (!game.server || !game.server(rest == "up")) return "error the server cannot be brought " + rest;
        Step(1);
        return "ok";
    }
    if (verb == "open") return Open(rest);
    if (verb == "counts") return Counts();
    if (verb == "shot") {
        if (rest.empty()) return "error shot takes a file";
        if (!game.shot || !game.shot(rest)) return "error cannot write " + rest;
        return "ok";
    }
    return "error unknown command " + verb;
}

std::string Driver::Execute(const std::string& line) {
    const auto [verb, rest] = Word(line);
    try {
        return Command(verb, rest);
    } catch (const std::exception& failure) {
        // The exception ends as this command's answer, so Run can go on with the next line.
        return fmt::format("error {}", failure.what());
    }
}

// Plays commands until the input ends or a quit signal arrives. A failed command does not stop the
// ones after it; it only makes the final result false.
bool Driver::Run(std::istream& in, std::ostream& out) {
    bool allOk = true;
    for (std::string line; !engine::QuitSignal::Arrived() && std::getline(in, line);) {
        // "#" at the start or after a space begins a comment; "#" inside a word (a colour) does not.
        std::size_t hash = line.find('#');
        // In "tap a#b # note" the first mark is passed over and the second cuts the line, leaving
        // "tap a#b".
        while (hash != std::string::npos && hash > 0 && line[hash - 1] != ' ' && line[hash - 1] != '\t')
            hash = line.find('#', hash + 1);
        // Without a comment `hash` is npos, and substr then takes the whole line.
        const std::string command = Trim(line.substr(0, hash));
        if (command.empty()) continue;
        const std::string answer = Execute(command);
        if (!answer.starts_with("ok")) allOk = false;
        // endl flushes, so a program reading through a pipe gets each answer before it sends the
        // next command.
        out << answer << std::endl;
    }
    return allOk;
}

}  // namespace app
