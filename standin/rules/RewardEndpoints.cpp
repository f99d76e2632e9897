#include <string>

#include "model/EnumNames.h"
#include "standin/rules/Endpoints.h"

namespace standin::endpoints {

namespace {

json Bounded(json value) {
    return value.is_object() ? value : json::object();
}

/// The start key that the request names, which must be the player's own and, when it was asked for
/// a particular advert, that advert's.
std::string CheckStartKey(Call& call, bool mustBeUnpaid) {
    std::string skey = call.Require("skey");
    const auto rows = call.store.Query("SELECT ad_id, paid FROM start_keys WHERE skey = ? AND user_id = ?",
                                       {skey, call.player->id});
    if (rows.empty()) Refuse(forbidden, "视频凭证无效");
    const std::string adId = Store::Text(rows[0][0]);
    if (!adId.empty() && call.Param("key").value_or("") != adId) Refuse(forbidden, "视频凭证与广告不符");
    if (mustBeUnpaid && Store::Integer(rows[0][1]) != 0) Refuse(alreadyPaid, "该视频奖励已发放");
    return skey;
}

}  // namespace

json RedPacket(Call& call) {
    const std::string level = call.Require("Level");
    const json& levels = call.profile["redLevels"];
    if (!levels.contains(level)) Refuse(badRequest, "红包档位无效");
    const json& grant = levels[level];
    // Red packets bring TJHC money only once the guide is over.
    const std::int64_t tjhc = call.Get("NewUserCount") >= guideFinished ? Number(grant, "TJHC") : 0;
    call.Pay("redPacket", "Red", Number(grant, "RedMoney"));
    call.Pay("redPacket", "Exp", Number(grant, "Exp"));
    call.Pay("redPacket", "TJHC", tjhc);
    return json{{"RedMoney", Number(grant, "RedMoney")}, {"Exp", Number(grant, "Exp")}, {"TJHC", tjhc}};
}

json Resource(Call& call) {
    const std::int64_t opt = call.RequireInteger("Opt", 0, 1);
    const std::int64_t type = call.RequireInteger("ResType", 0, 1);
    const std::int64_t amount = call.RequireInteger("Num", 0, 1'000'000);
    const char* name = type == 0 ? "Exp" : "Diamond";
    if (opt == 1 && call.Get(name) < amount) return json{{"Success", 0}};
    call.Pay(opt == 0 ? "grant" : "spend", name, opt == 0 ? amount : -amount);
    return json{{"Success", 1}};
}

json VideoStart(Call& call) {
    const std::string skey = call.RandomHex(32);
    call.store.Execute("INSERT INTO start_keys (skey, user_id, ad_id, created) VALUES (?, ?, ?, ?)",
                       {skey, call.player->id, call.Param("adId").value_or(""), call.now});
    return json{{"skey", skey}};
}

json VideoClick(Call& call) {
    CheckStartKey(call, false);
    call.Add("videoClicks", 1);
    return json::object();
}

// The advert SDK's reward report: only a video that reported its reward can be paid.
json VideoRewarded(Call& call) {
    const std::string skey = CheckStartKey(call, false);
    call.store.Execute("INSERT OR IGNORE INTO rewarded_keys (skey) VALUES (?)", {skey});
    return json::object();
}

json VideoReward(Call& call) {
    const sEventType type = call.EventType(call.Require("Type"));
    call.CheckSign("sign");
    // Under risk control the phone's risk SDK signs the check; its token comes as a header.
    if (Number(call.profile["gameConfig"], "aliyun_protected_open") == 1 && call.riskToken.empty())
        Refuse(forbidden, "缺少风控令牌");
    const std::string skey = CheckStartKey(call, true);
    if (call.store.Query("SELECT 1 FROM rewarded_keys WHERE skey = ?", {skey}).empty())
        Refuse(forbidden, "视频未播放完成");
    if (call.Get("RewardRedCount") <= 0) Refuse(exhausted, "今日视频次数已用完");
    const std::string typeName(EnumName(type));
    json grant = Bounded(
        call.profile["video"].value(typeName, call.profile["video"].value("default", json::object())));
    if (type == sEventType::SignIn) grant = SignInByVideo(call);
    if (type == sEventType::DailyTaskRewardVideo) OpenChest(call);
    if (type == sEventType::LuckyWheel) SpinWheel(call, grant);
    const json& user = call.profile["user"];
    const std::int64_t potRed = Number(user, "checkPotShowUser") == 1 ? Number(grant, "PotRed") : 0;
    // TJHC money and pieces come with the guide's piece video first, and with every video after
    // the guide; the guide's other videos bring neither, so that no piece wheel interrupts it.
    const bool piecesNow = call.Get("NewUserCount") >= guideFinished || type == sEventType::PieceFirstVideo;
    if (!piecesNow) grant["pieces"] = 0;
    const std::int64_t tjhc =
        Number(user, "checkJbpTjhcShowUser") == 1 && piecesNow ? Number(grant, "TJHC") : 0;
    call.Pay(typeName, "Red", Number(grant, "Red"));
    call.Pay(typeName, "PotRed", potRed);
    call.Pay(typeName, "Exp", Number(grant, "Exp"));
    call.Pay(typeName, "Diamond", Number(grant, "Diamond"));
    call.Pay(typeName, "TJHC", tjhc);
    json answer = PieceAnswer(call, true, static_cast<int>(Number(grant, "pieces")));
    call.Add("RewardRedCount", -1);
    call.Add("DailyVideoCount", 1);
    call.store.Execute("UPDATE start_keys SET paid = 1 WHERE skey = ?", {skey});
    if (type == sEventType::FirstRewardVideo) call.GuideReached(2);
    if (type == sEventType::PieceFirstVideo) call.GuideReached(4);
    answer.update(json{{"PotRed", potRed},
                       {"Red", Number(grant, "Red")},
                       {"Exp", Number(grant, "Exp")},
                       {"Diamond", Number(grant, "Diamond")},
                       {"TJHC", tjhc},
                       {"Ae", 0},
                       {"RewardRedCount", call.Get("RewardRedCount")},
                       {"DailyVideoCount", call.Get("DailyVideoCount")},
                       {"Walkthrough", 0}});
    return answer;
}

json RecordEvent(Call& call) {
    const sEventType type = call.EventType(call.Require("Type"));
    // Kept by name, so that the ledger report shows which player actions were recorded.
    json& heard = call.State()["events"];
    const std::string name(EnumName(type));
    heard[name] = Number(heard, name.c_str()) + 1;
    switch (type) {
        case sEventType::OnBannerAdClick:
        case sEventType::OnBannerAdShow:
        case sEventType::OnInterAdClick:
        case sEventType::OnInterAdShow:
            return json{{"InterStatus", Number(call.profile["user"], "InterStatus")},
                        {"BannerStatus", Number(call.profile["user"], "BannerStatus")}};
        default: return json::object();
    }
}

}  // namespace standin::endpoints
