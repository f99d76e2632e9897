/*
 * Turns loosely typed JSON into text and integers, checks parameters and the login, and changes
 * the player's balances. `Authenticate` fills `player` through `Load`; `State`, `Get`, `Add` and
 * the methods built on them dereference it, so a load has to come first. Balance changes touch
 * only the loaded state, and no method here writes that back to the players table, while `Ledger`
 * inserts its row at once.
 */
#include "standin/rules/Call.h"

#include <algorithm>

#include "engine/core/TextNumber.h"
#include "model/EnumNames.h"
#include "persistence/GlobalGameData.h"
#include "standin/Wire.h"

namespace standin {

using nlohmann::json;

void Refuse(int code, std::string what) {
    throw Refusal{code, what + "（模拟服务器）"};
}

std::string Text(const json& value) {
    if (value.is_string()) return value.get<std::string>();
    if (value.is_number_integer()) return std::to_string(value.get<std::int64_t>());
    // Null reads as empty text, so `Require` refuses a null parameter just like a missing one.
    if (value.is_null()) return {};
    return value.dump();
}

std::optional<std::int64_t> ParseInteger(std::string_view text) {
    return engine::ParseNumber<std::int64_t>(text);
}

std::int64_t NumberOf(const json& value, std::int64_t fallback) {
    // A fraction is cut towards zero: 2.9 reads as 2.
    if (value.is_number()) return value.get<std::int64_t>();
    if (value.is_boolean()) return value.get<bool>() ? 1 : 0;
    if (value.is_string()) return ParseInteger(value.get<std::string>()).value_or(fallback);
    return fallback;
}

std::int64_t Number(const json& object, const char* name, std::int64_t fallback) {
    // `find` on a null value gives `end()`, so a profile section that is missing reads as
    // `fallback` instead of throwing.
    const auto member = object.find(name);
    return member == object.end() ? fallback : NumberOf(*member, fallback);
}

std::string WeChatToken(std::string_view openid) {
    return "simtoken-" + std::string(openid);
}

std::optional<std::string> Call::Param(const char* name) const {
    const auto member = body.find(name);
    // The identity block is an object, not a parameter; it is reached through `Block()`. The
    // `string_view` makes this compare characters, not pointers.
    if (member == body.end() || name == std::string_view("verifyinfo")) return std::nullopt;
    return Text(*member);
}

std::string Call::Require(const char* name) const {
    auto value = Param(name);
    if (!value || value->empty()) Refuse(badRequest, std::string("缺少参数 ") + name);
    return *value;
}

std::int64_t Call::RequireInteger(const char* name, std::int64_t lowest, std::int64_t highest) const {
    const auto value = ParseInteger(Require(name));
    // Both bounds are allowed: with 0 and 1, "1" passes while "2" and "x" are refused.
    if (!value || *value < lowest || *value > highest) Refuse(badRequest, std::string("参数无效 ") + name);
    return *value;
}

sEventType Call::EventType(const std::string& name) const {
    const auto type = EnumFromName<sEventType>(name);
    if (!type) Refuse(badRequest, "未知事件 " + name);
    return *type;
}

void Call::CheckSign(const char* name) const {
    const std::string& sign = GlobalGameData::Settings().sign;
    const std::string sent = Require(name);
    if (sent != sign) Refuse(forbidden, "签名无效");
}

bool Call::Load(std::int64_t id) {
    const auto rows = store.Query("SELECT token, openid, state FROM players WHERE user_id = ?", {id});
    // An unknown id leaves `player` as it was.
    if (rows.empty()) return false;
    player =
        Player{id, Store::Text(rows[0][0]), Store::Text(rows[0][1]), json::parse(Store::Text(rows[0][2]))};
    return true;
}

void Call::Authenticate() {
    const auto id = ParseInteger(userId);
    const std::string token = Text(Block().value("TokenID", json("")));
    // The order matters: `player->token` may be read only once `Load` has succeeded.
    if (!id || !Load(*id) || token != player->token || authorization != Authorization(userId, token)) {
        // `Load` may already have set the player before the token failed to match, so it is
        // cleared before refusing.
        player.reset();
        Refuse(unauthorised, "登录信息无效，请重新登录");
    }
    // A state without a "day" reads as 0 and so also starts a new day.
    if (Number(State(), "day") != today) NewDay();
}

void Call::NewDay() {
    const json& daily = profile["daily"];
    json& state = State();
    // Counts are set, not added to: 3 videos left over and 20 in the profile give 20.
    state["RewardRedCount"] = Number(daily, "videos");
    state["DailyVideoCount"] = 0;
    state["LuckyWheelCount"] = Number(daily, "wheelSpins");
    for (const char* name : {"CommonRedCount", "CommonExpCount", "CommonDiamondCount"})
        state[name] = Number(daily, name);
    // Without this mark `Authenticate` would refill the counts at every request.
    state["day"] = today;
}

void Call::MovePiggyBank() {
    json& state = State();
    if (Number(state, "piggyDay") == today) return;
    // The collection of earlier days becomes movable; the day's own starts again from nothing.
    if (profile["daily"].value("piggyBankMoves", true) && state.contains("piggyDay")) {
        // With `PotRed` 30 and `TxPotRed` 5 this gives 35; it must run before the next line clears
        // the amount it reads.
        Add("TxPotRed", Get("PotRed"));
        state["PotRed"] = 0;
    }
    // Set even when nothing moved, so a new player's first call only starts the count of days.
    state["piggyDay"] = today;
}

json Call::UserRecord() {
    json record = profile["user"];
    const json& state = player->state;
    for (const char* name : {"RewardRedCount", "CommonRedCount", "CommonExpCount", "CommonDiamondCount",
                             "Diamond", "Exp", "Red", "LuckyWheelCount", "NewUserCount", "TJHC", "PotRed",
                             "TxPotRed", "ContinueSignDay", "IsGetFirstDayReward"})
        record[name] = Number(state, name);
    // Until `RealName` has stored a result, whatever the profile's user section holds stays.
    if (state.contains("Adult")) record["Adult"] = state["Adult"];
    record["UserID"] = std::to_string(player->id);
    record["TokenID"] = player->token;
    record["ServerTime"] = std::to_string(now);
    // `LogIn` builds this record before storing the new time, so its answer carries the previous
    // login.
    record["LastLoginTime"] = Text(state.value("LastLoginTime", json(std::to_string(now))));
    return record;
}

void Call::Ledger(std::string_view event, const char* kind, std::int64_t amount) {
    if (amount == 0 || !player) return;
    store.Execute(
        "INSERT INTO ledger (user_id, day, time, code, event, kind, amount) VALUES (?, ?, ?, ?, ?, ?, ?)",
        {player->id, std::int64_t{today}, now, std::string(code), std::string(event), std::string(kind),
         amount});
}

// A negative amount spends. The balance is not checked here, so callers compare first, as
// `Resource` does.
void Call::Pay(std::string_view event, const char* kind, std::int64_t amount) {
    Add(kind, amount);
    Ledger(event, kind, amount);
}

void Call::GuideReached(std::int64_t count) {
    // A mark of 4 stays 4 when 2 is reported.
    State()["NewUserCount"] = std::max(Get("NewUserCount"), count);
}

std::string Call::RandomHex(int digits) {
    static constexpr char hex[] = "0123456789abcdef";
    std::string text;
    for (int i = 0; i < digits; ++i) text.push_back(hex[random() % 16]);
    return text;
}

}  // namespace standin
