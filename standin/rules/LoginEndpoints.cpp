#include <algorithm>
#include <exception>
#include <string>

#include "persistence/Ciphers.h"
#include "persistence/GlobalGameData.h"
#include "standin/GameRules.h"
#include "standin/rules/Endpoints.h"

namespace standin::endpoints {

namespace {

constexpr std::int64_t firstUserId = 100001;

}  // namespace

// Register, or a returning player on a new device.
json Register(Call& call) {
    const json& block = call.Block();
    const std::string openid = Text(block.value("openid", json("")));
    if (openid.empty()) Refuse(badRequest, "缺少 openid");
    // With registration under risk control the phone's risk SDK vouches for the device.
    if (Number(call.profile["gameConfig"], "cRegisterAliyunRiskOpen") == 1 &&
        Text(block.value("deviceToken", json(""))).empty())
        Refuse(forbidden, "缺少风控设备令牌");
    // The WeChat credential is the one this server's WeChat paths handed out for the account. A
    // register without one is a developer's free login with typed ids, which a development server
    // takes unless its profile says otherwise.
    const std::string accessToken = Text(block.value("access_token", json("")));
    const bool freeLogin = accessToken.empty() && call.profile.value("freeLogin", true);
    if (!freeLogin && accessToken != WeChatToken(openid)) Refuse(unauthorised, "微信登录凭证无效");
    const auto rows = call.store.Query("SELECT user_id FROM players WHERE openid = ?", {openid});
    if (rows.empty()) {
        const auto top = call.store.Query("SELECT MAX(user_id) FROM players");
        const std::int64_t id = std::max(firstUserId, Store::Integer(top[0][0]) + 1);
        json state = call.profile["newPlayer"];
        state.erase("save");
        const std::string nickname = Text(block.value("nickname", json("")));
        const std::string headurl = Text(block.value("headurl", json("")));
        state["nickname"] =
            nickname.empty() ? call.profile["newPlayer"].value("nickname", "模拟玩家") : nickname;
        state["headurl"] = headurl.empty() ? call.baseUrl + "head/" + std::to_string(id) + ".png" : headurl;
        state["channel"] = Text(block.value("channel", json("")));
        state["NewUserCount"] = 0;
        // A player handed a record with the guide finished has reached the guide's last mark.
        if (Number(call.profile["newPlayer"].value("save", json::object()), "gMainTaskProgress") == 1)
            state["NewUserCount"] = guideFinished;
        state["guidePaid"] = false;
        call.store.Execute("INSERT INTO players (user_id, token, openid, state) VALUES (?, ?, ?, ?)",
                           {id, call.RandomHex(32), openid, state.dump()});
        // A profile may hand every new player a saved client record (a finished guide, say), in
        // the two-layer text that the game uploads.
        if (const json& save = call.profile["newPlayer"].value("save", json()); save.is_object()) {
            const auto inner =
                AESEncrypt::AesEncryptor_Base64(save.dump(), GlobalGameData::Settings().dataKey);
            if (inner)
                call.store.Execute(
                    "INSERT OR REPLACE INTO saves (user_id, data, saved, count) VALUES (?, ?, ?, ?)",
                    {id, DESEncryption::DESEncrypt(*inner, GlobalGameData::Settings().layerKey), call.now,
                     std::int64_t{1}});
        }
        call.Load(id);
        call.NewDay();
    } else {
        call.Load(Store::Integer(rows[0][0]));
        if (Number(call.State(), "day") != call.today) call.NewDay();
    }
    call.MovePiggyBank();
    call.State()["LastLoginTime"] = std::to_string(call.now);
    // What the phone said of itself at its last registration, for the ledger report; the user record
    // does not carry it back.
    json device = json::object();
    for (const char* name : {"meid", "deviceno", "imei1_ori", "imei2_ori", "oaid", "mac"})
        device[name] = Text(block.value(name, json("")));
    call.State()["device"] = std::move(device);
    return call.UserRecord();
}

json Configuration(Call& call) {
    json config = call.profile["gameConfig"];
    // A new version announced without an address is this server's own simulated package.
    if (config.value("success", 0) == 1 && config.value("apk_url", std::string()).empty())
        config["apk_url"] = call.baseUrl + updatePackagePath;
    // For a game launched with LoadOpenUIData the auto-open list travels as two-layer text: AES with
    // the data key, then DES with the layer key.
    if (call.profile.value("encipherOpenUI", false) && config.contains("cOpenUI")) {
        const GameSettings& keys = GlobalGameData::Settings();
        const std::optional<std::string> inner =
            AESEncrypt::AesEncryptor_Base64(config["cOpenUI"].dump(), keys.dataKey);
        if (inner) config["cOpenUI"] = DESEncryption::DESEncrypt(*inner, keys.layerKey);
    }
    return config;
}

json LogIn(Call& call) {
    call.MovePiggyBank();
    json& state = call.State();
    json record = call.UserRecord();
    state["LastLoginTime"] = std::to_string(call.now);
    return record;
}

json RefreshOnline(Call& call) {
    json& state = call.State();
    state["lastOnline"] = call.now;
    call.Add("onlineRefreshes", 1);
    return json::object();
}

json RealName(Call& call) {
    json& state = call.State();
    const std::string name = call.Require("realName");
    const std::string id = call.Require("IDcode");
    // An 18-character identity number whose year of birth makes the player 18 or older.
    const auto year = id.size() == 18 ? ParseInteger(std::string_view(id).substr(6, 4)) : std::nullopt;
    const int adult = year && *year > 1900 && *year + 18 <= call.today / 10000 ? 1 : -1;
    state["Adult"] = adult;
    return json{{"Adult", adult}};
}

json UploadSave(Call& call) {
    const std::string data = call.Require("data");
    json record;
    try {
        const auto inner = AESEncrypt::AesDecryptor_Base64(
            DESEncryption::DESDnScript(data, GlobalGameData::Settings().layerKey),
            GlobalGameData::Settings().dataKey);
        if (inner) record = json::parse(*inner, nullptr, false);
    } catch (const std::exception&) {
    }
    if (!record.is_object()) Refuse(badRequest, "存档无法读取");
    const auto rows = call.store.Query("SELECT count FROM saves WHERE user_id = ?", {call.player->id});
    const std::int64_t count = rows.empty() ? 1 : Store::Integer(rows[0][0]) + 1;
    call.store.Execute("INSERT OR REPLACE INTO saves (user_id, data, saved, count) VALUES (?, ?, ?, ?)",
                       {call.player->id, data, call.now, count});
    if (Number(record, "gMainTaskProgress") == 1) call.GuideReached(5);
    return json{{"id", count}};
}

json DownloadSave(Call& call) {
    const auto rows = call.store.Query("SELECT data FROM saves WHERE user_id = ?", {call.player->id});
    return json{{"gameData", rows.empty() ? std::string() : Store::Text(rows[0][0])}};
}

json Acknowledge(Call&) {
    return json::object();
}

}  // namespace standin::endpoints
