#include "standin/GameRules.h"

#include <algorithm>
#include <ctime>
#include <functional>
#include <map>
#include <optional>

#include "engine/core/Log.h"
#include "engine/core/TextNumber.h"
#include "engine/core/Time.h"
#include "model/AdEnums.h"
#include "model/EnumNames.h"
#include "persistence/Ciphers.h"
#include "persistence/GlobalGameData.h"
#include "standin/Wire.h"

namespace standin {

using nlohmann::json;

namespace {

constexpr std::int64_t firstUserId = 100001;
constexpr std::int64_t secondsPerDay = 86400;
constexpr int withdrawalsListed = 20;      // entries of the server-wide withdrawal list
constexpr std::int64_t guideFinished = 5;  // the guide mark of a player whose guide is over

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

[[noreturn]] void Refuse(int code, std::string what) {
    throw Refusal{code, what + "（模拟服务器）"};
}

std::string Text(const json& value) {
    if (value.is_string()) return value.get<std::string>();
    if (value.is_number_integer()) return std::to_string(value.get<std::int64_t>());
    if (value.is_null()) return {};
    return value.dump();
}

std::optional<std::int64_t> ParseInteger(std::string_view text) {
    return engine::ParseNumber<std::int64_t>(text);
}

std::int64_t Number(const json& object, const char* name, std::int64_t fallback = 0) {
    const auto member = object.find(name);
    if (member == object.end()) return fallback;
    if (member->is_number()) return member->get<std::int64_t>();
    if (member->is_boolean()) return member->get<bool>() ? 1 : 0;
    if (member->is_string()) return ParseInteger(member->get<std::string>()).value_or(fallback);
    return fallback;
}

std::int64_t LocalDayStart(std::int64_t unixSeconds) {
    const std::time_t time = unixSeconds;
    std::tm local{};
    localtime_r(&time, &local);
    local.tm_hour = local.tm_min = local.tm_sec = 0;
    local.tm_isdst = -1;
    return std::mktime(&local);
}

/// The access token that the WeChat paths give an account, and that registration must show.
std::string WeChatToken(std::string_view openid) {
    return "simtoken-" + std::string(openid);
}

json Envelope(int code, const std::string& msg, json data) {
    return json{{"code", code}, {"msg", msg}, {"data", std::move(data)}};
}

}  // namespace

struct GameRules::Context {
    const json& body;
    std::string userId;
    std::string authorization;
    std::int64_t now = 0;
    int today = 0;

    /// The authenticated player, loaded on first use.
    struct Player {
        std::int64_t id = 0;
        std::string token;
        std::string openid;
        json state;
    };
    std::optional<Player> player;
    std::string riskToken;  // the "wToken" header of a risk-signed request

    /// An extra parameter of the request (always a JSON string on the wire).
    std::optional<std::string> Param(const char* name) const {
        const auto member = body.find(name);
        if (member == body.end() || name == std::string_view("verifyinfo")) return std::nullopt;
        return Text(*member);
    }
    std::string Require(const char* name) const {
        auto value = Param(name);
        if (!value || value->empty()) Refuse(badRequest, std::string("缺少参数 ") + name);
        return *value;
    }
    std::int64_t RequireInteger(const char* name, std::int64_t lowest, std::int64_t highest) const {
        const auto value = ParseInteger(Require(name));
        if (!value || *value < lowest || *value > highest)
            Refuse(badRequest, std::string("参数无效 ") + name);
        return *value;
    }
    const json& Block() const { return body.at("verifyinfo"); }
    json& State() { return player->state; }
    std::int64_t Get(const char* name) { return Number(player->state, name); }
    void Add(const char* name, std::int64_t amount) { player->state[name] = Get(name) + amount; }
};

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

std::string GameRules::RandomHex(int digits) {
    static constexpr char hex[] = "0123456789abcdef";
    std::string text;
    for (int i = 0; i < digits; ++i) text.push_back(hex[random() % 16]);
    return text;
}

HttpAnswer GameRules::Serve(std::string_view code, std::string_view keyHeader, std::string_view authorization,
                            std::string_view field, std::string_view riskToken) {
    auto request = OpenRequest(keyHeader, field);
    if (!request) return {400, "malformed request (simulated server)"};
    const std::string& key = request->key;
    auto seal = [&](const json& envelope) { return HttpAnswer{200, SealAnswer(envelope.dump(), key)}; };

    Context context{request->body,
                    Text(request->body["verifyinfo"].value("UserID", json(""))),
                    std::string(authorization),
                    engine::Clock::UnixSeconds(),
                    0,
                    std::nullopt};
    context.today = LocalDay(context.now);
    context.riskToken = riskToken;
    // The client derives its key from the user id it has stored, which the register block and the
    // configuration block of a player without ids do not carry; for them a key whose body deciphered
    // is enough. Every other block names its user, whose key it must be.
    const bool keyOfAnyUser = code == "DGG" || (code == "vxd" && context.userId.empty());
    if (!keyOfAnyUser && RequestKey(context.userId) != key)
        return seal(Envelope(badRequest, "请求密钥不符（模拟服务器）", nullptr));

    json data;
    try {
        store.Transaction([&] {
            data = Handle(code, context);
            if (context.player)
                store.Execute("UPDATE players SET state = ? WHERE user_id = ?",
                              {context.player->state.dump(), context.player->id});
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

void GameRules::NewDay(Context& context) {
    const json& daily = profile["daily"];
    json& state = context.State();
    state["RewardRedCount"] = Number(daily, "videos");
    state["DailyVideoCount"] = 0;
    state["LuckyWheelCount"] = Number(daily, "wheelSpins");
    for (const char* name : {"CommonRedCount", "CommonExpCount", "CommonDiamondCount"})
        state[name] = Number(daily, name);
    // Yesterday's piggy-bank collection becomes movable; the day's own starts again from nothing.
    if (daily.value("piggyBankMoves", true) && state.contains("day")) {
        context.Add("TxPotRed", context.Get("PotRed"));
        state["PotRed"] = 0;
    }
    state["day"] = context.today;
}

json GameRules::UserRecord(Context& context) {
    json record = profile["user"];
    const json& state = context.State();
    for (const char* name : {"RewardRedCount", "CommonRedCount", "CommonExpCount", "CommonDiamondCount",
                             "Diamond", "Exp", "Red", "LuckyWheelCount", "NewUserCount", "TJHC", "PotRed",
                             "TxPotRed", "ContinueSignDay", "IsGetFirstDayReward"})
        record[name] = Number(state, name);
    if (state.contains("Adult")) record["Adult"] = state["Adult"];
    record["UserID"] = std::to_string(context.player->id);
    record["TokenID"] = context.player->token;
    record["ServerTime"] = std::to_string(context.now);
    record["LastLoginTime"] = Text(state.value("LastLoginTime", json(std::to_string(context.now))));
    return record;
}

json GameRules::PieceAnswer(Context& context, bool video, int grant) {
    json pieceData = json::array(), updates = json::array();
    const json& buckets = profile["pieces"]["buckets"];
    const bool shown = Number(profile["user"], "checkJbpTjhcShowUser") == 1;
    // Pieces of a video go to the buckets in turn, so that each prize grows.
    const std::size_t target =
        buckets.empty() ? 0 : static_cast<std::size_t>(context.Get("DailyVideoCount")) % buckets.size();
    for (std::size_t index = 0; index < buckets.size(); ++index) {
        const json& bucket = buckets[index];
        const std::string category = bucket.value("category", "");
        const std::int64_t days = Number(bucket, "days", 1);
        const auto rows = store.Query("SELECT state FROM pieces WHERE user_id = ? AND category = ?",
                                      {context.player->id, category});
        json piece = rows.empty() ? json{{"renewals", 0}, {"ends", 0}, {"pieces", 0}}
                                  : json::parse(Store::Text(rows[0][0]));
        bool updated = false;
        if (Number(piece, "ends") <= context.now) {  // the bucket's time is up: a new prize
            updated = !rows.empty();
            piece["renewals"] = Number(piece, "renewals") + (rows.empty() ? 0 : 1);
            piece["pieces"] = 0;
            piece["ends"] = LocalDayStart(context.now) + days * secondsPerDay;
        }
        const std::int64_t piecesMax = Number(bucket, "piecesMax", 10);
        const bool granted = shown && grant > 0 && index == target;
        const std::int64_t held = Number(piece, "pieces");
        if (granted) piece["pieces"] = std::min(piecesMax, held + grant);
        const std::int64_t won = Number(piece, "pieces") - held;
        store.Execute("INSERT OR REPLACE INTO pieces (user_id, category, state) VALUES (?, ?, ?)",
                      {context.player->id, category, piece.dump()});
        const std::int64_t id = static_cast<std::int64_t>(index + 1) * 1000 + Number(piece, "renewals") + 1;
        updates.push_back({{"PieceDataUpdated", updated ? 1 : 0}, {"category", category}});
        if (video && (!granted || won <= 0)) continue;  // a video lists only the prize it added to
        pieceData.push_back({{"id", id},
                             {"restTime", Number(piece, "ends") - context.now},
                             {"timeLimit", days * secondsPerDay},
                             {"category", category},
                             {"url", baseUrl + "prize/" + std::to_string(id) + ".png"},
                             {"content", profile["pieces"].value("content", "")},
                             {"title", bucket.value("title", "模拟奖品")},
                             {"pieces", video ? won : Number(piece, "pieces")},
                             {"piecesMax", piecesMax},
                             {"PieceDataUpdated", updated ? 1 : 0},
                             {"amount", Number(bucket, "amount")}});
    }
    return json{{"PieceData", pieceData}, {"UpdatePiece", updates}};
}

json GameRules::Handle(std::string_view code, Context& context) {
    auto load = [&](std::int64_t id) {
        const auto rows = store.Query("SELECT token, openid, state FROM players WHERE user_id = ?", {id});
        if (rows.empty()) return false;
        context.player = Context::Player{id, Store::Text(rows[0][0]), Store::Text(rows[0][1]),
                                         json::parse(Store::Text(rows[0][2]))};
        return true;
    };
    auto authenticate = [&] {
        const auto id = ParseInteger(context.userId);
        const std::string token = Text(context.Block().value("TokenID", json("")));
        if (!id || !load(*id) || token != context.player->token ||
            context.authorization != Authorization(context.userId, token)) {
            context.player.reset();
            Refuse(unauthorised, "登录信息无效，请重新登录");
        }
        if (Number(context.State(), "day") != context.today) NewDay(context);
    };
    auto checkSign = [&](const char* name) {
        const std::string& sign = GlobalGameData::Settings().sign;
        const std::string sent = context.Require(name);
        if (sent != sign) Refuse(forbidden, "签名无效");
    };
    auto eventType = [&](const std::string& name) {
        const auto type = EnumFromName<sEventType>(name);
        if (!type) Refuse(badRequest, "未知事件 " + name);
        return *type;
    };
    auto guideReached = [&](std::int64_t count) {
        context.State()["NewUserCount"] = std::max(context.Get("NewUserCount"), count);
    };
    auto bounded = [](json value) { return value.is_object() ? value : json::object(); };
    // Every balance change the server makes is written to the ledger, in the request's transaction.
    auto ledger = [&](std::string_view event, const char* kind, std::int64_t amount) {
        if (amount == 0 || !context.player) return;
        store.Execute(
            "INSERT INTO ledger (user_id, day, time, code, event, kind, amount) VALUES (?, ?, ?, ?, ?, ?, ?)",
            {context.player->id, std::int64_t{context.today}, context.now, std::string(code),
             std::string(event), std::string(kind), amount});
    };

    if (code == "DGG") {  // register, or a returning player on a new device
        const json& block = context.Block();
        const std::string openid = Text(block.value("openid", json("")));
        if (openid.empty()) Refuse(badRequest, "缺少 openid");
        // With registration under risk control the phone's risk SDK vouches for the device.
        if (Number(profile["gameConfig"], "cRegisterAliyunRiskOpen") == 1 &&
            Text(block.value("deviceToken", json(""))).empty())
            Refuse(forbidden, "缺少风控设备令牌");
        // The WeChat credential is the one this server's WeChat paths handed out for the account. A
        // register without one is a developer's free login with typed ids, which a development server
        // takes unless its profile says otherwise.
        const std::string accessToken = Text(block.value("access_token", json("")));
        const bool freeLogin = accessToken.empty() && profile.value("freeLogin", true);
        if (!freeLogin && accessToken != WeChatToken(openid)) Refuse(unauthorised, "微信登录凭证无效");
        const auto rows = store.Query("SELECT user_id FROM players WHERE openid = ?", {openid});
        if (rows.empty()) {
            const auto top = store.Query("SELECT MAX(user_id) FROM players");
            const std::int64_t id = std::max(firstUserId, Store::Integer(top[0][0]) + 1);
            json state = profile["newPlayer"];
            state.erase("save");
            const std::string nickname = Text(block.value("nickname", json("")));
            const std::string headurl = Text(block.value("headurl", json("")));
            state["nickname"] =
                nickname.empty() ? profile["newPlayer"].value("nickname", "模拟玩家") : nickname;
            state["headurl"] = headurl.empty() ? baseUrl + "head/" + std::to_string(id) + ".png" : headurl;
            state["channel"] = Text(block.value("channel", json("")));
            state["NewUserCount"] = 0;
            // A player handed a record with the guide finished has reached the guide's last mark.
            if (Number(profile["newPlayer"].value("save", json::object()), "gMainTaskProgress") == 1)
                state["NewUserCount"] = guideFinished;
            state["guidePaid"] = false;
            store.Execute("INSERT INTO players (user_id, token, openid, state) VALUES (?, ?, ?, ?)",
                          {id, RandomHex(32), openid, state.dump()});
            // A profile may hand every new player a saved client record (a finished guide, say), in
            // the two-layer text that the game uploads.
            if (const json& save = profile["newPlayer"].value("save", json()); save.is_object()) {
                const auto inner =
                    AESEncrypt::AesEncryptor_Base64(save.dump(), GlobalGameData::Settings().dataKey);
                if (inner)
                    store.Execute(
                        "INSERT OR REPLACE INTO saves (user_id, data, saved, count) VALUES (?, ?, ?, ?)",
                        {id, DESEncryption::DESEncrypt(*inner, GlobalGameData::Settings().layerKey),
                         context.now, std::int64_t{1}});
            }
            load(id);
            NewDay(context);
        } else {
            load(Store::Integer(rows[0][0]));
            if (Number(context.State(), "day") != context.today) NewDay(context);
        }
        context.State()["LastLoginTime"] = std::to_string(context.now);
        return UserRecord(context);
    }
    if (code == "vxd") {  // the game configuration; a player without stored ids may ask too
        if (!context.userId.empty()) authenticate();
        json config = profile["gameConfig"];
        // A new version announced without an address is this server's own simulated package.
        if (config.value("success", 0) == 1 && config.value("apk_url", std::string()).empty())
            config["apk_url"] = baseUrl + updatePackagePath;
        return config;
    }

    authenticate();
    json& state = context.State();

    if (code == "DSA") {
        json record = UserRecord(context);
        state["LastLoginTime"] = std::to_string(context.now);
        return record;
    }
    if (code == "XCz" || code == "wqf") {
        json counts = json::array();
        for (const auto& row :
             store.Query("SELECT tier_id, COUNT(*) FROM withdrawals WHERE user_id = ? AND day = ? "
                         "GROUP BY tier_id",
                         {context.player->id, std::int64_t{context.today}}))
            counts.push_back({{"id", Store::Integer(row[0])}, {"Times", Store::Integer(row[1])}});
        const json& settings = profile["withdrawal"];
        if (code == "XCz")
            return json{{"TXData", counts},
                        {"olreadytx", json::array()},
                        {"Red", context.Get("Red")},
                        {"checkingid", settings.value("reviewing", json::array())}};
        json tiers = json::array();
        for (json tier : settings.value("tiers", json::array())) {
            tier["isTrue"] = 1;
            tier["txLimit"] = tier.contains("txCount") ? tier["txCount"] : json(1);
            tiers.push_back(tier);
        }
        return json{{"commonconfig", tiers},
                    {"olreadytx", json::array()},
                    {"checkingid", settings.value("reviewing", json::array())}};
    }
    if (code == "DDV") {
        if (context.Require("WithDrawalType") != "1") Refuse(badRequest, "提现方式无效");
        const std::int64_t tierId = context.RequireInteger("WithDrawalID", 0, 1'000'000);
        const json& settings = profile["withdrawal"];
        json tier;
        for (const json& each : settings.value("tiers", json::array()))
            if (Number(each, "id") == tierId) tier = each;
        if (tier.is_null()) Refuse(badRequest, "提现档位不存在");
        for (const json& id : settings.value("reviewing", json::array()))
            if (Number(json{{"id", id}}, "id") == tierId)
                return json{{"msg", "该档位审核中（模拟）"}, {"success", false}};
        const auto today =
            store.Query("SELECT COUNT(*) FROM withdrawals WHERE user_id = ? AND day = ? AND tier_id = ?",
                        {context.player->id, std::int64_t{context.today}, tierId});
        const auto ever =
            store.Query("SELECT COUNT(*) FROM withdrawals WHERE user_id = ?", {context.player->id});
        if (Store::Integer(today[0][0]) >= Number(tier, "txCount", 1))
            return json{{"msg", "今日该档位提现次数已用完（模拟）"}, {"success", false}};
        const std::int64_t amount = Number(tier, "amount");  // fen
        const std::int64_t cost = amount * 100;              // red units, 10000 to the yuan
        const bool first = Store::Integer(ever[0][0]) == 0 && settings.value("firstAlwaysSucceeds", false);
        if (context.Get("Red") < cost && !first)
            return json{{"msg", "红包余额不足（模拟）"}, {"success", false}};
        ledger("withdrawal", "Red", -std::min(cost, context.Get("Red")));
        state["Red"] = std::max<std::int64_t>(0, context.Get("Red") - cost);
        store.Execute(
            "INSERT INTO withdrawals (user_id, tier_id, amount, optime, day) VALUES (?, ?, ?, ?, ?)",
            {context.player->id, tierId, amount, context.now, std::int64_t{context.today}});
        if (Store::Integer(ever[0][0]) == 0) guideReached(3);
        return json{{"msg", "提现成功（模拟提现，不会转出真实款项）"}, {"success", true}};
    }
    if (code == "VXZ") {
        json list = json::array();
        for (const auto& row :
             store.Query("SELECT optime, amount FROM withdrawals WHERE user_id = ? ORDER BY id DESC",
                         {context.player->id}))
            list.push_back({{"optime", Store::Integer(row[0])}, {"amount", Store::Integer(row[1])}});
        return json{{"self", list}};
    }
    if (code == "BNW") {
        json list = json::array();
        for (const auto& row :
             store.Query("SELECT w.id, w.user_id, w.amount, w.optime, p.state FROM withdrawals w "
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
        const auto& tiers = profile["withdrawal"].value("tiers", json::array());
        const std::int64_t invented = Number(profile["barrage"], "simulatedEntries");
        for (std::int64_t i = 0; i < invented && !tiers.empty(); ++i)
            list.push_back({{"id", 0},
                            {"nickname", "模拟玩家" + std::to_string(i + 1)},
                            {"headurl", baseUrl + "head/" + std::to_string(i + 1) + ".png"},
                            {"userid", 0},
                            {"optime", context.now - 60 * (i + 1)},
                            {"amount", Number(tiers[static_cast<std::size_t>(i) % tiers.size()], "amount")},
                            {"tx_type", 1},
                            {"tx_id", 0},
                            {"tx_status", 1},
                            {"partner_trade_no", ""},
                            {"needcheck", 0}});
        return json{{"all", list}};
    }
    if (code == "fas") {
        const std::string level = context.Require("Level");
        const json& levels = profile["redLevels"];
        if (!levels.contains(level)) Refuse(badRequest, "红包档位无效");
        const json& grant = levels[level];
        // Red packets bring TJHC money only once the guide is over.
        const std::int64_t tjhc = context.Get("NewUserCount") >= guideFinished ? Number(grant, "TJHC") : 0;
        context.Add("Red", Number(grant, "RedMoney"));
        context.Add("Exp", Number(grant, "Exp"));
        context.Add("TJHC", tjhc);
        return json{{"RedMoney", Number(grant, "RedMoney")}, {"Exp", Number(grant, "Exp")}, {"TJHC", tjhc}};
    }
    if (code == "bfc") {
        const std::int64_t opt = context.RequireInteger("Opt", 0, 1);
        const std::int64_t type = context.RequireInteger("ResType", 0, 1);
        const std::int64_t amount = context.RequireInteger("Num", 0, 1'000'000);
        const char* name = type == 0 ? "Exp" : "Diamond";
        if (opt == 1 && context.Get(name) < amount) return json{{"Success", 0}};
        context.Add(name, opt == 0 ? amount : -amount);
        ledger(opt == 0 ? "grant" : "spend", name, opt == 0 ? amount : -amount);
        return json{{"Success", 1}};
    }
    if (code == "5YH") {
        const std::string skey = RandomHex(32);
        store.Execute("INSERT INTO start_keys (skey, user_id, ad_id, created) VALUES (?, ?, ?, ?)",
                      {skey, context.player->id, context.Param("adId").value_or(""), context.now});
        return json{{"skey", skey}};
    }
    auto startKey = [&](bool mustBeUnpaid) {
        std::string skey = context.Require("skey");
        const auto rows = store.Query("SELECT ad_id, paid FROM start_keys WHERE skey = ? AND user_id = ?",
                                      {skey, context.player->id});
        if (rows.empty()) Refuse(forbidden, "视频凭证无效");
        const std::string adId = Store::Text(rows[0][0]);
        if (!adId.empty() && context.Param("key").value_or("") != adId)
            Refuse(forbidden, "视频凭证与广告不符");
        if (mustBeUnpaid && Store::Integer(rows[0][1]) != 0) Refuse(alreadyPaid, "该视频奖励已发放");
        return skey;
    };
    if (code == "BGQ" || code == "QW1") {
        const std::string skey = startKey(false);
        // The advert SDK's reward report: only a video that reported its reward can be paid.
        if (code == "QW1") store.Execute("INSERT OR IGNORE INTO rewarded_keys (skey) VALUES (?)", {skey});
        return json::object();
    }
    if (code == "XVX") {
        const sEventType type = eventType(context.Require("Type"));
        checkSign("sign");
        // Under risk control the phone's risk SDK signs the check; its token comes as a header.
        if (Number(profile["gameConfig"], "aliyun_protected_open") == 1 && context.riskToken.empty())
            Refuse(forbidden, "缺少风控令牌");
        const std::string skey = startKey(true);
        if (store.Query("SELECT 1 FROM rewarded_keys WHERE skey = ?", {skey}).empty())
            Refuse(forbidden, "视频未播放完成");
        if (context.Get("RewardRedCount") <= 0) Refuse(exhausted, "今日视频次数已用完");
        const std::string typeName(EnumName(type));
        json grant =
            bounded(profile["video"].value(typeName, profile["video"].value("default", json::object())));
        if (type == sEventType::SignIn) {
            // One sign-in a day; the amount follows the day of the seven-day strip.
            if (context.Get("lastSignDay") == context.today) Refuse(alreadyPaid, "今日已签到");
            const json& amounts = profile["signIn"]["RedMoney"];
            const std::int64_t day = context.Get("signDayIndex");
            grant =
                json{{"Red",
                      amounts.is_array() && !amounts.empty()
                          ? Number(json{{"v", amounts[static_cast<std::size_t>(day) % amounts.size()]}}, "v")
                          : 0}};
            state["signDayIndex"] = (day + 1) % 7;
            state["lastSignDay"] = context.today;
        }
        if (type == sEventType::DailyTaskRewardVideo) {
            // Five chests a day.
            const std::int64_t opened =
                context.Get("chestDay") == context.today ? context.Get("chestsOpened") : 0;
            if (opened >= Number(profile["dailyTasks"], "chests", 5)) Refuse(exhausted, "今日宝箱已全部开启");
            state["chestDay"] = context.today;
            state["chestsOpened"] = opened + 1;
        }
        if (type == sEventType::LuckyWheel) {
            if (context.Get("LuckyWheelCount") <= 0) Refuse(exhausted, "今日转盘次数已用完");
            context.Add("LuckyWheelCount", -1);
            const json& prizes = profile["wheelPrizes"];
            if (prizes.is_array() && !prizes.empty()) grant.update(prizes[random() % prizes.size()]);
        }
        const json& user = profile["user"];
        const std::int64_t potRed = Number(user, "checkPotShowUser") == 1 ? Number(grant, "PotRed") : 0;
        // TJHC money and pieces come with the guide's piece video first, and with every video after
        // the guide; the guide's other videos bring neither, so that no piece wheel interrupts it.
        const bool piecesNow =
            context.Get("NewUserCount") >= guideFinished || type == sEventType::PieceFirstVideo;
        if (!piecesNow) grant["pieces"] = 0;
        const std::int64_t tjhc =
            Number(user, "checkJbpTjhcShowUser") == 1 && piecesNow ? Number(grant, "TJHC") : 0;
        context.Add("Red", Number(grant, "Red"));
        context.Add("PotRed", potRed);
        context.Add("Exp", Number(grant, "Exp"));
        context.Add("Diamond", Number(grant, "Diamond"));
        context.Add("TJHC", tjhc);
        ledger(typeName, "Red", Number(grant, "Red"));
        ledger(typeName, "PotRed", potRed);
        ledger(typeName, "Exp", Number(grant, "Exp"));
        ledger(typeName, "Diamond", Number(grant, "Diamond"));
        ledger(typeName, "TJHC", tjhc);
        json answer = PieceAnswer(context, true, static_cast<int>(Number(grant, "pieces")));
        context.Add("RewardRedCount", -1);
        context.Add("DailyVideoCount", 1);
        store.Execute("UPDATE start_keys SET paid = 1 WHERE skey = ?", {skey});
        if (type == sEventType::FirstRewardVideo) guideReached(2);
        if (type == sEventType::PieceFirstVideo) guideReached(4);
        answer.update(json{{"PotRed", potRed},
                           {"Red", Number(grant, "Red")},
                           {"Exp", Number(grant, "Exp")},
                           {"Diamond", Number(grant, "Diamond")},
                           {"TJHC", tjhc},
                           {"Ae", 0},
                           {"RewardRedCount", context.Get("RewardRedCount")},
                           {"DailyVideoCount", context.Get("DailyVideoCount")},
                           {"Walkthrough", 0}});
        return answer;
    }
    if (code == "OIU") {
        checkSign("Key");
        checkSign("sign");
        context.RequireInteger("Time", 0, std::numeric_limits<std::int64_t>::max());
        if (eventType(context.Require("Type")) != sEventType::GameGuide) Refuse(badRequest, "事件无效");
        if (state.value("guidePaid", false)) Refuse(alreadyPaid, "新手奖励已领取");
        const json& guide = profile["guide"];
        context.Add("Red", Number(guide, "firstRed"));
        context.Add("TxPotRed", Number(guide, "firstTxPotRed"));
        state["guidePaid"] = true;
        guideReached(1);
        return json{{"Red", Number(guide, "firstRed")}, {"TxPotRed", Number(guide, "firstTxPotRed")}};
    }
    if (code == "VEQ") {  // the two video offers of the guide can each be skipped once
        const std::int64_t skips = context.Get("guideSkips");
        if (skips >= 2) Refuse(alreadyPaid, "跳过奖励已领取");
        state["guideSkips"] = skips + 1;
        const std::int64_t red = Number(profile["guide"], "skipRed");
        context.Add("Red", red);
        // Which offer was skipped follows from how far the player got, not from how many skips came
        // before: the piece video's offer comes only after the first withdrawal (3).
        guideReached(context.Get("NewUserCount") >= 3 ? 4 : 2);
        return json{{"Red", red}};
    }
    if (code == "NUI") return PieceAnswer(context, false);
    if (code == "REQ") {
        const std::int64_t movable = context.Get("TxPotRed");
        if (movable <= 0) Refuse(badRequest, "没有可提取的红包券");
        context.Add("Red", movable);
        state["TxPotRed"] = 0;
        ledger("piggyBank", "Red", movable);
        ledger("piggyBank", "TxPotRed", -movable);
        return json::object();
    }
    if (code == "NMJ") {
        const std::string data = context.Require("data");
        json record;
        try {
            const auto inner = AESEncrypt::AesDecryptor_Base64(
                DESEncryption::DESDnScript(data, GlobalGameData::Settings().layerKey),
                GlobalGameData::Settings().dataKey);
            if (inner) record = json::parse(*inner, nullptr, false);
        } catch (const std::exception&) {
        }
        if (!record.is_object()) Refuse(badRequest, "存档无法读取");
        const auto rows = store.Query("SELECT count FROM saves WHERE user_id = ?", {context.player->id});
        const std::int64_t count = rows.empty() ? 1 : Store::Integer(rows[0][0]) + 1;
        store.Execute("INSERT OR REPLACE INTO saves (user_id, data, saved, count) VALUES (?, ?, ?, ?)",
                      {context.player->id, data, context.now, count});
        if (Number(record, "gMainTaskProgress") == 1) guideReached(5);
        return json{{"id", count}};
    }
    if (code == "rwq") {
        const auto rows = store.Query("SELECT data FROM saves WHERE user_id = ?", {context.player->id});
        return json{{"gameData", rows.empty() ? std::string() : Store::Text(rows[0][0])}};
    }
    if (code == "KYJ") {
        state["lastOnline"] = context.now;
        return json::object();
    }
    if (code == "QAV") {
        const sEventType type = eventType(context.Require("Type"));
        switch (type) {
            case sEventType::OnBannerAdClick:
            case sEventType::OnBannerAdShow:
            case sEventType::OnInterAdClick:
            case sEventType::OnInterAdShow:
                return json{{"InterStatus", Number(profile["user"], "InterStatus")},
                            {"BannerStatus", Number(profile["user"], "BannerStatus")}};
            default: return json::object();
        }
    }
    if (code == "gn5") {
        const std::int64_t last = context.Get("lastSignDay");
        if (last == context.today) Refuse(alreadyPaid, "今日已签到");
        const std::int64_t streak =
            last == LocalDay(context.now - secondsPerDay) ? context.Get("ContinueSignDay") + 1 : 1;
        const json& amounts = profile["signIn"]["RedMoney"];
        const std::int64_t red =
            amounts.is_array() && !amounts.empty()
                ? Number(json{{"v", amounts[static_cast<std::size_t>(streak - 1) % amounts.size()]}}, "v")
                : 0;
        state["ContinueSignDay"] = streak;
        state["lastSignDay"] = context.today;
        state["IsGetFirstDayReward"] = 1;
        context.Add("Red", red);
        return json{{"ContinueSignDay", streak}, {"RedMoney", red}};
    }
    if (code == "egw")
        return json{
            {"triggerEcpm", 0}, {"DailyVideoCount", context.Get("DailyVideoCount")}, {"ruleRateWeight", 0}};
    if (code == "hr4") return json::object();
    if (code == "jkl") {
        const std::string name = context.Require("realName");
        const std::string id = context.Require("IDcode");
        // An 18-character identity number whose year of birth makes the player 18 or older.
        const auto year = id.size() == 18 ? ParseInteger(std::string_view(id).substr(6, 4)) : std::nullopt;
        const int adult = year && *year > 1900 && *year + 18 <= context.today / 10000 ? 1 : -1;
        state["Adult"] = adult;
        return json{{"Adult", adult}};
    }
    if (code == "rew") return json::object();
    Refuse(unknownCall, "未知接口");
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
