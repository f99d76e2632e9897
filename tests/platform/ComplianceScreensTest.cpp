// The privacy, real-name and invite screens from their real templates, driven by their buttons.

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "engine/platform/Bridge.h"
#include "engine/platform/DataPaths.h"
#include "engine/platform/Prefs.h"
#include "engine/platform/WebRequest.h"
#include "engine/render/Texture.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "framework/Global.h"
#include "model/AppEnums.h"
#include "persistence/DataManager.h"
#include "persistence/GlobalGameData.h"
#include "platform/APView.h"
#include "platform/PrivacyAgreement.h"
#include "platform/PrivacyAgreementView.h"
#include "platform/SMRZView.h"
#include "platform/SMRZViewUtil.h"
#include "platform/ShareUtil.h"
#include "platform/ShareView.h"
#include "platform/WXLogin.h"
#include "server/ServerHooks.h"
#include "server/ShareQr.h"
#include "standin/StandinServer.h"
#include "tests/ui/ViewFixture.h"
#include "ui/BindUtil.h"
#include "ui/UILayerMgr.h"
#include "ui/UIManager.h"

namespace {

// Shows each screen through `UIManager` from its baked template and presses the buttons by their
// path in the node tree, so a node renamed in a template breaks these tests as well as the screen.
// Tips are collected in `tips` instead of being drawn.
class ComplianceScreensTest : public ViewFixture {
protected:
    void SetUp() override {
        ViewFixture::SetUp();
        LinkBaked({"UI/TIP_UP_UI", "UI/TOP_UI_UP", "UI/MIDDLE_UI"});
        engine::Prefs::Open(root / "prefs.json");
        engine::DataPaths::SetData(root / "data");
        std::filesystem::create_directories(root / "data");
        InitCustomAttributes().Init();
        UILayerMgr::Inst()->Init();
        ServerHooksUtil::Hooks().showTip = [this](std::string_view text, float) { tips.emplace_back(text); };
    }

    /// Runs frames until the card's picture, drawn in its first frame and written in the background, is
    /// in its file; false after 2,000 frames.
    static bool Written(const ShareView& card) {
        // The first frames must run before `Running` is asked: a capture that has not started
        // isn't running either, and the loop would end before there was a picture.
        Run(0.1f);
        for (int i = 0; i < 2000 && card.Capture().Running(); ++i) {
            Run(frame);
            // Frames advance the game's time but hardly any real time, while the file is written
            // by a background thread. The pause gives that thread at least 2 seconds over the
            // 2,000 rounds.
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return !card.Capture().Running();
    }

    // The path and the component must exist, since neither lookup is checked for null.
    static engine::Button& ButtonAt(engine::Node& view, const char* path) {
        return *view.Find(path)->GetComponent<engine::Button>();
    }

    UIManager& ui = *UIManager::Inst();
    std::vector<std::string> tips;
};

TEST_F(ComplianceScreensTest, AgreeingHidesThePrivacyScreenAndRunsTheOpeningsAction) {
    int actions = 0, quits = 0;
    PrivacyAgreementView::SetQuitHook([&] { ++quits; });
    engine::Node* view = nullptr;
    // `view` is set inside the callback and tested straight after, so the agreement has to open
    // its screen before `ShowPA_View` returns.
    ASSERT_TRUE(PrivacyAgreement::ShowPA_View(
        [&] { ++actions; }, [&](ApViewData data) { view = ui.ShowView(PrivacyAgreementView::PATH, data); }));
    ASSERT_TRUE(view);
    Run(0.5f);
    // The quit hook only counts, so the screen stays open after the refusal and the same view can
    // be accepted further down.
    ButtonAt(*view, "bg/CloseBtn").onClick.Invoke();
    EXPECT_EQ(quits, 1);
    EXPECT_FALSE(PrivacyAgreement::IsAccepted());

    // The message that may replace the action also sizes the scrolled content to the summary.
    int replaced = 0;
    // The arguments go by position and type: first the text, then a `std::function<void()>`. The
    // lambda is wrapped explicitly so that the message carries that type and not the closure's
    // own.
    MessageManager::Inst()->DispatchMsg(EventMsgID::EVENT_PA_USER,
                                        {std::string("privacy"), std::function<void()>([&] { ++replaced; })});
    const float summary =
        view->Find("bg/Middle/Viewport/Content/APDes")->GetComponent<engine::Text>()->PreferredHeight();
    EXPECT_GT(summary, 0);
    EXPECT_FLOAT_EQ(view->Find("bg/Middle/Viewport/Content")->SizeDelta().y, summary);
    ButtonAt(*view, "bg/HideBtn").onClick.Invoke();
    Run(0.5f);
    EXPECT_EQ(replaced, 1);  // the message's action took the opening's place
    EXPECT_EQ(actions, 0);
    EXPECT_TRUE(PrivacyAgreement::IsAccepted());
    EXPECT_FALSE(ui.IsShow(PrivacyAgreementView::PATH));
    // The message after `<<` is evaluated only when the check fails, so `front` is never called on
    // an empty list.
    EXPECT_TRUE(Errors().empty()) << Errors().front();
}

TEST_F(ComplianceScreensTest, ThePermissionNoteRecordsItWasSeenAndItsButtonClosesIt) {
    EXPECT_EQ(DataManager::GetIntValue(DataKeys::PERMISSION, 0), 0);
    engine::Node* view = ui.ShowView(APView::PATH);
    ASSERT_TRUE(view);
    // Recorded as soon as the screen is shown, not when it is closed: no frame has run and no
    // button has been pressed.
    EXPECT_EQ(DataManager::GetIntValue(DataKeys::PERMISSION, 0), 1);
    Run(0.5f);
    ButtonAt(*view, "bg/rightBtn").onClick.Invoke();
    Run(0.5f);
    EXPECT_FALSE(ui.IsShow(APView::PATH));
}

TEST_F(ComplianceScreensTest, TheRealNameScreenChecksTheNumberFromItsFields) {
    // With `NoNet` the number is judged on the device, so this test needs no server and the
    // verdict is there as soon as the click returns.
    Global::DevolopType = static_cast<int>(DevelopType::NoNet);
    int offline = 0;
    SMRZViewUtil::GetHooks() = {};
    SMRZViewUtil::GetHooks().continueOffline = [&] { ++offline; };
    SMRZViewUtil::GetHooks().hideView = [this] { ui.HideView(ViewPathInit::SMRZWinPath); };
    // Comes before `ShowView`, as `ViewPathInit::SMRZWinPath` is what both the call below and the
    // hide hook use to find the screen.
    SMRZViewUtil::SetWinViewPath(std::string(SMRZView::PATH));
    engine::Node* view = ui.ShowView(ViewPathInit::SMRZWinPath);
    ASSERT_TRUE(view);
    Run(0.5f);
    auto& name = *view->Find("bg/name")->GetComponent<engine::InputField>();
    auto& id = *view->Find("bg/ID")->GetComponent<engine::InputField>();
    name.SetText("李四");
    id.SetText("12345");
    ButtonAt(*view, "bg/Button").onClick.Invoke();
    EXPECT_EQ(tips, std::vector<std::string>{SMRZViewUtil::mismatchTip});
    EXPECT_EQ(name.GetText(), "");

    // The refusal emptied the name, so it has to be typed again along with a number of 18
    // characters.
    name.SetText("李四");
    id.SetText("110101199001011234");
    ButtonAt(*view, "bg/Button").onClick.Invoke();
    Run(0.5f);
    EXPECT_EQ(offline, 1);
    EXPECT_EQ(engine::Prefs::Get(KEYS::SMRZ_KEY, -1), 1);
    EXPECT_FALSE(ui.IsShow(ViewPathInit::SMRZWinPath));
    // The setting is global and would otherwise carry over into the next test.
    Global::DevolopType = 0;
}

TEST_F(ComplianceScreensTest, TheInviteCardIsFilledCapturedAndShared) {
    std::vector<std::string> shared;
    // A fake of the phone's class with just the calls that sharing makes. `SharePic` notes its
    // first argument; `std::get` throws if that isn't a text, so a change of type shows up here.
    engine::BridgeClass wx;
    wx.name = WXLogin::bridgeClass;
    wx.constructor = [](const engine::BridgeArgs&) { return std::shared_ptr<void>(); };
    wx.staticMethods["regToWx"] = [](const engine::BridgeArgs&) { return engine::BridgeValue{}; };
    wx.staticMethods["SharePic"] = [&](const engine::BridgeArgs& args) {
        shared.push_back(std::get<std::string>(args.at(0)));
        return engine::BridgeValue{};
    };
    engine::Bridge::RegisterClass(std::move(wx));

    // A black-and-white checker stands in for the QR picture.
    std::vector<std::uint8_t> pixels;
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x) {
            // An even sum of x and y gives white, an odd one black: (0,0) is 255 and (1,0) is 0.
            // With four bytes a pixel the 8 by 8 picture takes 256 bytes.
            const std::uint8_t v = (x + y) % 2 ? 0 : 255;
            pixels.insert(pixels.end(), {v, v, v, 255});
        }
    const engine::Texture qr = engine::Texture::FromPixels(8, 8, pixels);
    engine::Node* view = ui.ShowView(ShareView::PATH, ShareData{{}, qr, "小明"});
    ASSERT_TRUE(view);
    auto* card = view->GetComponent<ShareView>();
    ASSERT_TRUE(card);
    ASSERT_TRUE(Written(*card));
    const engine::Texture picture =
        engine::Texture::Load((engine::DataPaths::Data() / WXLogin::sharePicFile).string());
    ASSERT_TRUE(picture);
    const engine::PixelRect rect = ShareUtil::PanelPixels(*view->Find("bg/ImageBg"));
    EXPECT_EQ(picture.Width(), rect.w);
    EXPECT_EQ(picture.Height(), rect.h);
    // Two sizes that agree could both be close to nothing; this rules out a collapsed panel.
    EXPECT_GT(rect.w, 100);

    ButtonAt(*view, "bg/BtnBg/WX").onClick.Invoke();
    ButtonAt(*view, "bg/BtnBg/PYQ").onClick.Invoke();
    // The first button shares with "0" and the second with "1".
    EXPECT_EQ(shared, (std::vector<std::string>{"0", "1"}));
    // The registered `SharePic` holds a reference to `shared`, a local, so the class must not
    // outlive this test.
    engine::Bridge::ClearClasses();
    EXPECT_TRUE(Errors().empty()) << Errors().front();
}

// The card as it is shared: the stand-in QR service draws the code of the share address with the
// player's id, the card shows it, and the captured picture still reads as that address.
TEST_F(ComplianceScreensTest, TheCapturedCardsQrCodeReadsAsTheShareAddress) {
    if (std::system("command -v zbarimg >/dev/null 2>&1") != 0) GTEST_SKIP() << "zbarimg is not installed";
    // The build's own settings and stand-in profile, beside the baked assets the fixture links to.
    const std::filesystem::path build =
        std::filesystem::read_symlink(root / "assets/UI/Kit").parent_path().parent_path().parent_path();
    // `build` is found from the fixture's link: from a target such as /b/assets/UI/Kit, three
    // steps up lead to /b, where `config` lies.
    GlobalGameData::Use(GlobalGameData::Read(build / "config/settings.json"));
    std::string error;
    standin::StandinOptions options;
    options.dataDir = root / "server";
    options.baseConfig = build / "config/standin.json";
    const auto server = standin::StandinServer::Start(options, error);
    ASSERT_TRUE(server) << error;
    ShareQr::SetServiceBase(server->BaseUrl());
    // Cleared first, because the loop below takes this flag as the sign that the QR picture is
    // ready.
    Global::isReady = false;
    const engine::TaskHandle preparing = ShareQr::StartInitErWeiMa("http://127.0.0.1/share", "100001", {});
    for (int i = 0; i < 2000 && !Global::isReady; ++i) {
        engine::Engine::Frame(frame, false);
        // Sleeps only while a request is out, to give the server real time to answer; otherwise
        // frames run at full speed.
        if (engine::WebRequests::Running() > 0) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_TRUE(Global::isReady);
    const engine::Texture qr = engine::Texture::Load(ShareQr::ImagePath().string());
    ASSERT_TRUE(qr);

    engine::Node* view = ui.ShowView(ShareView::PATH, ShareData{{}, qr, "小明"});
    ASSERT_TRUE(view);
    ASSERT_TRUE(Written(*view->GetComponent<ShareView>()));
    const std::filesystem::path card = engine::DataPaths::Data() / WXLogin::sharePicFile;
    const std::filesystem::path decoded = root / "decoded.txt";
    // The file paths are quoted for the shell. `zbarimg` exits with a non-zero code when it finds
    // no code in the picture, so an unreadable card already fails here.
    ASSERT_EQ(
        std::system(("zbarimg --quiet --raw '" + card.string() + "' > '" + decoded.string() + "' 2>/dev/null")
                        .c_str()),
        0);
    std::stringstream text;
    text << std::ifstream(decoded).rdbuf();
    // The id is appended to the address as `&fathid=`, and the line break at the end is the one
    // `zbarimg` prints after each code.
    EXPECT_EQ(text.str(), "http://127.0.0.1/share&fathid=100001\n");
    // Both are global: later tests must not reach for this test's server, which stops with it, or
    // take the QR picture for ready.
    ShareQr::SetServiceBase({});
    Global::isReady = false;
}

}  // namespace
