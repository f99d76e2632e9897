/*
 * Answers the withdrawal requests of the simulated server from two sources: the tiers and rules in
 * the profile's "withdrawal" part, and the rows of the withdrawals table. Withdraw is the one
 * handler here that writes: it takes the cost from the player's Red and adds a row. The daily
 * counts, the history, the server-wide list and Withdraw's own later checks all read those rows
 * back. Limits are per call.today, so they start afresh when that number changes.
 */
#include <algorithm>
#include <cstddef>
#include <string>

#include "standin/rules/Endpoints.h"

namespace standin::endpoints {

namespace {

constexpr int withdrawalsListed = 20;  // entries of the server-wide withdrawal list

}  // namespace

json WithdrawalState(Call& call) {
    json counts = json::array();
    // A tier the player has not used today yields no row, so it is absent from the counts rather
    // than listed with zero.
    for (const auto& row :
         call.store.Query("SELECT tier_id, COUNT(*) FROM withdrawals WHERE user_id = ? AND day = ? "
                          "GROUP BY tier_id",
                          {call.player->id, std::int64_t{call.today}}))
        counts.push_back({{"id", Store::Integer(row[0])}, {"Times", Store::Integer(row[1])}});
    const json& settings = call.profile["withdrawal"];
    return json{{"TXData", counts},
                {"olreadytx", json::array()},
                {"Red", call.Get("Red")},
                {"checkingid", settings.value("reviewing", json::array())}};
}

json WithdrawalTiers(Call& call) {
    const json& settings = call.profile["withdrawal"];
    json tiers = json::array();
    // Taken by value, so the added fields stay in the reply and do not alter the profile.
    for (json tier : settings.value("tiers", json::array())) {
        tier["isTrue"] = 1;
        // The same default of 1 applies in Withdraw's daily check; keep both alike, or the limit
        // shown differs from the one enforced.
        tier["txLimit"] = tier.contains("txCount") ? tier["txCount"] : json(1);
        tiers.push_back(tier);
    }
    return json{{"commonconfig", tiers},
                {"olreadytx", json::array()},
                {"checkingid", settings.value("reviewing", json::array())}};
}

// Malformed requests and unknown tiers go through Refuse, while refusals by the game's rules are
// ordinary replies with success false. All checks come before the first write, so a refused
// withdrawal leaves no trace.
json Withdraw(Call& call) {
    json& state = call.State();
    if (call.Require("WithDrawalType") != "1") Refuse(badRequest, "提现方式无效");
    const std::int64_t tierId = call.RequireInteger("WithDrawalID", 0, 1'000'000);
    const json& settings = call.profile["withdrawal"];
    json tier;
    // There is no early exit, so with duplicate ids the last tier wins; without a match the tier
    // stays null.
    for (const json& each : settings.value("tiers", json::array()))
        if (Number(each, "id") == tierId) tier = each;
    if (tier.is_null()) Refuse(badRequest, "提现档位不存在");
    for (const json& id : settings.value("reviewing", json::array()))
        if (NumberOf(id) == tierId) return json{{"msg", "该档位审核中（模拟）"}, {"success", false}};
    const auto today =
        call.store.Query("SELECT COUNT(*) FROM withdrawals WHERE user_id = ? AND day = ? AND tier_id = ?",
                         {call.player->id, std::int64_t{call.today}, tierId});
    // Counts all days and tiers, and is read before the insert below, so zero still means a first
    // withdrawal further down.
    const auto ever =
        call.store.Query("SELECT COUNT(*) FROM withdrawals WHERE user_id = ?", {call.player->id});
    if (Store::Integer(today[0][0]) >= Number(tier, "txCount", 1))
        return json{{"msg", "今日该档位提现次数已用完（模拟）"}, {"success", false}};
    const std::int64_t amount = Number(tier, "amount");  // fen
    // A tier of 30 fen costs 3000 red units.
    const std::int64_t cost = amount * 100;              // red units, 10000 to the yuan
    const bool first = Store::Integer(ever[0][0]) == 0 && settings.value("firstAlwaysSucceeds", false);
    if (call.Get("Red") < cost && !first) return json{{"msg", "红包余额不足（模拟）"}, {"success", false}};
    // A free first withdrawal may cost more than the player has. With a cost of 3000 and a balance
    // of 1200, the ledger gets -1200 and the balance ends at 0, so the two agree.
    call.Ledger("withdrawal", "Red", -std::min(cost, call.Get("Red")));
    state["Red"] = std::max<std::int64_t>(0, call.Get("Red") - cost);
    call.store.Execute(
        "INSERT INTO withdrawals (user_id, tier_id, amount, optime, day) VALUES (?, ?, ?, ?, ?)",
        {call.player->id, tierId, amount, call.now, std::int64_t{call.today}});
    // Runs for a first withdrawal whether or not the balance covered it.
    if (Store::Integer(ever[0][0]) == 0) call.GuideReached(3);
    return json{{"msg", "提现成功（模拟提现，不会转出真实款项）"}, {"success", true}};
}

json OwnWithdrawals(Call& call) {
    json list = json::array();
    for (const auto& row : call.store.Query(
             "SELECT optime, amount FROM withdrawals WHERE user_id = ? ORDER BY id DESC", {call.player->id}))
        list.push_back({{"optime", Store::Integer(row[0])}, {"amount", Store::Integer(row[1])}});
    return json{{"self", list}};
}

json Barrage(Call& call) {
    json list = json::array();
    // The inner join leaves out withdrawals whose user has no players row.
    for (const auto& row :
         call.store.Query("SELECT w.id, w.user_id, w.amount, w.optime, p.state FROM withdrawals w "
                          "JOIN players p ON p.user_id = w.user_id ORDER BY w.id DESC LIMIT ?",
                          {std::int64_t{withdrawalsListed}})) {
        const json player = json::parse(Store::Text(row[4]));
        list.push_back({{"id", Store::Integer(row[0])},
                        {"nickname", player.value("nickname", "模拟玩家")},
                        {"headurl", player.value("headurl", "")},
                        {"userid", Store::Integer(row[1])},
                        {"optime", Store::Integer(row[3])},
                        {"amount", Store::Integer(row[2])},
                        {"tx_type", 1},
                        {"tx_id", Store::Integer(row[0])},
                        {"tx_status", 1},
                        {"partner_trade_no", "SIM" + std::to_string(Store::Integer(row[0]))},
                        {"needcheck", 0}});
    }
    // A few invented players keep the barrage lively; their names say that they are simulated.
    const auto& tiers = call.profile["withdrawal"].value("tiers", json::array());
    const std::int64_t invented = Number(call.profile["barrage"], "simulatedEntries");
    // Amounts cycle through the tiers: with three, the fourth entry takes the first tier's again.
    // The empty check also keeps the modulo from dividing by zero.
    for (std::int64_t i = 0; i < invented && !tiers.empty(); ++i)
        list.push_back({{"id", 0},
                        {"nickname", "模拟玩家" + std::to_string(i + 1)},
                        {"headurl", call.baseUrl + "head/" + std::to_string(i + 1) + ".png"},
                        {"userid", 0},
                        {"optime", call.now - 60 * (i + 1)},
                        {"amount", Number(tiers[static_cast<std::size_t>(i) % tiers.size()], "amount")},
                        {"tx_type", 1},
                        {"tx_id", 0},
                        {"tx_status", 1},
                        {"partner_trade_no", ""},
                        {"needcheck", 0}});
    return json{{"all", list}};
}

}  // namespace standin::endpoints
