// The request texts before they go on the wire: identity blocks, the query turned into JSON, the
// request key, and values that hold the URL's own separators.

#include <nlohmann/json.hpp>

#include "engine/core/Assets.h"
#include "model/GameConfigSheet.h"
#include "model/Json.h"
#include "model/RewardRecords.h"
#include "model/WithdrawalRecords.h"
#include "persistence/ConfigTable.h"
#include "server/DataBaseAll.h"
#include "server/HttpCallBackArgs.h"
#include "server/RequestWeb.h"
#include "server/SAccount.h"
#include "server/ServerDataParameters.h"
#include "server/ServerHooks.h"
#include "tests/server/ServerFixture.h"

namespace {

using Json = nlohmann::ordered_json;
using RequestFormatTest = ServerFixture;

constexpr const char* block =
    R"({"UserID":"100234","TokenID":"9f8e7d6c5b4a","game_ver":"1.0.0","GameTime":"1700000000"})";

TEST_F(RequestFormatTest, TheStandardBlockAndItsParametersBecomeOneJsonObject) {
    PointAt("http://127.0.0.1:9/");
    EXPECT_EQ(SAccount::Urls().record, "http://127.0.0.1:9/QAV?verifyinfo=");
    EXPECT_EQ(SAccount::Urls().rewardVideoFirst, "http://127.0.0.1:9/5YH?verifyinfo=");
    EXPECT_EQ(ServerDataParameters::GetUserID_Normally(), block);

    const std::string url = SAccount::Urls().record + ServerDataParameters::GetUserID_Normally() +
                            ServerDataParameters::Param("Type", sEventType::SignIn) +
                            ServerDataParameters::Param("Num", 5);
    const std::string json = std::string(R"({"verifyinfo":)") + block + R"(,"Type":"SignIn","Num":"5"})";
    EXPECT_EQ(HttpManager::QueryToJson(url), json);
    EXPECT_EQ(HttpManager::QueryToJson(SAccount::Urls().record + block),
              std::string(R"({"verifyinfo":)") + block + "}");

    HttpManager& http = *HttpManager::Inst();
    const std::string payload = http.Url2Json(url);
    EXPECT_EQ(Global::HttpDESKEY, userKey);
    EXPECT_EQ(http.urlGet2Post, "http://127.0.0.1:9/QAV");
    EXPECT_EQ(Deciphered(payload), json);
    EXPECT_NE(http.Url2Json(url), payload);  // the scramble's letters are drawn anew

    // Without stored ids: empty members, the configuration's channel suffix, the key of empty text.
    ClientStoredServerData::SetUserID("");
    EXPECT_EQ(
        ServerDataParameters::GetGameConfigNoLocalData(),
        R"({"UserID":"","TokenID":"9f8e7d6c5b4a","game_ver":"1.0.0","GameTime":"1700000000"}&channel=test)");
    http.Url2Json(url);
    EXPECT_EQ(Global::HttpDESKEY, "d41d8cd9");
}

TEST_F(RequestFormatTest, ValuesHoldingSeparatorsQuotesAndBracesArriveIntactAndAddNoParameter) {
    PointAt("http://127.0.0.1:9/");
    std::string hostile = "A&B=C?D\"{x}\\y&Type=Cheat";
    ClientStoredServerData::SetTokenID(hostile);
    ServerHooksUtil::Hooks().weChatNickname = [&] { return hostile; };
    ServerHooksUtil::Hooks().weChatHeadUrl = [] { return std::string("http://img.example/a?b=1&c=2"); };

    const std::string url = SAccount::Urls().CheckAdult + ServerDataParameters::GetUserID_Normally() +
                            ServerDataParameters::Param("realName", hostile) +
                            ServerDataParameters::Param("IDcode", "110101199003077777");
    EXPECT_EQ(url.find('?'), url.rfind('?'));  // only the endpoint's own
    const Json json = Json::parse(HttpManager::QueryToJson(url));
    ASSERT_EQ(json.size(), 3u);
    EXPECT_EQ(json["verifyinfo"]["TokenID"], hostile);
    EXPECT_EQ(json["realName"], hostile);
    EXPECT_EQ(json["IDcode"], "110101199003077777");

    const std::string registerUrl = SAccount::Urls().postUserInfoRegister +
                                    ServerDataParameters::GetLoginNoLocalData("open&id", "union=id");
    const Json registered = Json::parse(HttpManager::QueryToJson(registerUrl));
    ASSERT_EQ(registered.size(), 1u);
    EXPECT_EQ(registered["verifyinfo"]["nickname"], hostile);
    EXPECT_EQ(registered["verifyinfo"]["headurl"], "http://img.example/a?b=1&c=2");
    EXPECT_EQ(registered["verifyinfo"]["openid"], "open&id");
    EXPECT_EQ(registered["verifyinfo"]["unionid"], "union=id");
}

TEST_F(RequestFormatTest, TheRegisterBlockListsItsMembersInOrderWithRawAndDigestedImeis) {
    PointAt("http://127.0.0.1:9/");
    EquipmentParametersData::SetImei1("imei-one");
    EquipmentParametersData::SetImei2("imei-two");
    EquipmentParametersData::SetOaid("oaid-1");
    ServerHooksUtil::Hooks().weChatAccessToken = [] { return std::optional<std::string>("at"); };
    const Json reg = Json::parse(ServerDataParameters::GetLoginNoLocalData("o1", "u1"));
    std::vector<std::string> names;
    for (const auto& [name, value] : reg.items()) names.push_back(name);
    const std::vector<std::string> expected = {"openid",       "unionid",
                                               "access_token", "refresh_token",
                                               "OS",           "promoter",
                                               "channel",      "deviceno",
                                               "imei1",        "imei2",
                                               "mac_ori",      "meid",
                                               "Fatherid",     "clientFloatWindowPermission",
                                               "nickname",     "headurl",
                                               "imei1_ori",    "imei2_ori",
                                               "mac",          "op_ver",
                                               "game_ver",     "session",
                                               "device_model", "device",
                                               "oaid"};
    EXPECT_EQ(names, expected);
    EXPECT_EQ(reg["access_token"], "at");
    EXPECT_TRUE(reg["refresh_token"].is_null());
    EXPECT_EQ(reg["OS"], 1);
    EXPECT_EQ(reg["deviceno"], "imei-one");
    EXPECT_EQ(reg["imei1_ori"], "imei-one");
    EXPECT_EQ(reg["imei1"], "76faa9c13a78971fd49bddcfd98942c4");
    EXPECT_EQ(reg["imei2"], "4b85781b8a754b8c00035836cd264427");
    EXPECT_EQ(reg["Fatherid"], "-1");
    EXPECT_EQ(reg["session"], "zzz");
    EXPECT_EQ(reg["op_ver"].get<std::string>().find('/'), std::string::npos);

    // With the risk switch on, the device token comes before "oaid" in the login block.
    Global::gameConfig.cRegisterAliyunRiskOpen = "1";
    ServerHooksUtil::Hooks().riskDeviceToken = [] { return std::string("dev-token"); };
    const Json login = Json::parse(ServerDataParameters::GetLoginLocalData());
    EXPECT_EQ(login.begin().key(), "UserID");
    EXPECT_EQ((--(--login.end())).key(), "deviceToken");
    EXPECT_EQ(login["deviceToken"], "dev-token");
}

TEST(EnvelopeTest, CodeAndMessageDecideSuccessAndTheAdapterWrapsBareSaveData) {
    struct Case {
        ServerValue code, msg;
        bool error;
        std::string message, codeText;
    };
    const Case cases[] = {
        {0, "ok", false, "返回无误", "0"}, {"0", nullptr, false, "返回无误", "0"},
        {nullptr, nullptr, false, "", ""}, {1, "  余额不足 \n", true, "余额不足", "1"},
        {nullptr, "bad", true, "bad", ""}, {"0.0", "x", true, "x", "0.0"},
    };
    for (const Case& c : cases) {
        std::string message = "stale", codeText = "stale";
        EXPECT_EQ(S2CHaveError(c.code, c.msg, message, codeText), c.error) << c.code.ToText();
        EXPECT_EQ(message, c.message);
        EXPECT_EQ(codeText, c.codeText);
    }
    EXPECT_EQ(HttpAdapter::SplitValue(R"({"code":0,"data":"ABC"})", "GUserData"),
              R"({"code":0,"data":{"datas":"ABC"}})");
    EXPECT_EQ(HttpAdapter::SplitValue(R"({"code":0,"data":null})", "SaveData"), R"({"code":0,"data":null})");
    EXPECT_EQ(HttpAdapter::SplitValue(R"({"code":0,"data":5})", "UserInfoSheet"), "");
    // A "data" of the wrong shape leaves the record absent and is marked; the rest of the envelope
    // stays readable. Null leaves the record absent.
    const auto misshapen =
        ReaderOf<GameConfigSheet>().read(R"({"code":1,"msg":"余额不足","status":2,"data":""})");
    ASSERT_TRUE(misshapen);
    EXPECT_EQ(misshapen->data, nullptr);
    EXPECT_TRUE(misshapen->dataMisshapen);
    EXPECT_EQ(ExtendUtil::ToInt(misshapen->code), 1);
    EXPECT_EQ(ExtendUtil::ToSelfString(misshapen->msg), "余额不足");
    EXPECT_EQ(ExtendUtil::ToInt(misshapen->status), 2);
    const auto none = ReaderOf<GameConfigSheet>().read(R"({"code":0,"data":null})");
    ASSERT_TRUE(none);
    EXPECT_EQ(none->data, nullptr);
    EXPECT_FALSE(none->dataMisshapen);
    EXPECT_FALSE(ReaderOf<GameConfigSheet>().read("not json"));
}

}  // namespace

namespace {

template <class T>
std::optional<T> Simulated(const char* name) {
    GlobalGameData::Use(GlobalGameData::Read(engine::Assets::Path("config/settings.json")));
    const auto text = engine::Assets::ReadText("assets/" + std::string(name) + ".txt");
    if (!text) return std::nullopt;
    return JsonReaderUtil::JsonToData<T>(ReadConfigurationTable::SimulationJson(*text));
}

TEST_F(RequestFormatTest, OfflineNothingIsSentAndTheOfflineAnswersAndTablesRead) {
    PointAt("http://127.0.0.1:9/");
    Global::DevolopType = static_cast<int>(DevelopType::NoNet);
    Global::SetRequestWeb(false);
    int configCalls = 0;
    RequestWeb::RequestGameConfig([&](HttpCallBackArgs& args) {
        ++configCalls;
        EXPECT_EQ(args.dataBase, nullptr);
    });
    EXPECT_EQ(configCalls, 1);
    double red = 0;
    const auto guide = RequestWeb::RequestGameGuide2000([&](HttpCallBackArgs& args) {
        red = ExtendUtil::ToFloat(args.Json2TFirst<RequestGameGuide2000Back>()->Red);
    });
    EXPECT_EQ(red, 2000);
    EXPECT_EQ(guide->Value, R"({"code":0,"msg":"success","data":{"Red":2000,"TotalRed":500}})");
    EXPECT_EQ(guide->DataMsg, "返回无误");
    RequestWeb::Record(sEventType::SignIn);
    RequestWeb::RequestRefreshTime();
    EXPECT_EQ(HttpManager::Inst()->BusyCount(), 0u);

    const auto config = Simulated<GameConfigSheet>("GameConfigSimulation");
    ASSERT_TRUE(config);
    EXPECT_EQ(ExtendUtil::ToInt(config->cShareOpen), 0);
    const auto user = Simulated<UserInfoSheet>("UserInfoSheetSimulation");
    ASSERT_TRUE(user);
    EXPECT_FALSE(ExtendUtil::ToSelfString(user->UserID).empty());
    EXPECT_TRUE(Simulated<NormalGetRed>("NormalGetRedSimulation"));
    EXPECT_TRUE(Simulated<RewardVideoCheckBack>("RewardVideoCheckBackSimulation"));
    const auto piece = Simulated<RewardVideoCheckBack>("RewardVideoCheckBackSimulationGuideGaoJi");
    ASSERT_TRUE(piece);
    EXPECT_EQ(piece->PieceData.size(), 1u);
    EXPECT_EQ(Simulated<GetJBPDataCheckBack>("GetJBPDataCheckBackSimulation")->PieceData.size(), 4u);
    EXPECT_EQ(Simulated<TXConfigSheet>("TXConfigSheetSimulation")->commonconfig.size(), 4u);
    EXPECT_EQ(Simulated<TX_Olready>("TX_OlreadySimulation")->TXData.size(), 4u);
}

}  // namespace

TEST(GrantAnswerTest, WholeNumberGrantsReachTheBalancesExactly) {
    std::vector<std::pair<CurrType, double>> changes;
    ServerHooks& hooks = ServerHooksUtil::Hooks();
    const auto kept = hooks.changeCurrency;
    hooks.changeCurrency = [&](CurrType type, double amount) { changes.emplace_back(type, amount); };

    // 16777217 is the first whole number that single precision cannot hold.
    HttpCallBackArgs args;
    auto back = std::make_shared<RewardVideoCheckBack>();
    back->Red = ServerValue(std::int64_t{16777217});
    back->Diamond = ServerValue(std::string("123456789"));
    args.dataBase = back;
    args.dataType = typeid(RewardVideoCheckBack);
    RequestWeb::Cb(args);

    HttpCallBackArgs first;
    auto grant = std::make_shared<RequestGameGuide2000Back>();
    grant->Red = ServerValue(std::int64_t{2147483647});
    first.dataBase = grant;
    first.dataType = typeid(RequestGameGuide2000Back);
    RequestWeb::Get2000(first);
    hooks.changeCurrency = kept;

    const std::vector<std::pair<CurrType, double>> expected = {
        {CurrType::Red, 16777217.0}, {CurrType::Dia, 123456789.0}, {CurrType::Red, 2147483647.0}};
    EXPECT_EQ(changes, expected);
}
