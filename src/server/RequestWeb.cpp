/*
 * Turns game-server calls into URLs (an address from SAccount, an identity block, parameters) and
 * hands them to HttpManager with the record type the answer is read as. Answers come back later,
 * to the caller's callback or to a handler here that updates the global user data, the stored IDs
 * or the currency. A rewarded video spans several calls tied together by skey, which the first
 * answer sets and the later calls send. Reports of failed video loading share a timer that spaces
 * them.
 */
#include "server/RequestWeb.h"

#include "engine/core/Time.h"
#include "engine/task/EveryUpdate.h"
#include "framework/Global.h"
#include "framework/MessageManager.h"
#include "framework/TimeUtil.h"
#include "model/AccountRecords.h"
#include "model/GameConfigSheet.h"
#include "model/Json.h"
#include "model/RewardRecords.h"
#include "model/UserInfoSheet.h"
#include "model/WithdrawalRecords.h"
#include "persistence/DataSaveUtil.h"
#include "persistence/GlobalGameData.h"
#include "server/ClientStoredServerData.h"
#include "server/SAccount.h"
#include "server/ServerDataParameters.h"
#include "server/ServerHooks.h"

namespace RequestWeb {

namespace {

using ServerDataParameters::GetLoginLocalData;
using ServerDataParameters::GetUserID_Normally;
using ServerDataParameters::Param;

constexpr float failReportPause = 3.0f;  // seconds between two reports that no video could be loaded
constexpr float reloginTipSeconds = 2.5f;

bool canReportFail = true;
float sinceFailReport = 0;
engine::Subscription failReportTick;

HttpManager& Http() {
    return *HttpManager::Inst();
}

bool Offline() {
    return Global::DevolopType == static_cast<int>(DevelopType::NoNet);
}

const std::string& Sign() {
    return GlobalGameData::Settings().sign;
}

// Stores the fresh record and IDs first, so that requests made afterwards carry the new identity.
// If ContainsExit holds, it stops there: no video is loaded, the times keep their old values and
// no tip appears.
void ReloginAnswer(HttpCallBackArgs& args) {
    const UserInfoSheet* user = args.Json2TFirst<UserInfoSheet>();
    if (!user) return;
    Global::userData.sUserData = *user;
    ClientStoredServerData::SetUserID(ExtendUtil::ToSelfString(user->UserID));
    ClientStoredServerData::SetTokenID(ExtendUtil::ToSelfString(user->TokenID));
    if (DataBaseUtil::ContainsExit(*user)) return;
    ServerHooksUtil::Hooks().loadRewardVideo();
    Global::rewardRedCount = ExtendUtil::ToInt(user->RewardRedCount);
    TimeUtil::currentServerTime = ExtendUtil::ToLong(user->ServerTime);
    TimeUtil::lastLoginTime = ExtendUtil::ToLong(user->LastLoginTime);
    TimeUtil::loginTime = TimeUtil::Now();
    ServerHooksUtil::ShowTip("登陆超时，已为您自动重新登陆", reloginTipSeconds);
}

void StartKeyAnswer(HttpCallBackArgs& args) {
    // The leading :: picks the record type; inside this namespace the plain name is the function
    // below.
    const auto* answer = args.Json2TFirst<::RewardVideoFirst>();
    if (!answer) return;
    // Kept before the hooks run, so that VideoParameters already has it for calls made once the
    // video plays.
    skey() = ExtendUtil::ToSelfString(answer->skey);
    const ServerHooks& hooks = ServerHooksUtil::Hooks();
    hooks.onADStartPlay();
    hooks.showRewardVideo();
}

void AdvertStatusAnswer(HttpCallBackArgs& args) {
    const auto* answer = args.Json2TFirst<RefreshClickEvent>();
    if (!answer) return;
    Global::userData.sUserData.BannerStatus = answer->BannerStatus;
    Global::userData.sUserData.InterStatus = answer->InterStatus;
}

/// Grants of red packets and diamonds are whole numbers: read as such, so that a large one stays exact.
void ChangeCurrency(CurrType type, const ServerValue& amount) {
    ServerHooksUtil::Hooks().changeCurrency(type, static_cast<double>(ExtendUtil::ToLong(amount)));
}

}  // namespace

// One key for the whole program, empty until a first answer sets it. The next video's key replaces
// it, so calls for two videos cannot be interleaved.
std::string& skey() {
    static std::string key;
    return key;
}

bool canRequestFailAD() {
    return canReportFail;
}

// Grows only during the pause, then keeps its last value, 3 or a little more, until the next
// report sets it to 0.
float timeRequestAd() {
    return sinceFailReport;
}

std::string VideoParameters() {
    const ServerHooks& hooks = ServerHooksUtil::Hooks();
    return Param("key", hooks.videoRequestId()) + Param("skey", skey()) +
           Param("ADSource", hooks.videoSource()) + Param("VideoID", hooks.videoId());
}

void RequestGameConfig(HttpSendDataCallBack cb, RequestOptions options) {
    // Set on the shared manager, so it also holds for later requests without a count of their own,
    // until a 405 failure puts Global::Retry back. Five repeats make six attempts with pauses of
    // 1, 2, 3, 4, 5 and 5 s, so a dead connection is reported after 20 s at the earliest.
    Http().Retry = 5;
    // Nothing is sent offline, so the callback runs here, at once and with empty arguments; the
    // caller would otherwise never hear back.
    if (Offline()) {
        HttpCallBackArgs none;
        if (cb) cb(none);
        return;
    }
    const std::string block = ClientStoredServerData::IsNotHaveClientData()
                                  ? ServerDataParameters::GetGameConfigNoLocalData()
                                  : GetUserID_Normally();
    Http().GetServerData<GameConfigSheet>(SAccount::Urls().requestGameConfigurationSheet + block,
                                          std::move(cb), false, std::move(options));
}

void RequestGetUserData(HttpSendDataCallBack cb, RequestOptions options) {
    Http().GetServerData<UserInfoSheet>(SAccount::Urls().postUserInfo + GetLoginLocalData(), std::move(cb),
                                        false, std::move(options));
}

void RequestRegister(HttpSendDataCallBack cb, const std::string& openid, const std::string& unionid,
                     RequestOptions options) {
    Http().GetServerData<UserInfoSheet>(
        SAccount::Urls().postUserInfoRegister + ServerDataParameters::GetLoginNoLocalData(openid, unionid),
        std::move(cb), false, std::move(options));
}

void RequestGetUserDataRepeat() {
    Http().GetServerData<UserInfoSheet>(SAccount::Urls().postUserInfo + GetLoginLocalData(), ReloginAnswer);
}

void RequestGetUserDataWithDraw(HttpSendDataCallBack cb, RequestOptions options) {
    Http().GetServerData<TX_Olready>(SAccount::Urls().postUserInfoWithDraw + GetLoginLocalData(),
                                     std::move(cb), false, std::move(options));
}

void RequestJBPData(HttpSendDataCallBack cb, RequestOptions options) {
    Http().GetServerData<GetJBPDataCheckBack>(SAccount::Urls().getJBPData + GetUserID_Normally(),
                                              std::move(cb), false, std::move(options));
}

void RequestGetWithdrawConfig(HttpSendDataCallBack cb, RequestOptions options) {
    Http().GetServerData<TXConfigSheet>(SAccount::Urls().requestTXConfigSheet + GetUserID_Normally(),
                                        std::move(cb), false, std::move(options));
}

void RequestGetGetTXData(HttpSendDataCallBack cb, RequestOptions options) {
    Http().GetServerData<GetTXData>(SAccount::Urls().getTXData + GetUserID_Normally(), std::move(cb), false,
                                    std::move(options));
}

void RequsetSave(const std::string& data, HttpSendDataCallBack cb, RequestOptions options) {
    Http().GetServerData<SaveData>(SAccount::Urls().save + GetUserID_Normally() + Param("data", data),
                                   std::move(cb), false, std::move(options));
}

// Offline the returned arguments are filled and the callback has already run. Online they stay
// empty, and the answer reaches only the callback, in the routine's own arguments.
std::shared_ptr<HttpCallBackArgs> RequestGameGuide2000(HttpSendDataCallBack cb, RequestOptions options) {
    auto args = std::make_shared<HttpCallBackArgs>();
    if (Offline()) {
        // Goes through the same reader and error check as a real answer, so the callback finds a
        // typed record with Red 2000 and TotalRed 500; only the deciphering is skipped.
        args->Value = R"({"code":0,"msg":"success","data":{"Red":2000,"TotalRed":500}})";
        if (std::optional<DataBaseAll> envelope = ReaderOf<RequestGameGuide2000Back>().read(args->Value)) {
            args->dataBase = envelope->data;
            args->dataType = envelope->dataType;
            args->HasDataError = S2CHaveError(envelope->code, envelope->msg, args->DataMsg, args->dataCode);
        }
        if (cb) cb(*args);
        return args;
    }
    const std::string url = SAccount::Urls().gameGuide2000 + GetUserID_Normally() +
                            Param("Time", engine::Clock::UnixSeconds()) + Param("Key", Sign()) +
                            Param("VideoID", guideVideoId) + Param("sign", Sign()) +
                            Param("Type", sEventType::GameGuide);
    Http().GetServerData<RequestGameGuide2000Back>(url, std::move(cb), false, std::move(options));
    return args;
}

void RequestRefreshTime() {
    if (!Global::RequestWeb()) return;
    Http().GetServerData<RefreshOnLine>(SAccount::Urls().refreshOnlineTime + GetUserID_Normally(),
                                        [](HttpCallBackArgs&) {});
}

// The event type goes out in every case; the switch decides what else is sent and who reads the
// answer. A click on a rewarded video adds the video's ID, banner and interstitial events bring
// back the two advert statuses, and for the rest the answer is ignored.
void Record(sEventType eventType) {
    std::string url = SAccount::Urls().record + GetUserID_Normally() + Param("Type", eventType);
    switch (eventType) {
        case sEventType::OnRewardAdClick:
            url += Param("VideoID", ServerHooksUtil::Hooks().videoId());
            Http().GetServerData<DataBase>(url, [](HttpCallBackArgs&) {});
            break;
        case sEventType::OnBannerAdClick:
        case sEventType::OnBannerAdShow:
        case sEventType::OnInterAdClick:
        case sEventType::OnInterAdShow:
            Http().GetServerData<RefreshClickEvent>(url, AdvertStatusAnswer);
            break;
        default: Http().GetServerData<DataBase>(url); break;
    }
}

// Asks for the key ahead of the video, which is shown only from StartKeyAnswer; if the request
// fails, no video starts.
void RewardVideoFirst() {
    const std::string url = SAccount::Urls().rewardVideoFirst + GetUserID_Normally() +
                            Param("adId", ServerHooksUtil::Hooks().videoRequestId());
    Http().GetServerData<::RewardVideoFirst>(url, StartKeyAnswer);
}

void RewardVideoOnClick() {
    Http().GetServerData<DataBase>(SAccount::Urls().rewardVideoClick + GetUserID_Normally() +
                                   VideoParameters());
}

void RewardVideoOnReward() {
    Http().GetServerData<DataBase>(SAccount::Urls().rewardVideoOnReward + GetUserID_Normally() +
                                   VideoParameters());
}

// The hook gets the routine's own arguments, which are cleared and reused after the callback, so
// anything kept for later must be copied.
void RequsetNormalDoSign() {
    Http().GetServerData<NormalDoSignBack>(
        SAccount::Urls().normalDoSign + GetUserID_Normally(),
        [](HttpCallBackArgs& args) { ServerHooksUtil::Hooks().showReward(args, RewardType::SignRed); });
}

void RequestSkipGuide(HttpSendDataCallBack cb, RequestOptions options) {
    Http().GetServerData<RewardSkipGGuide>(SAccount::Urls().GuideSkip + GetUserID_Normally(), std::move(cb),
                                           false, std::move(options));
}

void RequestFailReward() {
    // No report is sent during the guide.
    if (!ServerHooksUtil::Hooks().guideFinished() || !canReportFail) return;
    // The tick adds up frame time and drops its own subscription when it is through. At 0.5 s a
    // frame the sixth frame reaches 3.0, which is no longer below the pause, and reports are
    // allowed again.
    failReportTick = engine::EveryUpdate([] {
        sinceFailReport += engine::Time::DeltaTime();
        if (sinceFailReport < failReportPause) return;
        canReportFail = true;
        failReportTick.Reset();
    });
    Http().GetServerData<DataBase>(SAccount::Urls().FailReward + GetLoginLocalData());
    canReportFail = false;
    sinceFailReport = 0;
}

// Adds the red amount without announcing it; unlike Cb below, it sends no refresh message.
void Get2000(HttpCallBackArgs& args) {
    if (const auto* answer = args.Json2TFirst<RequestGameGuide2000Back>())
        ChangeCurrency(CurrType::Red, answer->Red);
}

void Cb(HttpCallBackArgs& args) {
    const auto* answer = args.Json2TFirst<RewardVideoCheckBack>();
    if (!answer) return;
    ChangeCurrency(CurrType::Red, answer->Red);
    ChangeCurrency(CurrType::Dia, answer->Diamond);
    // Sent after both changes, so a listener that rereads the amounts does not find them half
    // done.
    MessageManager::Inst()->DispatchMsg(EventMsgID::EVENT_GAME_REFREUSERDATA);
}

}  // namespace RequestWeb
