#include <algorithm>

#include "ads/ADMgr.h"
#include "app/GameInit.h"
#include "app/Hooks.h"
#include "app/LaunchGame.h"
#include "app/LaunchHooks.h"
#include "engine/platform/DataPaths.h"
#include "engine/render/Screen.h"
#include "engine/scene/MessageReceiver.h"
#include "engine/scene/Templates.h"
#include "framework/LifeCycle.h"
#include "framework/Wiring.h"
#include "hotupdate/HotEnvironment.h"
#include "model/GameConfigSheet.h"
#include "persistence/DataManager.h"
#include "platform/AliRiskControlAndIdentification.h"
#include "platform/AndroidBridge.h"
#include "platform/AndroidMessage.h"
#include "platform/AndroidProxies.h"
#include "platform/DeviceIDHelper.h"
#include "server/HttpCallBackArgs.h"
#include "server/ServerHooks.h"
#include "standin/android/AndroidStandIn.h"
#include "tests/server/ServerFixture.h"

namespace {

// The title tree with its launch node, as the first scene has it.
constexpr const char* titleTree = R"({ "children": [
    { "name": "Hint", "Text": { "text": "轻点按钮" } },
    { "name": "StartBtn", "Button": {}, "children": [ { "name": "Text", "Text": { "text": "开始营业" } } ] },
    { "name": "TitleScreen", "TitleScreen": { "start": "../StartBtn", "hint": "../Hint", "label": "../StartBtn/Text" } },
    { "name": "Launch", "LaunchConfig": {}, "LaunchGame": { "title": "../TitleScreen" } } ] })";

class LaunchGameTest : public ServerFixture {
protected:
    void SetUp() override {
        ServerFixture::SetUp();
        engine::DataPaths::SetData(folder / "data");
        std::filesystem::create_directories(folder / "data");
        app::Launch() = {};
        Wiring::IdleAll();
    }
    void TearDown() override {
        LifeCycleAddConfig::Unregister(StartupSlot::WXLogin);
        ServerFixture::TearDown();
    }
    engine::Node& BuildTitle(DevelopType type) {
        GameConfig record;
        record.developType = type;
        record.ShowLog = true;
        record.readIDType = ReadIDType::ASSET;  // the fixture's project record
        record.Retry = 0;
        record.RetryInterval = 1;
        app::LaunchGame::SetRecord(record);
        return engine::SceneManager::Active().Adopt(
            engine::Templates::BuildFromText(titleTree, "test", "Title"));
    }
    static std::string TextOf(engine::Node& title, const char* path) {
        return title.Find(path)->GetComponent<engine::Text>()->GetText();
    }
};

TEST_F(LaunchGameTest, TheLaunchAsksThePhoneWiresItThenStartsTheLifeCycleAndTheConfiguration) {
    std::vector<std::string> order;
    app::LaunchHooks& hooks = app::Launch();
    hooks.keepRunningInBackground = [&] { order.emplace_back("keep running"); };
    hooks.channel = [&] { return order.emplace_back("channel"), std::string("store7"); };
    hooks.fatherChannel = [&] { return order.emplace_back("parent channel"), std::string(); };
    hooks.requestUmOaid = [&] { order.emplace_back("oaid"); };
    hooks.macAddress = [&] { return order.emplace_back("mac"), std::string("02:00:00:00:00:00"); };
    hooks.registerProxies = [&] { order.emplace_back("proxies"); };
    hooks.initAds = [&](const std::string& channel) { order.push_back("adverts " + channel); };
    hooks.addReceivers = [&](engine::Node& node) { order.push_back("receivers on " + node.Name()); };
    hooks.hasPermission = [&](const std::string&) { return order.emplace_back("permission"), true; };
    hooks.showPrivacy = [](const std::function<void()>& accept) { accept(); };
    LifeCycleAddConfig::Register(StartupSlot::WXLogin, [&]() -> std::optional<LifeObject> {
        order.emplace_back("life cycle");
        return std::nullopt;
    });

    // The offline configuration is the build's enciphered table, under the build's keys.
    GlobalGameData::Use(GlobalGameData::Read(engine::DataPaths::Packaged() / "config" / "settings.json"));
    engine::Node& title = BuildTitle(DevelopType::NoNet);
    engine::Engine::Frame(0.02f, false);

    const std::vector<std::string> expected{
        "keep running", "channel",   "parent channel", "oaid",
        "mac",          "proxies",   "adverts store7", "receivers on ReceivingAndroidMessagesObj",
        "life cycle",   "permission"};
    EXPECT_EQ(order, expected);
    EXPECT_FALSE(Global::RequestWeb());
    EXPECT_EQ(EquipmentParametersData::Mac(), "02:00:00:00:00:00");
    const auto& init = title.Find("Launch")->GetComponent<app::LaunchGame>()->Init();
    ASSERT_TRUE(init);
    EXPECT_TRUE(init->getGameConfigTrue);  // the offline configuration comes from its table at once

    // The OAID comes back as a message to the launch node; a one-character id is no id.
    engine::Messages::Send("Launch", "GetUMOaid", "x");
    EXPECT_EQ(EquipmentParametersData::Oaid(), "");
    engine::Messages::Send("Launch", "GetUMOaid", "oaid-5521");
    EXPECT_EQ(EquipmentParametersData::Oaid(), "oaid-5521");
}

// Whether bundles are in use follows the launch record's load type on the ordinary start, whatever
// an earlier start left behind.
TEST_F(LaunchGameTest, TheBundleSwitchFollowsTheLoadTypeOfTheLaunchRecord) {
    GlobalGameData::Use(GlobalGameData::Read(engine::DataPaths::Packaged() / "config" / "settings.json"));
    for (const auto& [type, useAB] :
         {std::pair{LoadType::ABRes, true}, {LoadType::Resources, false}, {LoadType::DateBase, false}}) {
        HotEnvironment::UseAB = !useAB;
        GameConfig record;
        record.developType = DevelopType::NoNet;
        record.readIDType = ReadIDType::ASSET;
        record.loadType = type;
        app::LaunchGame::SetRecord(record);
        engine::SceneManager::Active().Adopt(engine::Templates::BuildFromText(titleTree, "test", "Title"));
        engine::Engine::Frame(0.02f, false);
        EXPECT_EQ(HotEnvironment::UseAB, useAB) << static_cast<int>(type);
        engine::SceneManager::Reset();
    }
    HotEnvironment::UseAB = false;
    Global::loadType = LoadType::Resources;
}

TEST_F(LaunchGameTest, AFailedConfigurationRequestOffersARetryOnTheTitle) {
    Serve();
    for (int i = 0; i < 6; ++i) Answer({500, "down"});  // the request and its five repeats
    Answer({200, Enciphered(
                     R"({"code":0,"msg":"ok","data":{"success":0,"cShareUrl":"http://share.example/7"}})")});
    engine::Node& title = BuildTitle(DevelopType::Debug);
    engine::Engine::Frame(0.02f, false);
    const auto init = title.Find("Launch")->GetComponent<app::LaunchGame>()->Init();

    Run([&] { return TextOf(title, "Hint") == app::GameInit::configFailedText; }, 120);
    EXPECT_EQ(TextOf(title, "Hint"), app::GameInit::configFailedText);
    EXPECT_EQ(TextOf(title, "StartBtn/Text"), app::TitleScreen::retryLabel);
    EXPECT_FALSE(init->getGameConfigTrue);
    EXPECT_EQ(Arrivals().size(), 6u);

    title.Find("StartBtn")->GetComponent<engine::Button>()->onClick.Invoke();
    Run([&] { return init->getGameConfigTrue; }, 30);
    EXPECT_TRUE(init->getGameConfigTrue);
    EXPECT_EQ(ClientStoredServerData::ShareUrl(), "http://share.example/7");
    EXPECT_EQ(TextOf(title, "StartBtn/Text"), "开始营业");
}

// The branches of the configuration's answer: the update screen, the risk SDK and the privacy
// agreement each run on their own switch; the permission stamp is stored whichever ran.
TEST_F(LaunchGameTest, TheConfigurationsSwitchesEachTakeTheirBranch) {
    struct Case {
        int success, risk, privacy;
        bool privacyAccepts;
        bool configAccepted, updateShown, riskStarted, stampStored;
    };
    const Case cases[] = {
        {1, 1, 1, true, false, true, true, true},     // an update: waits, yet risk and privacy still run
        {0, 0, 0, false, true, false, false, true},   // no privacy screen: the permission step at once
        {0, 0, 1, false, true, false, false, false},  // agreed earlier: no screen, no permission step
    };
    Global::DevolopType = static_cast<int>(DevelopType::Debug);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.success << c.risk << c.privacy);
        DataManager::SaveStringValue(DataKeys::GETAP, "");
        bool updateShown = false, riskStarted = false;
        app::LaunchHooks& hooks = app::Launch();
        hooks.showUpdate = [&](const app::UpdateOffer& offer) {
            updateShown = true;
            EXPECT_EQ(offer.url, "http://apk.example/new.apk");
            EXPECT_TRUE(offer.downSuccessCallBack);
        };
        hooks.initRiskSdk = [&] { riskStarted = true; };
        hooks.showPrivacy = [&](std::function<void()> accept) {
            if (c.privacyAccepts) accept();
        };
        auto sheet = std::make_shared<GameConfigSheet>();
        sheet->success = c.success;
        sheet->aliyun_protected_open = c.risk;
        sheet->cPrivacyOpen = c.privacy;
        sheet->apk_url = std::string("http://apk.example/new.apk");
        HttpCallBackArgs args;
        args.dataBase = sheet;
        args.dataType = typeid(GameConfigSheet);

        const auto init = std::make_shared<app::GameInit>();
        init->InitGameConfig(args);
        EXPECT_EQ(init->getGameConfigTrue, c.configAccepted);
        EXPECT_EQ(updateShown, c.updateShown);
        EXPECT_EQ(riskStarted, c.riskStarted);
        EXPECT_EQ(!DataManager::GetStringValue(DataKeys::GETAP).empty(), c.stampStored);
    }
}

// The permission step: a missing permission is asked of the phone, whether or not the game's own note
// was ever built and whether or not an update dialog holds the start-up.
TEST_F(LaunchGameTest, AMissingPhoneStatePermissionIsAskedOfThePhone) {
    struct Case {
        bool granted;
        int seenBefore;  // "ANDROIDPERMISSION"
        bool goesOn;     // false: the update dialog holds the start-up
    };
    const Case cases[] = {{false, 0, true}, {false, 1, true}, {true, 0, true}, {false, 0, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.granted << c.seenBefore << c.goesOn);
        DataManager::SaveIntValue(DataKeys::PERMISSION, c.seenBefore);
        std::vector<std::string> asked;
        app::LaunchHooks& hooks = app::Launch();
        hooks.hasPermission = [&](const std::string&) { return c.granted; };
        hooks.requestPermission = [&](const std::string& name) { asked.push_back(name); };
        const auto init = std::make_shared<app::GameInit>();
        init->getGameConfigTrue = c.goesOn;
        init->ShowQuanXianPA();
        EXPECT_EQ(asked, c.granted ? std::vector<std::string>{}
                                   : std::vector<std::string>{app::GameInit::phoneStatePermission});
    }
}

}  // namespace

// The launch as the game wires it, against the simulated phone: every query and registration of the
// launch reaches the phone once and in order, its answers reach the game, and the advert listeners
// answer through the one set of proxies.
class WiredLaunchTest : public LaunchGameTest {
protected:
    void SetUp() override {
        LaunchGameTest::SetUp();
        engine::Messages::ConnectBridge();
        engine::Screen::SetSize({1080, 1920});
        standin::android::AndroidOptions options;
        options.dataDir = folder / "data";
        standin::android::Install(options);
        GlobalGameData::Use(GlobalGameData::Read(engine::DataPaths::Packaged() / "config" / "settings.json"));
        app::InstallHooks({});
    }
    void TearDown() override {
        standin::android::Uninstall();
        AndroidBridge::ResetCaches();
        AndroidProxies::ClearHandlers();
        ADMgr::Reset();
        app::Launch() = {};
        Wiring::IdleAll();
        ServerHooksUtil::Hooks() = {};
        engine::Bridge::SetMessageSink({});
        LaunchGameTest::TearDown();
    }
    /// Lets the phone's listener thread and the main thread hand their work over.
    static void Settle() {
        for (int i = 0; i < 3; ++i) {
            standin::android::WaitForListeners();
            engine::Engine::Frame(0.02f, false);
        }
    }
    static int Count(const std::vector<std::string>& calls, const std::string& call) {
        return static_cast<int>(std::count(calls.begin(), calls.end(), call));
    }
};

TEST_F(WiredLaunchTest, TheLaunchAsksThePhoneOnceInOrderAndItsAnswersArrive) {
    BuildTitle(DevelopType::NoNet);
    engine::Engine::Frame(0.02f, false);
    Settle();

    const std::string activity = "com.milktea.standin.Activity.";
    const std::string context = "com.milktea.standin.ApplicationContext.";
    const std::vector<std::string> expected{
        activity + "getApplicationContext",
        context + "GetC",
        context + "GetFather",
        context + "GetOaid",
        AndroidClass::WXBridge + ".getMacAddress",
        AndroidClass::PopWindowBridge + ".setGameCallBack",
        activity + "setGameCallBackReward",
        activity + "setGameCallBackInterstitial",
        activity + "setGameCallBackBannerLoad",
        activity + "setGameCallBackBanner",
        activity + "setGameCallBackMyReward",
        activity + "setGameCallBackMyBanner",
        activity + "GoBanner",
        "MyApplication.InitGroMoreSdk",
    };
    const std::vector<std::string> calls = standin::android::Calls();
    std::vector<std::string> seen;
    for (const std::string& call : calls)
        if (std::find(expected.begin(), expected.end(), call) != expected.end() &&
            (seen.empty() || seen.back() != call))
            seen.push_back(call);
    EXPECT_EQ(seen, expected);
    for (const std::string& each : expected)
        EXPECT_LE(Count(calls, each), each.ends_with("GoBanner") ? 3 : 1) << each;

    // The receiver node carries the three receivers of the phone's messages.
    engine::Node* receiver = engine::SceneManager::FindNamed("ReceivingAndroidMessagesObj");
    ASSERT_TRUE(receiver);
    EXPECT_TRUE(receiver->GetComponent<AndroidMessage>());
    EXPECT_TRUE(receiver->GetComponent<AliRiskControlAndIdentification>());
    EXPECT_TRUE(receiver->GetComponent<DeviceIDHelperObject>());

    // The answers: the MAC address, the analytics OAID sent to the launch node, the banner loads
    // heard by the banner manager (whose heights follow the screen's width).
    EXPECT_FALSE(EquipmentParametersData::Mac().empty());
    EXPECT_FALSE(EquipmentParametersData::Oaid().empty());
    EXPECT_TRUE(ADMgr::Banners().isBannerReady);
    EXPECT_EQ(BannerMgr::CalBannerHeight(BannerHeightType::Long), 720);
    EXPECT_EQ(BannerMgr::CalBannerHeight(BannerHeightType::Mid), 540);
    // Registration tells whether the floating window must ask for its permission: a new phone has not
    // allowed it yet, so the layer says it must (sent negated).
    ASSERT_TRUE(ServerHooksUtil::Hooks().floatWindowPermission);
    EXPECT_EQ(ServerHooksUtil::Hooks().floatWindowPermission(), 0);

    // The floating window's own video: started, shown, checked (offline, from the tables) and ended.
    Global::rewardRedCount = 3;
    RewardAd::loadVideo();
    standin::android::CallListener("setGameCallBack", "showAD");
    Settle();
    const std::vector<std::string> after = standin::android::Calls();
    EXPECT_EQ(Count(after, AndroidClass::PopWindowBridge + ".onADStartPlay"), 1);
    EXPECT_EQ(Count(after, activity + "showRewardAd"), 1);
    EXPECT_EQ(Count(after, AndroidClass::PopWindowBridge + ".onADFinishPlay"),
              2);  // the check and the window's
    EXPECT_EQ(RewardAd::Current().adSource, standin::android::houseAdSource);
    EXPECT_TRUE(ADMgr::thisAdGetReward());
}

// An agreement accepted on an earlier start is not shown again, and the permission step stays away.
TEST_F(WiredLaunchTest, AnAgreementAcceptedBeforeRunsNoAcceptAction) {
    DataManager::SaveIntValue("GETPriv", 1);
    bool accepted = false;
    app::Launch().showPrivacy([&] { accepted = true; });
    EXPECT_FALSE(accepted);
}
