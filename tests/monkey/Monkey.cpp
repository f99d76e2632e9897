// milktea-monkey: plays the game headless with random taps, back presses, pauses and clock jumps,
// through the driver's own commands, and checks what must always hold:
// - something can be tapped again within a minute of play;
// - no command fails for a reason other than a missed tap;
// - once requests have settled, the client's diamonds, experience and red packets equal the server's,
//   though now and then the server vanishes for a while in mid-play and comes back.
// Logged exceptions and sanitizer reports are for the calling script to find on standard error.
//
//     milktea-monkey --seed 7 --steps 100000 --data-dir DIR [game options...]

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <random>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/Driver.h"
#include "app/GameHost.h"
#include "app/Options.h"
#include "standin/Store.h"

namespace {

using nlohmann::json;

struct Settings {
    unsigned seed = 1;
    long steps = 2000;
    double idleLimit = 60;  // simulated seconds without anything to tap
    bool ledger = true;     // compare the balances with the server's at the end
    bool outages = true;    // take the server away now and then (not offline)
};

json Answer(const std::string& line) {
    if (!line.starts_with("ok ")) return json();
    return json::parse(line.substr(3), nullptr, false);
}

/// The server's balances of the only player, from the stand-in's store.
std::optional<json> ServerBalances(const std::filesystem::path& data) {
    const std::filesystem::path file = data / "standin.sqlite";
    if (!std::filesystem::exists(file)) return std::nullopt;
    standin::Store store(file);
    const auto rows = store.Query("SELECT state FROM players ORDER BY user_id LIMIT 1");
    if (rows.empty()) return std::nullopt;
    return json::parse(standin::Store::Text(rows[0][0]), nullptr, false);
}

long long Whole(const json& value) {
    if (value.is_number()) return value.get<long long>();
    if (value.is_string()) return std::atoll(value.get<std::string>().c_str());
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    Settings settings;
    std::vector<char*> gameArgs{argv[0]};
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--no-ledger") {
            settings.ledger = false;
        } else if (arg == "--no-outages") {
            settings.outages = false;
        } else if (arg == "--steps" && i + 1 < argc) {
            settings.steps = std::atol(argv[++i]);
        } else {
            gameArgs.push_back(argv[i]);
        }
    }
    const app::Parsed parsed = app::ParseOptions(static_cast<int>(gameArgs.size()), gameArgs.data(), true);
    if (!parsed.options) return parsed.exitCode;
    if (parsed.options->dataDir.empty()) {
        std::cerr << "milktea-monkey: --data-dir is required (the server's ledger is read from it)\n";
        return 2;
    }
    settings.outages = settings.outages && !parsed.options->offline;
    if (parsed.options->seed) settings.seed = static_cast<unsigned>(*parsed.options->seed);
    const std::filesystem::path data = parsed.options->dataDir;

    int faults = 0;
    long taps = 0, backs = 0, pauses = 0, jumps = 0, outages = 0;
    double longestIdle = 0;
    json finalState;
    {
        app::GameHost host(*parsed.options, app::GameHost::Mode::Headless);
        if (!host.Start()) return 1;
        app::Driver driver(host.DriverHooks());
        std::mt19937 chance(settings.seed);
        const auto roll = [&](int below) {
            return static_cast<int>(chance() % static_cast<unsigned>(below));
        };
        const auto run = [&](const std::string& line) {
            std::string answer = driver.Execute(line);
            if (answer.starts_with("error") && !line.starts_with("tap ")) {
                std::cerr << "monkey: '" << line << "' failed: " << answer << '\n';
                ++faults;
            }
            return answer;
        };
        double idle = 0;
        long serverBackAt = -1;  // the step at which a vanished server returns
        for (long step = 0; step < settings.steps; ++step) {
            if (step == serverBackAt) {
                run("server up");
                serverBackAt = -1;
            } else if (settings.outages && serverBackAt < 0 && roll(1000) < 2) {
                run("server down");
                serverBackAt = step + 20 + roll(200);
                ++outages;
            }
            const int dice = roll(100);
            if (dice < 70) {
                const json targets = Answer(run("targets"));
                if (!targets.is_array() || targets.empty()) {
                    run("run 0.5");
                    idle += 0.5;
                    longestIdle = std::max(longestIdle, idle);
                    if (idle > settings.idleLimit) {
                        std::cerr << "monkey: nothing to tap for " << idle << " s at step " << step << '\n';
                        ++faults;
                        break;
                    }
                    continue;
                }
                idle = 0;
                run("tap " + targets[roll(static_cast<int>(targets.size()))].get<std::string>());
                ++taps;
            } else if (dice < 78) {
                run("back");
                ++backs;
            } else if (dice < 82) {
                run("pause");
                run("run 0.5");
                run("resume");
                ++pauses;
            } else if (dice < 85) {
                // Forward mostly, by up to a day; now and then a little backward, as a phone's clock may.
                const int seconds = roll(10) == 0 ? -roll(120) : roll(86400);
                run("clock " + std::to_string(seconds));
                ++jumps;
            } else {
                run("run " + std::to_string(0.1 + roll(20) / 10.0));
            }
        }
        if (serverBackAt >= 0) run("server up");
        run("run 20");  // let the last requests settle
        finalState = Answer(run("state"));
        host.Stop();
    }

    std::cerr << "monkey: " << settings.steps << " steps, " << taps << " taps, " << backs << " backs, "
              << pauses << " pauses, " << jumps << " clock jumps, " << outages
              << " server outages; longest wait for a target " << longestIdle << " s\n";
    if (const auto server = settings.ledger ? ServerBalances(data) : std::nullopt;
        server && finalState.is_object()) {
        const json& user = finalState["sUserData"];
        for (const char* field : {"Diamond", "Exp", "Red"}) {
            const long long client = Whole(user.value(field, json()));
            const long long served = Whole(server->value(field, json()));
            if (client != served) {
                std::cerr << "monkey: " << field << " is " << client << " here but " << served
                          << " on the server\n";
                ++faults;
            }
        }
    }
    return faults == 0 ? 0 : 1;
}
