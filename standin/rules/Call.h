#pragma once
// One request to the stand-in game server, as its endpoint handlers see it: the deciphered body, who
// sent it and when, the authenticated player's record, and the server's store, profile and random
// engine. Its helpers read parameters, move balances with their ledger lines and mark the guide's
// progress. A handler that refuses throws a `Refusal`, so the request's transaction is rolled back.

#include <cstdint>
#include <optional>
#include <random>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "model/AdEnums.h"
#include "standin/Store.h"

namespace standin {

inline constexpr std::int64_t secondsPerDay = 86400;
inline constexpr std::int64_t guideFinished = 5;  // the guide mark of a player whose guide is over

/// Error codes of the answer envelope; every refusal says that the server is simulated.
enum ErrorCode {
    badRequest = 4000,
    unauthorised = 4010,
    forbidden = 4030,
    unknownCall = 4040,
    alreadyPaid = 4090,
    exhausted = 4290,
};

/// Ends a request with an error envelope; the transaction is rolled back.
struct Refusal {
    int code;
    std::string msg;
};

[[noreturn]] void Refuse(int code, std::string what);

/// A value as text: strings as they are, integers in decimal, null as nothing, anything else as JSON.
std::string Text(const nlohmann::json& value);
std::optional<std::int64_t> ParseInteger(std::string_view text);
/// A number that may come as a JSON number, a boolean or decimal text; anything else is `fallback`.
std::int64_t NumberOf(const nlohmann::json& value, std::int64_t fallback = 0);
/// The member `name` of `object` read by NumberOf; a missing member is `fallback`.
std::int64_t Number(const nlohmann::json& object, const char* name, std::int64_t fallback = 0);

/// The access token that the WeChat paths give an account, and that registration must show.
std::string WeChatToken(std::string_view openid);

struct Call {
    Store& store;
    nlohmann::json& profile;  // not const: a section that is missing reads as null
    const std::string& baseUrl;
    std::mt19937_64& random;  // the server's own, so the game's seeded draws stay as they are
    std::string_view code;    // the endpoint, as the ledger records it

    const nlohmann::json& body;
    std::string userId;
    std::string authorization;
    std::string riskToken;  // the "wToken" header of a risk-signed request
    std::int64_t now = 0;
    int today = 0;

    /// The authenticated player, loaded on first use.
    struct Player {
        std::int64_t id = 0;
        std::string token;
        std::string openid;
        nlohmann::json state;
    };
    std::optional<Player> player;

    /// An extra parameter of the request (always a JSON string on the wire).
    std::optional<std::string> Param(const char* name) const;
    std::string Require(const char* name) const;
    std::int64_t RequireInteger(const char* name, std::int64_t lowest, std::int64_t highest) const;
    /// The standard identity block of the request.
    const nlohmann::json& Block() const { return body.at("verifyinfo"); }
    /// The event named by a parameter; an unknown name is refused.
    sEventType EventType(const std::string& name) const;
    /// Refuses unless the parameter `name` carries the game's sign.
    void CheckSign(const char* name) const;

    /// Loads the player `id`; false when there is none.
    bool Load(std::int64_t id);
    /// Loads the player that the identity block names, whose token and "authorization" header must
    /// match, and starts a new day for them when the calendar has moved on.
    void Authenticate();
    /// Refills the daily counts.
    void NewDay();
    /// At a login on a later day than the last move, makes the piggy-bank collection gathered since
    /// then movable. It moves with a login, whose record tells the game, and never in mid-play: the
    /// game mirrors a take of the movable amount it was last told of.
    void MovePiggyBank();
    /// The player's record as the login endpoints answer it.
    nlohmann::json UserRecord();

    nlohmann::json& State() { return player->state; }
    std::int64_t Get(const char* name) const { return Number(player->state, name); }
    void Add(const char* name, std::int64_t amount) { player->state[name] = Get(name) + amount; }
    /// Writes a balance change to the ledger, in the request's transaction; nothing when `amount` is 0.
    void Ledger(std::string_view event, const char* kind, std::int64_t amount);
    /// Adds `amount` to the balance `kind` and writes it to the ledger.
    void Pay(std::string_view event, const char* kind, std::int64_t amount);
    /// Raises the player's guide mark to `count`; it never goes back.
    void GuideReached(std::int64_t count);

    std::string RandomHex(int digits);
};

}  // namespace standin
