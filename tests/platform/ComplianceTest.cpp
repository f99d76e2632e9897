// The real-name check against the stand-in server, the privacy agreement, the share picture and the
// risk-control calls through a fake of the phone's side.

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "engine/app/Engine.h"
#include "engine/platform/Bridge.h"
#include "engine/platform/DataPaths.h"
#include "engine/platform/Prefs.h"
#include "engine/platform/WebRequest.h"
#include "engine/render/Screen.h"
#include "engine/render/Texture.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "framework/Global.h"
#include "model/AppEnums.h"
#include "model/UserInfoSheet.h"
#include "persistence/DataManager.h"
#include "persistence/ProjectID.h"
#include "platform/AliRiskControlAndIdentification.h"
#include "platform/PrivacyAgreement.h"
#include "platform/SMRZViewUtil.h"
#include "platform/ShareUtil.h"
#include "platform/WXLogin.h"
#include "server/ClientStoredServerData.h"
#include "server/HttpManager.h"
#include "server/RequestWeb.h"
#include "server/ServerHooks.h"
#include "standin/StandinServer.h"
#include "tests/support/StandinGame.h"
#include "tests/support/TempFolder.h"

namespace {

// Calls the functions behind the screens directly, with a button and two input fields made by
// hand, so no template is loaded. Each hook only counts: `adults` for the online way on, `offline`
// for the one without a server, `hidden` for closing the screen.
class ComplianceTest : public testing::Test {
protected:
    void SetUp() override {
        engine::DataPaths::SetData(folder / "game");
        std::filesystem::create_directories(folder / "game");
        engine::Prefs::Open(folder / "game" / "prefs.json");
        Global::version_Game = "1.0.0";
        Global::SetRequestWeb(true);
        Global::DevolopType = static_cast<int>(DevelopType::Debug);
        ServerHooksUtil::Hooks().showTip = [this](std::string_view text, float) { tips.emplace_back(text); };
        // The hooks are filled by position, so their order here has to match the order of the
        // fields in the hooks type.
        SMRZViewUtil::GetHooks() = {[this](HttpCallBackArgs&) { ++adults; }, [this] { ++offline; },
                                    [this] { ++hidden; }};
        engine::Node& root = engine::SceneManager::Active().AddRoot("SMRZView");
        button = &root.AddChild("Button").AddComponent<engine::Button>();
        name = &root.AddChild("name").AddComponent<engine::InputField>();
        id = &root.AddChild("ID").AddComponent<engine::InputField>();
        name->SetText("张三");
    }

    void TearDown() override {
        // Requests are aborted first, since a late answer would touch the button and the fields,
        // which go with the scene on the next line. The server stops last, when nobody is talking
        // to it.
        engine::WebRequests::AbortAll();
        engine::SceneManager::Reset();
        engine::Bridge::ClearClasses();
        server.reset();
    }

    void StartServer() {
        std::string error;
        standin::StandinOptions options;
        options.dataDir = folder / "server";
        server = standin::StandinServer::Start(options, error);
        ASSERT_TRUE(server) << error;
        // The address has to be set before the registration below, which is the first request of
        // the test.
        ProjectIDUtil::SetServerAddress(server->BaseUrl());
        HttpManager::Inst();
        // A registered player, whose ids the check carries.
        ServerHooksUtil::Hooks().weChatAccessToken = [] { return std::optional<std::string>("simtoken-p1"); };
        bool done = false;
        RequestWeb::RequestRegister(
            [&](HttpCallBackArgs& args) {
                // A failed `ASSERT_TRUE` leaves only this callback. `done` then stays false, and
                // the wait below fails too.
                const auto* sheet = args.Json2T<UserInfoSheet>();
                ASSERT_TRUE(sheet);
                ClientStoredServerData::SetUserID(ExtendUtil::ToSelfString(sheet->UserID));
                ClientStoredServerData::SetTokenID(ExtendUtil::ToSelfString(sheet->TokenID));
                done = true;
            },
            "p1", "u1");
        ASSERT_TRUE(Until([&] { return done; }));
    }

    static bool Until(const std::function<bool()>& done) { return RunFramesUntil(done); }

    // Sets only the number. The name stays as the last check left it, so a test has to type it
    // again after a refusal that cleared it.
    void Confirm(const std::string& number) {
        id->SetText(number);
        SMRZViewUtil::SMRZViewOKClick(*button, *name, *id);
    }
    // -1 is what both a key that was never written and a refused check read as, so a refusal is
    // proved best after an earlier 1.
    static int Key() { return engine::Prefs::Get(KEYS::SMRZ_KEY, -1); }

    TempFolder folder;
    std::unique_ptr<standin::StandinServer> server;
    std::vector<std::string> tips;
    engine::Button* button = nullptr;
    engine::InputField* name = nullptr;
    engine::InputField* id = nullptr;
    int adults = 0, offline = 0, hidden = 0;
};

TEST_F(ComplianceTest, OnlineTheRealNameKeyRecordsTheServersVerdict) {
    StartServer();
    // Born 2015: 18 characters, but a minor. The key says so, whatever the length.
    Confirm("11010120150101123X");
    // No frame has run since the click, so the answer can't have come in yet.
    EXPECT_FALSE(button->Interactable()) << "disabled while the request is out";
    // The tip marks the arrival of the verdict; the state of the key and the fields is read only
    // after it.
    ASSERT_TRUE(Until([&] { return !tips.empty(); }));
    EXPECT_EQ(tips.back(), SMRZViewUtil::wrongInputTip);
    EXPECT_EQ(Key(), -1);
    EXPECT_TRUE(button->Interactable());
    // A refusal by the server clears both fields, unlike a wrong length, which keeps the name.
    EXPECT_EQ(id->GetText(), "");
    EXPECT_EQ(name->GetText(), "");

    // Born 1990: an adult; the screen hides and the login flow goes on.
    name->SetText("张三");
    Confirm("110101199001011234");
    ASSERT_TRUE(Until([&] { return adults == 1; }));
    EXPECT_EQ(Key(), 1);
    EXPECT_EQ(hidden, 1);
}

TEST_F(ComplianceTest, AWrongLengthOrAFailedRequestLetsThePlayerTryAgain) {
    // 17 characters: no request, the id cleared and the name kept.
    Confirm("11010119900101123");
    // The tip is there without a single frame having run, and no request is busy further down: the
    // length is checked before anything is sent.
    EXPECT_EQ(tips, std::vector<std::string>{SMRZViewUtil::wrongInputTip});
    EXPECT_EQ(id->GetText(), "");
    EXPECT_EQ(name->GetText(), "张三");
    EXPECT_TRUE(button->Interactable());
    EXPECT_EQ(HttpManager::Inst()->BusyCount(), 0u);

    // A server that is not there: the button comes back once the request has failed.
    ProjectIDUtil::SetServerAddress("http://127.0.0.1:9/");
    // With no retries the first failed connection is final, so the button comes back without
    // waiting for further attempts.
    HttpManager::Inst()->Retry = 0;
    Confirm("110101199001011234");
    EXPECT_FALSE(button->Interactable());
    ASSERT_TRUE(Until([&] { return button->Interactable(); }));
    // A failed request counts as no verdict: the login flow must not go on.
    EXPECT_EQ(adults, 0);
}

TEST_F(ComplianceTest, OfflineAnEighteenCharacterNumberIsAcceptedAsItStands) {
    Global::DevolopType = static_cast<int>(DevelopType::NoNet);
    // The same number that the server refuses for a minor passes here, because without a server
    // only the length of 18 is looked at, not the date of birth.
    Confirm("11010120150101123X");
    EXPECT_EQ(Key(), 1);
    EXPECT_EQ(offline, 1);
    EXPECT_EQ(hidden, 1);

    Confirm("short");
    // The key was 1 from the check before, so -1 shows that a refusal takes back an earlier
    // acceptance.
    EXPECT_EQ(Key(), -1);
    EXPECT_EQ(tips, std::vector<std::string>{SMRZViewUtil::mismatchTip});
    EXPECT_EQ(name->GetText(), "");
    EXPECT_TRUE(button->Interactable());
}

TEST_F(ComplianceTest, ThePrivacyAgreementIsAskedUntilAcceptedThenNeverAgain) {
    int opened = 0, actions = 0, quits = 0;
    std::function<void()> accept;
    // Takes the place of the screen: it counts the openings and keeps the action, which the test
    // later runs as the accept button would.
    const auto open = [&](ApViewData data) {
        ++opened;
        accept = data.action;
    };
    // Refused: the game quits and the next start asks again.
    ASSERT_TRUE(PrivacyAgreement::ShowPA_View([&] { ++actions; }, open));
    PrivacyAgreement::Exit([&] { ++quits; });
    EXPECT_EQ(quits, 1);
    EXPECT_FALSE(PrivacyAgreement::IsAccepted());
    ASSERT_TRUE(PrivacyAgreement::ShowPA_View([&] { ++actions; }, open));

    // Accepted: the opening's action runs once, and the choice survives a restart.
    PrivacyAgreement::ReadSuccess(accept);
    EXPECT_EQ(actions, 1);
    // Opening the same file again drops what is held in memory, so the acceptance must have
    // reached the disk.
    engine::Prefs::Open(folder / "game" / "prefs.json");
    EXPECT_TRUE(PrivacyAgreement::IsAccepted());
    EXPECT_FALSE(PrivacyAgreement::ShowPA_View([&] { ++actions; }, open));
    // Two openings for three requests: the first, the one after the refusal, and none once
    // accepted.
    EXPECT_EQ(opened, 2);
}

TEST_F(ComplianceTest, TheSharePictureIsTheCardsRectangleOfTheFrame) {
    engine::Screen::SetSize({540, 960});
    ASSERT_TRUE(ShareUtil::getScreenTexture({10, -20}, {300, 400}));
    // Read back with no frame in between, so the picture has to be in its file by the time
    // `getScreenTexture` returns.
    const engine::Texture picture =
        engine::Texture::Load((engine::DataPaths::Data() / WXLogin::sharePicFile).string());
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture.Width(), 300);
    EXPECT_EQ(picture.Height(), 400);

    // Centred, offset by the card's place (y up), and cut at the screen's edge.
    EXPECT_EQ(ShareUtil::PanelRect({10, -20}, {300, 400}, {540, 960}),
              (engine::PixelRect{130, 300, 300, 400}));
    // The left edge is 270 + 200 - 150 = 320 and the right one would be 620. Cut at 540, a width
    // of 220 is left; the height isn't touched.
    EXPECT_EQ(ShareUtil::PanelRect({200, 0}, {300, 400}, {540, 960}),
              (engine::PixelRect{320, 280, 220, 400}));
    EXPECT_EQ(ShareUtil::NameLine("小明"), "HI！我是\n小明\n一起来玩吧！");
}

TEST_F(ComplianceTest, TheShareCardWaitsForTheQrPictureAndObeysTheSwitch) {
    int shown = 0, prepared = 0;
    const auto show = [&](ShareData) { ++shown; };
    const auto prepare = [&] { ++prepared; };
    // The switch works the other way round from its name: 1 closes sharing and 0 opens it. When
    // closed, neither callback runs and the readiness of the picture doesn't matter.
    Global::gameConfig.cShareOpen = ServerValue(1);
    ShareUtil::OpenShareCard(show, prepare);
    EXPECT_EQ(shown + prepared, 0);

    Global::gameConfig.cShareOpen = ServerValue(0);
    Global::isReady = false;
    ShareUtil::OpenShareCard(show, prepare);
    // While the picture is missing, the call starts its preparation and shows a tip instead of the
    // card; the player has to ask again.
    EXPECT_EQ(prepared, 1);
    EXPECT_EQ(tips, std::vector<std::string>{ShareUtil::notReadyTip});
    Global::isReady = true;
    ShareUtil::OpenShareCard(show, prepare);
    // Counts all three calls, so this also shows that the two before it opened no card.
    EXPECT_EQ(shown, 1);
}

TEST_F(ComplianceTest, TheRiskSdkGivesTheSessionTokenAndSignsThePayload) {
    std::vector<std::uint8_t> signedBytes;
    int made = 0;  // application objects: the bridge's one serves every question
    engine::BridgeClass app;
    app.name = AliRiskControlAndIdentification::applicationClass;
    // The comma counts the construction and then returns an empty pointer; the fake methods need
    // no object behind them.
    app.constructor = [&](const engine::BridgeArgs&) { return ++made, std::shared_ptr<void>(); };
    app.methods["GetSessionR"] = [](engine::BridgeObject&, const engine::BridgeArgs&) {
        return engine::BridgeValue{std::string("ab==c=")};
    };
    engine::Bridge::RegisterClass(std::move(app));
    engine::BridgeClass wx;
    wx.name = WXLogin::bridgeClass;
    wx.staticMethods["vmpSign"] = [&](const engine::BridgeArgs& args) {
        signedBytes = std::get<std::vector<std::uint8_t>>(args.at(0));
        return engine::BridgeValue{};
    };
    engine::Bridge::RegisterClass(std::move(wx));

    AliRiskControlAndIdentification::InstallHooks();
    // Each `=` of the session text becomes `#`, so "ab==c=" turns into "ab##c#". The second call
    // must give the same text without making another application object.
    EXPECT_EQ(ServerHooksUtil::Hooks().riskDeviceToken(), "ab##c#");
    EXPECT_EQ(ServerHooksUtil::Hooks().riskDeviceToken(), "ab##c#");
    EXPECT_EQ(made, 1);
    ServerHooksUtil::Hooks().riskSign("C=xyz");
    // The text reaches the phone's side as its plain bytes, five for "C=xyz", with nothing added
    // at the end.
    EXPECT_EQ(std::string(signedBytes.begin(), signedBytes.end()), "C=xyz");
    // Despite its name, `GetToken` takes the token in and hands it to `HttpManager`, where it can
    // be read back.
    AliRiskControlAndIdentification::GetToken("tok-1");
    EXPECT_EQ(HttpManager::Inst()->RiskToken(), "tok-1");
}

}  // namespace
