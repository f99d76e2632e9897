// The auto-open walk over a configuration as the server sends it: the order in which screens open,
// entries that wait for their conditions, handled and repeated entries, and the refusals; then the
// same walk through the view manager, where closing a listed screen opens the next one.

#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "framework/Global.h"
#include "model/Json.h"
#include "persistence/Ciphers.h"
#include "persistence/GlobalGameData.h"
#include "tests/ui/LogCapture.h"
#include "tests/ui/ViewFixture.h"
#include "ui/BindUtil.h"
#include "ui/ComingAutoOpenViewUtil.h"
#include "ui/UILayerMgr.h"
#include "ui/UIManager.h"
#include "ui/ViewBase.h"

namespace {

// The shape of the game configuration's answer, with the auto-open list among its other members.
constexpr const char* configuration = R"({
  "cShareOpen": 0,
  "cOpenUI": { "viewParamsList": [
    { "viewPath": "UI/MIDDLE_UI/SignInView" },
    { "viewPath": "UI/MIDDLE_UI/PiggyBankView", "viewStatu": 2, "IsOnCustumOpen": true,
      "m_customConditions": [ { "customCondition1": "TJHC", "customOperator": ">", "customCondition2": "0" } ] },
    { "viewPath": "UI/MIDDLE_UI/LuckyWheelView", "viewStatu": 0 },
    { "viewPath": "UI/MIDDLE_UI/TJHCView", "IsOnCustumOpen": true },
    { "viewPath": "UI/MIDDLE_UI/SignInView" },
    { "viewPath": "UI/MIDDLE_UI/PieceView", "viewStatu": 2, "IsOnCustumOpen": true,
      "m_customConditions": [ { "customCondition1": "Diamond", "customOperator": ">=", "customCondition2": "50" },
                              { "customCondition1": "todayLogined", "customOperator": "=", "customCondition2": "1" } ] }
  ] } })";

class ComingAutoOpenViewUtilTest : public testing::Test {
protected:
    void SetUp() override {
        ComingAutoOpenViewUtil::SetOpener([this](const std::string& path) { opened.push_back(path); });
        Global::userData.cUserData.gMainTaskProgress = 1;  // the guide is over
        Global::userData.sUserData.TJHC = 0;
        Global::userData.sUserData.Diamond = "80";
        Global::userData.cUserData.todayLogined = 1;
        const std::optional<GameConfigSheet> sheet =
            JsonReaderUtil::JsonToData<GameConfigSheet>(configuration);
        ASSERT_TRUE(sheet && sheet->cOpenUI.JsonText());
        list = *JsonReaderUtil::JsonToData<ViewParamsList>(*sheet->cOpenUI.JsonText());
    }
    void TearDown() override {
        ComingAutoOpenViewUtil::Reset();
        ComingAutoOpenViewUtil::SetOpener({});
    }
    ViewParamsList list;
    std::vector<std::string> opened;
};

TEST_F(ComingAutoOpenViewUtilTest, OpensInOrderSkippingWhatWaitsOrIsHandled) {
    ComingAutoOpenViewUtil::InitConfigFromServerData(list);
    ComingAutoOpenViewUtil::InitConfigFromServerData(ViewParamsList{});  // taken once a run
    ASSERT_EQ(ComingAutoOpenViewUtil::ViewArray().viewParamsList.size(), 6u);

    ComingAutoOpenViewUtil::OpenView();
    EXPECT_EQ(opened, std::vector<std::string>{"UI/MIDDLE_UI/SignInView"});
    EXPECT_EQ(ComingAutoOpenViewUtil::ViewIndex(), 1);

    // The piggy bank's condition fails (TJHC 0): handled, and the same call goes on past the handled
    // lucky wheel to the TJHC entry, which waits for conditions yet has the first-open status: it is
    // passed over without opening, and the index stops after it.
    ComingAutoOpenViewUtil::OpenView();
    EXPECT_EQ(opened.size(), 1u);
    EXPECT_EQ(ComingAutoOpenViewUtil::ViewIndex(), 4);
    EXPECT_EQ(ComingAutoOpenViewUtil::RecordedEntry("UI/MIDDLE_UI/PiggyBankView")->viewStatu,
              ViewStatus::None);

    // The sign-in screen again is found handled and skipped; the pieces screen's conditions hold.
    ComingAutoOpenViewUtil::OpenView();
    EXPECT_EQ(opened, (std::vector<std::string>{"UI/MIDDLE_UI/SignInView", "UI/MIDDLE_UI/PieceView"}));
    EXPECT_EQ(ComingAutoOpenViewUtil::ViewIndex(), 5);

    ComingAutoOpenViewUtil::OpenView();  // past the end: nothing more
    EXPECT_EQ(opened.size(), 2u);
    EXPECT_EQ(ComingAutoOpenViewUtil::ViewIndex(), 5);
    EXPECT_EQ(ComingAutoOpenViewUtil::GetViewIndex("UI/MIDDLE_UI/TJHCView"), 3);
    EXPECT_EQ(ComingAutoOpenViewUtil::GetViewIndex("UI/MIDDLE_UI/PieceView"),
              -1);  // the last is not searched
}

TEST_F(ComingAutoOpenViewUtilTest, RefusesBeforeTheGuideEndsAndBeforeTheListComes) {
    ComingAutoOpenViewUtil::OpenView();
    EXPECT_TRUE(opened.empty());  // no list yet

    ComingAutoOpenViewUtil::InitConfigFromServerData(list);
    Global::userData.cUserData.gMainTaskProgress = 0;
    ComingAutoOpenViewUtil::OpenView();
    EXPECT_TRUE(opened.empty());
    EXPECT_EQ(ComingAutoOpenViewUtil::ViewIndex(), 0);

    Global::userData.cUserData.gMainTaskProgress = 1;
    Global::userData.sUserData.TJHC = 5;  // now the piggy bank opens too
    ComingAutoOpenViewUtil::OpenView();
    ComingAutoOpenViewUtil::OpenView();
    EXPECT_EQ(opened, (std::vector<std::string>{"UI/MIDDLE_UI/SignInView", "UI/MIDDLE_UI/PiggyBankView"}));
}

// The two-layer text of a JSON text, as the server sends the list for LoadOpenUIData: AES with the
// data key, then DES with the layer key.
std::string TwoLayers(const std::string& json,
                      const std::string& layerKey = GlobalGameData::GetKEY(EncryptionType::DES)) {
    return DESEncryption::DESEncrypt(
        *AESEncrypt::AesEncryptor_Base64(json, GlobalGameData::GetKEY(EncryptionType::AES)), layerKey);
}

// The game configuration's answer read the way the game reads it, with the launch switch on or off,
// and the list taken from its cOpenUI; or refused with the reason in the log.
TEST_F(ComingAutoOpenViewUtilTest, TheListIsTakenInTheFormTheLaunchSwitchSaysOrRefusedWithTheReason) {
    const std::string listJson = JsonReaderUtil::DataToJson(list);
    struct Case {
        const char* name;
        bool loadOpenUIData;
        bool tablesEnciphered;
        JsonReaderUtil::Json cOpenUI;
        const char* logged;  // the reason, or null when the list is taken
    };
    const Case cases[] = {
        {"enciphered", true, true, TwoLayers(listJson), nullptr},
        {"enciphered, the table switch off", true, false, listJson, nullptr},
        {"the object", false, true, JsonReaderUtil::Json::parse(listJson), nullptr},
        {"another layer key", true, true, TwoLayers(listJson, "87654321"), "its DES layer does not open"},
        {"not hexadecimal", true, true, "not the list", "its DES layer does not open"},
        {"DES over plain JSON", true, true,
         DESEncryption::DESEncrypt(listJson, GlobalGameData::GetKEY(EncryptionType::DES)),
         "its AES layer does not open"},
        {"enciphered other text", true, true, TwoLayers("[1, 2"),
         "the deciphered text is not the list's JSON"},
        {"the object, the switch on", true, true, JsonReaderUtil::Json::parse(listJson),
         "expects it as enciphered text, but it came as a JSON object"},
        {"text, the switch off", false, true, TwoLayers(listJson), "which needs LoadOpenUIData"},
    };
    const bool tables = Global::LoadEncryptionData;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ComingAutoOpenViewUtil::Reset();
        opened.clear();
        Global::local_gameConfig = GameConfig{};
        Global::local_gameConfig->LoadOpenUIData = c.loadOpenUIData;
        Global::LoadEncryptionData = c.tablesEnciphered;
        const JsonReaderUtil::Json answer = {{"cShareOpen", 0}, {"cOpenUI", c.cOpenUI}};
        const std::optional<GameConfigSheet> sheet =
            JsonReaderUtil::JsonToData<GameConfigSheet>(answer.dump());
        ASSERT_TRUE(sheet);
        LogCapture log;
        ComingAutoOpenViewUtil::InitConfigFromServerData(sheet->cOpenUI);
        ComingAutoOpenViewUtil::OpenView();
        if (c.logged) {
            EXPECT_FALSE(ComingAutoOpenViewUtil::IsInit());
            EXPECT_TRUE(opened.empty());
            EXPECT_TRUE(log.Logged(c.logged)) << (log.Errors().empty() ? "" : log.Errors().front());
            EXPECT_TRUE(log.Logged("no screen opens by itself this run"));
        } else {
            EXPECT_EQ(ComingAutoOpenViewUtil::ViewArray().viewParamsList.size(), 6u);
            EXPECT_EQ(opened, std::vector<std::string>{"UI/MIDDLE_UI/SignInView"});
            EXPECT_FALSE(log.Logged("cannot be read"));
        }
    }
    Global::LoadEncryptionData = tables;
    Global::local_gameConfig.reset();
}

// A screen of the walk: it asks for the next one when it closes, by its close button or otherwise.
class ListedView : public ViewBase {
public:
    static inline std::vector<std::string> shown;

protected:
    void InitChild() override {
        AutoNextOpenView = true;
        SetCloseBtnListener(Util().Get("parent/closeBtn")->Btn.Get());
    }
    void Show(const std::any&) override { shown.push_back(GetNode().Name()); }
};
class PlainView : public ViewBase {};

class AutoOpenThroughViewsTest : public ViewFixture {
protected:
    void SetUp() override {
        ViewFixture::SetUp();
        for (const char* path : {"UI/MIDDLE_UI/SignInView", "UI/MIDDLE_UI/PiggyBankView",
                                 "UI/MIDDLE_UI/TJHCView", "UI/TOP_UI/RewardView", "UI/MIDDLE_UI/ShareView"}) {
            Write(path, R"({ "include": "UI/Kit/Dialog" })");
            BindUtil::Bind({path, 0}, engine::ComponentRegistry::Of<ListedView>());
        }
        Write("UI/MIDDLE_UI/Plain", R"({ "include": "UI/Kit/Dialog" })");
        BindUtil::Bind({"UI/MIDDLE_UI/Plain", 0}, engine::ComponentRegistry::Of<PlainView>());
        UILayerMgr::Inst()->Init();
        Global::userData.cUserData.gMainTaskProgress = 1;
        Global::userData.sUserData.TJHC = 0;
        const std::optional<ViewParamsList> list = JsonReaderUtil::JsonToData<ViewParamsList>(R"({
          "viewParamsList": [
            { "viewPath": "UI/MIDDLE_UI/SignInView" },
            { "viewPath": "UI/MIDDLE_UI/PiggyBankView", "viewStatu": 2, "IsOnCustumOpen": true,
              "m_customConditions": [ { "customCondition1": "TJHC", "customOperator": ">", "customCondition2": "0" } ] },
            { "viewPath": "UI/MIDDLE_UI/TJHCView" },
            { "viewPath": "UI/TOP_UI/RewardView" },
            { "viewPath": "UI/MIDDLE_UI/ShareView" }
          ] })");
        ASSERT_TRUE(list);
        ComingAutoOpenViewUtil::InitConfigFromServerData(*list);
        ListedView::shown.clear();
    }
    void TearDown() override {
        ComingAutoOpenViewUtil::Reset();
        ViewFixture::TearDown();
    }
    engine::Button* CloseButton(std::string_view path) {
        return ui.GetViweTemplate(path)->Find("parent/closeBtn")->GetComponent<engine::Button>();
    }
    UIManager& ui = *UIManager::Inst();
};

TEST_F(AutoOpenThroughViewsTest, ClosingAListedScreenOpensTheNextInOrder) {
    ComingAutoOpenViewUtil::OpenView();  // the game scene starts
    EXPECT_EQ(ui.ShownPaths(), std::vector<std::string>{"UI/MIDDLE_UI/SignInView"});

    // The close button: the piggy bank's condition fails, so the TJHC screen comes next.
    CloseButton("UI/MIDDLE_UI/SignInView")->onClick.Invoke();
    Run(0.1f);
    EXPECT_EQ(ui.ShownPaths(), std::vector<std::string>{"UI/MIDDLE_UI/TJHCView"});
    EXPECT_EQ(ui.Stack(UILayer::MIDDLE_UI), std::vector<std::string>{"UI/MIDDLE_UI/TJHCView"});

    // Closed through the view manager: the next entry is on another layer.
    ui.HideView("UI/MIDDLE_UI/TJHCView");
    EXPECT_EQ(ui.ShownPaths(), std::vector<std::string>{"UI/TOP_UI/RewardView"});

    // A screen that does not ask for it opens nothing; opening it over the share screen closes that
    // one, whose next entry (none: it is the last) changes nothing.
    ui.HideView("UI/TOP_UI/RewardView");
    EXPECT_EQ(ui.ShownPaths(), std::vector<std::string>{"UI/MIDDLE_UI/ShareView"});
    ASSERT_TRUE(ui.ShowView("UI/MIDDLE_UI/Plain"));
    EXPECT_EQ(ui.ShownPaths(), std::vector<std::string>{"UI/MIDDLE_UI/Plain"});
    ui.HideView("UI/MIDDLE_UI/Plain");
    EXPECT_TRUE(ui.ShownPaths().empty());

    EXPECT_EQ(ListedView::shown,
              (std::vector<std::string>{"SignInView", "TJHCView", "RewardView", "ShareView"}));
    EXPECT_EQ(ComingAutoOpenViewUtil::ViewIndex(), 4);
}

TEST_F(AutoOpenThroughViewsTest, ANextScreenOpenedWhileAnotherOpensStaysBelowIt) {
    ComingAutoOpenViewUtil::OpenView();
    // Opening a screen on the sign-in screen's layer closes it, and its close opens the next entry
    // first: both end up open, the new one on top.
    ASSERT_TRUE(ui.ShowView("UI/MIDDLE_UI/Plain"));
    EXPECT_EQ(ui.Stack(UILayer::MIDDLE_UI),
              (std::vector<std::string>{"UI/MIDDLE_UI/TJHCView", "UI/MIDDLE_UI/Plain"}));
    EXPECT_TRUE(ui.IsShow("UI/MIDDLE_UI/TJHCView"));
    EXPECT_FALSE(ui.IsShow("UI/MIDDLE_UI/SignInView"));
}

}  // namespace
