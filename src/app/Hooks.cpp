#include "app/Hooks.h"

#include "ads/ADMgr.h"
#include "ads/ADRuler.h"
#include "ads/RewardAd.h"
#include "app/HotUpdateWiring.h"
#include "app/LaunchHooks.h"
#include "economy/chips/ChipUpdateMgr.h"
#include "economy/currency/CurrencyManager.h"
#include "economy/dailytask/DailyTaskManager.h"
#include "economy/luckywheel/LuckyWheelHooks.h"
#include "economy/records/BarrageMgr.h"
#include "economy/reward/RewardUtil.h"
#include "economy/withdrawal/TIXianUtil.h"
#include "engine/app/Engine.h"
#include "engine/core/Log.h"
#include "engine/input/QuitSignal.h"
#include "engine/platform/Bridge.h"
#include "flow/GameFlowHooks.h"
#include "flow/GameManager.h"
#include "flow/LoadingManager.h"
#include "framework/Global.h"
#include "guide/GuideController.h"
#include "guide/GuideTaskManager.h"
#include "model/RewardRecords.h"
#include "persistence/DataSaveUtil.h"
#include "platform/AliRiskControlAndIdentification.h"
#include "platform/AndroidBridge.h"
#include "platform/AndroidMessage.h"
#include "platform/DeviceIDHelper.h"
#include "platform/PrivacyAgreement.h"
#include "platform/PrivacyAgreementView.h"
#include "platform/SMRZView.h"
#include "platform/SMRZViewUtil.h"
#include "platform/ShareUtil.h"
#include "platform/ShareView.h"
#include "platform/WXLogin.h"
#include "screens/ADPromptHooks.h"
#include "screens/GameViewHooks.h"
#include "screens/MainViewUtil.h"
#include "screens/ScreenHooks.h"
#include "screens/VersionUpdateUtil.h"
#include "server/ClientStoredServerData.h"
#include "server/HttpCallBackArgs.h"
#include "server/OutsideRequest.h"
#include "server/ServerHooks.h"
#include "server/ServerSaveCopy.h"
#include "server/ShareQr.h"
#include "shop/ShopHooks.h"
#include "shop/extras/PaoPaoAren.h"
#include "shop/queue/GameController.h"
#include "shop/queue/PathMgr.h"
#include "shop/service/AutoBtn.h"
#include "shop/service/SpawnCharacterBtn.h"
#include "shop/skills/LevelMgr.h"
#include "shop/skills/SkillMgr.h"
#include "standin/android/AndroidStandIn.h"
#include "ui/PopUpHooks.h"
#include "ui/PopUpWin.h"
#include "ui/UILayerMgr.h"
#include "ui/UIManager.h"
#include "ui/WebViewHost.h"

namespace app {
namespace {

/// A call into the phone's layer that may fail: logged, and the launch goes on.
template <class Call>
void Guarded(const char* what, Call call) {
    try {
        call();
    } catch (const std::exception& error) {
        engine::LogError("{}: {}", what, error.what());
    }
}

/// What the launch asks of the phone's layer, the adverts and the privacy screen.
void InstallLaunchHooks() {
    LaunchHooks& launch = Launch();
    // The game goes on while its window is not the focused one, as a phone's game goes on under a
    // notification.
    launch.keepRunningInBackground = [] { engine::Engine::SetRunInBackground(true); };
    // The launch's queries read the application context of their own reference to the activity,
    // which is let go once the receivers are in place.
    static std::shared_ptr<engine::BridgeObject> launchContext;
    const auto context = [] {
        if (!launchContext) {
            const engine::BridgeResult answer =
                engine::Bridge::Call(AndroidBridge::getActInstanceN(), "getApplicationContext", {});
            launchContext = AndroidBridge::ExpectAs<AndroidBridge::Object>(answer);
        }
        return launchContext;
    };
    launch.channel = [context] {
        Guarded("channel", [&] { DeviceIDHelper::ReadChannels(context()); });
        return ChanelsData::channel();
    };
    launch.fatherChannel = [] { return ChanelsData::channelFatherid(); };
    // The analytics SDK answers with the message GetUMOaid to the launch node.
    launch.requestUmOaid = [context] {
        Guarded("analytics oaid",
                [&] { AndroidBridge::Expect(engine::Bridge::Call(context(), "GetOaid", {})); });
    };
    launch.macAddress = [] {
        std::string mac;
        Guarded("mac address", [&] {
            mac = AndroidBridge::ExpectAs<std::string>(
                engine::Bridge::CallStatic(AndroidClass::WXBridge, "getMacAddress", {}));
        });
        return mac;
    };
    launch.registerProxies = [] {
        // One proxy of each listener, in the bridge's order; the adverts answer through them.
        Guarded("listener proxies", [] { AndroidBridge::PopWindowBridgeShowT(); });
    };
    launch.initAds = [](const std::string& channel) {
        Guarded("adverts", [&] { ADMgr::InitGromore(channel); });
    };
    launch.addReceivers = [](engine::Node& node) {
        node.GetOrAddComponent<AndroidMessage>();
        node.GetOrAddComponent<AliRiskControlAndIdentification>();
        node.GetOrAddComponent<DeviceIDHelperObject>();
        DeviceIDHelper::Inst()->ObtainOaid();
        launchContext.reset();
        AndroidBridge::ReleaseActInstanceN();
    };
    launch.initRiskSdk = [] { AliRiskControlAndIdentification::InitAliSDK(); };
    launch.hasPermission = [](const std::string& name) {
        bool granted = false;
        Guarded("permission", [&] { granted = AndroidBridge::HasUserAuthorizedPermission(name); });
        return granted;
    };
    launch.requestPermission = [](const std::string& name) {
        Guarded("permission request", [&] { AndroidBridge::RequestUserPermission(name); });
    };
    launch.showUpdate = [](const UpdateOffer& offer) {
        VersionUpdateUtil::SetWinViewPath(ViewPathInit::VersionViewPath);
        VersionUpdateUtil::UpdateData data;
        data.url = offer.url;
        data.msg = offer.msg;
        data.DownSuccessCallBack = offer.downSuccessCallBack;
        data.apkPath = offer.apkPath;
        UIManager::Inst()->ShowView(ViewPathInit::VersionViewPath, data);
    };
    // The downloaded package goes to the phone's installer with the current activity.
    launch.installApk = [](const std::string& apkPath) {
        Guarded("installer", [&] {
            const auto installer = AndroidBridge::ExpectAs<AndroidBridge::Object>(
                engine::Bridge::New(AndroidClass::ApkInstaller));
            AndroidBridge::Expect(engine::Bridge::Call(
                installer, "InstallApk", {AndroidBridge::getActInstance(), engine::BridgeValue(apkPath)}));
        });
    };
    launch.showPrivacy = [](std::function<void()> accept) {
        // Accepted before: nothing is shown and the permission step does not run.
        PrivacyAgreement::ShowPA_View(std::move(accept), [](ApViewData data) {
            UIManager::Inst()->ShowView(std::string(PrivacyAgreementView::PATH), data);
        });
    };
}

/// What the login and profile screens ask of the WeChat login, the loading and the game manager.
/// The reward economy under the server's replies, the adverts and the prompts.
void InstallEconomyHooks() {
    ServerHooks& server = ServerHooksUtil::Hooks();
    server.changeCurrency = [](CurrType type, double amount) {
        CurrencyManager::Inst()->ChangeCurr(type, amount, true);
    };
    server.showReward = [](HttpCallBackArgs& args, RewardType type) {
        if (type == RewardType::SignRed) {
            if (const auto* record = args.Json2TFirst<NormalDoSignBack>())
                RewardUtil::ShowReward(*record, type);
        }
    };
    ADMgr::Hook().presentReward = RewardUtil::CustomRewardCallType;
    // The floating window hears that a video starts; registration says whether it may ask to float.
    server.onADStartPlay = [] { Guarded("video start", [] { AndroidBridge::OnADStartPlay(); }); };
    server.floatWindowPermission = [] {
        int needed = 0;
        Guarded("floating window permission", [&] { needed = AndroidBridge::IsNeedRequestPermission(); });
        return needed;
    };
    ADPrompt::Hooks().commonGetRed = [](std::function<void()> success) {
        RewardUtil::CommonGetRed(sEventType::CommonGetCows, std::move(success), {}, NormalGetRedLevel::high,
                                 true);
    };
}

/// What the game manager starts of the shop (its level table, skills and controller), and the shop's
/// parts on the main screen: the level bar, the service and auto-serve buttons and the walker.
void InstallShopHooks() {
    GameFlowHooks& flow = GameFlow::Hooks();
    flow.initLevelConfig = [] { LevelMgr::Shared().InitLevelConfig(); };
    flow.initSkills = [] { SkillMgr::Inst()->init(); };
    flow.initGameController = [] {
        if (GameController* controller = GameController::Inst()) controller->InitGameController();
    };
    GameViewHooks& view = GameViewHooksUtil::Hooks();
    view.levelProgress = [] { return LevelMgr::Shared().GetExp(); };
    // The auto-serve button is kept where the main screen's other two calls find it again.
    static engine::Ref<AutoBtn> autoServe;
    view.initAutoBtn = [](engine::Node& autoNode, engine::Node& spawn) {
        autoServe = &autoNode.GetOrAddComponent<AutoBtn>();
        autoServe->Init(&spawn.GetOrAddComponent<SpawnCharacterBtn>());
    };
    view.checkAuto = [] { return autoServe && autoServe->CheckAuto(); };
    view.autoAdWatched = [] {
        if (autoServe) autoServe->ADCallBack();
    };
    view.countDailyTask = [](int taskId) { DailyTaskManager::Inst()->AddTaskProgress(taskId); };
}

/// The daily side of the economy: the withdrawal tiers and the daily tasks while loading, the task
/// step of every confirmed video and of every served customer, and the tasks' part of the day
/// roll-over.
void InstallDailyHooks() {
    GameFlowHooks& flow = GameFlow::Hooks();
    flow.initWithdrawalConfig = [] { TIXianUtil::Inst()->InitTiXianConfig(); };
    flow.initDailyTasks = [] { return DailyTaskManager::Inst()->InitData(); };
    flow.setADRuler = [] {
        ADRuler::SetADRuler(
            [] { DailyTaskManager::Inst()->AddTaskProgress(DailyTaskManager::confirmedVideo); });
    };
    DataSaveUtil::SetNextDayHook([] { DailyTaskManager::Inst()->ToNextDay(); });
}

/// The treasure bowl's ticker, started while loading.
void InstallPieceHooks() {
    GameFlow::Hooks().initChips = [](const std::string& viewPath) {
        ChipUpdateMgr::InitChipUpdateMgr(viewPath);
    };
    // A spin of the lucky wheel counts for the guide task of that kind.
    LuckyWheel::Hooks().checkGuideTask = [](GuideTaskType kind) {
        GuideTaskManager::Inst()->CheckGuideTask(kind);
    };
}

void InstallScreenHooks() {
    ScreenHooks& screens = ScreenHooksUtil::Hooks();
    screens.loginWx = [](HttpSendDataCallBack done) { WXLogin::Inst()->LoginWx(std::move(done)); };
    screens.showRealName = [] { UIManager::Inst()->ShowView(std::string(SMRZView::PATH)); };
    // A passed real-name check resumes the login: online with the player's record, offline with the
    // simulated one.
    SMRZViewUtil::GetHooks().onAdult = [](HttpCallBackArgs&) {
        MainViewUtil().TimeDisposal(Global::userData.sUserData);
        MainViewUtil().ADDisposal(Global::userData.sUserData);
        LoadingManager::Inst()->LoadScene("Game");
    };
    SMRZViewUtil::GetHooks().continueOffline = [] { MainViewUtil().InitGameConfigNoClientData(nullptr); };
    screens.loadGame = [] { LoadingManager::Inst()->LoadScene("Game"); };
    screens.quitGame = [] { GameManager::Inst()->QuitApplicationGame(); };
    screens.weChatHead = []() -> std::optional<engine::Texture> {
        engine::Texture head = WXLogin::GetHeadImg();
        if (!head) return std::nullopt;
        return head;
    };
    const auto prepareQr = [] {
        ShareQr::StartInitErWeiMa(ClientStoredServerData::ShareUrl(), ClientStoredServerData::UserID());
    };
    screens.prepareShare = prepareQr;
    screens.openShare = [prepareQr] {
        ShareUtil::OpenShareCard(
            [](ShareData data) { UIManager::Inst()->ShowView(std::string(ShareView::PATH), data); },
            prepareQr);
    };
}

/// The onboarding guide while it runs, the guide tasks after it, and the prompts' task counts.
void InstallGuideHooks() {
    GameFlow::Hooks().initGuide = [] { GuideController::InitGuide(); };
    GameFlow::Hooks().initGuideTasks = [] { GuideTaskManager::Inst()->Init(); };
    const auto count = [](GuideTaskType kind, int units) {
        for (int unit = 0; unit < units; ++unit) GuideTaskManager::Inst()->CheckGuideTask(kind);
    };
    ADPrompt::Hooks().checkGuideTask = count;
    ShopHooks::Hooks().checkGuideTask = count;
    GameViewHooks& view = GameViewHooksUtil::Hooks();
    view.guideTask = []() -> std::optional<GuideTaskInfo> {
        const GuideTaskBase* task = GuideTaskManager::Inst()->CurTask();
        if (!task) return std::nullopt;
        return GuideTaskInfo{static_cast<int>(task->TaskID), task->TaskDescription, task->CompleteAmout,
                             task->HasDoneAmount};
    };
    view.autoPlayGame = [](int taskId) {
        GuideTaskManager::Inst()->AutoPlayGame(static_cast<GuideTaskType>(taskId));
    };
    view.getGuideTaskReward = [] { GuideTaskManager::Inst()->GetReward(); };
    view.startGuideTasks = [] { GuideTaskManager::Inst()->Init(); };
}

/// What the interface rows ask of the adverts, the server and the game manager: the banner that a pop-up
/// or a web page hides, the link taps a pop-up records, the refused privacy agreement's quit; and the
/// simulated phone's reachability for the server row.
void InstallInterfaceHooks() {
    ServerHooksUtil::Hooks().netType = [] { return standin::android::NetworkAvailable() ? 2 : 0; };
    PopUpHooks::SetHideBanner([] { ADMgr::HideBanner(true); });
    PopUpHooks::SetRecordEvent([](sEventType type) { RewardUtil::SendUserEventType(type, true); });
    WebViewHost::SetHideBannerHook([](bool clean) { ADMgr::HideBanner(clean); });
    PrivacyAgreementView::SetQuitHook([] { GameManager::Inst()->QuitApplicationGame(); });
}

}  // namespace

void InstallBaseServices() {
    // Tips of the lower rows go through the view manager's tip.
    const auto tip = [](std::string_view text, float seconds) { UIManager::Inst()->ShowTip(text, seconds); };
    OutsideRequest::SetTipHandler(tip);
    GameFlow::Hooks().showTip = tip;
    ServerHooks& server = ServerHooksUtil::Hooks();
    server.showTip = tip;
    server.showPopUp = [](const PopUpData& popUp) { PopUpWin::ShowServerPopUp(popUp); };
    server.freezeViews = [] { UIManager::Inst()->SetIson(false); };
    server.guideFinished = [] { return GuideController::HasGuide(); };
    DataSaveUtil::SetGuideCheck([] { return GuideController::HasGuide(); });
    // The request layer reads the video's ids and shows it through these.
    server.videoRequestId = [] { return RewardAd::Current().id; };
    server.videoSource = [] { return RewardAd::Current().adSource; };
    server.videoId = [] { return RewardAd::Current().videoID; };
    server.loadRewardVideo = RewardAd::loadVideo;
    server.showRewardVideo = RewardAd::Show;
    ADPrompt::Hooks().playAD = [](sEventType type, VideoRewardCallBackType back, RewardCallBack done) {
        return ADMgr::PlayAD(type, back, std::move(done));
    };
    // A pop-up's exit button leaves the game as closing the window does.
    GameFlow::Hooks().quitApplication = [] { engine::QuitSignal::Request(); };
    PopUpHooks::SetQuitApplication([] { engine::QuitSignal::Request(); });
    SMRZViewUtil::GetHooks().hideView = [] { UIManager::Inst()->HideView(ViewPathInit::SMRZWinPath); };
    InstallHotUpdateHooks();
}

void InstallHooks(const std::string& outsideServices) {
    InstallBaseServices();
    InstallInterfaceHooks();
    WXLogin::InstallHooks();
    // The phone's answers reach the login, and the login reaches the phone's current activity.
    AndroidMessage::onAuthorizeCode = [](const std::string& code) {
        WXLogin::Inst()->ReceiveAuthorizeMsg(code);
    };
    WXLogin::SetActivitySource([] { return engine::BridgeValue(AndroidBridge::getActInstance()); });
    AliRiskControlAndIdentification::InstallHooks();
    InstallLaunchHooks();
    InstallScreenHooks();
    InstallShopHooks();
    InstallEconomyHooks();
    InstallDailyHooks();
    InstallGuideHooks();
    InstallPieceHooks();
    if (!outsideServices.empty()) {
        std::string base = outsideServices;
        if (base.ends_with('/')) base.pop_back();
        ShareQr::SetServiceBase(base);
        // The stand-in plays the WeChat open API on the same address.
        WXLogin::SetApiBase(base);
    }
}

}  // namespace app
