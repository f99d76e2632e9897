/*
 * Fills the set of callbacks through which the guide reaches views, shop, rewards and saving. The
 * defaults look their objects up when they run, so no screen or widget pointer is kept between
 * calls. Widget resolves paths for the main-screen helpers, and Press stands in where a button's
 * own component is missing. Hooks() hands out one shared, mutable set: a replaced member stays in
 * force until it is replaced again or Reset() assigns the defaults.
 */
#include "guide/GuideHooks.h"

#include "economy/piggybank/PiggyBankMgr.h"
#include "economy/piggybank/PiggyBankView.h"
#include "economy/reward/RewardADData.h"
#include "economy/reward/RewardUtil.h"
#include "economy/reward/RewardView.h"
#include "economy/withdrawal/TIXianUtil.h"
#include "economy/withdrawal/TiXianBtnItem.h"
#include "economy/withdrawal/TixianManager.h"
#include "engine/core/Log.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "flow/GameFlowHooks.h"
#include "flow/GameViewTool.h"
#include "framework/MessageManager.h"
#include "framework/Wiring.h"
#include "guide/GuideTargets.h"
#include "guide/GuideTaskManager.h"
#include "persistence/DataSaveUtil.h"
#include "platform/AndroidBridge.h"
#include "screens/ADPromptHooks.h"
#include "screens/GameView.h"
#include "server/RequestWeb.h"
#include "server/ServerSaveCopy.h"
#include "shop/customer/Character.h"
#include "shop/extras/Naica.h"
#include "shop/extras/PaoPaoAren.h"
#include "shop/queue/PathMgr.h"
#include "shop/queue/PathNode.h"
#include "shop/service/AutoBtn.h"
#include "shop/service/SpawnCharacterBtn.h"
#include "ui/ComingAutoOpenViewUtil.h"
#include "ui/UIManager.h"
#include "ui/ViewBase.h"

namespace {

/// Presses a widget's button as a tap would; false when there is none to press.
bool Press(engine::Node* node) {
    engine::Button* button = node ? node->GetComponent<engine::Button>() : nullptr;
    // A null node, a node without a Button and an inactive one all give false, and no click
    // handler runs.
    if (!button || !node->ActiveInHierarchy()) return false;
    button->onClick.Invoke();
    return true;
}

// Tries in order: the view must be shown, then the exact path, then a search by name. An empty
// child path leaves earlier with the view's own close button, or null when the root has no
// ViewBase or the view has no such button.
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
    // For "bg/Closebtn" the last slash is at 2, so the search gets "Closebtn"; a path without a
    // slash is searched for whole.
    return root->FindDeep(slash == std::string_view::npos ? childPath : childPath.substr(slash + 1));
}

// Null while the main screen is not shown, so callers need a branch for that case.
GameView* MainScreen() {
    return UIManager::Inst()->IsShow(GuideTargets::gameView)
               ? UIManager::Inst()->GetViweTemplate<GameView>(GuideTargets::gameView)
               : nullptr;
}

// Null for a missing node and for a node without the component alike; callers that must tell the
// two apart look the node up again through Widget.
template <class T>
T* OnMainScreen(std::string_view path) {
    engine::Node* node = Widget(GuideTargets::gameView, path);
    return node ? node->GetComponent<T>() : nullptr;
}

SpawnCharacterBtn* ServiceButton() {
    return OnMainScreen<SpawnCharacterBtn>(GuideTargets::spawnCharacter);
}

// Null both when there is no area and when the area holds no walker.
Naica* Walker() {
    PaoPaoAren* area = PaoPaoAren::Inst();
    return area ? area->M_Naica() : nullptr;
}

GuideHooks Defaults() {
    GuideHooks h;
    h.showView = [](std::string_view path, const std::any& data) { UIManager::Inst()->ShowView(path, data); };
    h.hideView = [](std::string_view path) {
        // The check lets steps ask for a view to be hidden without knowing whether it has closed
        // already.
        if (UIManager::Inst()->IsShow(path)) UIManager::Inst()->HideView(path);
    };
    h.isShown = [](std::string_view path) { return UIManager::Inst()->IsShow(path); };
    h.isReady = [](std::string_view path) {
        if (!UIManager::Inst()->IsShow(path)) return false;
        const auto* view = UIManager::Inst()->GetViweTemplate<ViewBase>(path);
        // A shown view without a ViewBase has no animation to ask about and counts as ready;
        // otherwise a wait for it would run to its time limit.
        return !view || view->IsUIAnimationComplete();
    };
    h.widget = Widget;

    h.guideQueue = [] { PathMgr::Inst()->GuideCreater(); };
    h.firstCustomerIn = [] {
        const auto& characters = PathMgr::Inst()->characters;
        if (characters.empty() || !characters.front()) return true;  // nobody to wait for
        return characters.front()->FirstIn();
    };
    h.pressService = [](int amount) {
        // The fallback tap serves a node that lacks the component. It cannot carry `amount`, and
        // it does nothing when the node is missing too.
        if (SpawnCharacterBtn* spawn = ServiceButton())
            spawn->ButAct(false, amount);
        else
            Press(Widget(GuideTargets::gameView, GuideTargets::spawnCharacter));
    };
    h.serviceState = [] {
        SpawnCharacterBtn* spawn = ServiceButton();
        // With no button the state reads as speed-up with a full bar, {true, 1}; a button without
        // a bar image also reads as fill 1.
        if (!spawn) return GuideServiceState{true, 1};
        const engine::Image* bar = spawn->Fullimg();
        return GuideServiceState{spawn->spBtn == SpBtn::accBtn, bar ? bar->FillAmount() : 1.0f};
    };
    h.runShopover = [] {
        SpawnCharacterBtn* spawn = ServiceButton();
        // The action is held in a local while it runs, so replacing the button's own action from
        // inside it does not destroy the one running. A missing button and an empty action both
        // end here without a call.
        if (const std::function<void()> pay = spawn ? spawn->Shopover() : nullptr) pay();
    };

    h.sendUserEvent = [](sEventType type) { RewardUtil::SendUserEventType(type, true); };
    h.requestGuide2000 = [](HttpSendDataCallBack done) { RequestWeb::RequestGameGuide2000(std::move(done)); };
    h.requestSkipGuide = [](HttpSendDataCallBack done, HttpFailCallBack failed) {
        RequestOptions options;
        // The failure callback travels inside the options, not as an argument of its own.
        options.onFail = std::move(failed);
        RequestWeb::RequestSkipGuide(std::move(done), std::move(options));
    };
    // No answer of the red packet is reported: the guide's bounded wait for its screen covers it.
    h.commonGetRed = [](sEventType type, std::function<void()> done, std::function<void()>) {
        RewardUtil::CommonGetRed(type, std::move(done), {}, NormalGetRedLevel::high, true);
    };
    h.showReward = [](const std::any& record, RewardType type) {
        RewardADData::Inst().ShowReward(record, type);
    };
    h.showChipReward = [](const RewardVideoCheckBack& record) {
        GameViewTool::Inst()->ShowChipReward(record);
    };
    // The flag is a static member, so it can be set before any reward view exists.
    h.setHideRewardBtn = [](bool hide) { RewardView::IsHideRewardBtn = hide; };
    h.playAD = [](sEventType type, VideoRewardCallBackType back, RewardCallBack done) {
        return ADPrompt::PlayAD(type, back, std::move(done));
    };

    h.firstTier = []() -> engine::Node* {
        // A closed screen, a missing manager, no tier and an inactive tier button all give null,
        // so a non-null result is a tier on the open screen.
        if (!UIManager::Inst()->IsShow(GuideTargets::tiXianView)) return nullptr;
        TixianManager* manager = TIXianUtil::Inst()->Manager();
        TiXianBtnItem* tier = manager ? manager->ItemMgr().GetTrans() : nullptr;
        return tier && tier->GetNode().ActiveInHierarchy() ? &tier->GetNode() : nullptr;
    };
    h.withdrawTier = [](engine::Node* tier) {
        if (auto* item = tier ? tier->GetComponent<TiXianBtnItem>() : nullptr) item->CollectFunctionGT();
    };
    h.takePiggyBank = [](bool take) {
        // Runs whatever `take` says. The take itself also needs the view to be shown and to carry
        // a PiggyBankView, and is skipped silently otherwise.
        PiggyBankMgr::Inst()->InitData();
        if (!take || !UIManager::Inst()->IsShow(GuideTargets::piggyBankView)) return;
        if (auto* bank = UIManager::Inst()->GetViweTemplate<PiggyBankView>(GuideTargets::piggyBankView))
            bank->GetPoxRed();
    };

    h.gameViewGuideOver = [] {
        // With the main screen not shown, its GuideOver cannot run, so the guide tasks are
        // initialised directly and are not lost with it.
        if (GameView* view = MainScreen())
            view->GuideOver();
        else
            GuideTaskManager::Inst()->Init();
    };
    h.openAutoView = [] { ComingAutoOpenViewUtil::OpenView(); };
    h.requestFloatPermission = [] { AndroidBridge::RequestPermission(); };
    h.saveAtEnd = [] {
        // Goes first, so that whatever it changes in the saved data is there for both saves.
        DataSaveUtil::SetLoginTime();
        DataSaveUtil::SaveLocalGameData();
        DataSaveUtil::SaveGameData();
    };

    // A server grant; the reward screen follows its answer.
    h.grantDiamonds = [](int amount) {
        RewardUtil::CommonGetRes(sEventType::GuideTaskReward, AddRewardType::Diamond, amount, {}, {},
                                 OperatorType::Add, true);
    };
    // The first waiting point is taken by a customer who is still walking up to it.
    h.customerOnTheWay = [] {
        const auto& points = PathMgr::Inst()->pathNodes;
        // The tests run left to right: an empty list or a null first point gives false before the
        // point is read.
        return !points.empty() && points.front() && points.front()->isUsed && points.front()->ObjNull();
    };
    h.openCatOffer = [] { MessageManager::Inst()->DispatchMsg(GameEventID::EVENT_GAME_OPENCANTVIEW); };
    h.autoServing = [] {
        const AutoBtn* autoServe = OnMainScreen<AutoBtn>(GuideTargets::autoBtn);
        // No button on the main screen reads as not serving.
        return autoServe && autoServe->StartAuto;
    };
    h.autoServeOffer = [] {
        if (GameView* view = MainScreen())
            view->AutoBtnAct();
        else
            Press(Widget(GuideTargets::gameView, GuideTargets::autoBtn));
    };
    h.walkerTouchable = [] {
        const Naica* walker = Walker();
        return walker && walker->Cantouch();
    };
    h.walkerOffer = [] {
        if (Naica* walker = Walker()) walker->ShowView();
    };
    h.showTip = [](std::string_view text, float seconds) { GameFlow::ShowTip(text, seconds); };
    return h;
}

}  // namespace

namespace GuideHooksUtil {

GuideHooks& Hooks() {
    // Built on the first call, so a caller that runs during static initialisation of another
    // source file still gets a filled set.
    static GuideHooks hooks = Defaults();
    return hooks;
}

namespace {
// The constant's initialiser makes the declaration during static initialisation, with no call from
// elsewhere. It hands over the accessor, not a copy of the set.
const bool wired = Wiring::Declare("GuideHooks", Hooks);
}

void Reset() {
    // Assigns into the same object, so a reference taken from Hooks() earlier stays valid and sees
    // the defaults.
    Hooks() = Defaults();
}

}  // namespace GuideHooksUtil
