#include "standin/GameRules.h"

#include <algorithm>
#include <array>
#include <ctime>
#include <functional>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "persistence/Ciphers.h"
#include "standin/Wire.h"
#include "standin/rules/Call.h"
#include "standin/rules/Endpoints.h"

namespace standin {

using nlohmann::json;

namespace {

json Envelope(int code, const std::string& msg, json data) {
    return json{{"code", code}, {"msg", msg}, {"data", std::move(data)}};
}

/// Who may call an endpoint.
enum class Access {
    anyone,       // registration, which hands out the ids that every other call shows
    namedPlayer,  // a request that names a user must be that player's; one without ids may ask too
    player,       // only a logged-in player
};

struct Endpoint {
    std::string_view code;
    Access access;
    json (*answer)(Call&);
};

/// Every endpoint code, by feature; the handlers are in standin/rules/.
constexpr std::array endpointTable{
    // Accounts, the configuration and the save copy (LoginEndpoints.cpp).
    Endpoint{"DGG", Access::anyone, endpoints::Register},
    Endpoint{"vxd", Access::namedPlayer, endpoints::Configuration},
    Endpoint{"DSA", Access::player, endpoints::LogIn},
    Endpoint{"KYJ", Access::player, endpoints::RefreshOnline},
    Endpoint{"jkl", Access::player, endpoints::RealName},
    Endpoint{"NMJ", Access::player, endpoints::UploadSave},
    Endpoint{"rwq", Access::player, endpoints::DownloadSave},
    Endpoint{"hr4", Access::player, endpoints::Acknowledge},
    Endpoint{"rew", Access::player, endpoints::Acknowledge},
    // Red packets, experience and diamonds, rewarded videos, events (RewardEndpoints.cpp).
    Endpoint{"fas", Access::player, endpoints::RedPacket},
    Endpoint{"bfc", Access::player, endpoints::Resource},
    Endpoint{"5YH", Access::player, endpoints::VideoStart},
    Endpoint{"BGQ", Access::player, endpoints::VideoClick},
    Endpoint{"QW1", Access::player, endpoints::VideoRewarded},
    Endpoint{"XVX", Access::player, endpoints::VideoReward},
    Endpoint{"QAV", Access::player, endpoints::RecordEvent},
    // The treasure bowl's pieces (PieceEndpoints.cpp).
    Endpoint{"NUI", Access::player, endpoints::Pieces},
    // Sign-in, the guide's rewards and the piggy bank (TaskEndpoints.cpp).
    Endpoint{"gn5", Access::player, endpoints::SignIn},
    Endpoint{"egw", Access::player, endpoints::SignInStrip},
    Endpoint{"OIU", Access::player, endpoints::GuideReward},
    Endpoint{"VEQ", Access::player, endpoints::GuideSkip},
    Endpoint{"REQ", Access::player, endpoints::PiggyBank},
    // Withdrawals (WithdrawalEndpoints.cpp).
    Endpoint{"XCz", Access::player, endpoints::WithdrawalState},
    Endpoint{"wqf", Access::player, endpoints::WithdrawalTiers},
    Endpoint{"DDV", Access::player, endpoints::Withdraw},
    Endpoint{"VXZ", Access::player, endpoints::OwnWithdrawals},
    Endpoint{"BNW", Access::player, endpoints::Barrage},
};

/// The profile's server pop-up ("popUp": {"endpoints": [codes], "everyTime": bool, "content": record}),
/// laid into the answers of the endpoints it names: once a player, unless `everyTime` says otherwise,
/// as a server announces something once.
void AttachPopUp(Call& call, json& data) {
    const json& popUp = call.profile["popUp"];
    if (!popUp.is_object() || !popUp.contains("content") || !data.is_object()) return;
    const json codes = popUp.value("endpoints", json::array());
    if (std::find(codes.begin(), codes.end(), json(std::string(call.code))) == codes.end()) return;
    if (!popUp.value("everyTime", false)) {
        if (!call.player || Number(call.State(), "popUpsShown") > 0) return;
        call.Add("popUpsShown", 1);
    }
    data["popUpContent"] = popUp["content"];
}

}  // namespace

GameRules::GameRules(Store& store, json profile, std::string baseUrl)
    : store(store),
      profile(std::move(profile)),
      baseUrl(std::move(baseUrl)),
      random(std::random_device{}()) {}

int GameRules::LocalDay(std::int64_t unixSeconds) {
    const std::time_t time = unixSeconds;
    std::tm local{};
    localtime_r(&time, &local);
    return (local.tm_year + 1900) * 10000 + (local.tm_mon + 1) * 100 + local.tm_mday;
}

HttpAnswer GameRules::Serve(std::string_view code, std::string_view keyHeader, std::string_view authorization,
                            std::string_view field, std::string_view riskToken) {
    auto request = OpenRequest(keyHeader, field);
    if (!request) return {400, "malformed request (simulated server)"};
    const std::string& key = request->key;
    auto seal = [&](const json& envelope) { return HttpAnswer{200, SealAnswer(envelope.dump(), key)}; };

    Call call{.store = store,
              .profile = profile,
              .baseUrl = baseUrl,
              .random = random,
              .code = code,
              .body = request->body,
              .userId = Text(request->body["verifyinfo"].value("UserID", json(""))),
              .authorization = std::string(authorization),
              .riskToken = std::string(riskToken),
              .now = engine::Clock::UnixSeconds()};
    call.today = LocalDay(call.now);
    // The client derives its key from the user id it has stored, which the register block and the
    // configuration block of a player without ids do not carry; for them a key whose body deciphered
    // is enough. Every other block names its user, whose key it must be.
    const bool keyOfAnyUser = code == "DGG" || (code == "vxd" && call.userId.empty());
    if (!keyOfAnyUser && RequestKey(call.userId) != key)
        return seal(Envelope(badRequest, "请求密钥不符（模拟服务器）", nullptr));

    json data;
    try {
        store.Transaction([&] {
            data = Handle(call);
            if (call.player)
                store.Execute("UPDATE players SET state = ? WHERE user_id = ?",
                              {call.player->state.dump(), call.player->id});
            return true;
        });
    } catch (const Refusal& refusal) {
        engine::LogInfo("stand-in server: {} refused: {}", code, refusal.msg);
        return seal(Envelope(refusal.code, refusal.msg, nullptr));
    } catch (const std::exception& error) {
        engine::LogError("stand-in server: {} failed: {}", code, error.what());
        return seal(Envelope(badRequest, "服务器内部错误（模拟服务器）", nullptr));
    }
    return seal(Envelope(0, "success", std::move(data)));
}

json GameRules::Handle(Call& call) {
    const auto endpoint = std::find_if(endpointTable.begin(), endpointTable.end(),
                                       [&](const Endpoint& each) { return each.code == call.code; });
    const bool known = endpoint != endpointTable.end();
    // An unknown code is refused only after the login check, like any call of a player.
    const Access access = known ? endpoint->access : Access::player;
    if (access == Access::player || (access == Access::namedPlayer && !call.userId.empty()))
        call.Authenticate();
    if (!known) Refuse(unknownCall, "未知接口");
    json data = endpoint->answer(call);
    AttachPopUp(call, data);
    return data;
}

HttpAnswer GameRules::WeChatAccessToken(std::string_view code) {
    if (code.empty())
        return {200, json{{"errcode", 40029}, {"errmsg", "invalid code (simulated)"}}.dump(),
                "application/json"};
    // The account follows from the authorisation code, so the same code always means the same player.
    const std::string openid = "sim-" + MD5Encrypt::Md5(code).substr(0, 24);
    const json answer{{"access_token", WeChatToken(openid)},
                      {"expires_in", 7200},
                      {"refresh_token", "simrefresh-" + openid},
                      {"openid", openid},
                      {"scope", "snsapi_userinfo"},
                      {"unionid", "simunion-" + openid.substr(4)}};
    return {200, answer.dump(), "application/json"};
}

HttpAnswer GameRules::WeChatUserInfo(std::string_view accessToken, std::string_view openid) {
    if (openid.empty() || accessToken != WeChatToken(openid))
        return {200, json{{"errcode", 40001}, {"errmsg", "invalid access_token (simulated)"}}.dump(),
                "application/json"};
    const json& wechat = profile["wechat"];
    const std::string head = std::to_string(std::hash<std::string_view>{}(openid) % 100000);
    const json answer{
        {"openid", openid},
        {"nickname", wechat.value("nickname", "模拟玩家")},
        {"sex", 0},
        {"province", wechat.value("province", "")},
        {"city", wechat.value("city", "")},
        {"country", wechat.value("country", "")},
        {"headimgurl", baseUrl + "head/" + head + ".png"},
        {"privilege", json::array()},
        {"unionid", "simunion-" + std::string(openid.substr(std::min<std::size_t>(4, openid.size())))}};
    return {200, answer.dump(), "application/json"};
}

}  // namespace standin
