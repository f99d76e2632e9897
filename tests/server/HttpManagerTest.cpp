// Requests against a real loopback server: the bytes that arrive, the answer envelope, the key and
// repeats each request keeps, and the table of faults with their attempts, waits, tips and callbacks.

#include <netinet/in.h>
#include <nlohmann/json.hpp>
#include <sys/socket.h>
#include <unistd.h>

#include "engine/render/Png.h"
#include "engine/task/Waits.h"
#include "model/AccountRecords.h"
#include "model/RewardRecords.h"
#include "server/RequestWeb.h"
#include "server/SAccount.h"
#include "server/ServerDataParameters.h"
#include "tests/server/ServerFixture.h"

namespace {

using Json = nlohmann::ordered_json;
using HttpManagerTest = ServerFixture;

constexpr const char* block =
    R"({"UserID":"100234","TokenID":"9f8e7d6c5b4a","game_ver":"1.0.0","GameTime":"1700000000"})";

// The "key" header without the scrambler's letters after the chunks [0,2], [2,3], [5,4], [9,3].
std::string Unscrambled(const std::string& header) {
    if (header.size() != 15) return "bad length " + header;
    return header.substr(0, 2) + header.substr(3, 3) + header.substr(7, 4) + header.substr(12, 3);
}

TEST_F(HttpManagerTest, ARequestArrivesAsOneEncipheredFormFieldWithItsHeaders) {
    Serve();
    RequestWeb::Record(sEventType::SignIn);
    int saved = 0;
    RequestWeb::RequsetSave("0A1B2C", [&](HttpCallBackArgs&) { ++saved; });
    Answer({200, Enciphered(R"({"code":0,"msg":"ok","data":{"id":7}})")});
    Run([&] { return Arrivals().size() == 2 && HttpManager::Inst()->BusyCount() == 0; });

    std::vector<Arrival> got = Arrivals();
    ASSERT_EQ(got.size(), 2u);
    // Both are on the wire at once, so they may arrive in either order.
    if (got[0].path != "/QAV") std::swap(got[0], got[1]);
    EXPECT_EQ(got[0].path, "/QAV");
    EXPECT_EQ(got[1].path, "/NMJ");
    for (const Arrival& a : got) {
        EXPECT_EQ(a.contentType, "application/x-www-form-urlencoded");
        // One field; the Base64 characters travel escaped.
        EXPECT_EQ(a.body.substr(0, 2), "C=");
        EXPECT_EQ(a.body.find_first_of("+/=&", 2), std::string::npos) << a.body;
        EXPECT_EQ(Unscrambled(a.key), "ZjEzYjgyYTU=");  // Base64 of the request key "f13b82a5"
        EXPECT_EQ(a.authorization, "14683530f6723da2cccfc5d659a3c1e9");  // MD5 of "100234" + "9f8e7d6c"
        EXPECT_FALSE(a.hasToken);
    }
    EXPECT_EQ(Deciphered(got[0].payload), std::string(R"({"verifyinfo":)") + block + R"(,"Type":"SignIn"})");
    EXPECT_EQ(Deciphered(got[1].payload), std::string(R"({"verifyinfo":)") + block + R"(,"data":"0A1B2C"})");
    EXPECT_NE(got[0].key, got[1].key);  // same key, new letters
    EXPECT_EQ(saved, 1);
}

TEST_F(HttpManagerTest, AProtectedRequestWaitsForTheRiskTokenAndEachTokenPostsItAgain) {
    Serve();
    Global::gameConfig.aliyun_protected_open = ServerValue(1);
    std::vector<std::string> signedTexts;
    ServerHooksUtil::Hooks().riskSign = [&](std::string text) { signedTexts.push_back(std::move(text)); };
    Answer({200, Enciphered(R"({"code":0,"msg":"ok","data":{}})")});
    int answered = 0;
    const auto send = [&](const std::string& data) {
        HttpManager::Inst()->GetServerData<SaveData>(
            SAccount::Urls().save + ServerDataParameters::GetUserID_Normally() + "&data=" + data,
            [&](HttpCallBackArgs&) { ++answered; }, true);
    };
    send("first");
    Run([] { return false; }, 1);
    EXPECT_TRUE(Arrivals().empty());  // nothing goes before the SDK has signed
    ASSERT_EQ(signedTexts.size(), 1u);
    EXPECT_TRUE(signedTexts[0].starts_with("C=")) << signedTexts[0];

    const auto tokenPosts = [&](const std::string& token, std::size_t arrivals) {
        HttpManager::Inst()->OnRiskToken(token);
        Run([&] { return Arrivals().size() == arrivals && HttpManager::Inst()->BusyCount() == 0; });
        const std::vector<Arrival> got = Arrivals();
        ASSERT_EQ(got.size(), arrivals);
        EXPECT_EQ(got.back().wToken, token);
        EXPECT_EQ("C=" + got.back().payload, signedTexts.back());
    };
    tokenPosts("tok-1", 1);
    tokenPosts("tok-2", 2);  // a second token posts the same stashed request again
    EXPECT_EQ(Arrivals()[0].payload, Arrivals()[1].payload);
    EXPECT_EQ(answered, 2);
    EXPECT_TRUE(HttpManager::Inst()->RiskRequestStashed());

    // A later protected request replaces the stashed one.
    send("second");
    ASSERT_EQ(signedTexts.size(), 2u);
    tokenPosts("tok-3", 3);
    EXPECT_NE(Deciphered(Arrivals()[2].payload).find("second"), std::string::npos);
    EXPECT_EQ(answered, 3);

    Global::gameConfig.aliyun_protected_open = ServerValue();
    ServerHooksUtil::Hooks().riskSign = {};
}

TEST_F(HttpManagerTest, AHostileTypedNameReachesTheServerAsOneIntactValue) {
    Serve();
    const std::string name = "王&IDcode=1?\"}{";
    RequestWeb::RequestGetReward<SMRZData>(
        SAccount::Urls().CheckAdult + ServerDataParameters::GetUserID_Normally() +
            ServerDataParameters::Param("realName", name) + ServerDataParameters::Param("IDcode", "110"),
        {}, false);
    Answer({200, Enciphered(R"({"code":0,"data":{"Adult":1}})")});
    Run([&] { return HttpManager::Inst()->BusyCount() == 0; });
    ASSERT_EQ(Arrivals().size(), 1u);
    const Json json = Json::parse(Deciphered(Arrivals()[0].payload));
    EXPECT_EQ(json.size(), 3u);
    EXPECT_EQ(json["realName"], name);
    EXPECT_EQ(json["IDcode"], "110");
}

TEST_F(HttpManagerTest, TheEnvelopeDecidesBetweenCallbackAndTip) {
    Serve();
    struct Case {
        const char* answer;
        bool callback;
        std::string message;
        bool hasRecord;
        bool tip;
    };
    const Case cases[] = {
        {R"({"code":0,"msg":"ok","data":{"skey":"k1"}})", true, "返回无误", true, false},
        {R"({"code":"0","msg":"ok","data":null})", true, "返回无误", false, false},
        {R"({"data":{"skey":"k2"}})", true, "", true, false},
        {R"({"code":1,"msg":"  今日次数已用完 ","data":{"skey":"k3"}})", false, "今日次数已用完", true, true},
        {R"({"code":0,"data":"wrong shape"})", false, "", false, false},
        // An error whose data is no object is still the server's error, with its tip.
        {R"({"code":1,"msg":"余额不足","data":""})", false, "余额不足", false, true},
        {R"({"code":"2","msg":" 次数不足 ","data":[]})", false, "次数不足", false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answer);
        tips.clear();
        Answer({200, Enciphered(c.answer)});
        int calls = 0, failures = 0;
        std::string message;
        bool hasRecord = false;
        RequestOptions options;
        options.onFail = [&](HttpCallBackArgs& args) {
            ++failures;
            message = args.DataMsg;
            EXPECT_TRUE(args.HasDataError);
        };
        RequestWeb::RequestGetReward<RewardVideoFirst>(
            SAccount::Urls().rewardVideoFirst + block,
            [&](HttpCallBackArgs& args) {
                ++calls;
                message = args.DataMsg;
                hasRecord = args.Json2TFirst<RewardVideoFirst>() != nullptr;
                EXPECT_EQ(args.Json2T<UserInfoSheet>(), nullptr);  // not of the request's type
            },
            false, options);
        Run([&] { return HttpManager::Inst()->BusyCount() == 0; });
        EXPECT_EQ(calls, c.callback ? 1 : 0);
        EXPECT_EQ(failures, c.callback ? 0 : 1);
        EXPECT_EQ(message, c.message);
        if (c.callback) {
            EXPECT_EQ(hasRecord, c.hasRecord);
        }
        ASSERT_EQ(tips.size(), c.tip ? 1u : 0u);
        if (c.tip) {
            EXPECT_EQ(tips[0].first, c.message);
            EXPECT_FLOAT_EQ(tips[0].second, 2.5f);
        }
        std::lock_guard lock(mutex);
        replies.clear();
    }
}

TEST_F(HttpManagerTest, AnAnswerIsDecipheredWithTheKeyOfItsOwnRequest) {
    Serve();
    int calls = 0;
    RequestWeb::RequestGetReward<RewardVideoFirst>(
        SAccount::Urls().rewardVideoFirst + block, [&](HttpCallBackArgs&) { ++calls; }, false);
    // A login stores another player before the answer comes; the next conversion changes the key.
    ClientStoredServerData::SetUserID("999");
    HttpManager::Inst()->Url2Json(SAccount::Urls().record + block);
    ASSERT_NE(Global::HttpDESKEY, userKey);
    Answer({200, Enciphered(R"({"code":0,"data":{"skey":"s"}})", userKey)});
    Run([&] { return HttpManager::Inst()->BusyCount() == 0; });
    EXPECT_EQ(calls, 1);
}

TEST_F(HttpManagerTest, ARequestKeepsTheRepeatsInForceWhenSentAndTheVideoCheckIsNeverRepeated) {
    Serve();
    Answer({500, "down"});
    HttpManager& http = *HttpManager::Inst();
    http.Retry = 1;
    RequestWeb::RequestGetReward<DataBase>(SAccount::Urls().record + block, {}, false);
    http.Retry = 0;  // changed after the send: the first request still repeats once
    RequestOptions check;
    check.retry = -1;
    int failed = 0;
    check.onFail = [&](HttpCallBackArgs& args) {
        ++failed;
        EXPECT_TRUE(args.HasError);
        EXPECT_EQ(args.Value, "HTTP 500");
    };
    RequestWeb::RequestGetReward<RewardVideoCheckBack>(SAccount::Urls().rewardVideoCheck + block, {}, true,
                                                       check);
    Run([&] { return http.BusyCount() == 0; });
    std::map<std::string, int> perPath;
    for (const Arrival& a : Arrivals()) ++perPath[a.path];
    EXPECT_EQ(perPath["/QAV"], 2);
    EXPECT_EQ(perPath["/XVX"], 1);
    EXPECT_EQ(failed, 1);
    EXPECT_EQ(http.Retry, 0);  // the check's own -1 did not touch the shared value
}

TEST_F(HttpManagerTest, TheConfigurationRequestRepeatsFiveTimesWithGrowingPauses) {
    Serve();
    Answer({500, "down"});
    int calls = 0;
    double failedAt = 0;
    RequestOptions options;
    options.onFail = [&](HttpCallBackArgs&) { failedAt = engine::Time::UnscaledTime(); };
    RequestWeb::RequestGameConfig([&](HttpCallBackArgs&) { ++calls; }, options);
    Sent();
    Run([&] { return HttpManager::Inst()->BusyCount() == 0; }, 40);
    EXPECT_EQ(HttpManager::Inst()->Retry, 5);
    ASSERT_EQ(sends.size(), 6u);
    sends.push_back(failedAt);
    const double waits[] = {1, 2, 3, 4, 5, 5};
    for (std::size_t i = 0; i < 6; ++i) {
        EXPECT_GE(sends[i + 1] - sends[i], waits[i] - 0.01) << i;
        EXPECT_LE(sends[i + 1] - sends[i], waits[i] + 0.25) << i;
    }
    EXPECT_EQ(calls, 0);
    EXPECT_TRUE(tips.empty());
}

TEST_F(HttpManagerTest, OnlyTheStatus405RestoresTheSharedRepeats) {
    // A free port whose number holds "405", so that the refusal's error text names it.
    auto portWith405 = [] {
        for (int port : {40501, 40502, 40503, 40517, 40529, 14050, 24051, 34052}) {
            const int s = ::socket(AF_INET, SOCK_STREAM, 0);
            sockaddr_in address{};
            address.sin_family = AF_INET;
            address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
            address.sin_port = htons(static_cast<std::uint16_t>(port));
            const bool free = ::bind(s, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
            ::close(s);
            if (free) return port;
        }
        return 0;
    };
    struct Case {
        const char* what;
        bool refused;  // else the server answers with the status
        int status;
        bool restored;
    };
    const Case cases[] = {
        {"status 405", false, 405, true},
        {"status 500", false, 500, false},
        {"refused on a port holding 405", true, 0, false},
    };
    Serve();
    HttpManager& http = *HttpManager::Inst();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::string url = SAccount::Urls().record + block;
        if (c.refused) {
            const int port = portWith405();
            ASSERT_NE(port, 0);
            url = "http://127.0.0.1:" + std::to_string(port) + "/QAV?verifyinfo=" + block;
        } else {
            Answer({c.status, "no"});
        }
        http.Retry = -1;  // as a call that wants no repeats leaves it
        std::string error;
        RequestOptions options;
        options.onFail = [&](HttpCallBackArgs& args) { error = args.Value; };
        RequestWeb::RequestGetReward<DataBase>(url, {}, false, options);
        Run([&] { return http.BusyCount() == 0; });
        if (c.refused) {
            ASSERT_NE(error.find("405"), std::string::npos) << error;
        }
        EXPECT_EQ(http.Retry, c.restored ? Global::Retry : -1) << error;
        std::lock_guard lock(mutex);
        replies.clear();
    }
}

TEST_F(HttpManagerTest, TheNoVideoReportWaitsForTheGuideAndThenGoesAtMostOnceIn3Seconds) {
    Serve();
    Answer({200, Enciphered(R"({"code":0,"msg":"ok","data":{}})")});
    auto reports = [this] {
        int count = 0;
        for (const Arrival& a : Arrivals()) count += a.path == "/rew" ? 1 : 0;
        return count;
    };
    auto settle = [this](double seconds) { Run([] { return false; }, seconds); };

    // No hook from the game: the record's own guide progress decides.
    Global::userData.cUserData.gMainTaskProgress = 0;
    RequestWeb::RequestFailReward();
    settle(1);
    EXPECT_EQ(reports(), 0);

    Global::userData.cUserData.gMainTaskProgress = 1;
    RequestWeb::RequestFailReward();
    RequestWeb::RequestFailReward();  // at once: dropped
    settle(2);
    RequestWeb::RequestFailReward();  // 2 s on: still dropped
    settle(1.5);
    EXPECT_EQ(reports(), 1);
    RequestWeb::RequestFailReward();  // 3.5 s on: sent
    settle(1);
    EXPECT_EQ(reports(), 2);
}

// ---- The table of faults ----

enum class Fault { Refused, Reset, Stalled, Http500, Empty, Garbage, ErrorCode, ExitPopUp };

struct FaultCase {
    const char* name;
    Fault fault;
    int attempts;
    std::vector<double> waits;  // between attempts, and from the last to the failure
    bool callback;
    bool transportError;
    const char* tip;  // none: nullptr
};

void PrintTo(const FaultCase& c, std::ostream* out) {
    *out << c.name;
}

const FaultCase faultCases[] = {
    {"refused", Fault::Refused, 2, {1, 2}, false, true, nullptr},
    {"reset", Fault::Reset, 2, {1, 2}, false, true, nullptr},
    {"stalled", Fault::Stalled, 2, {1, 2}, false, true, nullptr},
    {"http500", Fault::Http500, 2, {1, 2}, false, true, nullptr},
    {"empty", Fault::Empty, 1, {}, false, false, nullptr},
    {"garbage", Fault::Garbage, 1, {}, false, false, nullptr},
    {"errorCode", Fault::ErrorCode, 1, {}, false, false, "账号异常"},
    {"exitPopUp", Fault::ExitPopUp, 1, {}, true, false, nullptr},
};

class FaultTest : public ServerFixture, public testing::WithParamInterface<FaultCase> {
protected:
    /// A listener that accepts and closes each connection with a reset; counts the connections.
    int ServeResets() {
        resetSocket = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        EXPECT_EQ(::bind(resetSocket, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
        ::listen(resetSocket, 8);
        socklen_t length = sizeof address;
        ::getsockname(resetSocket, reinterpret_cast<sockaddr*>(&address), &length);
        resetter = std::thread([this] {
            for (;;) {
                const int connection = ::accept(resetSocket, nullptr, nullptr);
                if (connection < 0) return;
                ++resets;
                char request[4096];  // the request arrives, then the connection is torn down
                [[maybe_unused]] const auto got = ::recv(connection, request, sizeof request, 0);
                const linger hard{1, 0};
                ::setsockopt(connection, SOL_SOCKET, SO_LINGER, &hard, sizeof hard);
                ::close(connection);
            }
        });
        return ntohs(address.sin_port);
    }
    /// A port that nothing listens on.
    static int ClosedPort() {
        const int s = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        EXPECT_EQ(::bind(s, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
        socklen_t length = sizeof address;
        ::getsockname(s, reinterpret_cast<sockaddr*>(&address), &length);
        ::close(s);
        return ntohs(address.sin_port);
    }
    void TearDown() override {
        if (resetter.joinable()) {
            ::shutdown(resetSocket, SHUT_RDWR);
            ::close(resetSocket);
            resetter.join();
        }
        ServerFixture::TearDown();
    }

    int resetSocket = -1;
    std::thread resetter;
    std::atomic<int> resets = 0;
};

TEST_P(FaultTest, GivesTheSpecifiedAttemptsWaitsTipsAndCallbacks) {
    const FaultCase& c = GetParam();
    switch (c.fault) {
        case Fault::Refused: PointAt("http://127.0.0.1:" + std::to_string(ClosedPort()) + "/"); break;
        case Fault::Reset: PointAt("http://127.0.0.1:" + std::to_string(ServeResets()) + "/"); break;
        default: Serve();
    }
    switch (c.fault) {
        case Fault::Stalled: Answer({200, "", true}); break;
        case Fault::Http500: Answer({500, Enciphered(R"({"code":0,"data":{}})")}); break;
        case Fault::Empty: Answer({200, ""}); break;
        case Fault::Garbage: Answer({200, "<html>not an answer</html>"}); break;
        case Fault::ErrorCode: Answer({200, Enciphered(R"({"code":"403","msg":" 账号异常 "})")}); break;
        case Fault::ExitPopUp:
            Answer({200, Enciphered(R"({"code":0,"data":{"popUpContent":{"title":"停服维护",)"
                                    R"("buttonList":[{"type":"exit","content":"退出"}]}}})")});
            break;
        default: break;
    }
    HttpManager& http = *HttpManager::Inst();
    http.stallSeconds = 0.3;
    int calls = 0, failures = 0;
    double failedAt = -1;
    RequestOptions options;
    options.onFail = [&](HttpCallBackArgs& args) {
        ++failures;
        failedAt = engine::Time::UnscaledTime();
        EXPECT_EQ(args.HasError, c.transportError);
    };
    RequestWeb::RequestGetUserData([&](HttpCallBackArgs&) { ++calls; }, options);
    Sent();
    Run([&] { return http.BusyCount() == 0; });

    ASSERT_EQ(http.BusyCount(), 0u);
    const int arrived = c.fault == Fault::Reset     ? resets.load()
                        : c.fault == Fault::Refused ? static_cast<int>(sends.size())
                                                    : static_cast<int>(Arrivals().size());
    EXPECT_EQ(arrived, c.attempts);
    EXPECT_EQ(static_cast<int>(sends.size()), c.attempts);
    if (!c.waits.empty()) {
        sends.push_back(failedAt);
        for (std::size_t i = 0; i < c.waits.size(); ++i) {
            EXPECT_GE(sends[i + 1] - sends[i], c.waits[i] - 0.01) << i;
            EXPECT_LE(sends[i + 1] - sends[i], c.waits[i] + 0.25) << i;
        }
    }
    EXPECT_EQ(calls, c.callback ? 1 : 0);
    EXPECT_EQ(failures, c.callback ? 0 : 1);
    if (c.tip) {
        ASSERT_EQ(tips.size(), 1u);
        EXPECT_EQ(tips[0].first, c.tip);
        EXPECT_FLOAT_EQ(tips[0].second, 2.5f);
    } else {
        EXPECT_TRUE(tips.empty());
    }
    const bool exit = c.fault == Fault::ExitPopUp;
    EXPECT_EQ(popUps, exit ? std::vector<std::string>{"停服维护"} : std::vector<std::string>{});
    EXPECT_EQ(freezes, exit ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Faults, FaultTest, testing::ValuesIn(faultCases),
                         [](const testing::TestParamInfo<FaultCase>& info) {
                             return std::string(info.param.name);
                         });

TEST_F(HttpManagerTest, AJsonPostAndAGetGoToTheAddressAsItIsAndARepeatKeepsTheBody) {
    // GETs are recorded with their query, in the body's place.
    server.Get(R"(/(\w+))", [this](const httplib::Request& request, httplib::Response& response) {
        Reply reply;
        {
            const std::lock_guard lock(mutex);
            arrivals.push_back({request.path, "GET", request.target, "", request.get_header_value("key"),
                                request.get_header_value("authorization")});
            if (!replies.empty()) reply = replies.front();
        }
        response.status = reply.status;
        response.set_content(reply.body, "text/plain");
    });
    Answer({500, "busy"});
    Answer({200, Enciphered(R"({"code":0,"data":{"skey":"k-1"}})")});
    Serve();
    HttpManager& http = *HttpManager::Inst();
    HttpRoutine routine;
    routine.Init(&http);

    // The first attempt fails; the repeat posts the same JSON body again.
    std::vector<std::string> skeys;
    const auto keep = [&](HttpCallBackArgs& args) {
        skeys.push_back(ExtendUtil::ToSelfString(args.Json2T<RewardVideoFirst>()->skey));
    };
    ASSERT_TRUE(routine.Post<RewardVideoFirst>(baseUrl + "echo", R"({"a":1})", keep));
    EXPECT_FALSE(routine.Get<RewardVideoFirst>(baseUrl + "dropped", keep));  // busy: dropped
    Run([&] { return !routine.IsBusy(); });
    EXPECT_EQ(skeys, std::vector<std::string>{"k-1"});
    std::vector<Arrival> got = Arrivals();
    ASSERT_EQ(got.size(), 2u);
    for (const Arrival& a : got) {
        EXPECT_EQ(a.path, "/echo");
        EXPECT_EQ(a.contentType, "application/json");
        EXPECT_EQ(a.body, R"({"a":1})");
        EXPECT_EQ(Unscrambled(a.key), "ZjEzYjgyYTU=");
    }

    // A GET, and an awaited GET that waits for the routine to be free and hands back the answer.
    ASSERT_TRUE(routine.Get<RewardVideoFirst>(baseUrl + "plain?x=1", keep));
    std::optional<std::optional<HttpCallBackArgs>> awaited;
    auto awaitGet = [&]() -> engine::Task<> {
        awaited = co_await routine.GetUrlIE<RewardVideoFirst>(baseUrl + "awaited?y=2");
    };
    engine::Forget(awaitGet());
    Run([&] { return awaited.has_value(); });
    ASSERT_TRUE(awaited && *awaited);
    EXPECT_EQ(ExtendUtil::ToSelfString((*awaited)->Json2T<RewardVideoFirst>()->skey), "k-1");
    got = Arrivals();
    ASSERT_EQ(got.size(), 4u);
    EXPECT_EQ(got[2].contentType, "GET");
    EXPECT_EQ(got[2].body, "/plain?x=1");
    EXPECT_EQ(got[3].body, "/awaited?y=2");
    EXPECT_EQ(skeys.size(), 2u);

    // The manager's awaited GET takes a pooled routine only with the loading circle off.
    EXPECT_FALSE(http.GetIE<RewardVideoFirst>(baseUrl + "circle", keep, false, true));
    std::optional<engine::Task<bool>> pooled = http.GetIE<RewardVideoFirst>(baseUrl + "pooled", keep);
    ASSERT_TRUE(pooled);
    std::optional<bool> succeeded;
    auto awaitPooled = [&]() -> engine::Task<> { succeeded = co_await std::move(*pooled); };
    engine::Forget(awaitPooled());
    Run([&] { return succeeded.has_value() && http.BusyCount() == 0; });
    EXPECT_EQ(succeeded, std::optional<bool>(true));
    EXPECT_EQ(skeys.size(), 3u);
}

TEST(HttpCallBackArgsTest, APictureAnswerBecomesASpriteFromItsLowerLeftCorner) {
    engine::Capture picture{3, 2, std::vector<std::uint8_t>(3 * 2 * 4, 200)};
    const std::vector<std::uint8_t> png = engine::EncodePng(picture);
    const engine::Sprite sprite = HttpCallBackArgs::GetSprite(png, 3, 2);
    ASSERT_TRUE(sprite);
    EXPECT_EQ(sprite.Size(), glm::vec2(3, 2));
    EXPECT_EQ(sprite.Pivot(), glm::vec2(0, 0));
    const std::vector<std::uint8_t> text{'n', 'o', 'p', 'e'};
    EXPECT_FALSE(HttpCallBackArgs::GetSprite(text, 3, 2));
}

}  // namespace
