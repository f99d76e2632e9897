/*
 * Reads the store back into one JSON text: first the time of each call, then the state of the
 * player with the lowest id, then that player's ledger, adding each line to three running sums as
 * it is copied out. The report begins with its sections empty, so an early return still hands back
 * the same layout.
 */
#include "standin/LedgerReport.h"

#include <nlohmann/json.hpp>

#include "standin/Store.h"

namespace standin {

std::string LedgerReport(const std::filesystem::path& dataFolder) {
    using nlohmann::ordered_json;
    ordered_json report = {{"balances", ordered_json::object()},
                           {"count", 0},
                           {"last", nullptr},
                           {"lines", ordered_json::array()},
                           {"sum", ordered_json::object()},
                           {"byEvent", ordered_json::object()},
                           {"total", ordered_json::object()},
                           {"calls", ordered_json::object()}};
    const std::filesystem::path file = dataFolder / "standin.sqlite";
    std::error_code missing;
    // Tested before the Store is built, because opening a Store would create the file. A lookup
    // that fails counts as absent and does not throw.
    if (!std::filesystem::exists(file, missing)) return report.dump();
    Store store(file);
    // Filled before the player check, so calls are reported even when nobody has registered. A
    // stored 1500 ms becomes 1.5 seconds.
    for (const Store::Row& row : store.Query("SELECT code, at_ms FROM calls ORDER BY id"))
        report["calls"][Store::Text(row[0])].push_back(static_cast<double>(Store::Integer(row[1])) / 1000);
    const auto players = store.Query("SELECT user_id, state FROM players ORDER BY user_id LIMIT 1");
    if (players.empty()) return report.dump();
    report["balances"] = ordered_json::parse(Store::Text(players[0][1]), nullptr, false);
    if (report["balances"].is_object() && report["balances"].contains("device")) {
        report["device"] = report["balances"]["device"];
        report["balances"].erase("device");
    }
    const auto lines =
        store.Query("SELECT code, event, kind, amount FROM ledger WHERE user_id = ? ORDER BY id",
                    {Store::Integer(players[0][0])});
    for (const Store::Row& row : lines) {
        const std::string code = Store::Text(row[0]);
        const std::string kind = Store::Text(row[2]);
        const std::int64_t amount = Store::Integer(row[3]);
        report["lines"].push_back(
            {{"code", code}, {"event", Store::Text(row[1])}, {"kind", kind}, {"amount", amount}});
        // A sum met for the first time is null and counts as 0, so amounts 5 and -2 leave 3.
        const auto add = [amount](ordered_json& sum) {
            sum = (sum.is_number() ? sum.get<std::int64_t>() : 0) + amount;
        };
        add(report["sum"][code][kind]);
        // A video's lines all go to one endpoint; its event tells which player action was paid.
        add(report["byEvent"][Store::Text(row[1])][kind]);
        add(report["total"][kind]);
    }
    report["count"] = report["lines"].size();
    if (!report["lines"].empty()) report["last"] = report["lines"].back();
    return report.dump();
}

}  // namespace standin
