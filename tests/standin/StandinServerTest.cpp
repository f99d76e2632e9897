#include <fstream>
#include <functional>
#include <map>

#include <gtest/gtest.h>
#include <httplib.h>
#include <nlohmann/json.hpp>

#include "engine/core/Time.h"
#include "persistence/Ciphers.h"
#include "persistence/GlobalGameData.h"
#include "standin/StandinServer.h"
#include "standin/Store.h"
#include "standin/Wire.h"
#include "tests/support/TempFolder.h"

namespace standin {
namespace {

using nlohmann::json;

constexpr double noonOfADay = 1'700'000'000.0;  // a fixed wall clock, moved by the tests

/// Plays the game client against a stand-in server started in the test: enciphers requests as the
/// client does and opens the answers with the key of their own request.
class StandinServerTest : public testing::Test {
protected:
    void SetUp() override {
        engine::Clock::Freeze(noonOfADay);
        Restart();
    }
    void TearDown() override {
        server.reset();
        engine::Clock::Release();
    }

    void Restart(const std::filesystem::path& profile = {}) {
        server.reset();
        std::string error;
        StandinOptions options;
        options.dataDir = folder.Path();
        options.profile = profile;
        server = StandinServer::Start(options, error);
        ASSERT_TRUE(server) << error;
    }

    struct Reply {
        int status = 0;
        json envelope;  // null when the answer was not an envelope under the request's key
    };

    /// Posts one game-server call: the verifyinfo block, then the extra parameters as strings.
    Reply Call(const std::string& code, json block,
               const std::vector<std::pair<std::string, std::string>>& extra = {},
               std::optional<std::string> authorization = std::nullopt) {
        const std::string userId = block.value("UserID", "");
        // The client's key comes from its stored id, which the register block does not carry.
        const std::string key = RequestKey(block.contains("UserID") ? userId : storedId);
        std::string text = "{\"verifyinfo\":" + block.dump();
        for (const auto& [name, value] : extra) text += "," + json(name).dump() + ":" + json(value).dump();
        text += "}";
        return Post(code, key, Encrypt::EncodeStr(DESEncryption::DESEncrypt(text, key, true), false),
                    authorization
                        ? *authorization
                        : (userId.empty() ? "" : Authorization(userId, block.value("TokenID", ""))));
    }
    Reply Post(const std::string& code, const std::string& key, const std::string& field,
               const std::string& authorization) {
        httplib::Client client("127.0.0.1", server->Port());
        httplib::Headers headers;
        if (!key.empty()) headers.emplace("key", Encrypt::EncodeStr(key, true));
        if (!authorization.empty()) headers.emplace("authorization", authorization);
        if (!riskToken.empty()) headers.emplace("wToken", riskToken);
        const auto result = client.Post("/" + code, headers, httplib::Params{{"C", field}});
        if (!result) return {};
        Reply reply{result->status, nullptr};
        if (const auto opened = OpenAnswer(result->body, key))
            reply.envelope = json::parse(*opened, nullptr, false);
        return reply;
    }
    /// The data of a successful answer; fails the test otherwise.
    json Data(const Reply& reply) {
        EXPECT_EQ(reply.status, 200);
        EXPECT_TRUE(reply.envelope.is_object()) << reply.envelope;
        if (!reply.envelope.is_object()) return nullptr;
        EXPECT_EQ(reply.envelope.value("code", -1), 0) << reply.envelope.value("msg", "");
        return reply.envelope["data"];
    }

    /// The register block as the client sends it after a WeChat login on this server.
    static json RegisterBlock(const std::string& openid) {
        return {
            {"openid", openid}, {"unionid", "u"}, {"access_token", "simtoken-" + openid}, {"channel", "dev"}};
    }
    json Register(const std::string& openid = "openid-1", const json& extra = json::object()) {
        json block = RegisterBlock(openid);
        block.update(extra);
        json record = Data(Call("DGG", block));
        storedId = record.value("UserID", "");
        user = {{"UserID", record["UserID"]},
                {"TokenID", record["TokenID"]},
                {"game_ver", "1.0.0"},
                {"GameTime", "0"}};
        return record;
    }
    json Login() { return Data(Call("DSA", user)); }
    /// A video's start key; unless told otherwise, its advert also reports the reward, as a video
    /// watched to its end does.
    std::string StartKey(const std::string& adId, bool rewarded = true) {
        std::string skey = Data(Call("5YH", user, {{"adId", adId}}))["skey"];
        if (rewarded)
            Data(Call("QW1", user, {{"key", adId}, {"skey", skey}, {"ADSource", "sim"}, {"VideoID", "9"}}));
        return skey;
    }
    Reply Video(const std::string& skey, const std::string& adId, const std::string& type = "UIRewardVideo") {
        return Call("XVX", user,
                    {{"Type", type},
                     {"ADSource", "sim"},
                     {"Time", "1"},
                     {"key", adId},
                     {"VideoID", "9"},
                     {"skey", skey},
                     {"sign", GlobalGameData::Settings().sign}});
    }
    /// What a player can see of their own state, without the clock's members.
    json Snapshot() {
        json record = Login();
        record.erase("ServerTime");
        record.erase("LastLoginTime");
        return json{{"user", record}, {"mine", Data(Call("VXZ", user))}, {"save", Data(Call("rwq", user))}};
    }

    TempFolder folder;
    std::unique_ptr<StandinServer> server;
    json user;
    std::string storedId;   // the user id the client has stored, empty before registration
    std::string riskToken;  // sent as the "wToken" header when set
};

TEST_F(StandinServerTest, RegistersLogsInAndServesTheConfiguration) {
    const json record = Register();
    EXPECT_EQ(record["UserID"], "100001");
    EXPECT_EQ(record["RewardRedCount"], 50);
    EXPECT_EQ(record["checkPotShowUser"], 1);
    // Logging in again with the ids stored (the key is the stored id's) gets the same account back,
    // and so does a returning player on a new device (the key is that of no id).
    EXPECT_EQ(Register()["TokenID"], record["TokenID"]);
    storedId.clear();
    EXPECT_EQ(Register()["TokenID"], record["TokenID"]);
    EXPECT_EQ(Login()["UserID"], "100001");
    // A player without stored ids may ask for the configuration.
    const json config = Data(Call("vxd", {{"UserID", ""}, {"TokenID", ""}}, {{"channel", "dev"}}));
    EXPECT_EQ(config["aliyun_protected_open"], 0);
    EXPECT_TRUE(config["cOpenUI"].contains("viewParamsList"));
}

TEST_F(StandinServerTest, AVideoRewardIsPaidOncePerStartKey) {
    Register();
    // A video skipped before its end never reports its reward: its check pays nothing.
    const std::string skipped = StartKey("req-0", false);
    EXPECT_EQ(Video(skipped, "req-0").envelope["code"], 4030);
    EXPECT_EQ(Login()["Red"], 0);
    const std::string skey = StartKey("req-1");
    const json reward = Data(Video(skey, "req-1"));
    EXPECT_EQ(reward["Red"], 2000);
    EXPECT_EQ(reward["RewardRedCount"], 49);
    // During the guide a video brings neither pieces nor TJHC money.
    EXPECT_TRUE(reward["PieceData"].empty());
    EXPECT_EQ(reward["TJHC"], 0);
    EXPECT_EQ(reward["UpdatePiece"].size(), 4u);
    EXPECT_EQ(Data(Call("NUI", user))["PieceData"].size(), 4u);
    const Reply again = Video(skey, "req-1");
    EXPECT_EQ(again.envelope["code"], 4090);
    EXPECT_NE(again.envelope["msg"].get<std::string>().find("模拟"), std::string::npos);
    EXPECT_EQ(Login()["Red"], 2000);
    EXPECT_EQ(Login()["RewardRedCount"], 49);

    // After the guide (the uploaded record says so), the video's one piece goes to one prize, which
    // the answer names with the piece it won, and its TJHC money comes along.
    const std::string save = DESEncryption::DESEncrypt(
        *AESEncrypt::AesEncryptor_Base64(R"({"gMainTaskProgress":1})", GlobalGameData::Settings().dataKey),
        GlobalGameData::Settings().layerKey);
    Data(Call("NMJ", user, {{"data", save}}));
    const json later = Data(Video(StartKey("req-2"), "req-2"));
    ASSERT_EQ(later["PieceData"].size(), 1u);
    EXPECT_EQ(later["PieceData"][0]["pieces"], 1);
    EXPECT_EQ(later["TJHC"], 5);
}

TEST_F(StandinServerTest, AWithdrawalIsARowAndCountsForTheDay) {
    Register();
    const std::string sign = GlobalGameData::Settings().sign;
    const json first =
        Data(Call("OIU", user,
                  {{"Time", "1"}, {"Key", sign}, {"VideoID", "9"}, {"sign", sign}, {"Type", "GameGuide"}}));
    EXPECT_EQ(first["Red"], 3000);
    // The guide's first withdrawal is the cheapest tier, which the first reward pays for.
    const json tiers = Data(Call("wqf", user))["commonconfig"];
    ASSERT_FALSE(tiers.empty());
    const std::string tier = std::to_string(tiers[0]["id"].get<int>());
    const json done = Data(Call("DDV", user, {{"WithDrawalType", "1"}, {"WithDrawalID", tier}}));
    EXPECT_EQ(done["success"], true);
    EXPECT_EQ(Data(Call("VXZ", user))["self"].size(), 1u);
    EXPECT_EQ(Data(Call("XCz", user))["TXData"][0]["Times"], 1);
    EXPECT_EQ(Login()["Red"], 0);
    EXPECT_EQ(Login()["NewUserCount"], 3);
    EXPECT_EQ(Data(Call("DDV", user, {{"WithDrawalType", "1"}, {"WithDrawalID", tier}}))["success"], false);
    EXPECT_EQ(Data(Call("VXZ", user))["self"].size(), 1u);
}

TEST_F(StandinServerTest, ASkipMarksTheResumePointOfTheOfferItSkipped) {
    // Skipping the first video leads past it; watching it and skipping the piece video leads past
    // that one, so that a restart offers neither again.
    Register();
    Data(Call("VEQ", user));
    EXPECT_EQ(Login()["NewUserCount"], 2);
    storedId.clear();
    Register("openid-2");
    Data(Video(StartKey("a"), "a", "FirstRewardVideo"));
    EXPECT_EQ(Login()["NewUserCount"], 2);
    Data(Call("DDV", user, {{"WithDrawalType", "1"}, {"WithDrawalID", "1"}}));
    EXPECT_EQ(Login()["NewUserCount"], 3);
    Data(Call("VEQ", user));
    EXPECT_EQ(Login()["NewUserCount"], 4);
}

TEST_F(StandinServerTest, TheDayMovesOnByTheClock) {
    Register();
    Data(Video(StartKey("a"), "a"));
    EXPECT_EQ(Login()["PotRed"], 300);
    Data(Call("DDV", user, {{"WithDrawalType", "1"}, {"WithDrawalID", "1"}}));
    engine::Clock::Advance(86400);
    const json record = Login();
    EXPECT_EQ(record["RewardRedCount"], 50);
    EXPECT_EQ(record["PotRed"], 0);
    EXPECT_EQ(record["TxPotRed"], 300);  // yesterday's piggy bank may now be moved
    EXPECT_TRUE(Data(Call("XCz", user))["TXData"].empty());
    Data(Call("REQ", user));
    EXPECT_EQ(Login()["TxPotRed"], 0);
    // The three-day bucket is renewed once its time is up, and says so once.
    engine::Clock::Advance(3 * 86400);
    const json pieces = Data(Call("NUI", user));
    EXPECT_EQ(pieces["UpdatePiece"][0]["PieceDataUpdated"], 1);
    EXPECT_EQ(Data(Call("NUI", user))["UpdatePiece"][0]["PieceDataUpdated"], 0);
}

TEST_F(StandinServerTest, AReturningPlayerFindsEverythingAfterARestart) {
    Register();
    Data(Video(StartKey("a"), "a"));
    const std::string save = DESEncryption::DESEncrypt(
        *AESEncrypt::AesEncryptor_Base64(R"({"gMainTaskProgress":1})", GlobalGameData::Settings().dataKey),
        GlobalGameData::Settings().layerKey);
    Data(Call("NMJ", user, {{"data", save}}));
    const json before = Snapshot();
    Restart();
    EXPECT_EQ(Snapshot(), before);
    EXPECT_EQ(before["save"]["gameData"], save);
    EXPECT_EQ(before["user"]["NewUserCount"], 5);
}

TEST_F(StandinServerTest, RegistrationNeedsTheWeChatCredentialOfItsAccountOrIsAFreeLogin) {
    json forged = RegisterBlock("openid-2");
    forged["access_token"] = "simtoken-openid-1";  // another account's
    json none = RegisterBlock("openid-2");
    none.erase("access_token");
    const auto refused = [&](const json& block) {
        const Reply reply = Call("DGG", block);
        EXPECT_EQ(reply.status, 200);
        EXPECT_EQ(reply.envelope.value("code", -1), 4010) << block;
    };
    refused(forged);
    // A profile without free login refuses a register that carries no WeChat credential at all.
    { std::ofstream(folder / "strict.json") << R"({"freeLogin": false})"; }
    Restart(folder / "strict.json");
    refused(none);
    // Nothing was made of them: the first real registration is the first player.
    EXPECT_EQ(Register("openid-2")["UserID"], "100001");

    // The development profile takes typed ids without WeChat (free login), as the same player again.
    Restart();
    const Reply free = Call("DGG", none);
    EXPECT_EQ(free.envelope.value("code", -1), 0) << free.envelope;
    EXPECT_EQ(free.envelope["data"]["UserID"], "100001");
}

TEST_F(StandinServerTest, AProfilesPopUpRidesOnTheAnswersOfTheEndpointsItNames) {
    const json popUp = {{"title", "公告"}, {"contentList", json::array()}, {"buttonList", json::array()}};
    const auto profile = [&](const json& section) {
        { std::ofstream(folder / "popup.json") << json{{"popUp", section}}.dump(); }
        Restart(folder / "popup.json");
    };
    // Once a player: with the register answer, not with the logins after it, nor after a restart.
    profile({{"endpoints", {"DGG", "DSA"}}, {"content", popUp}});
    EXPECT_EQ(Register()["popUpContent"], popUp);
    EXPECT_FALSE(Login().contains("popUpContent"));
    Restart(folder / "popup.json");
    EXPECT_FALSE(Login().contains("popUpContent"));
    // A second player gets it with their first login answer too.
    const json second = Register("openid-2");
    EXPECT_EQ(second["popUpContent"], popUp);

    // Every time, and only on the endpoints named.
    profile({{"endpoints", {"DSA"}}, {"everyTime", true}, {"content", popUp}});
    EXPECT_EQ(Login()["popUpContent"], popUp);
    EXPECT_EQ(Login()["popUpContent"], popUp);
    EXPECT_FALSE(Data(Call("KYJ", user)).contains("popUpContent"));
    // The default profile carries none.
    Restart();
    EXPECT_FALSE(Login().contains("popUpContent"));
}

TEST_F(StandinServerTest, UnderRiskControlRegistrationNeedsTheDeviceTokenAndTheVideoCheckTheRiskToken) {
    {
        std::ofstream(folder / "risk.json")
            << R"({"gameConfig": {"cRegisterAliyunRiskOpen": 1, "aliyun_protected_open": 1}})";
    }
    Restart(folder / "risk.json");
    json block = RegisterBlock("openid-3");
    EXPECT_EQ(Call("DGG", block).envelope.value("code", -1), 4030);
    Register("openid-3", {{"deviceToken", "simsession-1234"}});
    ASSERT_EQ(user["UserID"], "100001");

    const std::string skey = StartKey("a");
    EXPECT_EQ(Video(skey, "a").envelope.value("code", -1), 4030);
    riskToken = "simwtoken-1234-40";
    EXPECT_EQ(Video(skey, "a").envelope.value("code", -1), 0);
}

TEST_F(StandinServerTest, MalformedOrUnauthorisedRequestsChangeNothing) {
    Register();
    const std::string skey = StartKey("a");
    const json before = Snapshot();
    const std::string key = RequestKey(user["UserID"].get<std::string>());
    json wrongToken = user;
    wrongToken["TokenID"] = "0123456789abcdef";
    json stranger = user;
    stranger["UserID"] = "999999";

    struct Case {
        const char* what;
        std::function<Reply()> send;
        int status;
        int code;  // 0: no envelope can be read
    };
    const std::vector<Case> cases = {
        {"not enciphered", [&] { return Post("XVX", key, "garbage", ""); }, 400, 0},
        {"no key header",
         [&] { return Post("XVX", "", Encrypt::EncodeStr(DESEncryption::DESEncrypt("{}", key), false), ""); },
         400, 0},
        {"wrong token",
         [&] {
             return Call("bfc", wrongToken, {{"Opt", "0"}, {"ResType", "1"}, {"Num", "9"}});
         },
         200, 4010},
        {"unknown user",
         [&] {
             return Call("bfc", stranger, {{"Opt", "0"}, {"ResType", "1"}, {"Num", "9"}});
         },
         200, 4010},
        {"bad authorization",
         [&] {
             return Call("bfc", user, {{"Opt", "0"}, {"ResType", "1"}, {"Num", "9"}}, std::string(32, '0'));
         },
         200, 4010},
        {"bad sign",
         [&] {
             return Call("XVX", user,
                         {{"Type", "UIRewardVideo"}, {"key", "a"}, {"skey", skey}, {"sign", "forged"}});
         },
         200, 4030},
        {"invented start key", [&] { return Video(std::string(32, 'f'), "a"); }, 200, 4030},
        {"start key of another advert", [&] { return Video(skey, "b"); }, 200, 4030},
        {"unknown event", [&] { return Video(skey, "a", "NoSuchEvent"); }, 200, 4000},
        {"amount not a number",
         [&] {
             return Call("bfc", user, {{"Opt", "0"}, {"ResType", "1"}, {"Num", "9x"}});
         },
         200, 4000},
        {"unknown tier",
         [&] {
             return Call("DDV", user, {{"WithDrawalType", "1"}, {"WithDrawalID", "77"}});
         },
         200, 4000},
        {"save that does not decipher",
         [&] {
             return Call("NMJ", user, {{"data", "ABCDEF"}});
         },
         200, 4000},
        {"unknown endpoint", [&] { return Call("zzz", user); }, 200, 4040},
        // The login check comes before the look-up of the code, and covers a configuration request
        // that names its user.
        {"unknown endpoint of a wrong token", [&] { return Call("zzz", wrongToken); }, 200, 4010},
        {"configuration with a wrong token", [&] { return Call("vxd", wrongToken); }, 200, 4010},
    };
    for (const Case& c : cases) {
        const Reply reply = c.send();
        EXPECT_EQ(reply.status, c.status) << c.what;
        if (c.code != 0) {
            EXPECT_EQ(reply.envelope.value("code", -1), c.code) << c.what;
        } else {
            EXPECT_TRUE(reply.envelope.is_null()) << c.what;
        }
        EXPECT_EQ(Snapshot(), before) << c.what;
    }
    // The start key is still good after all that.
    EXPECT_EQ(Data(Video(skey, "a"))["Red"], 2000);
}

TEST_F(StandinServerTest, PlaysWeChatTheQrServiceThePicturesAndThePrivacyPage) {
    httplib::Client client("127.0.0.1", server->Port());
    const auto token =
        client.Get("/sns/oauth2/access_token?appid=wx&secret=s&code=c1&grant_type=authorization_code");
    ASSERT_TRUE(token);
    const json login = json::parse(token->body);
    const auto info = client.Get("/sns/userinfo?access_token=" + login["access_token"].get<std::string>() +
                                 "&openid=" + login["openid"].get<std::string>());
    ASSERT_TRUE(info);
    EXPECT_NE(json::parse(info->body)["nickname"].get<std::string>().find("模拟"), std::string::npos);

    // The share text keeps its own "=" and "&fathid": the page's first image encodes all of it.
    const auto page = client.Get("/api/qrcode/code?text=http://share.example/s%26fathid=100001");
    ASSERT_TRUE(page);
    const auto marker = page->body.find("<img src=");
    ASSERT_NE(marker, std::string::npos);
    const std::string address =
        page->body.substr(marker + 12, page->body.find('"', marker + 12) - marker - 12);
    EXPECT_NE(address.find("fathid%3D100001"), std::string::npos) << address;
    const auto image = client.Get(address.substr(address.find('/')));
    ASSERT_TRUE(image);
    EXPECT_EQ(image->body.substr(1, 3), "PNG");
    for (const char* picture : {"/head/7.png", "/prize/1001.png"}) {
        const auto got = client.Get(picture);
        ASSERT_TRUE(got) << picture;
        EXPECT_EQ(got->body.substr(1, 3), "PNG") << picture;
    }

    const auto privacy = client.Get("/privacyPolicy");
    ASSERT_TRUE(privacy);
    std::size_t sections = 0;
    for (auto at = privacy->body.find("<section"); at != std::string::npos;
         at = privacy->body.find("<section", at + 1))
        ++sections;
    EXPECT_GE(sections, 2u);
}

}  // namespace
}  // namespace standin

namespace standin {
namespace {

TEST_F(StandinServerTest, WheelSpinsPayPrizesThatTheWheelShowsUntilTheDaysSpinsAreGone) {
    Register();
    const std::int64_t spins = Login()["LuckyWheelCount"];
    ASSERT_GT(spins, 0);
    for (std::int64_t i = 0; i < spins; ++i) {
        const std::string ad = "wheel-" + std::to_string(i);
        const json prize = Data(Video(StartKey(ad), ad, "LuckyWheel"));
        // Only red packets or diamonds, never both and never anything else: the wheel has slots
        // for those alone.
        const std::int64_t red = prize["Red"], diamond = prize["Diamond"];
        EXPECT_TRUE((red > 0) != (diamond > 0)) << prize;
        EXPECT_EQ(prize["Exp"], 0);
        EXPECT_EQ(prize["TJHC"], 0);
        EXPECT_EQ(prize["PotRed"], 0);
        EXPECT_TRUE(prize["PieceData"].empty());  // no pieces, so no piece wheel after the reward
    }
    EXPECT_EQ(Login()["LuckyWheelCount"], 0);
    EXPECT_EQ(Video(StartKey("wheel-x"), "wheel-x", "LuckyWheel").envelope["code"], 4290);
    engine::Clock::Advance(86400);
    EXPECT_EQ(Login()["LuckyWheelCount"], spins);
}

TEST_F(StandinServerTest, ThePiggyBankMovesOnlyWhatYesterdayCollected) {
    Register();
    Data(Video(StartKey("a"), "a"));
    EXPECT_EQ(Login()["PotRed"], 300);
    EXPECT_EQ(Call("REQ", user).envelope["code"], 4000);  // nothing movable yet
    engine::Clock::Advance(86400);
    const std::int64_t red = Login()["Red"];
    Data(Call("REQ", user));
    const json after = Login();
    EXPECT_EQ(after["Red"], red + 300);
    EXPECT_EQ(after["TxPotRed"], 0);
    EXPECT_EQ(after["PotRed"], 0);
}

TEST_F(StandinServerTest, ThePiggyBankMovesAtALoginNotInMidPlay) {
    // A game playing on past midnight was told of no movable amount, so a take then moves nothing;
    // the next login makes the collection movable and says so.
    Register();
    Data(Video(StartKey("a"), "a"));
    engine::Clock::Advance(86400);
    Data(Call("XCz", user));
    EXPECT_EQ(Call("REQ", user).envelope["code"], 4000);
    const json record = Login();
    EXPECT_EQ(record["PotRed"], 0);
    EXPECT_EQ(record["TxPotRed"], 300);
    Data(Call("REQ", user));
    EXPECT_EQ(Login()["TxPotRed"], 0);
}

TEST_F(StandinServerTest, EveryBalanceChangeIsInTheLedger) {
    // Each paying endpoint, in turn: what the player's balances moved by is what the ledger gained.
    Register();
    const std::string sign = GlobalGameData::Settings().sign;
    const std::vector<std::pair<std::string, std::function<void()>>> steps{
        {"guide reward",
         [&] {
             Data(Call(
                 "OIU", user,
                 {{"Time", "1"}, {"Key", sign}, {"VideoID", "9"}, {"sign", sign}, {"Type", "GameGuide"}}));
         }},
        {"guide skip", [&] { Data(Call("VEQ", user)); }},
        {"red packet",
         [&] {
             Data(Call("fas", user, {{"Level", "high"}}));
         }},
        {"sign-in", [&] { Data(Call("gn5", user)); }},
        {"video", [&] { Data(Video(StartKey("a"), "a")); }},
        {"diamonds spent",
         [&] {
             Data(Call("bfc", user, {{"Opt", "1"}, {"ResType", "1"}, {"Num", "10"}}));
         }},
        {"withdrawal",
         [&] {
             Data(Call("DDV", user, {{"WithDrawalType", "1"}, {"WithDrawalID", "1"}}));
         }},
    };
    const std::vector<std::string> kinds{"Red", "Exp", "TJHC", "TxPotRed", "PotRed", "Diamond"};
    const auto balances = [&] {
        const json record = Login();
        std::map<std::string, std::int64_t> values;
        for (const std::string& kind : kinds) values[kind] = record.value(kind, std::int64_t{0});
        return values;
    };
    const auto ledger = [&] {
        Store store(folder.Path() / "standin.sqlite");
        std::map<std::string, std::int64_t> sums;
        for (const std::string& kind : kinds)
            sums[kind] = Store::Integer(
                store.Query("SELECT COALESCE(SUM(amount), 0) FROM ledger WHERE kind = ?", {kind})[0][0]);
        return sums;
    };
    for (const auto& [what, step] : steps) {
        SCOPED_TRACE(what);
        const auto before = balances();
        const auto booked = ledger();
        step();
        const auto after = balances();
        const auto bookedAfter = ledger();
        for (const std::string& kind : kinds)
            EXPECT_EQ(after.at(kind) - before.at(kind), bookedAfter.at(kind) - booked.at(kind)) << kind;
    }
}

}  // namespace
}  // namespace standin
