/*
 * Gates and starts rewarded videos, has the server confirm them, and passes offers for the other
 * advert kinds to their objects. One State holds those objects, the hooks and the listeners; the
 * objects are made on first use, together with the handlers that carry the phone's callbacks back
 * to them. PlayAD checks the allowance, the network and a loaded video, then PlayADRew applies the
 * cool-down and shows it. CommonVideoReward sends the check, whose answer goes through
 * PresentVideoCheck: counts first, then the caller's callback, then the hook and the listeners.
 */
#include "ads/ADMgr.h"

#include <optional>

#include "ads/ADCalls.h"
#include "ads/InterstitialAd.h"
#include "ads/QuanpinAD.h"
#include "engine/core/Time.h"
#include "engine/task/Waits.h"
#include "framework/Global.h"
#include "framework/Log.h"
#include "framework/TimeUtil.h"
#include "framework/Wiring.h"
#include "model/ServerValue.h"
#include "persistence/ConfigTableJson.h"
#include "persistence/GlobalGameData.h"
#include "persistence/ProjectID.h"
#include "platform/AndroidBridge.h"
#include "platform/AndroidProxies.h"
#include "server/ClientStoredServerData.h"
#include "server/HttpRoutine.h"
#include "server/NetWorkUtil.h"
#include "server/RequestWeb.h"
#include "server/SAccount.h"
#include "server/ServerDataParameters.h"
#include "server/ServerHooks.h"
#include "ui/UILayerMgr.h"
#include "ui/UIManager.h"

namespace ADMgr {

namespace {

constexpr float tipSeconds = 2.5f;
constexpr const char* defaultAutoOpenViewPath = "UI/TOP_UI_UP/AutoOpenView";

/// Everything the manager keeps for the run.
struct State {
    std::optional<GromoreID> ids;
    bool thisAdGetReward = false;
    std::string autoOpenViewPath = defaultAutoOpenViewPath;
    std::optional<TimeUtil::DateTime> lastGetRewardVideoTime;  // none before the first ready play
    std::function<void()> clearCount;
    std::function<void()> checkTask;
    Hooks hooks;
    // Made on first use, in this order: the banner manager's creation loads the banners.
    std::unique_ptr<InterstitialAd> interstitial;
    std::unique_ptr<QuanpinAD> quanpin;
    std::unique_ptr<BannerMgr> banners;
};

// A function-local static is built on the first call, so code that runs during static
// initialisation, such as the Wiring declaration below, can reach it in whatever order the source
// files are initialised.
State& S() {
    static State state;
    return state;
}

std::string ArgText(const engine::BridgeArgs& args, std::size_t index) {
    if (index >= args.size()) return {};
    if (const auto* text = std::get_if<std::string>(&args[index])) return *text;
    return {};
}

/// What the listener proxies' advert methods do once the proxy has handed them to the main thread.
/// The floating window's video is presented on its own reward screen and ends its play.
void InstallListenerHandlers() {
    using AndroidProxies::SetHandler;
    using Args = const engine::BridgeArgs&;
    SetHandler("FloatingWindowAndroidInterface", "showAD", [](Args) {
        PlayAD(sEventType::FloatWindowRewardVideo, VideoRewardCallBackType::XFC,
               [](const RewardVideoCheckBack&) { AndroidProxies::FloatingWindowRewardChecked(); });
    });
    SetHandler("RewardInInterface", "onRewardClick", [](Args) { RewardAd::OnClick(); });
    SetHandler("RewardInInterface", "onRewardVerify", [](Args) { RewardAd::OnVerify(); });
    SetHandler("RewardInInterface", "onRewardedAdClosed", [](Args) { RewardAd::OnClosed(); });
    SetHandler("RewardInInterface", "onRewardedAdShow", [](Args) {});
    SetHandler("RewardInInterface", "onRewardedAdShowFail",
               [](Args) { Log::E("rewarded video failed to show"); });
    // These handlers look their object up on each call and capture nothing, so they still work
    // after Reset has destroyed the old objects; the lookup then makes new ones.
    SetHandler("InterstitalInInterface", "onInterstitialFullShow", [](Args) { Interstitial().OnShow(); });
    SetHandler("InterstitalInInterface", "onInterstitialFullClick", [](Args) { Interstitial().OnClick(); });
    SetHandler("InterstitalInInterface", "onInterstitialFullClosed", [](Args) { Interstitial().OnClosed(); });
    SetHandler("BannerLoadInterface", "onAdLoaded", [](Args) { Banners().OnLoaded(true); });
    SetHandler("BannerLoadInterface", "onAdFailedToLoad", [](Args) { Banners().OnLoaded(false); });
    SetHandler("BannerInterface", "onAdClicked", [](Args) { Banners().OnClick(); });
    SetHandler("BannerInterface", "onAdShow", [](Args) {});
    SetHandler("BannerInterface", "onAdShowFail", [](Args) { Banners().OnShowFail(); });
    SetHandler("MyRewardInInterface", "showAD",
               [](Args args) { RewardAd::OnShowAD(ArgText(args, 0), ArgText(args, 1)); });
    SetHandler("MyRewardInInterface", "CloseAdNoReward", [](Args) { RewardAd::OnCloseNoReward(); });
    SetHandler("MyBannerInterface", "showAD", [](Args) { Banners().OnShown(); });
}

void MakeObjects() {
    State& state = S();
    // The banner pointer is assigned last and serves as the mark that all three objects exist. The
    // BannerMgr constructor may use Ids(), which does not come through here, but a call to
    // Banners() from it would find the pointer still null and start creating again.
    if (state.banners) return;
    InstallListenerHandlers();
    state.interstitial = std::make_unique<InterstitialAd>();
    state.quanpin = std::make_unique<QuanpinAD>();
    state.banners = std::make_unique<BannerMgr>();
}

bool SameDay(TimeUtil::DateTime a, TimeUtil::DateTime b) {
    return TimeUtil::IsOneDay(a, b);
}

}  // namespace

const GromoreID& Ids() {
    std::optional<GromoreID>& ids = S().ids;
    if (!ids) {
        // The value is filled in even when there is no project record, so the error below is
        // logged once and callers get empty placements rather than an unset optional. Without a
        // record bannerInfo is empty, and BannerMgr loads nothing when it is created.
        ids.emplace();
        if (const auto& record = ProjectIDUtil::GetProjectID()) {
            ids->AppId = record->gromoreAPPID;
            ids->AppName = record->gromoreAPPName;
            ids->RewardIDGromore = record->rewardID;
            ids->IntIDTopOn = record->interstitialID;
            ids->QuanPingIDTopOn = record->quanPingID;
            ids->bannerInfo = record->GetbannerInfo(ProjectIDUtil::GetReadIDType());
        } else {
            Log::E("no project record: the adverts have no placements");
        }
    }
    return *ids;
}

Hooks& Hook() {
    return S().hooks;
}

namespace {
const bool wired = Wiring::Declare("ADMgr.Hooks", Hook);
}

bool& thisAdGetReward() {
    return S().thisAdGetReward;
}

std::string& AutoOpenViewPath() {
    return S().autoOpenViewPath;
}

void InitAutoOpenViewPath(std::string path) {
    S().autoOpenViewPath = std::move(path);
}

bool PlayAD(sEventType eventType, VideoRewardCallBackType callBackType, RewardCallBack callBack) {
    MakeObjects();
    State& state = S();
    state.thisAdGetReward = false;
    if (Global::rewardRedCount <= 0) {
        // On the login day a count of zero means the allowance is used up. After midnight it may
        // be left over from the day before, so the user data is asked for again. The play is
        // refused either way; a later call can use the new count.
        if (SameDay(TimeUtil::loginTime, TimeUtil::Now())) {
            ServerHooksUtil::ShowTip("今日激励视频观看次数已达上限", tipSeconds);
        } else {
            RequestWeb::RequestGetUserDataRepeat();  // a new day since login: its answer brings the count
        }
        // Only this refusal hides the auto-open prompt; without a network or a loaded video it
        // stays, and a later try can still succeed.
        if (eventType == sEventType::AutoPopUpWin) {
            PathErrorTip::Tip(state.autoOpenViewPath);
            UIManager::Inst()->HideView(state.autoOpenViewPath);
        }
        return false;
    }
    if (NetWorkUtil::GetNetType() == 0) {
        ServerHooksUtil::ShowTip("请检查您的设备是否链接网络", tipSeconds);
        return false;
    }
    if (!RewardAd::hasAdReady()) {
        RequestWeb::RequestFailReward();
        ServerHooksUtil::ShowTip("广告加载中，请稍后再试", tipSeconds);
        RewardAd::loadVideo();
        return false;
    }
    // Stored before PlayADRew, which takes no arguments and so depends on what is set here. From
    // this point the result is true even if the cool-down then shows nothing.
    RewardAd::GetRewardADConfig(eventType, callBackType, std::move(callBack));
    PlayADRew();
    return true;
}

void PlayADRew() {
    State& state = S();
    const TimeUtil::DateTime now = TimeUtil::Now();
    const std::optional<TimeUtil::DateTime> last = state.lastGetRewardVideoTime;
    // The time is stored before the cool-down is tested, so a refused play restarts it. With a
    // cool-down of 10 s and plays at 0, 8 and 16 s only the first shows, as the third comes 8 s
    // after the second; one at 27 s shows again.
    state.lastGetRewardVideoTime = now;
    if (last) {
        const double elapsed = std::chrono::duration<double>(now - *last).count();
        // Equality still counts as too soon, and so does a negative difference after the clock has
        // been set back.
        if (elapsed <= ExtendUtil::ToInt(Global::gameConfig.cVideoCD)) return;  // too soon: silently
    }
    RewardAd::ShowReward();
}

namespace {

/// The answer step of a video check: counts, the phone's end of play, the caller's callback, the
/// event record, the presentation and the listener actions.
void PresentVideoCheck(const RewardVideoCheckBack& answer, sEventType type,
                       VideoRewardCallBackType callBackType, const RewardCallBack& callBack) {
    Log::E("=========== {0}", ExtendUtil::ToSelfString(answer.Red));
    // The answer's totals replace the local counts before anything else is told, so the callback,
    // the hook and the listeners already see the new values.
    Global::rewardRedCount = ExtendUtil::ToInt(answer.RewardRedCount);
    Global::dailyVideoCount = ExtendUtil::ToInt(answer.DailyVideoCount);
    AndroidBridge::OnADFinishPlay();
    if (callBack) callBack(answer);
    // Offline only this record is left out; the steps around it are the same in both modes.
    if (Global::RequestWeb()) RequestWeb::Record(type);
    State& state = S();
    state.hooks.presentReward(answer, callBackType);
    if (state.clearCount) state.clearCount();
    if (state.checkTask) state.checkTask();
}

}  // namespace

namespace {

/// Which video a check names: its advert source, request id and advert slot.
struct CheckedVideo {
    std::string source;
    std::string key;
    std::string videoId;
};

void CheckVideo(sEventType type, VideoRewardCallBackType callBackType, const RewardCallBack& callBack,
                const CheckedVideo& video) {
    using ServerDataParameters::Param;
    if (!Global::RequestWeb()) {
        // Offline the check answers at once from the simulation tables.
        HttpRoutine::isSuccess = true;
        const char* table = type == sEventType::PieceFirstVideo ? "RewardVideoCheckBackSimulationGuideGaoJi"
                                                                : "RewardVideoCheckBackSimulation";
        try {
            const auto answer = ReadConfigurationTable::ConfigurationTable2Json<RewardVideoCheckBack>(table);
            PresentVideoCheck(answer, type, callBackType, callBack);
        } catch (const std::exception& error) {
            Log::E("the offline video reward cannot be read: {0}", error.what());
        }
        return;
    }
    const std::string url = SAccount::Urls().rewardVideoCheck + ServerDataParameters::GetUserID_Normally() +
                            Param("Type", type) + Param("ADSource", video.source) +
                            Param("Time", engine::Clock::UnixSeconds()) + Param("key", video.key) +
                            Param("VideoID", video.videoId) + Param("skey", RequestWeb::skey()) +
                            Param("sign", GlobalGameData::Settings().sign);
    // A check is never repeated, since a repeat could pay twice. Only this request goes without
    // repeats: the shared count stays as it was for the requests after it.
    RequestOptions once;
    once.retry = -1;
    // The answer may arrive after this function has returned, so the handler keeps its own copies
    // of the types and the callback instead of the reference it was given.
    RequestWeb::RequestGetReward<RewardVideoCheckBack>(
        url,
        [type, callBackType, callBack](HttpCallBackArgs& args) {
            const auto* answer = args.Json2TFirst<RewardVideoCheckBack>();
            // A data error or an answer without a record ends here: the counts stay as they were
            // and the callback does not run.
            if (args.HasDataError || !answer) return;
            PresentVideoCheck(*answer, type, callBackType, callBack);
        },
        true, std::move(once));
}

}  // namespace

void CommonVideoReward(sEventType type, VideoRewardCallBackType callBackType,
                       const RewardCallBack& callBack) {
    // Has to run while RewardAd's current state still belongs to the video being confirmed, since
    // its source, id and slot are read at this moment.
    const RewardAd::State& video = RewardAd::Current();
    Log::E("播放借宿 {0} {1}", video.adSource, video.videoID);
    CheckVideo(type, callBackType, callBack, {video.adSource, video.id, video.videoID});
}

void CommonVideoRewardTTT(sEventType type, VideoRewardCallBackType callBackType,
                          const RewardCallBack& callBack) {
    const GameSettings& settings = GlobalGameData::Settings();
    if (settings.testVideoKey.empty() || settings.testVideoSlot.empty()) {
        Log::E("the settings have no test video key and slot: no test check is sent");
        return;
    }
    CheckVideo(type, callBackType, callBack, {"pangle", settings.testVideoKey, settings.testVideoSlot});
}

// The callback is taken by value: the coroutine still needs it after the wait, when a referenced
// argument of the caller could be gone.
engine::Task<> CommonVideoRewardTTTASYNC(sEventType type, VideoRewardCallBackType callBackType,
                                         RewardCallBack callBack) {
    co_await engine::Seconds(0.5f);
    RequestWeb::RewardVideoOnReward();
    CommonVideoRewardTTT(type, callBackType, callBack);
}

void InitGromore(const std::string& channel) {
    // Comes before the SDK start so that the handlers are installed when its first callbacks
    // arrive. On first use this also asks the phone to load the banners.
    MakeObjects();
    const GromoreID& ids = Ids();
    ADCalls::InitSdk(channel, ids.AppId, ids.AppName, Log::IsLog());
}

void SetCustomData(int quality, int risk, const std::string& customfield1, const std::string& customfield2,
                   const std::string& customfield3) {
    // Called for its effect: it fills in the optional that the next line dereferences. Ids()
    // itself returns a const reference, so the map is reached through the state.
    Ids();
    std::map<std::string, std::string>& data = S().ids->customData;
    static const char* const qualities[] = {"low", "middle", "high"};
    data["quality"] = quality >= 0 && quality <= 2 ? qualities[quality] : "";
    data["riskLevel"] = risk == 3 ? "high" : risk == 2 ? "middlehigh" : risk == 1 ? "middle" : "low";
    const std::string* fields[] = {&customfield1, &customfield2, &customfield3};
    // An empty field leaves an entry from an earlier call in place, unlike quality and riskLevel,
    // which are overwritten each time. Keys follow the position: with only the second field given,
    // customfield2 is set.
    for (int i = 0; i < 3; ++i)
        if (!fields[i]->empty()) data[fmt::format("customfield{}", i + 1)] = *fields[i];
    for (const auto& [key, value] : data) Log::I(fmt::format("custom data {} = {}", key, value));
    RewardAd::loadVideo();
}

void SetChannelTopOn() {
    const std::string channel = ExtendUtil::ToSelfString(Global::userData.sUserData.Channel);
    if (channel != ChanelsData::channel()) Log::I("设置TOPON渠道为" + channel);
}

const std::string& GetRewardIDTopOn() {
    return Ids().RewardIDGromore;
}

void AddRewardClearCountListener(std::function<void()> action) {
    S().clearCount = std::move(action);
}

void AddCheckTaskListener(std::function<void()> action) {
    S().checkTask = std::move(action);
}

void AddIntADPlayRuleListener(ADPlayRule play, ADClearRule clear, int playArgs) {
    // Going through Interstitial() creates the advert objects if needed, so a rule can be
    // registered before the SDK is started.
    Interstitial().SetADPlayRuleListener(std::move(play), std::move(clear), playArgs);
}

void AddQuanPingADPlayRuleListener(ADPlayRule play, ADClearRule clear, int playArgs) {
    Quanpin().SetADPlayRuleListener(std::move(play), std::move(clear), playArgs);
}

void AddBannerADPlayRuleListener(ADPlayRule play, ADClearRule clear, int playArgs) {
    Banners().SetADPlayRuleListener(std::move(play), std::move(clear), playArgs);
}

void PlayADInt(const ADArgs& args) {
    // Before the guide ends the offer is dropped without reaching the play rule, so it does not
    // count as a refused one.
    if (ADBase::GuideFinished()) Interstitial().ShowIntersitial(args);
}

void PlayADQuanpin(const ADArgs& args) {
    if (ADBase::GuideFinished()) Quanpin().PlayQuanpinAD(args);
}

BannerPlacement PlayBannerWithLongORMid(const ADArgs& datas, engine::Node* panel, float sourcePosY) {
    return ADBase::GuideFinished() ? Banners().ShowBanner(BannerType::LongOrMid, datas, panel, sourcePosY)
                                   : BannerPlacement{};
}

BannerPlacement SwitchBannerWithMid(const ADArgs& datas, engine::Node* panel, float sourcePosY) {
    return ADBase::GuideFinished() ? Banners().ShowBanner(BannerType::Mid, datas, panel, sourcePosY)
                                   : BannerPlacement{};
}

BannerPlacement SwitchBannerWithLong(const ADArgs& datas, engine::Node* panel, float sourcePosY) {
    return ADBase::GuideFinished() ? Banners().ShowBanner(BannerType::Long, datas, panel, sourcePosY)
                                   : BannerPlacement{};
}

BannerPlacement PlayBannerAndInt(const ADArgs& datas, engine::Node* panel, float sourcePosY) {
    if (!ADBase::GuideFinished()) return {};
    const BannerPlacement placement = Banners().ShowBanner(BannerType::LongOrMid, datas, panel, sourcePosY);
    // The empty list does not block the offer: where ADRuler::AdRuler is the registered rule, an
    // offer without a kind counts as 99 against a rate of 0, and 99 >= 0 is a yes.
    PlayADInt({});
    return placement;
}

void HideBanner(BannerHeightType kind, bool isClean) {
    BannerMgr& banners = Banners();
    // A banner on screen is hidden now, one that is asked for but not yet reported is left for
    // OnShown to hide, and otherwise nothing happens. The second case keeps a late banner from
    // staying up after its screen has gone. A further request before it arrives replaces the
    // remembered one.
    if (banners.BannerIsShow)
        banners.HideBanner(kind, isClean);
    else if (banners.showPending)
        banners.hideWhenShown = std::pair{kind, isClean};  // hidden as soon as it arrives
}

void HideBanner(bool isClean) {
    // Play sets hideCurrent when it asks for a banner, so this also reaches one that is still on
    // its way.
    HideBanner(Banners().hideCurrent, isClean);
}

InterstitialAd& Interstitial() {
    MakeObjects();
    return *S().interstitial;
}

QuanpinAD& Quanpin() {
    MakeObjects();
    return *S().quanpin;
}

BannerMgr& Banners() {
    MakeObjects();
    return *S().banners;
}

std::shared_ptr<engine::BridgeProxy> Listener(const std::string& registerMethod) {
    // The handlers are installed before a proxy is handed out, so a callback through it finds
    // them. An unknown registerMethod gives null.
    MakeObjects();
    for (const AndroidProxies::ProxyEntry& entry : AndroidProxies::Entries())
        if (entry.registerMethod == registerMethod) return AndroidProxies::Instance(entry.className);
    return nullptr;
}

void Reset() {
    // The slots are wiring, not state: a reset keeps what start-up put in them.
    Hooks wiring = std::move(S().hooks);
    // Assigning a fresh state destroys the advert objects with their play rules and drops the
    // listeners, the ids and the cool-down time. Rules and listeners must then be registered
    // again, and the next ready play passes the cool-down as a first one.
    S() = State{};
    S().hooks = std::move(wiring);
    RewardAd::Current() = RewardAd::State{};
    ADCalls::Reset();
}

}  // namespace ADMgr
