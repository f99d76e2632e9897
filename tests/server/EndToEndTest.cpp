// The game's server client against the stand-in server, both in this process: the stand-in listens on
// loopback over a data folder of the test, the client is pointed at it as the game host does, and
// every exchange runs through engine frames until its callback arrives. What one side writes, the
// other must read: registration and login, the configuration, a rewarded video paid once, a red
// packet, the treasure-bowl pieces, a withdrawal and its records, the save copy up and down, the QR
// picture, a new day, and a request with a wrong token.

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "engine/app/Engine.h"
#include "engine/core/Time.h"
#include "engine/platform/DataPaths.h"
#include "engine/platform/Prefs.h"
#include "engine/platform/WebRequest.h"
#include "engine/scene/Scene.h"
#include "framework/Global.h"
#include "model/AccountRecords.h"
#include "model/GameConfigSheet.h"
#include "model/RewardRecords.h"
#include "model/ServerValue.h"
#include "model/UserInfoSheet.h"
#include "model/WithdrawalRecords.h"
#include "persistence/DataManager.h"
#include "persistence/GlobalGameData.h"
#include "persistence/ProjectID.h"
#include "server/ClientStoredServerData.h"
#include "server/HttpManager.h"
#include "server/RequestWeb.h"
#include "server/SAccount.h"
#include "server/ServerDataParameters.h"
#include "server/ServerHooks.h"
#include "server/ServerSaveCopy.h"
#include "server/ShareQr.h"
#include "standin/StandinServer.h"
#include "standin/Store.h"
#include "tests/support/StandinGame.h"
#include "tests/support/TempFolder.h"

namespace {

using ServerDataParameters::GetUserID_Normally;
using ServerDataParameters::Param;

constexpr double noon = 1'700'000'000.0;  // the wall clock, moved by the day test
constexpr double secondsPerDay = 86400;

class EndToEndTest : public testing::Test {
protected:
    void SetUp() override {
        engine::Clock::Freeze(noon);
        server = StartStandinGame(folder);
        ASSERT_TRUE(server);
        const std::string base = server->BaseUrl();
        ShareQr::SetServiceBase(base.substr(0, base.size() - 1));

        ServerHooks& hooks = ServerHooksUtil::Hooks();
        hooks.showTip = [this](std::string_view text, float) { tips.emplace_back(text); };
        hooks.showPopUp = [](const PopUpData&) {};
        hooks.freezeViews = [] {};
        hooks.videoRequestId = [] { return std::string("vreq-7"); };
        hooks.videoSource = [] { return std::string("simulated"); };
        hooks.videoId = [] { return std::string("945800001"); };
        hooks.showRewardVideo = [this] { ++videosShown; };
        hooks.guideFinished = [] { return true; };
        HttpManager::Inst();  // awake: the save copy's way to the server is laid
    }

    void TearDown() override {
        engine::WebRequests::AbortAll();
        engine::SceneManager::Reset();
        server.reset();
        engine::Clock::Release();
    }

    /// Engine frames until `done` holds; false after 10 s of real time.
    static bool Until(const std::function<bool()>& done) { return RunFramesUntil(done); }

    /// What one exchange brought: the record on success, or the failure.
    template <class T>
    struct Outcome {
        bool ended = false;
        bool succeeded = false;
        std::optional<T> record;
        std::string message;  // the server's message on failure
    };

    /// Sends a request through the HTTP manager and waits for its end.
    template <class T>
    Outcome<T> Exchange(const std::string& url, bool needHead = false, std::optional<int> retry = {}) {
        auto outcome = std::make_shared<Outcome<T>>();
        RequestOptions options;
        options.retry = retry;
        options.onFail = [outcome](HttpCallBackArgs& args) {
            outcome->ended = true;
            outcome->message = args.DataMsg;
        };
        HttpManager::Inst()->GetServerData<T>(
            url,
            [outcome](HttpCallBackArgs& args) {
                outcome->ended = outcome->succeeded = true;
                if (const T* record = args.Json2TFirst<T>()) outcome->record = *record;
            },
            needHead, std::move(options));
        EXPECT_TRUE(Until([&] { return outcome->ended; })) << url;
        return *outcome;
    }

    /// Waits for a RequestWeb call that takes a callback.
    template <class T>
    Outcome<T> Call(const std::function<void(HttpSendDataCallBack, RequestOptions)>& send) {
        auto outcome = std::make_shared<Outcome<T>>();
        RequestOptions options;
        options.onFail = [outcome](HttpCallBackArgs& args) {
            outcome->ended = true;
            outcome->message = args.DataMsg;
        };
        send(
            [outcome](HttpCallBackArgs& args) {
                outcome->ended = outcome->succeeded = true;
                if (const T* record = args.Json2TFirst<T>()) outcome->record = *record;
            },
            std::move(options));
        EXPECT_TRUE(Until([&] { return outcome->ended; }));
        return *outcome;
    }

    /// Registers a WeChat player and stores the ids, as the login flow does.
    UserInfoSheet Register(const std::string& openid = "sim-openid-1") {
        // The WeChat login has left the stand-in's token for this account.
        ServerHooksUtil::Hooks().weChatAccessToken = [openid] {
            return std::optional<std::string>("simtoken-" + openid);
        };
        const auto outcome = Call<UserInfoSheet>([&](HttpSendDataCallBack cb, RequestOptions options) {
            RequestWeb::RequestRegister(std::move(cb), openid, "sim-union-1", std::move(options));
        });
        EXPECT_TRUE(outcome.succeeded) << outcome.message;
        if (!outcome.record) return {};
        ClientStoredServerData::SetUserID(ExtendUtil::ToSelfString(outcome.record->UserID));
        ClientStoredServerData::SetTokenID(ExtendUtil::ToSelfString(outcome.record->TokenID));
        return *outcome.record;
    }
    UserInfoSheet Login() {
        const auto outcome = Call<UserInfoSheet>([](HttpSendDataCallBack cb, RequestOptions options) {
            RequestWeb::RequestGetUserData(std::move(cb), std::move(options));
        });
        EXPECT_TRUE(outcome.succeeded) << outcome.message;
        return outcome.record.value_or(UserInfoSheet{});
    }

    /// Asks for a start key ("5YH") and waits until the video would be shown.
    std::string StartVideo() {
        const int shown = videosShown;
        RequestWeb::RewardVideoFirst();
        EXPECT_TRUE(Until([&] { return videosShown > shown; }));
        // Watched to its end: the advert SDK's reward report, without which no check pays.
        RequestWeb::RewardVideoOnReward();
        EXPECT_TRUE(Until([] { return HttpManager::Inst()->BusyCount() == 0; }));
        return RequestWeb::skey();
    }
    /// The video check ("XVX") as the reward code sends it: risk-controlled, never repeated.
    Outcome<RewardVideoCheckBack> CheckVideo(std::string_view type = "UIRewardVideo") {
        const ServerHooks& hooks = ServerHooksUtil::Hooks();
        const std::string url =
            SAccount::Urls().rewardVideoCheck + GetUserID_Normally() + Param("Type", type) +
            Param("ADSource", hooks.videoSource()) + Param("Time", engine::Clock::UnixSeconds()) +
            Param("key", hooks.videoRequestId()) + Param("VideoID", hooks.videoId()) +
            Param("skey", RequestWeb::skey()) + Param("sign", GlobalGameData::Settings().sign);
        return Exchange<RewardVideoCheckBack>(url, true, -1);
    }

    TempFolder folder;
    std::unique_ptr<standin::StandinServer> server;
    std::vector<std::string> tips;
    int videosShown = 0;
};

TEST_F(EndToEndTest, APlayerRegistersLogsInAndReadsTheConfiguration) {
    // The configuration is asked for before there are ids, with the channel after the block.
    const auto config = Call<GameConfigSheet>([](HttpSendDataCallBack cb, RequestOptions options) {
        RequestWeb::RequestGameConfig(std::move(cb), std::move(options));
    });
    ASSERT_TRUE(config.succeeded) << config.message;
    ASSERT_TRUE(config.record);
    EXPECT_EQ(ExtendUtil::ToInt(config.record->cPrivacyOpen), 1);
    EXPECT_EQ(ExtendUtil::ToInt(config.record->aliyun_protected_open), 0);

    const UserInfoSheet registered = Register();
    EXPECT_FALSE(ClientStoredServerData::IsNotHaveClientData());
    EXPECT_EQ(ExtendUtil::ToInt(registered.Diamond), 100);
    EXPECT_EQ(ExtendUtil::ToInt(registered.RewardRedCount), 50);

    const UserInfoSheet user = Login();
    EXPECT_EQ(ExtendUtil::ToSelfString(user.UserID), ClientStoredServerData::UserID());
    EXPECT_EQ(ExtendUtil::ToLong(user.ServerTime), static_cast<long long>(noon));
    EXPECT_EQ(ExtendUtil::ToInt(user.Adult), 1);

    // With ids the configuration is asked for with the standard block and authenticated.
    const auto again = Call<GameConfigSheet>([](HttpSendDataCallBack cb, RequestOptions options) {
        RequestWeb::RequestGameConfig(std::move(cb), std::move(options));
    });
    EXPECT_TRUE(again.succeeded) << again.message;

    // The same WeChat account logging in again here, with the ids stored, is the same player; and so
    // it is on another device, without them.
    EXPECT_EQ(ExtendUtil::ToSelfString(Register().UserID), ExtendUtil::ToSelfString(user.UserID));
    ClientStoredServerData::SetUserID("");
    ClientStoredServerData::SetTokenID("");
    EXPECT_EQ(ExtendUtil::ToSelfString(Register().UserID), ExtendUtil::ToSelfString(user.UserID));
    EXPECT_TRUE(tips.empty()) << tips.front();
}

TEST_F(EndToEndTest, ARewardedVideoPaysOnceAndANewDayGivesTheVideosBack) {
    Register();
    const int redBefore = ExtendUtil::ToInt(Login().Red);

    const std::string skey = StartVideo();
    EXPECT_EQ(skey.size(), 32u);
    const auto paid = CheckVideo();
    ASSERT_TRUE(paid.succeeded) << paid.message;
    ASSERT_TRUE(paid.record);
    EXPECT_EQ(ExtendUtil::ToInt(paid.record->Red), 2000);
    EXPECT_EQ(ExtendUtil::ToInt(paid.record->RewardRedCount), 49);
    // A player still in the guide gets no pieces from it; the renewals cover all four buckets.
    EXPECT_TRUE(paid.record->PieceData.empty());
    EXPECT_EQ(paid.record->UpdatePiece.size(), 4u);
    EXPECT_EQ(ExtendUtil::ToInt(Login().Red), redBefore + 2000);

    // The same key again: refused with the server's message as a tip, nothing paid, and the refusal
    // does not switch off the repeats of later requests.
    const auto twice = CheckVideo();
    EXPECT_FALSE(twice.succeeded);
    EXPECT_FALSE(twice.message.empty());
    ASSERT_FALSE(tips.empty());
    EXPECT_EQ(tips.back(), twice.message);
    EXPECT_EQ(HttpManager::Inst()->Retry, Global::Retry);
    const UserInfoSheet after = Login();
    EXPECT_EQ(ExtendUtil::ToInt(after.Red), redBefore + 2000);
    EXPECT_EQ(ExtendUtil::ToInt(after.RewardRedCount), 49);

    // The next day the count of videos is full again.
    engine::Clock::Freeze(noon + secondsPerDay);
    EXPECT_EQ(ExtendUtil::ToInt(Login().RewardRedCount), 50);
}

TEST_F(EndToEndTest, ARedPacketThePiecesAndAWithdrawalWithItsRecords) {
    // A nickname with the URL's and JSON's own characters arrives whole and comes back in the list.
    std::string nickname = R"(奶茶&Level=low?"{x}"\)";
    ServerHooksUtil::Hooks().weChatNickname = [nickname] { return nickname; };
    Register();
    const int redBefore = ExtendUtil::ToInt(Login().Red);

    const auto red =
        Exchange<NormalGetRed>(SAccount::Urls().normalGetRed + GetUserID_Normally() + Param("Level", "high"));
    ASSERT_TRUE(red.record) << red.message;
    EXPECT_EQ(ExtendUtil::ToInt(red.record->RedMoney), 1500);
    EXPECT_EQ(ExtendUtil::ToInt(Login().Red), redBefore + 1500);

    const auto pieces = Call<GetJBPDataCheckBack>([](HttpSendDataCallBack cb, RequestOptions options) {
        RequestWeb::RequestJBPData(std::move(cb), std::move(options));
    });
    ASSERT_TRUE(pieces.record) << pieces.message;
    ASSERT_EQ(pieces.record->PieceData.size(), 4u);
    EXPECT_EQ(ExtendUtil::ToSelfString(pieces.record->PieceData[0].category), "3day");
    EXPECT_GT(ExtendUtil::ToLong(pieces.record->PieceData[0].restTime), 0);

    const auto tiers = Call<TXConfigSheet>([](HttpSendDataCallBack cb, RequestOptions options) {
        RequestWeb::RequestGetWithdrawConfig(std::move(cb), std::move(options));
    });
    ASSERT_TRUE(tiers.record) << tiers.message;
    ASSERT_FALSE(tiers.record->commonconfig.empty());
    const std::string tier = ExtendUtil::ToSelfString(tiers.record->commonconfig.front().id);

    const auto withdrawal = Exchange<WithDrawal>(SAccount::Urls().withDrawal + GetUserID_Normally() +
                                                 "&WithDrawalType=1&WithDrawalID=" + tier);
    ASSERT_TRUE(withdrawal.record) << withdrawal.message;
    EXPECT_TRUE(ExtendUtil::ToInt(withdrawal.record->success) == 1 ||
                ExtendUtil::ToSelfString(withdrawal.record->success) == "true");

    const auto own = Exchange<GetSelfTXData>(SAccount::Urls().getSelfTXData + GetUserID_Normally());
    ASSERT_TRUE(own.record) << own.message;
    ASSERT_EQ(own.record->self.size(), 1u);
    EXPECT_EQ(ExtendUtil::ToSelfString(own.record->self[0].amount),
              ExtendUtil::ToSelfString(tiers.record->commonconfig.front().amount));
    const auto all = Exchange<GetTXData>(SAccount::Urls().getTXData + GetUserID_Normally());
    ASSERT_TRUE(all.record) << all.message;
    ASSERT_FALSE(all.record->all.empty());
    EXPECT_EQ(ExtendUtil::ToSelfString(all.record->all.front().nickname), nickname);
    const auto state = Call<TX_Olready>([](HttpSendDataCallBack cb, RequestOptions options) {
        RequestWeb::RequestGetUserDataWithDraw(std::move(cb), std::move(options));
    });
    ASSERT_TRUE(state.record) << state.message;
    ASSERT_EQ(state.record->TXData.size(), 1u);
    EXPECT_EQ(ExtendUtil::ToInt(state.record->TXData[0].Times), 1);
}

TEST_F(EndToEndTest, TheSaveCopyGoesUpAndComesBack) {
    Register();
    Login();
    CUserData& record = Global::userData.cUserData;
    record.gSignInDay = 4;
    record.gSkillLevel = {{"2", 3}};
    record.gMainTaskProgress = 1;
    record.LoginTime = std::to_string(static_cast<long long>(noon));
    DataSaveUtil::SaveGameData();
    // The upload has no callback of its own to wait for: a fetch after it finds the copy.
    ASSERT_TRUE(Until([] { return HttpManager::Inst()->BusyCount() == 0; }));

    Global::userData.cUserData = CUserData{};
    DataSaveUtil::GetGameData();
    ASSERT_TRUE(Until([] { return DataManager::GetIntValue(KEYS::DATA_KEY) == 1; }));
    EXPECT_EQ(Global::userData.cUserData.gSignInDay, 4);
    EXPECT_EQ(Global::userData.cUserData.gSkillLevel, (std::map<std::string, int>{{"2", 3}}));
    EXPECT_TRUE(tips.empty()) << tips.front();
}

TEST_F(EndToEndTest, TheSharePictureComesFromTheStandInsQrService) {
    Register();
    std::optional<bool> written;
    auto load = [&]() -> engine::Task<> {
        written =
            co_await ShareQr::LoadErWeiMa("http://share.invalid/invite", ClientStoredServerData::UserID());
    };
    engine::Forget(load());
    ASSERT_TRUE(Until([&] { return written.has_value(); }));
    EXPECT_TRUE(*written);
    EXPECT_TRUE(Global::isReady);
    EXPECT_GT(std::filesystem::file_size(ShareQr::ImagePath()), 0u);
}

TEST_F(EndToEndTest, AWrongTokenIsRefusedAndChangesNothing) {
    Register();
    const UserInfoSheet before = Login();
    const std::string token = ClientStoredServerData::TokenID();

    ClientStoredServerData::SetTokenID("0000000000000000");
    const auto red =
        Exchange<NormalGetRed>(SAccount::Urls().normalGetRed + GetUserID_Normally() + Param("Level", "high"));
    EXPECT_FALSE(red.succeeded);
    ASSERT_FALSE(red.message.empty());
    // The tip is the server's message, trimmed.
    ASSERT_EQ(tips.size(), 1u);
    EXPECT_EQ(tips[0], red.message);
    EXPECT_NE(tips[0].front(), ' ');
    EXPECT_NE(tips[0].back(), ' ');

    ClientStoredServerData::SetTokenID(token);
    const UserInfoSheet after = Login();
    EXPECT_EQ(ExtendUtil::ToInt(after.Red), ExtendUtil::ToInt(before.Red));
    EXPECT_EQ(ExtendUtil::ToInt(after.Exp), ExtendUtil::ToInt(before.Exp));
}

}  // namespace

namespace {

TEST_F(EndToEndTest, SignInIsPaidOnceADayByTheStripsDayAndChestsFiveADay) {
    Register();
    StartVideo();
    const auto first = CheckVideo("SignIn");
    ASSERT_TRUE(first.succeeded) << first.message;
    EXPECT_EQ(ExtendUtil::ToInt(first.record->Red), 1000);  // the first day's amount
    StartVideo();
    const auto again = CheckVideo("SignIn");
    EXPECT_FALSE(again.succeeded);
    EXPECT_NE(again.message.find("今日已签到"), std::string::npos) << again.message;

    for (int chest = 0; chest < 5; ++chest) {
        StartVideo();
        EXPECT_TRUE(CheckVideo("DailyTaskRewardVideo").succeeded) << chest;
    }
    StartVideo();
    EXPECT_FALSE(CheckVideo("DailyTaskRewardVideo").succeeded);

    // The next day: signed in again with the second day's amount, and the chests are back.
    engine::Clock::Freeze(noon + secondsPerDay);
    Login();
    StartVideo();
    const auto second = CheckVideo("SignIn");
    ASSERT_TRUE(second.succeeded) << second.message;
    EXPECT_EQ(ExtendUtil::ToInt(second.record->Red), 1200);
    StartVideo();
    EXPECT_TRUE(CheckVideo("DailyTaskRewardVideo").succeeded);

    // Every grant is in the ledger, and the refused ones are not.
    standin::Store store(folder / "server" / "standin.sqlite");
    const auto signIns =
        store.Query("SELECT amount FROM ledger WHERE event = 'SignIn' AND kind = 'Red' ORDER BY id");
    ASSERT_EQ(signIns.size(), 2u);
    EXPECT_EQ(standin::Store::Integer(signIns[0][0]), 1000);
    EXPECT_EQ(standin::Store::Integer(signIns[1][0]), 1200);
    const auto chests =
        store.Query("SELECT COUNT(*) FROM ledger WHERE event = 'DailyTaskRewardVideo' AND kind = 'Red'");
    EXPECT_EQ(standin::Store::Integer(chests[0][0]), 6);
}

}  // namespace
