// milktea-monkey: plays the game headless with random taps, back presses, pauses and clock jumps,
// through the driver's own commands, and checks what must always hold:
// - something can be tapped again within a minute of play;
// - no command fails for a reason other than a missed tap;
// - once requests have settled, the client's diamonds, experience and red packets equal the server's,
//   though now and then the server vanishes for a while in mid-play and comes back;
// - a purchase for diamonds (a skill raise, a called customer, a speed-up) moves the diamonds by its
//   price on both sides or not at all, and gives its goods only when the server took them;
// - collecting a guide task makes the server grant its reward, diamonds per unit times the target;
// - once the game has opened, what the player has built up (skill levels, the guide's end) never goes
//   back, as it would if a record fetched late (after an outage while loading) replaced the one in play.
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
#include "engine/platform/WebRequest.h"
#include "shop/queue/GameController.h"
#include "shop/queue/PathMgr.h"
#include "shop/service/SpawnCharacterBtn.h"
#include "shop/skills/SkillMgr.h"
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

/// The server's balances of the client's player (the one whose id the client holds: a register whose
/// answer an outage cut off leaves a player behind that the client never learned of).
std::optional<json> ServerBalances(const std::filesystem::path& data, const std::string& userId) {
    const std::filesystem::path file = data / "standin.sqlite";
    if (!std::filesystem::exists(file)) return std::nullopt;
    standin::Store store(file);
    const auto rows =
        store.Query("SELECT state FROM players WHERE user_id = ?", {std::atoll(userId.c_str())});
    if (rows.empty()) return std::nullopt;
    return json::parse(standin::Store::Text(rows[0][0]), nullptr, false);
}

long long Whole(const json& value) {
    if (value.is_number()) return value.get<long long>();
    if (value.is_string()) return std::atoll(value.get<std::string>().c_str());
    return 0;
}

/// A member of an object, or null.
const json& At(const json& object, const std::string& name) {
    static const json none;
    if (!object.is_object()) return none;
    const auto found = object.find(name);
    return found == object.end() ? none : *found;
}

/// One line of the server's ledger.
struct LedgerLine {
    long long id = 0;
    std::string code, event, kind;
    long long amount = 0;
};

/// The ledger lines after `after` (a line id), oldest first.
std::vector<LedgerLine> LedgerSince(const std::filesystem::path& data, long long after) {
    std::vector<LedgerLine> lines;
    const std::filesystem::path file = data / "standin.sqlite";
    if (!std::filesystem::exists(file)) return lines;
    standin::Store store(file);
    for (const auto& row :
         store.Query("SELECT id, code, event, kind, amount FROM ledger WHERE id > ? ORDER BY id", {after}))
        lines.push_back({standin::Store::Integer(row[0]), standin::Store::Text(row[1]),
                         standin::Store::Text(row[2]), standin::Store::Text(row[3]),
                         standin::Store::Integer(row[4])});
    return lines;
}

long long LastLedgerId(const std::filesystem::path& data) {
    const auto lines = LedgerSince(data, 0);
    return lines.empty() ? 0 : lines.back().id;
}

/// Diamonds per unit of each guide-task kind; a task pays that times its target.
long long GuideTaskDiamonds(int kind) {
    constexpr long long perUnit[] = {2, 10, 10, 10, 0, 10, 10};
    return kind >= 0 && kind < 7 ? perUnit[kind] : 0;
}

/// What a tap buys, when it buys anything.
enum class Purchase { None, Skill, Call, SpeedUp };

bool EndsWith(const std::string& text, std::string_view tail) {
    return text.size() >= tail.size() && text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

/// The skill id of a tap on a skill row's diamond button ("...SkilItem3/bg/LvUpBtn"); empty otherwise.
std::string SkillOfTap(const std::string& target) {
    if (!EndsWith(target, "/bg/LvUpBtn")) return {};
    const auto at = target.rfind("SkilItem");
    if (at == std::string::npos) return {};
    const std::string id = target.substr(at + 8, target.size() - at - 8 - 11);
    return id.size() == 1 && id[0] >= '1' && id[0] <= '5' ? id : std::string();
}

/// A purchase or any other request is still on its way.
bool AnyPending() {
    const SpawnCharacterBtn* button = GameController::Inst() ? GameController::Inst()->spBtn.Get() : nullptr;
    return SkillMgr::Inst()->RaisePending() || PathMgr::Inst()->CallPending() ||
           (button && button->SpeedUpPending()) || engine::WebRequests::Running() > 0;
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
    long purchases = 0, bought = 0, guideRewards = 0;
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
        const auto fault = [&](const std::string& what) {
            std::cerr << "monkey: " << what << '\n';
            ++faults;
        };
        const auto state = [&] { return Answer(run("state")); };
        const auto clientDiamonds = [](const json& user) {
            return Whole(At(At(user, "sUserData"), "Diamond"));
        };
        const auto skillLevel = [](const json& user, const std::string& id) {
            return static_cast<int>(Whole(At(At(At(user, "cUserData"), "gSkillLevel"), id)));
        };
        const auto guideDone = [](const json& user) {
            return Whole(At(At(user, "cUserData"), "gMainTaskProgress")) == 1;
        };
        bool opened = false;            // the main screen has been shown
        json highest = json::object();  // per skill, the highest level seen since the game opened
        bool guideEnded = false;
        // What the player built up must never go back: a late record laid over the one in play would.
        const auto checkNothingWentBack = [&](const json& user, long step) {
            if (!user.is_object()) return;
            if (!opened) {
                const json views = Answer(run("views"));
                opened = views.is_array() &&
                         std::find(views.begin(), views.end(), "UI/BASE_UI/GameView") != views.end();
                if (!opened) return;
            }
            const json& levels = At(At(user, "cUserData"), "gSkillLevel");
            if (levels.is_object())
                for (const auto& [id, level] : levels.items()) {
                    const long long now = Whole(level);
                    const long long most = Whole(At(highest, id));
                    if (now < most)
                        fault("skill " + id + " went back from " + std::to_string(most) + " to " +
                              std::to_string(now) + " at step " + std::to_string(step));
                    highest[id] = std::max(now, most);
                }
            if (guideDone(user))
                guideEnded = true;
            else if (guideEnded)
                fault("the finished guide came back at step " + std::to_string(step));
        };
        // Runs until no request is on its way, so that a window holds only what it started.
        const auto settle = [&] {
            for (int i = 0; i < 120 && AnyPending(); ++i) run("run 0.25");
        };
        // A purchase: runs until its requests have ended, then checks both sides. The client's diamonds
        // move by what the server wrote meanwhile (its spends, and a grant it answered), and the
        // purchase's own spend is there exactly when its goods are.
        const auto checkPurchase = [&](Purchase kind, const std::string& skill, const json& before,
                                       long long ledgerBefore, bool serverUp, long step) {
            settle();
            const json after = state();
            if (!after.is_object()) return;
            const auto lines = LedgerSince(data, ledgerBefore);
            long long written = 0;  // every diamond line, spends and grants
            std::vector<long long> spends;
            for (const LedgerLine& line : lines) {
                if (line.kind != "Diamond") continue;
                written += line.amount;
                if (line.code == "bfc" && line.event == "spend") spends.push_back(-line.amount);
            }
            const std::string where = " at step " + std::to_string(step);
            const long long moved = clientDiamonds(after) - clientDiamonds(before);
            if (moved != written)
                fault("a purchase moved the diamonds by " + std::to_string(moved) + " here but by " +
                      std::to_string(written) + " on the server" + where);
            if (!serverUp && !spends.empty()) fault("the server took diamonds while it was away" + where);
            const auto took = [&](long long price) {
                return std::count(spends.begin(), spends.end(), price) > 0;
            };
            if (kind == Purchase::Skill) {
                const int from = skillLevel(before, skill);
                const int raised = skillLevel(after, skill) - from;
                const long long price = SkillMgr::Inst()->CostAt(from);
                if (raised == 1 && !took(price))
                    fault("skill " + skill + " went up without the server taking its " +
                          std::to_string(price) + " diamonds" + where);
                if (raised == 0 && took(price) && spends.size() == 1)
                    fault("the server took " + std::to_string(price) + " diamonds for skill " + skill +
                          " but it did not go up" + where);
                if (raised != 0 && raised != 1)
                    fault("skill " + skill + " moved by " + std::to_string(raised) + " levels" + where);
                bought += raised == 1;
            } else if (kind == Purchase::Call) {
                const auto row = [](const json& user) {
                    return At(At(user, "cUserData"), "gcharacterData").size();
                };
                const auto counter = [](const json& user) {
                    return Whole(At(At(user, "cUserData"), "serverCharacterID"));
                };
                if (took(10) && row(after) <= row(before) && counter(after) == counter(before))
                    fault("the server took 10 diamonds for a customer who did not come" + where);
                bought += took(10);
            } else if (kind == Purchase::SpeedUp) {
                bought += took(20);
            }
            // Auto-serve may call a customer meanwhile; any other amount is no price of the shop.
            const long long skillPrice =
                kind == Purchase::Skill ? SkillMgr::Inst()->CostAt(skillLevel(before, skill)) : -1;
            for (long long price : spends)
                if (price != 10 && price != 20 && price != skillPrice)
                    fault("the server took " + std::to_string(price) + " diamonds, no price of the shop" +
                          where);
        };
        // A guide task collected: the server grants its reward at once; the client takes it from the
        // reward screen later, which the balances compared at the end cover.
        const auto checkGuideReward = [&](const json& before, long long ledgerBefore, bool serverUp,
                                          long step) {
            const json& saved = At(before, "cUserData");
            const int kind = static_cast<int>(Whole(At(saved, "GuideTaskType")));
            const long long reward = GuideTaskDiamonds(kind) * Whole(At(saved, "CompleteAmount"));
            std::vector<LedgerLine> lines;
            for (int i = 0; i < 20; ++i) {
                run("run 0.25");
                lines = LedgerSince(data, ledgerBefore);
                if (!serverUp || reward == 0 ||
                    std::any_of(lines.begin(), lines.end(),
                                [](const LedgerLine& l) { return l.event == "grant"; }))
                    break;
            }
            long long granted = 0;
            for (const LedgerLine& line : lines)
                if (line.code == "bfc" && line.event == "grant" && line.kind == "Diamond")
                    granted += line.amount;
            const long long expected = serverUp ? reward : 0;
            if (granted != expected)
                fault("a guide task of kind " + std::to_string(kind) + " was collected for " +
                      std::to_string(expected) + " diamonds but the server granted " +
                      std::to_string(granted) + " at step " + std::to_string(step));
            ++guideRewards;
        };

        double idle = 0;
        long serverBackAt = -1;  // the step at which a vanished server returns
        // Half the runs lose the server within their first steps, while the game logs in and loads.
        const long earlyOutage = settings.outages && roll(2) == 0 ? roll(40) : -1;
        for (long step = 0; step < settings.steps; ++step) {
            if (step == serverBackAt) {
                run("server up");
                serverBackAt = -1;
            } else if (settings.outages && serverBackAt < 0 && (step == earlyOutage || roll(1000) < 2)) {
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
                const std::string target = targets[roll(static_cast<int>(targets.size()))].get<std::string>();
                const json before = state();
                checkNothingWentBack(before, step);
                Purchase kind = Purchase::None;
                const std::string skill = SkillOfTap(target);
                const bool online = !parsed.options->offline && before.is_object() && guideDone(before);
                bool guideReward = false;
                if (online && !skill.empty()) {
                    kind = Purchase::Skill;
                } else if (online && EndsWith(target, "GameView/SpawnCharacterBtn")) {
                    const json label = Answer(run("text GameView/SpawnCharacterBtn/Text"));
                    if (label == "招揽顾客") kind = Purchase::Call;
                    if (label == "加速制作") kind = Purchase::SpeedUp;
                } else if (online && EndsWith(target, "AutoGuide/AutoGuideMsg")) {
                    const json& saved = At(before, "cUserData");
                    const long long target = Whole(At(saved, "CompleteAmount"));
                    guideReward = Whole(At(saved, "GuideTaskType")) >= 0 && target > 0 &&
                                  Whole(At(saved, "hasDoneAmount")) >= target;
                }
                // Earlier requests land first, so that the purchase's window holds only its own.
                if (kind != Purchase::None || guideReward) settle();
                const json settled = kind != Purchase::None || guideReward ? state() : before;
                const long long ledgerBefore = kind != Purchase::None || guideReward ? LastLedgerId(data) : 0;
                const bool tapped = !run("tap " + target).starts_with("error");
                ++taps;
                if (tapped && kind != Purchase::None) {
                    ++purchases;
                    checkPurchase(kind, skill, settled, ledgerBefore, serverBackAt < 0, step);
                } else if (tapped && guideReward) {
                    checkGuideReward(settled, ledgerBefore, serverBackAt < 0, step);
                }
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
              << " server outages; longest wait for a target " << longestIdle << " s; " << purchases
              << " purchases tapped, " << bought << " bought; " << guideRewards << " guide tasks collected\n";
    const json& user = At(finalState, "sUserData");
    const json& id = At(user, "UserID");
    const std::string userId = id.is_string() ? id.get<std::string>() : id.dump();
    if (const auto server = settings.ledger ? ServerBalances(data, userId) : std::nullopt; server) {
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
