#include "guide/GuideHooks.h"

#include "engine/core/Log.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "flow/GameFlowHooks.h"
#include "flow/GameViewTool.h"
#include "framework/MessageManager.h"
#include "guide/GuideTargets.h"
#include "guide/GuideTaskManager.h"
#include "persistence/DataSaveUtil.h"
#include "platform/AndroidBridge.h"
#include "screens/ADPromptHooks.h"
#include "server/RequestWeb.h"
#include "server/ServerSaveCopy.h"
#include "ui/ComingAutoOpenViewUtil.h"
#include "ui/UIManager.h"
#include "ui/ViewBase.h"

namespace {

/// Presses a widget's button as a tap would; false when there is none to press.
bool Press(engine::Node* node) {
    engine::Button* button = node ? node->GetComponent<engine::Button>() : nullptr;
    if (!button || !node->ActiveInHierarchy()) return false;
    button->onClick.Invoke();
    return true;
}

engine::Node* Widget(std::string_view viewPath, std::string_view childPath) {
    UIManager& views = *UIManager::Inst();
    if (!views.IsShow(viewPath)) return nullptr;
    engine::Node* root = views.GetViweTemplate(viewPath);
    if (!root) return nullptr;
    if (childPath.empty()) {
        auto* view = root->GetComponent<ViewBase>();
        engine::Button* close = view ? view->GetCloseBtn() : nullptr;
        return close ? &close->GetNode() : nullptr;
    }
    if (engine::Node* found = root->Find(childPath)) return found;
    // A layout that moved the widget deeper keeps its name: look for the last segment.
    const std::size_t slash = childPath.rfind('/');
    return root->FindDeep(slash == std::string_view::npos ? childPath : childPath.substr(slash + 1));
}

GuideHooks Defaults() {
    GuideHooks h;
    h.showView = [](std::string_view path, const std::any& data) { UIManager::Inst()->ShowView(path, data); };
    h.hideView = [](std::string_view path) {
        if (UIManager::Inst()->IsShow(path)) UIManager::Inst()->HideView(path);
    };
    h.isShown = [](std::string_view path) { return UIManager::Inst()->IsShow(path); };
    h.isReady = [](std::string_view path) {
        if (!UIManager::Inst()->IsShow(path)) return false;
        const auto* view = UIManager::Inst()->GetViweTemplate<ViewBase>(path);
        return !view || view->IsUIAnimationComplete();
    };
    h.widget = Widget;

    // The shop's own calls come with the shop; until then the service button is pressed as a tap
    // would, and nothing is waited for.
    h.guideQueue = [] { engine::LogWarning("guide: no shop queue to fill"); };
    h.firstCustomerIn = [] { return true; };
    h.pressService = [](int) { Press(Widget(GuideTargets::gameView, GuideTargets::spawnCharacter)); };
    h.serviceState = [] { return GuideServiceState{true, 1}; };
    h.runShopover = [] {};

    h.sendUserEvent = [](sEventType type) { RequestWeb::Record(type); };
    h.requestGuide2000 = [](HttpSendDataCallBack done) { RequestWeb::RequestGameGuide2000(std::move(done)); };
    h.requestSkipGuide = [](HttpSendDataCallBack done, HttpFailCallBack failed) {
        RequestOptions options;
        options.onFail = std::move(failed);
        RequestWeb::RequestSkipGuide(std::move(done), std::move(options));
    };
    h.commonGetRed = [](sEventType, std::function<void()>, std::function<void()> failed) {
        if (failed) failed();
    };
    h.showReward = [](const std::any& record, RewardType) {
        UIManager::Inst()->ShowView(GameViewTool::rewardView, record);
    };
    h.showChipReward = [](const RewardVideoCheckBack& record) {
        GameViewTool::Inst()->ShowChipReward(record);
    };
    h.setHideRewardBtn = [](bool) {};
    h.playAD = [](sEventType type, VideoRewardCallBackType back, RewardCallBack done) {
        return ADPrompt::PlayAD(type, back, std::move(done));
    };

    h.firstTier = [] { return Widget(GuideTargets::tiXianView, GuideTargets::firstTier); };
    h.withdrawTier = [](engine::Node* tier) { Press(tier); };
    h.takePiggyBank = [](bool take) {
        if (take) Press(Widget(GuideTargets::piggyBankView, GuideTargets::piggyBankReward));
    };

    h.gameViewGuideOver = [] { GuideTaskManager::Inst()->Init(); };
    h.openAutoView = [] { ComingAutoOpenViewUtil::OpenView(); };
    h.requestFloatPermission = [] { AndroidBridge::RequestPermission(); };
    h.saveAtEnd = [] {
        DataSaveUtil::SetLoginTime();
        DataSaveUtil::SaveLocalGameData();
        DataSaveUtil::SaveGameData();
    };

    h.grantDiamonds = [](int amount) {
        engine::LogWarning("guide task: no reward service for {} diamonds", amount);
    };
    h.customerOnTheWay = [] { return false; };
    h.openCatOffer = [] { MessageManager::Inst()->DispatchMsg(GameEventID::EVENT_GAME_OPENCANTVIEW); };
    h.autoServing = [] { return false; };
    h.autoServeOffer = [] { Press(Widget(GuideTargets::gameView, GuideTargets::autoBtn)); };
    h.walkerTouchable = [] { return false; };
    h.walkerOffer = [] {};
    h.showTip = [](std::string_view text, float seconds) { GameFlow::ShowTip(text, seconds); };
    return h;
}

}  // namespace

namespace GuideHooksUtil {

GuideHooks& Hooks() {
    static GuideHooks hooks = Defaults();
    return hooks;
}

void Reset() {
    Hooks() = Defaults();
}

}  // namespace GuideHooksUtil
