// Opening and closing views by path: one view per layer, stale entries, the gate, bad paths that
// leave the open view in place, the show and hide order with sub-views and animations, and the
// binding table's order.

#include <algorithm>

#include <gtest/gtest.h>

#include "engine/ui/Canvas.h"
#include "framework/LifeCycle.h"
#include "tests/ui/ViewFixture.h"
#include "ui/BindUtil.h"
#include "ui/UILayerMgr.h"
#include "ui/UIManager.h"
#include "ui/ViewBase.h"

namespace {

std::vector<std::string> events;

std::string DataText(const std::any& data) {
    if (!data.has_value()) return "none";
    if (const auto* text = std::any_cast<std::string>(&data)) return *text;
    return "?";
}

/// A screen or sub-view that records its life as "<tag>:<step>".
class Probe : public ViewBase {
public:
    std::string tag = "view";
    void Describe(engine::Fields& f) override { f("tag", tag); }
    void UpdateFun() override {
        events.push_back(tag + ":update");
        ViewBase::UpdateFun();
    }

protected:
    void InitChild() override { events.push_back(tag + ":initChild"); }
    void Show(const std::any& data) override { events.push_back(tag + ":show " + DataText(data)); }
    void Hide(const std::any& data) override { events.push_back(tag + ":hide " + DataText(data)); }
};
ENGINE_COMPONENT(Probe);

class AlphaView : public Probe {};
class BetaView : public Probe {};
class BaseScreen : public Probe {};
class AnimatedView : public Probe {};
class First : public ViewBase {};
class Second : public ViewBase {};
BIND_VIEW(AlphaView, "UI/MIDDLE_UI/Alpha", 0);

constexpr const char* alpha = "UI/MIDDLE_UI/Alpha";
constexpr const char* beta = "UI/MIDDLE_UI/Beta";
constexpr const char* base = "UI/BASE_UI/Home";

class UIManagerTest : public ViewFixture {
protected:
    void SetUp() override {
        ViewFixture::SetUp();
        for (const char* path : {alpha, beta, base}) Write(path, R"({ "style": "screen" })");
        InitCustomAttributes().Init();
        BindUtil::Bind({beta, 0}, engine::ComponentRegistry::Of<BetaView>());
        BindUtil::Bind({base, 0}, engine::ComponentRegistry::Of<BaseScreen>());
        UILayerMgr::Inst()->Init();
        events.clear();
    }
    UIManager& ui = *UIManager::Inst();
};

TEST_F(UIManagerTest, OneViewPerLayerStaleEntriesAndTheGate) {
    engine::Node* home = ui.ShowView(base);
    ASSERT_TRUE(home);
    engine::Node* a = ui.ShowView(alpha, std::string("first"));
    ASSERT_TRUE(a);
    EXPECT_EQ(a->Name(), "Alpha");
    EXPECT_EQ(a->Parent(), UILayerMgr::Inst()->GetLayerTrans(UILayer::MIDDLE_UI));
    EXPECT_EQ(a->Parent()->Parent(), ui.Canvas());
    EXPECT_TRUE(ui.Canvas()->Persistent());
    EXPECT_EQ(a->GetComponent<AlphaView>()->GetUIAnimationMgr()->ShowAni(), nullptr);

    // Opening an open view does nothing: no second show, no new data.
    events.clear();
    EXPECT_EQ(ui.ShowView(alpha, std::string("again")), nullptr);
    EXPECT_TRUE(events.empty());

    // Opening a second view on the layer closes the first once, without data; other layers stay.
    engine::Node* b = ui.ShowView(beta);
    ASSERT_TRUE(b);
    EXPECT_EQ(events, (std::vector<std::string>{"view:hide none", "view:initChild", "view:update",
                                                "view:show none"}));
    EXPECT_FALSE(ui.IsShow(alpha));
    EXPECT_TRUE(ui.HasView(alpha));
    EXPECT_TRUE(ui.IsShow(base));
    EXPECT_EQ(ui.Stack(UILayer::MIDDLE_UI), std::vector<std::string>{beta});

    // Hiding a path that is not its layer's current entry does nothing.
    ui.HideView(alpha);
    ui.HideView(base + std::string("x"));
    EXPECT_TRUE(ui.IsShow(beta));

    // A view that closes itself keeps its stale entry until it is opened again.
    b->GetComponent<BetaView>()->BaseHide();
    EXPECT_FALSE(ui.IsShow(beta));
    EXPECT_EQ(ui.Stack(UILayer::MIDDLE_UI), std::vector<std::string>{beta});
    events.clear();
    EXPECT_EQ(ui.ShowView(beta, std::string("back")), b);
    EXPECT_EQ(events,
              (std::vector<std::string>{"view:update", "view:show back"}));  // no Hide on the inactive view
    EXPECT_EQ(ui.Stack(UILayer::MIDDLE_UI), std::vector<std::string>{beta});

    // The gate stops opens and closes on every layer.
    ui.SetIson(false);
    EXPECT_EQ(ui.ShowView(alpha), nullptr);
    ui.HideView(beta);
    ui.HideView(base);
    EXPECT_TRUE(ui.IsShow(beta));
    EXPECT_TRUE(ui.IsShow(base));
    ui.SetIson(true);

    ui.HideView(beta, std::string("bye"));
    EXPECT_FALSE(ui.IsShow(beta));
    EXPECT_TRUE(ui.Stack(UILayer::MIDDLE_UI).empty());
    EXPECT_EQ(ui.ShownPaths(), std::vector<std::string>{base});
}

TEST_F(UIManagerTest, BadPathsAreLoggedOpenNothingAndLeaveTheOpenViewInPlace) {
    Write("UI/MIDDLE_UI/Unbound", R"({ "style": "screen" })");
    Write("UI/MIDDLE_UI/Broken", R"({ "style": "screen", )");
    BindUtil::Bind({"UI/MIDDLE_UI/Broken", 0}, engine::ComponentRegistry::Of<BetaView>());
    BindUtil::Bind({"UI/MIDDLE_UI/Missing", 0}, engine::ComponentRegistry::Of<BetaView>());
    ASSERT_TRUE(ui.ShowView(alpha));

    struct Case {
        const char* path;
        const char* logged;  // part of the error line; empty when only the layer lookup logs
    };
    const Case cases[] = {
        {"UI/MIDDLE_UI/Unbound", "当前数据中未包含路径：UI/MIDDLE_UI/Unbound"},
        {"UI/MIDDLE_UI/Broken", "Broken"},
        {"UI/MIDDLE_UI/Missing", "Missing"},
        {"UI/NOPE_UI/Alpha", ""},
        {"NoLayer", ""},
        {"", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        events.clear();
        EXPECT_EQ(ui.ShowView(c.path), nullptr);
        EXPECT_FALSE(ui.IsShow(c.path));
        EXPECT_TRUE(ui.IsShow(alpha));
        EXPECT_TRUE(events.empty());
        if (*c.logged) {
            EXPECT_TRUE(Logged(c.logged));
        }
    }
    EXPECT_EQ(ui.Stack(UILayer::MIDDLE_UI), std::vector<std::string>{alpha});
    // A path that names no layer is looked up once and cached as no layer.
    EXPECT_EQ(UILayerConfig::Layers().at("UI/NOPE_UI/Alpha"), UILayer::COUNT);

    errors.clear();
    EXPECT_FALSE(ui.IsShow("UI/TOP_UI/Never"));
    EXPECT_TRUE(Errors().empty());
    EXPECT_EQ(ui.GetViweTemplate("UI/TOP_UI/Never"), nullptr);
    EXPECT_TRUE(Logged("当前预制为在uimanager管理当中,path:UI/TOP_UI/Never"));
    EXPECT_EQ(ui.GetViweTemplate<AlphaView>(alpha), ui.GetViweTemplate(alpha)->GetComponent<AlphaView>());
}

TEST_F(UIManagerTest, ShowAndHideWithSubViewsAndAnimations) {
    // A fade-out of the panel on hide, a pop-in of its content on show; a sub-view beside them.
    Write("UI/TOP_UI/Animated", R"({ "style": "screen", "children": [
        { "name": "parent", "size": [600, 400],
          "UIAnimation": { "ChoseAnimationType": "FadeOut", "PlayType": "PlayOnHide", "AnimationDuration": 0.3,
                           "IsAddHideAni": true },
          "children": [
            { "name": "content", "size": [500, 300],
              "UIAnimation": { "ChoseAnimationType": "PopIn", "PlayType": "PlayOnShow", "AnimationDuration": 0.5,
                               "Scala": 0.5, "TweenEase": "Linear" } } ] },
        { "name": "sub", "Probe": { "tag": "sub" } },
        { "name": "plain", "Image": {} } ] })");
    BindUtil::Bind({"UI/TOP_UI/Animated", 0}, engine::ComponentRegistry::Of<AnimatedView>());
    engine::Time::SetTimeScale(0);  // the show wait runs on the wall clock

    engine::Node* root = ui.ShowView("UI/TOP_UI/Animated", std::string("gift"));
    ASSERT_TRUE(root);
    auto& view = *root->GetComponent<AnimatedView>();
    EXPECT_EQ(events,
              (std::vector<std::string>{"view:initChild", "sub:initChild", "sub:update", "sub:show gift",
                                        "view:update", "sub:update", "view:show gift"}));
    EXPECT_TRUE(view.ShowTweener);
    EXPECT_TRUE(view.HideTweener);
    EXPECT_FALSE(view.IsUIAnimationComplete());
    Run(0.45f);
    EXPECT_FALSE(view.IsUIAnimationComplete());
    Run(0.1f);
    EXPECT_TRUE(view.IsUIAnimationComplete());
    engine::Time::SetTimeScale(1);

    events.clear();
    ui.HideView("UI/TOP_UI/Animated", std::string("done"));
    EXPECT_EQ(events, (std::vector<std::string>{"sub:hide done", "view:hide done"}));
    EXPECT_FLOAT_EQ(view.HideDailyTime(), 0.3f);
    EXPECT_FALSE(view.IsUIAnimationComplete());
    Run(0.2f);
    EXPECT_TRUE(root->ActiveSelf());  // waits for the fade
    Run(0.2f);
    EXPECT_FALSE(root->ActiveSelf());
    EXPECT_FALSE(ui.IsShow("UI/TOP_UI/Animated"));

    // A hide of an inactive screen still reaches its sub-views, but not the screen's own Hide.
    ASSERT_EQ(ui.ShowView("UI/TOP_UI/Animated"), root);
    root->SetActive(false);
    events.clear();
    view.BaseHide(std::string("again"));
    EXPECT_EQ(events, (std::vector<std::string>{"sub:hide again"}));

    // Without animations a view is complete at once.
    ASSERT_TRUE(ui.ShowView(alpha));
    EXPECT_TRUE(ui.GetViweTemplate<AlphaView>(alpha)->IsUIAnimationComplete());
    EXPECT_FALSE(ui.GetViweTemplate<AlphaView>(alpha)->ShowTweener);
}

TEST_F(UIManagerTest, AViewOpenedByTheCloseItCausesIsBuiltAndShownOnce) {
    // Closing Alpha opens Beta through the auto-open list while Beta itself is being opened.
    ViewBase::SetAutoOpenNextHook([this] { ui.ShowView(beta, std::string("auto")); });
    const auto betaShows = [] {
        return std::ranges::count(events, std::string("view:show auto")) +
               std::ranges::count(events, std::string("view:show outer"));
    };
    const auto betaRoots = [] {
        const auto& children = UILayerMgr::Inst()->GetLayerTrans(UILayer::MIDDLE_UI)->Children();
        return std::ranges::count_if(children, [](const auto& child) { return child->Name() == "Beta"; });
    };
    for (const char* round : {"not built yet", "built and closed"}) {
        ASSERT_TRUE(ui.ShowView(alpha)) << round;
        ui.GetViweTemplate<AlphaView>(alpha)->AutoNextOpenView = true;
        events.clear();
        engine::Node* root = ui.ShowView(beta, std::string("outer"));
        ASSERT_TRUE(root) << round;
        EXPECT_EQ(root, ui.GetViweTemplate(beta)) << round;
        EXPECT_EQ(betaRoots(), 1) << round;
        EXPECT_EQ(betaShows(), 1) << round;
        EXPECT_EQ(ui.Stack(UILayer::MIDDLE_UI), std::vector<std::string>{beta}) << round;
        EXPECT_FALSE(ui.IsShow(alpha)) << round;
        ui.GetViweTemplate<AlphaView>(alpha)->AutoNextOpenView = false;
        ui.HideView(beta);
    }
    ViewBase::SetAutoOpenNextHook({});
}

TEST_F(UIManagerTest, BindingsComeOutByPriorityOnceEachAndAreAddedInThatOrder) {
    BindUtil::Bind({"UI/TIP_UI/Pair", 100}, engine::ComponentRegistry::Of<Second>());
    BindUtil::Bind({"UI/TIP_UI/Pair", 0}, engine::ComponentRegistry::Of<First>());
    BindUtil::Bind({"UI/TIP_UI/Pair", 100}, engine::ComponentRegistry::Of<Second>());
    const BindUtil::ClassList* classes = BindUtil::GetType("UI/TIP_UI/Pair");
    ASSERT_TRUE(classes);
    ASSERT_EQ(classes->size(), 2u);
    EXPECT_EQ((*classes)[0]->name, "First");
    EXPECT_EQ((*classes)[1]->name, "Second");
    const BindUtil::ClassList* declared = BindUtil::GetType(alpha);
    ASSERT_TRUE(declared);
    EXPECT_EQ(declared->size(), 1u);  // declared with BIND_VIEW; Init ran twice (start-up and here)

    Write("UI/TIP_UI/Pair", R"({ "Image": {} })");
    engine::Node* root = ui.ShowView("UI/TIP_UI/Pair");
    ASSERT_TRUE(root);
    ASSERT_EQ(root->Components().size(), 3u);
    EXPECT_TRUE(dynamic_cast<First*>(root->Components()[1].get()));
    EXPECT_TRUE(dynamic_cast<Second*>(root->Components()[2].get()));
    EXPECT_TRUE(root->GetComponent<First>()->InitData());
    EXPECT_TRUE(root->GetComponent<Second>()->InitData());
}

TEST_F(UIManagerTest, TheSecondTableSortsItsOwnBindingsAndSharesNothingWithTheViews) {
    // Priorities of their own: in the views' table First comes after Second.
    BindUtil::Bind({"UI/TIP_UI/Pair", 100}, engine::ComponentRegistry::Of<First>());
    BindUtil::Bind({"UI/TIP_UI/Pair", 0}, engine::ComponentRegistry::Of<Second>());
    BindUIUtil::Bind({"UI/TIP_UI/Pair", 100}, engine::ComponentRegistry::Of<Second>());
    BindUIUtil::Bind({"UI/TIP_UI/Pair", 0}, engine::ComponentRegistry::Of<First>());
    BindUIUtil::Bind({"UI/TIP_UI/Pair", 100}, engine::ComponentRegistry::Of<Second>());
    const BindTable::ClassList* classes = BindUIUtil::GetType("UI/TIP_UI/Pair");
    ASSERT_TRUE(classes);
    ASSERT_EQ(classes->size(), 2u);
    EXPECT_EQ((*classes)[0]->name, "First");
    EXPECT_EQ((*classes)[1]->name, "Second");
    EXPECT_EQ(BindUtil::GetType("UI/TIP_UI/Pair")->front()->name, "Second");
    // The views' declarations are not in it, and clearing it leaves the views' table alone.
    EXPECT_FALSE(BindUIUtil::GetType(alpha));
    BindUIUtil::Clear();
    EXPECT_FALSE(BindUIUtil::GetType("UI/TIP_UI/Pair"));
    EXPECT_TRUE(BindUtil::GetType("UI/TIP_UI/Pair"));
}

TEST_F(UIManagerTest, TheStartUpListMakesTheLayersAndTheTable) {
    BindUtil::Clear();
    LifeCycleAddConfig config;
    config.Init();
    // The layers first, then the table.
    std::vector<IInit*> ours;
    for (const LifeObject& object : config.Objects)
        if (object.init &&
            (object.identity == UILayerMgr::Inst() || dynamic_cast<InitCustomAttributes*>(object.init)))
            ours.push_back(object.init);
    ASSERT_EQ(ours.size(), 2u);
    EXPECT_EQ(ours[0], static_cast<IInit*>(UILayerMgr::Inst()));
    for (IInit* init : ours) init->Init();
    EXPECT_TRUE(BindUtil::GetType(alpha));
    EXPECT_TRUE(UILayerMgr::Inst()->GetLayerTrans(UILayer::TIP_UP_UI));
    ViewPathInit::Init();
    EXPECT_EQ(ViewPathInit::RewardViewPath, "UI/TOP_UI/RewardView");
    EXPECT_EQ(ui.StartNoNetImg(), ui.Canvas()->Find("StartNoNetImg"));
}

}  // namespace
