// The controller base over a screen template: child controllers anywhere in the active subtree follow
// its life once each, a click on any of its buttons runs the update listeners and then the refresh,
// and the view manager hands a view's frame-counted components to its controller.

#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "tests/ui/ViewFixture.h"
#include "ui/ControllerBase.h"
#include "ui/UIManager.h"

namespace {

std::vector<std::string> events;

std::string DataText(const std::any& data) {
    const auto* text = std::any_cast<std::string>(&data);
    return text ? *text : "none";
}

/// A controller that records its life as "<tag>:<step>".
class ProbeController : public ControllerBase {
public:
    std::string tag = "c";
    void Describe(engine::Fields& f) override { f("tag", tag); }
    void BaseShow(const std::any& data) override {
        events.push_back(tag + ":show " + DataText(data));
        ControllerBase::BaseShow(data);
    }
    void BaseHide(const std::any& data) override {
        events.push_back(tag + ":hide " + DataText(data));
        ControllerBase::BaseHide(data);
    }
    void UpdateFun() override {
        events.push_back(tag + ":update");
        ControllerBase::UpdateFun();
    }

protected:
    void InitChild() override { events.push_back(tag + ":init"); }
};
ENGINE_COMPONENT(ProbeController);

/// Frame-counted work beside a controller.
class Ticker : public engine::Component, public IUpdate {
public:
    int Times() const override { return 0; }
    void SetTimes(int) override {}
    int UpdateTimes() const override { return 0; }
    void UpdateFun() override { events.push_back("ticker"); }
};
ENGINE_COMPONENT(Ticker);

class ControllerBaseTest : public ViewFixture {
protected:
    void SetUp() override {
        ViewFixture::SetUp();
        Write("UI/MIDDLE_UI/Panel", R"({
            "include": "UI/Kit/Dialog", "ProbeController": { "tag": "root" }, "Ticker": {},
            "children": [
                { "name": "parent", "children": [
                    { "name": "content", "children": [
                        { "name": "row", "ProbeController": { "tag": "row" }, "children": [
                            { "name": "cell", "ProbeController": { "tag": "cell" } } ] },
                        { "name": "hidden", "active": false, "ProbeController": { "tag": "hidden" } },
                        { "name": "ok", "style": "button-green" } ] } ] } ] })");
        panel =
            engine::Templates::Instantiate("UI/MIDDLE_UI/Panel", engine::SceneManager::Active().AddRoot("C"));
        ASSERT_TRUE(panel);
        controller = panel->GetComponent<ProbeController>();
        events.clear();
    }
    engine::Node* panel = nullptr;
    ProbeController* controller = nullptr;
};

TEST_F(ControllerBaseTest, ChildControllersFollowItsLifeAndButtonsRefreshIt) {
    controller->Init();
    controller->Init();  // once only
    // Every child of the active subtree, deeper ones too, is initialised once; the hidden one is not.
    EXPECT_EQ(events, (std::vector<std::string>{"root:init", "row:init", "cell:init"}));

    events.clear();
    controller->BaseShow(std::string("d"));
    controller->BaseHide({});
    EXPECT_EQ(events, (std::vector<std::string>{"root:show d", "row:show d", "cell:show d", "cell:show d",
                                                "root:hide none", "row:hide none", "cell:hide none",
                                                "cell:hide none"}));  // the row passes it on to its cell too

    // The close button of the frame and the "ok" button both refresh: listeners, then the children.
    events.clear();
    UIManager::Inst()->AddUpdateListener(*panel);
    controller->AddUpdateListener([] { events.push_back("listener"); });
    panel->Find("parent/content/ok")->GetComponent<engine::Button>()->onClick.Invoke();
    EXPECT_EQ(events, (std::vector<std::string>{"ticker", "listener", "root:update", "row:update",
                                                "cell:update", "cell:update"}));
    events.clear();
    panel->Find("parent/closeBtn")->GetComponent<engine::Button>()->onClick.Invoke();
    EXPECT_EQ(events.size(), 6u);
    EXPECT_TRUE(Errors().empty());
}

TEST_F(ControllerBaseTest, HandingUpdatesToANodeWithoutAControllerIsLogged) {
    UIManager::Inst()->AddUpdateListener(*panel->Find("parent/content/ok"));
    EXPECT_TRUE(Logged("当前物体没有IController组件，物体名称:ok"));
}

}  // namespace
