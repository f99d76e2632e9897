#pragma once
// The guide overlay from its real template over a world of fake screens: each screen the guide opens,
// closes or points at is a node with its widgets at fixed places, shown and hidden through the guide's
// hooks, and every call into the shop, the adverts and the server is recorded. Taps go through the
// real hit test. The fake shop opens the red-packet prompt at the third press of the service button,
// a confirmed video opens its reward screen, and the skip and first-reward requests answer as a test
// says (at once, never, or with a failure).

#include <any>
#include <filesystem>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/input/EventSystem.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "framework/Global.h"
#include "guide/GuideController.h"
#include "guide/GuideHooks.h"
#include "guide/GuideTargets.h"
#include "guide/GuideView.h"
#include "persistence/ConfigTable.h"
#include "persistence/GlobalGameData.h"
#include "tests/persistence/TestSettings.h"
#include "tests/ui/ViewFixture.h"
#include "ui/UIManager.h"

class GuideFixture : public ViewFixture {
public:
    /// How a request of the guide is answered.
    enum class Answer { Now, Never, Fail };

protected:
    struct Play {
        sEventType type;
        RewardCallBack confirm;
    };

    void SetUp() override {
        ViewFixture::SetUp();
        LinkBaked({"UI/Guide"});
        GlobalGameData::Use(TestSettings());
        ReadConfigurationTable::SetLoader(
            [this](std::string_view path, const std::function<void(const std::string&)>& complete) {
                if (path == "Data/GameData/GuideMsg" && !tipTable.empty())
                    complete(ConfigTable::Encipher(tipTable, TableLayers::Aes));
            });
        Global::userData = {};
        Global::SetRequestWeb(true);
        GuideController::GuideTimeOut() = false;
        BuildWorld();
        InstallFakes();
    }
    void TearDown() override {
        ReadConfigurationTable::SetLoader({});
        GuideHooksUtil::Reset();
        ViewFixture::TearDown();
    }

    // --- The fake screens ---------------------------------------------------------------------------
    struct Widget {
        const char* path;
        glm::vec2 pos, size;
    };
    engine::Node& AddView(std::string_view path, std::vector<Widget> widgets, bool shown = false) {
        engine::Node& canvas = *UIManager::Inst()->Canvas();
        const std::string name(path.substr(path.rfind('/') + 1));
        engine::Node& view = canvas.AddChild(name);
        view.SetAnchors({0, 0}, {1, 1});
        view.SetSizeDelta({0, 0});
        for (const Widget& w : widgets) {
            engine::Node* at = &view;
            std::string_view rest = w.path;
            while (!rest.empty()) {
                const std::size_t slash = rest.find('/');
                const std::string part(rest.substr(0, slash));
                engine::Node* next = at->Find(part);
                if (!next) {
                    next = &at->AddChild(part);
                    next->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
                    next->SetSizeDelta({0, 0});
                }
                at = next;
                rest = slash == std::string_view::npos ? std::string_view() : rest.substr(slash + 1);
            }
            at->SetPosition(w.pos);
            at->SetSizeDelta(w.size);
        }
        view.SetActive(shown);
        views[std::string(path)] = &view;
        return view;
    }
    void BuildWorld() {
        namespace T = GuideTargets;
        AddView(T::gameView,
                {{"SpawnCharacterBtn", {0, -700}, {300, 160}},
                 {"userData/red/redBtn", {300, 860}, {220, 96}},
                 {"ChipBtn", {-420, 300}, {150, 150}},
                 {"tjhcBtn", {-420, 100}, {150, 150}},
                 {"PiggyBank", {420, 100}, {150, 150}},
                 {"AutoBtn", {420, -700}, {150, 150}}},
                true);
        AddView(T::adTipView, {{"parent/ADReceive", {0, -260}, {560, 140}}});
        AddView(T::rewardView, {{"bg/closeBtn", {0, -520}, {360, 120}}});
        AddView(T::tiXianView, {{"parent/bg/CloseBtn", {400, 760}, {104, 112}},
                                {"parent/AllItem/ItemParent/Items/BtnItem", {-240, 200}, {220, 120}}});
        AddView(T::guideRewardView, {{"bg/Rewardbtn", {0, -330}, {420, 128}}});
        AddView(T::chipRewardView, {{"bg/close", {0, -620}, {360, 120}}});
        AddView(T::chipView, {{"parent/CloseBtn", {400, 700}, {104, 112}}});
        AddView(T::rulerView, {{"parent/CloseBtn", {380, 500}, {104, 112}}});
        AddView(T::tjhcView, {{"bg/CloseBtn", {400, 640}, {104, 112}}});
        AddView(T::piggyBankView, {{"parent/recordBtn", {0, -400}, {420, 128}}});
    }
    void Show(std::string_view path, bool on = true) {
        const auto found = views.find(std::string(path));
        if (found == views.end()) return;
        found->second->SetActive(on);
        if (on) opened.push_back(std::string(path));
    }
    bool Shown(std::string_view path) const {
        const auto found = views.find(std::string(path));
        return found != views.end() && found->second->ActiveSelf();
    }
    engine::Node* WidgetOf(std::string_view path, std::string_view child) {
        if (!Shown(path)) return nullptr;
        engine::Node* view = views.at(std::string(path));
        return child.empty() ? nullptr : view->Find(child);
    }

    void InstallFakes() {
        namespace T = GuideTargets;
        GuideHooksUtil::Reset();
        GuideHooks& h = GuideHooksUtil::Hooks();
        h.showView = [this](std::string_view path, const std::any&) { Show(path); };
        h.hideView = [this](std::string_view path) { Show(path, false); };
        h.isShown = [this](std::string_view path) { return Shown(path); };
        h.isReady = h.isShown;
        h.widget = [this](std::string_view path, std::string_view child) { return WidgetOf(path, child); };
        h.guideQueue = [this] { ++queues; };
        h.firstCustomerIn = [] { return true; };
        h.pressService = [this](int amount) {
            presses.push_back(amount);
            if (presses.size() == 3) Show(T::adTipView);
        };
        h.serviceState = [] { return GuideServiceState{true, 1}; };
        h.runShopover = [this] { ++shopovers; };
        h.sendUserEvent = [this](sEventType type) { events.push_back(type); };
        h.requestGuide2000 = [this](HttpSendDataCallBack done) {
            if (first2000 != Answer::Now) return;
            HttpCallBackArgs args;
            auto answer = std::make_shared<RequestGameGuide2000Back>();
            answer->Red = ServerValue(2000);
            args.dataBase = answer;
            args.dataType = typeid(RequestGameGuide2000Back);
            done(args);
        };
        h.requestSkipGuide = [this](HttpSendDataCallBack done, HttpFailCallBack failed) {
            ++skipRequests;
            HttpCallBackArgs args;
            if (skip == Answer::Never) pendingSkip = done;  // a test may still answer it
            if (skip == Answer::Now) done(args);
            if (skip == Answer::Fail) failed(args);
        };
        h.commonGetRed = [this](sEventType, std::function<void()> done, std::function<void()> failed) {
            ++offlineReds;
            if (skip == Answer::Never) pendingOfflineSkip = done;
            if (skip == Answer::Now) {
                Show(T::rewardView);
                done();
            }
            if (skip == Answer::Fail) failed();
        };
        h.showReward = [this](const std::any&, RewardType type) {
            rewards.push_back(type);
            Show(T::rewardView);
        };
        h.showChipReward = [this](const RewardVideoCheckBack&) {
            ++chipRewards;
            Show(T::chipRewardView);
        };
        h.setHideRewardBtn = [](bool) {};
        h.playAD = [this](sEventType type, VideoRewardCallBackType, RewardCallBack done) {
            if (!videoStarts) return false;
            plays.push_back({type, std::move(done)});
            return true;
        };
        h.firstTier = [this] { return WidgetOf(T::tiXianView, "parent/AllItem/ItemParent/Items/BtnItem"); };
        h.withdrawTier = [this](engine::Node*) { ++withdrawals; };
        h.takePiggyBank = [this](bool take) {
            if (take) ++piggyTakes;
            if (!piggyEmpty) Show(T::piggyBankView, false);  // the take closes the bank
        };
        h.gameViewGuideOver = [this] { ++guideOvers; };
        h.openAutoView = [] {};
        h.requestFloatPermission = [] {};
        h.saveAtEnd = [] {};
    }

    /// Confirms the last video as the advert manager would after the server's check; a video of
    /// the common kind opens its reward screen after the callback.
    void Confirm(std::size_t which = static_cast<std::size_t>(-1)) {
        ASSERT_FALSE(plays.empty());
        Play& play = which < plays.size() ? plays[which] : plays.back();
        RewardVideoCheckBack record;
        record.PieceData.resize(pieces);
        play.confirm(record);
        if (play.type == sEventType::FirstRewardVideo) Show(GuideTargets::rewardView);
    }

    // --- The overlay ------------------------------------------------------------------------------
    GuideController& Start(int newUserCount = 0) {
        Global::userData.sUserData.NewUserCount = ServerValue(newUserCount);
        GuideController::InitGuide();
        Run(frame);
        return *GuideController::Inst();
    }
    static GuideController* Guide() { return GuideController::Inst(); }
    static engine::Node* GuideBtn() { return Guide() ? Guide()->GuideBtnNode() : nullptr; }
    /// The guide button can be tapped (placed and unlocked).
    static bool Offered() { return Guide() && Guide()->View().Interactable() && !Guide()->View().Running(); }
    /// Runs frames until `ready` holds; false after `seconds`.
    static bool RunUntil(const std::function<bool()>& ready, float seconds) {
        for (float t = 0; t < seconds; t += frame) {
            if (ready()) return true;
            Run(frame);
        }
        return ready();
    }
    /// Taps a node through the real hit test; false when something else would take the tap.
    static bool Tap(engine::Node& node) {
        const glm::vec2 at = engine::EventSystem::CenterOnScreen(node);
        if (engine::EventSystem::HitTest(at) != &node) return false;
        engine::EventSystem::PointerDown(at);
        engine::EventSystem::PointerUp(at);
        Run(frame);
        return true;
    }
    /// Waits for the guide button and taps it.
    static bool TapGuide(float seconds = 20) {
        if (!RunUntil(Offered, seconds)) return false;
        return Tap(*GuideBtn());
    }
    static int Index() { return Guide()->Index(); }
    /// The guide button covers the widget: same centre (within a canvas unit).
    static bool Covers(engine::Node& widget) {
        const glm::vec2 a = engine::EventSystem::CenterOnScreen(widget);
        const glm::vec2 b = engine::EventSystem::CenterOnScreen(*GuideBtn());
        return glm::length(a - b) < 2;
    }

    std::map<std::string, engine::Node*> views;
    std::vector<std::string> opened;
    std::vector<int> presses;
    std::vector<sEventType> events;
    std::vector<RewardType> rewards;
    std::vector<Play> plays;
    std::string tipTable = R"({"msgs":[{"msgTipID":0,"tipDescription":"第一位顾客来啦_0"},
        {"msgTipID":4,"tipDescription":"红包到手_5"},{"msgTipID":5,"tipDescription":"去提现_1"}]})";
    Answer first2000 = Answer::Now;
    Answer skip = Answer::Now;
    HttpSendDataCallBack pendingSkip;          // the last skip request left unanswered
    std::function<void()> pendingOfflineSkip;  // the last offline skip reward not yet come
    bool videoStarts = true;
    bool piggyEmpty = false;  // nothing movable: the take leaves the piggy bank open
    int pieces = 4;
    int queues = 0, shopovers = 0, skipRequests = 0, offlineReds = 0, chipRewards = 0, withdrawals = 0,
        piggyTakes = 0, guideOvers = 0;
};
