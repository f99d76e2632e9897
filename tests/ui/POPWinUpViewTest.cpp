// The server pop-up window as the game opens it: through the view manager, on the real window
// template. An ordinary pop-up opens, fills and closes by its own "goto" button; one with an exit
// button switches the view manager off, so that nothing opens or closes any more and only quitting
// is left.

#include <filesystem>

#include <gtest/gtest.h>

#include "engine/platform/OpenUrl.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "tests/ui/ViewFixture.h"
#include "ui/BindUtil.h"
#include "ui/POPWinUpView.h"
#include "ui/PopUpHooks.h"
#include "ui/PopUpWin.h"
#include "ui/PopUpWinView.h"
#include "ui/UILayerMgr.h"
#include "ui/UIManager.h"

namespace {

class OtherView : public ViewBase {};
constexpr const char* other = "UI/MIDDLE_UI/Other";

class POPWinUpViewTest : public ViewFixture {
protected:
    void SetUp() override {
        ViewFixture::SetUp();
        // The middle layer gets written to below: only the test window's template is linked in.
        LinkBaked({"UI/TIP_UI", "UI/TIP_UP_UI", "UI/MIDDLE_UI/PopUpWinViewTest.node.json"});
        Write(other, R"({ "include": "UI/Kit/Dialog" })");
        InitCustomAttributes().Init();
        BindUtil::Bind({other, 0}, engine::ComponentRegistry::Of<OtherView>());
        UILayerMgr::Inst()->Init();
        ViewPathInit::Init();
        engine::SetUrlOpener([](const std::string&) {});
        PopUpHooks::SetQuitApplication([this] { ++quits; });
    }
    void TearDown() override {
        engine::SetUrlOpener({});
        ViewFixture::TearDown();
    }

    /// The window's buttons on show, with their labels.
    std::vector<std::pair<std::string, engine::Button*>> Buttons(engine::Node& window) const {
        std::vector<std::pair<std::string, engine::Button*>> shown;
        for (const auto& child : window.Find("bg/Btnparent")->Children())
            if (child->ActiveSelf())
                shown.emplace_back(child->Find("BtnText")->GetComponent<engine::Text>()->GetText(),
                                   child->GetComponent<engine::Button>());
        return shown;
    }

    UIManager& ui = *UIManager::Inst();
    int quits = 0;
};

TEST_F(POPWinUpViewTest, AnOrdinaryPopUpOpensFilledAndClosesByItsButton) {
    ASSERT_TRUE(ui.ShowView(other));
    const PopUpData record{"公告", {{"text", "今天所有饮品八折。"}}, {{"goto", "知道了"}}, ""};
    engine::Node* window = PopUpWin::ShowServerPopUp(record);
    ASSERT_TRUE(window);
    EXPECT_EQ(window->Parent(), UILayerMgr::Inst()->GetLayerTrans(UILayer::TIP_UI));
    ASSERT_TRUE(window->GetComponent<POPWinUpView>());
    EXPECT_TRUE(ui.Ison());
    EXPECT_TRUE(PopUpWin::IsShow);
    Run(0.1f);
    EXPECT_EQ(window->Find("bg/Title/title")->GetComponent<engine::Text>()->GetText(), "公告");
    EXPECT_FALSE(window->Find("bg/FreezeAbout/FreezeTime")->ActiveSelf());
    EXPECT_FALSE(window->Find("bg/Btnparent/rightBtn")->ActiveSelf());  // the template stays hidden
    const auto buttons = Buttons(*window);
    ASSERT_EQ(buttons.size(), 1u);
    EXPECT_EQ(buttons[0].first, "知道了");
    EXPECT_TRUE(ui.IsShow(other));  // another layer: untouched

    buttons[0].second->onClick.Invoke();
    Run(0.5f);
    EXPECT_FALSE(ui.IsShow(PopUpWin::PopUpWinPath));
    EXPECT_FALSE(PopUpWin::IsShow);
    EXPECT_TRUE(Buttons(*window).empty());
    EXPECT_TRUE(ui.Stack(UILayer::TIP_UI).empty());
    EXPECT_EQ(quits, 0);

    // The next pop-up reuses the window and shows only its own buttons.
    ASSERT_EQ(
        PopUpWin::ShowServerPopUp({"", {}, {{"url", "官网###https://example.com"}, {"goto", "好"}}, ""}),
        window);
    EXPECT_FALSE(window->Find("bg/Title")->ActiveSelf());
    EXPECT_EQ(Buttons(*window).size(), 2u);
    EXPECT_TRUE(Errors().empty());
}

TEST_F(POPWinUpViewTest, AnExitPopUpLeavesOnlyQuitting) {
    ASSERT_TRUE(ui.ShowView(other));
    const PopUpData record{"账号异常",
                           {{"text", "您的账号存在异常，请联系客服。"}},
                           {{"goto", "知道了"}, {"exit", "退出游戏"}},
                           "1893456000"};
    engine::Node* window = PopUpWin::ShowServerPopUp(record);
    ASSERT_TRUE(window);
    EXPECT_FALSE(ui.Ison());
    EXPECT_TRUE(ui.IsShow(PopUpWin::PopUpWinPath));
    EXPECT_TRUE(window->Find("bg/FreezeAbout/FreezeTime")->ActiveSelf());

    // Nothing opens or closes any more, on any layer; a second pop-up does not replace this one.
    EXPECT_EQ(ui.ShowView(other), nullptr);
    ui.HideView(other);
    ui.HideView(PopUpWin::PopUpWinPath);
    EXPECT_EQ(PopUpWin::ShowServerPopUp({"", {}, {{"goto", "好"}}, ""}), nullptr);
    EXPECT_TRUE(ui.IsShow(other));
    EXPECT_TRUE(ui.IsShow(PopUpWin::PopUpWinPath));

    const auto buttons = Buttons(*window);
    ASSERT_EQ(buttons.size(), 2u);
    EXPECT_EQ(buttons[0].first, "知道了");
    buttons[0].second->onClick.Invoke();  // "goto" closes nothing now
    Run(0.5f);
    EXPECT_TRUE(ui.IsShow(PopUpWin::PopUpWinPath));
    EXPECT_EQ(quits, 0);
    EXPECT_EQ(buttons[1].first, "退出游戏");
    buttons[1].second->onClick.Invoke();
    EXPECT_EQ(quits, 1);
}

TEST_F(POPWinUpViewTest, APopUpArrivingWhileOneIsOpenReplacesItsRecord) {
    engine::Node* window = PopUpWin::ShowServerPopUp({"公告", {{"text", "a"}}, {{"goto", "知道了"}}, ""});
    ASSERT_TRUE(window);
    Run(0.1f);

    // An exit pop-up while the ordinary one is open: the window shows the new record, and the manager
    // goes off only now that the exit button is on screen.
    const PopUpData exit{"账号异常", {{"text", "b"}}, {{"exit", "退出游戏"}}, ""};
    EXPECT_EQ(PopUpWin::ShowServerPopUp(exit), window);
    Run(0.1f);
    EXPECT_FALSE(ui.Ison());
    EXPECT_EQ(window->Find("bg/Title/title")->GetComponent<engine::Text>()->GetText(), "账号异常");
    auto buttons = Buttons(*window);
    ASSERT_EQ(buttons.size(), 1u);
    EXPECT_EQ(buttons[0].first, "退出游戏");
    buttons[0].second->onClick.Invoke();
    EXPECT_EQ(quits, 1);

    // A second exit pop-up takes the place of the first.
    EXPECT_EQ(PopUpWin::ShowServerPopUp({"停服", {}, {{"exit", "退出"}}, ""}), window);
    buttons = Buttons(*window);
    ASSERT_EQ(buttons.size(), 1u);
    EXPECT_EQ(buttons[0].first, "退出");
    EXPECT_EQ(window->Find("bg/Title/title")->GetComponent<engine::Text>()->GetText(), "停服");
}

TEST_F(POPWinUpViewTest, AnExitPopUpThatCannotOpenLeavesTheManagerOn) {
    PopUpWin::PopUpWinPath = "UI/TIP_UI/Missing";
    EXPECT_EQ(PopUpWin::ShowServerPopUp({"", {}, {{"exit", "退出游戏"}}, ""}), nullptr);
    PopUpWin::PopUpWinPath = std::string(POPWinUpView::PATH);
    EXPECT_TRUE(ui.Ison());
}

TEST_F(POPWinUpViewTest, UntilTheLaunchSetsItsPathNoPopUpOpensAndTheLogSaysWhy) {
    PopUpWin::PopUpWinPath.clear();
    EXPECT_EQ(PopUpWin::ShowServerPopUp({"公告", {}, {{"goto", "知道了"}}, ""}), nullptr);
    EXPECT_TRUE(Logged("页面加载路径错误,请修改 ViewPathInit.Init() 中初始化方法"));
    EXPECT_TRUE(ui.Ison());
    ViewPathInit::Init();
    EXPECT_EQ(PopUpWin::PopUpWinPath, "UI/TIP_UI/POPWinUpView");
    EXPECT_TRUE(PopUpWin::ShowServerPopUp({"公告", {}, {{"goto", "知道了"}}, ""}));
}

// The two further windows fill the same record by their own child paths: the top-layer window and the
// test window, which keeps one PopUpWin for all its shows.
TEST_F(POPWinUpViewTest, TheFurtherWindowsFillARecordByTheirOwnPaths) {
    for (const std::string_view path : {UI::PopUpWinView::PATH, ::Test::PopUpWinView::PATH}) {
        SCOPED_TRACE(path);
        const PopUpData record{
            "公告", {{"text", "今天所有饮品八折。"}}, {{"goto", "知道了"}, {"goto", "好"}}, ""};
        engine::Node* window = ui.ShowView(path, record);
        ASSERT_TRUE(window);
        Run(0.1f);
        EXPECT_EQ(window->Find("bg/title/Text")->GetComponent<engine::Text>()->GetText(), "公告");
        int shown = 0;
        for (const auto& child : window->Find("bg/Btns")->Children()) shown += child->ActiveSelf();
        EXPECT_EQ(shown, 2);
        EXPECT_FALSE(window->Find("bg/FreezeTime/freezeTimeTex")->ActiveSelf());
        ui.HideView(path);
        Run(0.5f);
    }
    EXPECT_TRUE(Errors().empty());
}

}  // namespace
