#pragma once
// What the stand-in game server answers: one handler per endpoint code (in standin/rules/), over the
// player records of the store. A request is deciphered, its user, token, "authorization" header, sign and
// start key are checked, and its handler runs inside one transaction; a refused request is rolled back and
// answered with an error envelope, so it changes nothing. The day moves on by the engine's wall clock.
// A profile may take an endpoint out for a while ("outages"), to play a server in trouble.

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "standin/Store.h"

namespace standin {

struct Call;

/// Where the server keeps the simulated application package that an announced update points to.
inline constexpr const char* updatePackagePath = "update/milktea.apk";

/// An HTTP answer, ready to send.
struct HttpAnswer {
    int status = 200;
    std::string body;
    std::string contentType = "text/plain; charset=utf-8";
};

class GameRules {
public:
    /// `baseUrl` is the server's own address ("http://127.0.0.1:PORT/"), for picture addresses.
    GameRules(Store& store, nlohmann::json profile, std::string baseUrl);

    /// One game-server call: `code` is the three-character path, `keyHeader`, `authorization` and
    /// `riskToken` ("wToken") the request headers, `field` the form field "C".
    HttpAnswer Serve(std::string_view code, std::string_view keyHeader, std::string_view authorization,
                     std::string_view field, std::string_view riskToken = {});

    /// The WeChat open API's two calls, answered as JSON (no cipher).
    HttpAnswer WeChatAccessToken(std::string_view code);
    HttpAnswer WeChatUserInfo(std::string_view accessToken, std::string_view openid);

    /// The local calendar day of a Unix time, as yyyymmdd.
    static int LocalDay(std::int64_t unixSeconds);

private:
    /// Finds the endpoint's handler (standin/rules/), checks the login that it needs, and runs it.
    nlohmann::json Handle(Call& call);
    /// The profile's outage of an endpoint ({"code", "msg", "seconds"} under "outages"), while it lasts:
    /// from the endpoint's first call for `seconds` of the wall clock, every call is refused.
    std::optional<nlohmann::json> Outage(std::string_view code);

    Store& store;
    nlohmann::json profile;
    std::string baseUrl;
    std::mt19937_64 random;  // the server's own, so the game's seeded draws stay as they are
    std::map<std::string, double> outageStarts;  // Unix seconds of each outage's first call
};

}  // namespace standin
