// The login, loading, profile, guide-reward and update screens on their real templates, opened
// through the view manager against a loopback game server: where each screen lands and what it
// says, the free-login and returning-player routes, and the update dialog's download. Pictures of
// the screens go to the folder named by MILKTEA_SHOT_DIR when that is set.

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "engine/render/ScreenCapture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "framework/AudioManager.h"
#include "framework/ExtendUtil.h"
#include "framework/MessageManager.h"
#include "framework/TimeUtil.h"
#include "framework/Wiring.h"
#include "model/AppEnums.h"
#include "persistence/ConfigTable.h"
#include "persistence/DataManager.h"
#include "screens/LoadView.h"
#include "screens/MainView.h"
#include "screens/ScreenHooks.h"
#include "screens/UserInfoView.h"
#include "screens/VerUpdateView.h"
#include "tests/server/ServerFixture.h"
#include "tests/support/ViewChecks.h"
#include "ui/BindUtil.h"
#include "ui/UILayerMgr.h"
#include "ui/UIManager.h"

namespace {

// The login reply in plain form; tests encipher it before handing it to the server. ServerTime is
// a string and RewardRedCount a number, and the free-login test expects both to arrive as numbers,
// 1700000100 and 12.
constexpr const char* userRecord =
    R"({"code":0,"msg":"ok","data":{"UserID":"100234","TokenID":"9f8e7d6c5b4a","ServerTime":"1700000100",)"
    R"("LastLoginTime":"1699990000","RewardRedCount":12,"Red":123456}})";

// Runs the screens against a local server that plays back prepared replies, with the game's own
// start and exit replaced by counters. A test queues its replies, starts the server, shows a view
// and presses its buttons, then waits with Run() until a counter or a node changes. Reaching loads
// is the sign that a login route went all the way through. Run() gives up quietly at its time
// limit, so an expectation has to follow each wait that matters.
class ScreensTest : public ServerFixture {
protected:
    void SetUp() override {
        ServerFixture::SetUp();
        InitCustomAttributes().Init();
        UILayerMgr::Inst()->Init();
        Global::FreeLogin = false;
        Global::IsAuditMode = false;
        // With no automatic repeats, one failed reply is one arrival at the server, which keeps
        // the request counts in the tests exact.
        HttpManager::Inst()->Retry = 0;
        ScreenHooks& hooks = ScreenHooksUtil::Hooks();
        hooks = {};
        Wiring::IdleAll();
        // These three are assigned last so that nothing earlier in the set-up can replace them.
        // The WeChat one is a trap: a route that falls through to it fails the test.
        hooks.loadGame = [this] { ++loads; };
        hooks.quitGame = [this] { ++quits; };
        hooks.loginWx = [](HttpSendDataCallBack) { FAIL() << "free login must not ask WeChat"; };
    }
    void TearDown() override {
        ScreenHooksUtil::Hooks() = {};
        Global::FreeLogin = false;
        ServerFixture::TearDown();
    }

    // Thirty frames of 1/60 second give the view half a second to settle before it is examined. A
    // null view is returned as it is, so callers check it. std::any matches types exactly, so data
    // must have the very type the view expects, such as bool for the login screen or UpdateData
    // for the update dialog.
    static engine::Node* Show(std::string_view path, const std::any& data = {}) {
        engine::Node* view = UIManager::Inst()->ShowView(path, data);
        for (int i = 0; i < 30; ++i) engine::Engine::Frame(1.0f / 60, false);
        return view;
    }

    int loads = 0;
    int quits = 0;
};

TEST_F(ScreensTest, EachScreenOpensOnItsLayerWithItsTexts) {
    Global::version_Game = "1.2.0";
    Global::userData.level = 7;
    Global::userData.sUserData.UserID = ServerValue("100234");
    Global::userData.sUserData.Red = ServerValue(static_cast<std::int64_t>(123456));
    VersionUpdateUtil::SetWinViewPath(VerUpdateView::PATH);
    VersionUpdateUtil::UpdateData update;
    update.msg = "新版本上线了「芋泥波波」和新的装饰，更新后即可体验。";
    struct Case {
        std::string_view path;
        UILayer layer;
        std::any data;
        const char* textPath;
        const char* text;
    };
    // Each row gives the layer the view must be parented to and one text that must already be in
    // place. The screens draw from the globals set above, so those come before the loop.
    const Case cases[] = {
        {MainView::PATH, UILayer::BASE_UI, true, "WeiXInLogin/Text", "微信登录"},
        {LoadView::PATH, UILayer::MIDDLE_UI, {}, "bg/Text", "小店正在准备中，请稍候"},
        {"UI/MIDDLE_UI/UserInfoView", UILayer::MIDDLE_UI, {}, "parent/user/UserId", "ID:100234"},
        {"UI/MIDDLE_UI/GuideTJHCRewardView", UILayer::MIDDLE_UI, {}, "bg/Rewardbtn/Text", "领取奖励"},
        {VerUpdateView::PATH, UILayer::TOP_UI_UP, update, "bg/msg",
         "新版本上线了「芋泥波波」和新的装饰，更新后即可体验。"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.path));
        engine::Node* view = Show(c.path, c.data);
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(view->Parent(), UILayerMgr::Inst()->GetLayerTrans(c.layer));
        EXPECT_EQ(TextAt(*view, c.textPath), c.text);
        if (c.path == LoadView::PATH) {
            // Half-way progress fills half the bar and puts the cups at its middle, x = 0.
            MessageManager::Inst()->DispatchMsg(EventMsgID::UPDATE_LOADING_SCENE, {0.5f});
            EXPECT_FLOAT_EQ(view->FindComponent<engine::Image>("bg/loadimg/full")->FillAmount(), 0.5f);
            EXPECT_FLOAT_EQ(view->Find("bg/loadimg/full/cups")->Position().x, 0);
        }
        if (c.path == "UI/MIDDLE_UI/UserInfoView") {
            EXPECT_EQ(TextAt(*view, "parent/user/Level"), "LV:7");
            // Red is shown divided by 10000 and rounded to two decimals: 123456 gives 12.3456,
            // shown as 12.35.
            EXPECT_EQ(TextAt(*view, "parent/Red/Rmb"), "12.35元");
            EXPECT_EQ(TextAt(*view, "parent/BottomPanel/Version"), "版本信息:V1.2.0");
        }
        Shot(std::string(c.path.substr(c.path.rfind('/') + 1)));
        // The login screen stays as the background, while the others are closed so that the next
        // one, and its picture, does not appear with the last still open.
        if (c.layer != UILayer::BASE_UI) UIManager::Inst()->HideView(c.path);
    }
    EXPECT_EQ(loads, 0);
}

TEST_F(ScreensTest, FreeLoginRegistersTheTypedIdsOncePerLock) {
    // Set before the view is shown, since the two id fields are expected to be visible once it has
    // opened.
    Global::FreeLogin = true;
    Answer({200, Enciphered(userRecord)});
    Serve();
    engine::Node* view = Show(MainView::PATH, true);
    ASSERT_NE(view, nullptr);
    auto* openid = view->FindComponent<engine::InputField>("openid");
    auto* unionid = view->FindComponent<engine::InputField>("unionid");
    ASSERT_TRUE(openid && unionid);
    EXPECT_TRUE(openid->GetNode().ActiveSelf());
    EXPECT_TRUE(unionid->GetNode().ActiveSelf());
    openid->SetText("typed-open");
    unionid->SetText("typed-union");
    Shot("MainViewFreeLogin");

    auto* login = view->FindComponent<engine::Button>("WeiXInLogin");
    login->onClick.Invoke();
    // Invoke() fires the event even on a button that is not interactable, so the handler's own
    // lock has to stop this second press. The single arrival checked below proves that it did.
    login->onClick.Invoke();  // inside the lock: ignored
    EXPECT_FALSE(login->Interactable());
    Run([&] { return loads > 0; });
    ASSERT_EQ(Arrivals().size(), 1u);
    // The ids are looked for in the deciphered request, so this covers the path from the typed
    // text to what the server receives.
    const std::string sent = Deciphered(Arrivals()[0].payload);
    EXPECT_NE(sent.find(R"("openid":"typed-open")"), std::string::npos) << sent;
    EXPECT_NE(sent.find(R"("unionid":"typed-union")"), std::string::npos) << sent;
    EXPECT_EQ(loads, 1);
    EXPECT_EQ(ExtendUtil::ToSelfString(Global::userData.sUserData.UserID), "100234");
    EXPECT_EQ(TimeUtil::currentServerTime, 1700000100);
    EXPECT_EQ(Global::rewardRedCount, 12);
    // The lock outlasts the login itself, so the button gets a little more time to come back
    // before it is checked.
    Run([&] { return login->Interactable(); }, 2);
    EXPECT_TRUE(login->Interactable());
}

TEST_F(ScreensTest, AReturningPlayersFailedLoginOffersARetryThatLogsIn) {
    Answer({500, "down"});
    Serve();
    // Passing false takes the returning-player route: the login button is transparent and the
    // request goes out without a press.
    engine::Node* view = Show(MainView::PATH, false);
    ASSERT_NE(view, nullptr);
    EXPECT_FLOAT_EQ(view->Find("WeiXInLogin")->GetComponent<engine::CanvasGroup>()->alpha, 0);
    Run([&] { return view->Find("retry")->ActiveSelf(); });
    ASSERT_TRUE(view->Find("retry")->ActiveSelf());
    EXPECT_EQ(TextAt(*view, "retry/panel/Text"), MainViewUtil::loginFailedText);
    EXPECT_EQ(loads, 0);
    Shot("MainViewRetry");

    {
        // Replies are shared with the server's thread, hence the lock. The block ends before the
        // retry is pressed; holding the mutex through the wait would keep the server from
        // answering.
        const std::lock_guard lock(mutex);
        replies.clear();
        replies.push_back({200, Enciphered(userRecord)});
    }
    view->FindComponent<engine::Button>("retry/panel/RetryBtn")->onClick.Invoke();
    EXPECT_FALSE(view->Find("retry")->ActiveSelf());
    Run([&] { return loads > 0; });
    EXPECT_EQ(loads, 1);
    // One failed login and one retry, with nothing repeated in between.
    EXPECT_EQ(Arrivals().size(), 2u);
}

TEST_F(ScreensTest, AFailedDownloadUnlocksTheUpdateButtonAndATapStartsOneDownload) {
    // Both values are used by the server's thread and the test's thread at once, so they are
    // atomic.
    std::atomic<int> gets = 0;
    std::atomic<bool> fail = true;
    server.Get("/app.apk", [&](const httplib::Request&, httplib::Response& response) {
        // Counted before the failure check, so refused downloads are included in the total.
        ++gets;
        if (fail) {
            response.status = 404;
            return;
        }
        response.set_content(std::string(4096, 'x'), "application/octet-stream");
    });
    Serve();
    VersionUpdateUtil::SetWinViewPath(VerUpdateView::PATH);
    int installed = 0;
    VersionUpdateUtil::UpdateData update;
    update.msg = "发现新版本";
    update.apkPath = folder / "new.apk";
    update.DownSuccessCallBack = [&] { ++installed; };
    // Each show builds new logic; the buttons stay bound once.
    update.url = "";
    // Opened and closed once first, so that the real showing below is the second. Buttons bound
    // again at each show would then start two downloads for one tap and make the later counts
    // wrong.
    Show(VerUpdateView::PATH, update);
    UIManager::Inst()->HideView(VerUpdateView::PATH);
    // The condition is never met, so this simply lets the time limit of 1 pass and the closed view
    // finish going away.
    Run([] { return false; }, 1);
    update.url = baseUrl + "app.apk";
    engine::Node* view = Show(VerUpdateView::PATH, update);
    ASSERT_NE(view, nullptr);
    auto* button = view->FindComponent<engine::Button>("bg/updateBtn");

    button->onClick.Invoke();
    EXPECT_FALSE(button->Interactable());
    // Pressed while the first download is running; gets staying at 1 shows that it was ignored.
    button->onClick.Invoke();
    Run([&] { return button->Interactable(); });
    EXPECT_TRUE(button->Interactable());
    EXPECT_EQ(gets.load(), 1);
    EXPECT_EQ(installed, 0);

    fail = false;
    button->onClick.Invoke();
    Run([&] { return installed > 0; });
    EXPECT_EQ(installed, 1);
    // The total includes the earlier 404, so 2 means that the successful tap made exactly one
    // request.
    EXPECT_EQ(gets.load(), 2);
    EXPECT_TRUE(std::filesystem::exists(update.apkPath));

    view->FindComponent<engine::Button>("bg/close")->onClick.Invoke();
    EXPECT_EQ(quits, 1);
}

TEST_F(ScreensTest, OfflineAndAuditModeRoutes) {
    struct Case {
        const char* name;
        bool offline;
        bool audit;
        std::optional<int> adult;  // online: the record's Adult; offline: the stored "SMRZ_KEY"
        int realNames;
        int loads;
    };
    // In audit mode -1 asks for the real-name check, 0 stops without asking, and 1 goes on to the
    // game. An online record without the field also stops without asking, so it differs from -1.
    // Outside audit mode the offline route loads whatever is stored.
    const Case cases[] = {
        {"offline", true, false, std::nullopt, 0, 1},
        {"offline audit, not checked", true, true, -1, 1, 0},
        {"offline audit, checked", true, true, 1, 0, 1},
        {"online audit, check asked", false, true, -1, 1, 0},
        {"online audit, refused", false, true, 0, 0, 0},
        {"online audit, without Adult", false, true, std::nullopt, 0, 0},
        {"online audit, adult", false, true, 1, 0, 1},
    };
    // The offline record, in its baked form under the test keys.
    ReadConfigurationTable::SetLoader(
        [](std::string_view, const std::function<void(const std::string&)>& done) {
            // Calls done before returning, so the offline login finishes inside the click and the
            // expectations need no wait.
            done(ConfigTable::Encipher(
                R"({"UserID":"100001","TokenID":"offline0token001","RewardRedCount":30})", TableLayers::Des));
        });
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        int realNames = 0;
        loads = 0;
        // Set anew for each row because the hook refers to that row's own counter, which is gone
        // when the pass ends. loads belongs to the fixture and is zeroed instead.
        ScreenHooksUtil::Hooks().showRealName = [&] { ++realNames; };
        Global::DevolopType = static_cast<int>(c.offline ? DevelopType::NoNet : DevelopType::Debug);
        Global::IsAuditMode = c.audit;
        SimSaveData::SetRed(4321);
        // Online rows write -1 as well, so the 1 stored by the checked offline row cannot leak
        // into the rows after it.
        engine::Prefs::Set<int>("SMRZ_KEY", c.offline && c.adult ? *c.adult : -1);
        if (c.offline) {
            MainViewUtil().MainViewLoginClick(nullptr, false, [] { FAIL() << "offline cannot fail"; });
        } else {
            // The online rows skip the server and hand over a finished record. An Adult that is
            // absent from the row is left unset, which is not the same as sending -1.
            HttpCallBackArgs args;
            auto record = std::make_shared<UserInfoSheet>();
            record->UserID = ServerValue("100234");
            if (c.adult) record->Adult = ServerValue(static_cast<std::int64_t>(*c.adult));
            args.dataBase = record;
            args.dataType = typeid(UserInfoSheet);
            MainViewUtil().InitGameConfigNoClientData(&args);
        }
        EXPECT_EQ(realNames, c.realNames);
        EXPECT_EQ(loads, c.loads);
        // Only rows that reach the game are expected to have taken over the record. The red count
        // comes from the local save, since the record carries none.
        if (c.offline && c.loads) {
            EXPECT_EQ(ClientStoredServerData::UserID(), "100001");
            EXPECT_EQ(Global::rewardRedCount, 30);
            EXPECT_EQ(ExtendUtil::ToInt(Global::userData.sUserData.Red), 4321);
        }
    }
    // TearDown restores neither the development type nor the loader, so the test puts them back
    // itself.
    Global::DevolopType = 0;
    Global::IsAuditMode = false;
    ReadConfigurationTable::SetLoader({});
}

// The profile redraws through the game manager's refresh handlers on every user-data refresh.
TEST_F(ScreensTest, TheProfileRedrawsOnTheGameManagersRefresh) {
    engine::Node* view = Show("UI/MIDDLE_UI/UserInfoView");
    ASSERT_NE(view, nullptr);
    engine::Engine::Frame(1.0f / 60, false);  // the game manager starts listening
    // Divided by 10000 this is exactly 25, and the text drops the empty decimals. It is read
    // straight after the message, with no frame between, so the redraw must happen during the
    // dispatch.
    Global::userData.sUserData.Red = ServerValue(static_cast<std::int64_t>(250000));
    MessageManager::Inst()->DispatchMsg(EventMsgID::EVENT_GAME_REFREUSERDATA);
    EXPECT_EQ(TextAt(*view, "parent/Red/Rmb"), "25元");
}

// The music's volume follows its switch: music turned off and on again is heard.
TEST_F(ScreensTest, TheMusicSwitchStopsTheMusicAndRemembersIt) {
    // Fixed before the view opens, since the switch is drawn in its on position from this value.
    Global::musicOn = true;
    engine::Node* view = Show("UI/MIDDLE_UI/UserInfoView");
    ASSERT_NE(view, nullptr);
    engine::Node* img = view->Find("parent/MusicAbout/MusicBtn/Img");
    EXPECT_FLOAT_EQ(img->Position().x, UserInfoView::xOn);
    view->FindComponent<engine::Button>("parent/MusicAbout/MusicBtn")->onClick.Invoke();
    EXPECT_FALSE(Global::musicOn);
    // The default of -1 tells a stored 0 from a setting that was not saved at all.
    EXPECT_EQ(DataManager::GetIntValue("musicOn", -1), 0);
    EXPECT_FLOAT_EQ(img->Position().x, UserInfoView::xOff);
    EXPECT_EQ(img->GetComponent<engine::Image>()->GetSprite().Name(), "Kit/GUAN");
    EXPECT_FLOAT_EQ(AudioManager::Inst()->GetMusicVolumeValue(), 0);
    view->FindComponent<engine::Button>("parent/MusicAbout/MusicBtn")->onClick.Invoke();
    EXPECT_TRUE(Global::musicOn);
    EXPECT_FLOAT_EQ(AudioManager::Inst()->GetMusicVolumeValue(), 1);
    EXPECT_EQ(DataManager::GetIntValue("musicOn", -1), 1);
    EXPECT_FLOAT_EQ(img->Position().x, UserInfoView::xOn);
}

}  // namespace
