// The WeChat login against the stand-in server (which plays the WeChat open API too) and the share
// calls, with a small fake of the phone's WeChat bridge that records what it is asked. The fake
// answers an authorisation the way the phone does: with a message carrying the code.

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "engine/app/Engine.h"
#include "engine/core/Time.h"
#include "engine/platform/Bridge.h"
#include "engine/platform/DataPaths.h"
#include "engine/platform/Prefs.h"
#include "engine/platform/WebRequest.h"
#include "engine/scene/Scene.h"
#include "framework/Global.h"
#include "model/ServerValue.h"
#include "model/UserInfoSheet.h"
#include "persistence/Ciphers.h"
#include "persistence/ProjectID.h"
#include "platform/ShareUtil.h"
#include "platform/WXLogin.h"
#include "server/ClientStoredServerData.h"
#include "server/HttpManager.h"
#include "server/OutsideRequest.h"
#include "server/ServerHooks.h"
#include "standin/StandinServer.h"
#include "tests/support/StandinGame.h"
#include "tests/support/TempFolder.h"

namespace {

/// What the fake WeChat bridge was asked.
struct BridgeLog {
    int registrations = 0;
    int authorisations = 0;
    std::vector<std::pair<std::string, std::string>> shares;  // kind, path
};

class WXLoginTest : public testing::Test {
protected:
    void SetUp() override {
        server = StartStandinGame(folder);
        ASSERT_TRUE(server);
        WXLogin::SetApiBase(server->BaseUrl());
        WXLogin::InstallHooks();

        ServerHooks& hooks = ServerHooksUtil::Hooks();
        hooks.showTip = [this](std::string_view text, float) { tips.emplace_back(text); };
        OutsideRequest::SetTipHandler([this](const std::string& text, float) { tips.push_back(text); });

        engine::BridgeClass wx;
        wx.name = WXLogin::bridgeClass;
        wx.constructor = [](const engine::BridgeArgs&) { return std::shared_ptr<void>(); };
        wx.staticMethods["regToWx"] = [this](const engine::BridgeArgs&) {
            ++log.registrations;
            return engine::BridgeValue{};
        };
        wx.staticMethods["AuthronizeWX"] = [this](const engine::BridgeArgs&) {
            ++log.authorisations;
            return engine::BridgeValue{};
        };
        wx.staticMethods["SharePic"] = [this](const engine::BridgeArgs& args) {
            log.shares.emplace_back(std::get<std::string>(args.at(0)), std::get<std::string>(args.at(1)));
            return engine::BridgeValue{};
        };
        engine::Bridge::RegisterClass(std::move(wx));
        HttpManager::Inst();
    }

    void TearDown() override {
        engine::WebRequests::AbortAll();
        engine::SceneManager::Reset();
        engine::Bridge::ClearClasses();
        server.reset();
    }

    static bool Until(const std::function<bool()>& done, double seconds = 10) {
        return RunFramesUntil(done, seconds);
    }

    /// Starts a login and answers the authorisation with `code`; the registration answer, if any, goes
    /// to `answers`.
    void Login(const std::string& code) {
        WXLogin::Inst()->LoginWx([this](HttpCallBackArgs& args) {
            if (const auto* sheet = args.Json2T<UserInfoSheet>()) answers.push_back(*sheet);
        });
        WXLogin::Inst()->ReceiveAuthorizeMsg(code);
    }

    TempFolder folder;
    std::unique_ptr<standin::StandinServer> server;
    std::vector<std::string> tips;
    std::vector<UserInfoSheet> answers;
    BridgeLog log;
};

TEST_F(WXLoginTest, ACodeBecomesARegisteredPlayerWithNicknameAndHeadImage) {
    EXPECT_FALSE(WXLogin::GetHeadImg()) << "no head image before any login";
    Login("code-1");
    ASSERT_TRUE(Until([&] { return !answers.empty(); })) << "no registration answer";
    EXPECT_EQ(log.registrations, 1);
    EXPECT_EQ(log.authorisations, 1);
    EXPECT_FALSE(ExtendUtil::ToSelfString(answers[0].UserID).empty());

    const std::string openid = "sim-" + MD5Encrypt::Md5("code-1").substr(0, 24);
    EXPECT_EQ(WXLoginInfoBD::Openid, openid);
    EXPECT_EQ(WXLoginInfoBD::Access_token, "simtoken-" + openid);
    EXPECT_FALSE(WXLoginInfoBD::NickName().empty());
    EXPECT_NE(WXLoginInfoBD::WxHeadImgurl().find("/head/"), std::string::npos);
    // The head image arrives on its own; it is then read back from the data folder.
    ASSERT_TRUE(Until([] { return static_cast<bool>(WXLogin::GetHeadImg()); }));
    EXPECT_TRUE(tips.empty());

    // The nickname is a preference: it outlives the process's memory of it.
    const std::string nick = WXLoginInfoBD::NickName();
    engine::Prefs::Save();
    engine::Prefs::Open(folder / "game" / "prefs.json");
    EXPECT_EQ(WXLogin::GetWxNickName(), nick);
}

TEST_F(WXLoginTest, ACodeIsUrlEncodedSoThatItStaysOneValue) {
    // Unencoded, "&" would end the code at "a" and give another player.
    const std::string code = "a&b c=d";
    Login(code);
    ASSERT_TRUE(Until([&] { return !answers.empty(); }));
    EXPECT_EQ(WXLoginInfoBD::Openid, "sim-" + MD5Encrypt::Md5(code).substr(0, 24));
}

TEST_F(WXLoginTest, AFailedAuthorisationOrAnErrorAnswerShowsTheTipAndRegistersNobody) {
    WXLoginInfoBD::Openid.clear();
    // The SDK refuses: the tip, and no WeChat request at all.
    WXLogin::Inst()->ReceiveAuthorizeErrorMsg("user cancelled");
    EXPECT_EQ(tips, std::vector<std::string>{WXLogin::loginFailedTip});
    EXPECT_EQ(HttpManager::Inst()->BusyCount(), 0u);

    // The stand-in answers an empty code with an error code and no token.
    tips.clear();
    Login("");
    ASSERT_TRUE(Until([&] { return !tips.empty(); }));
    EXPECT_EQ(tips, std::vector<std::string>{WXLogin::loginFailedTip});
    EXPECT_TRUE(WXLoginInfoBD::Openid.empty());

    // An answer without an open id is refused alike, and so is a user-information error.
    tips.clear();
    WXLogin::Inst()->RequestLoginCodeCallback(WXLoginInfo{.access_token = "simtoken-x"});
    WXLogin::Inst()->RequestUserInfoCallBack(UserInfo{});
    EXPECT_EQ(tips, (std::vector<std::string>{WXLogin::loginFailedTip, WXLogin::loginFailedTip}));
    Until([] { return false; }, 0.3);
    EXPECT_TRUE(answers.empty());
    EXPECT_EQ(HttpManager::Inst()->BusyCount(), 0u);
}

TEST_F(WXLoginTest, SharingHandsTheCapturedCardToTheSdk) {
    WXLogin::Inst()->OnClickShareHY();
    WXLogin::Inst()->OnClickSharePYQ();
    const std::string path = (engine::DataPaths::Data() / "onMobileSavedScreen.png").string();
    ASSERT_EQ(log.shares.size(), 2u);
    EXPECT_EQ(log.shares[0], std::make_pair(std::string("0"), path));
    EXPECT_EQ(log.shares[1], std::make_pair(std::string("1"), path));
    EXPECT_EQ(log.registrations, 2);
}

}  // namespace
