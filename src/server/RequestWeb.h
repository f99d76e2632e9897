#pragma once
// One function per game-server call that the features make: each builds its request URL (endpoint,
// identity block, parameters), names its answer record and callback, and some handle the answer
// themselves (re-login, the video's start key, advert-status records, the sign-in). RequestWeb also
// keeps the start key of the rewarded video being shown and a 3 s throttle on reports that no video
// could be loaded. Offline (the NoNet develop type) nothing is sent; the game configuration and the
// guide's first reward answer at once, and the other features read their simulation tables.

#include <memory>
#include <string>

#include "model/AdEnums.h"
#include "server/HttpCallBackArgs.h"
#include "server/HttpManager.h"

namespace RequestWeb {

/// The advert slot of the guide's first reward.
inline constexpr const char* guideVideoId = "945812345";

/// The start key of the rewarded video being shown ("5YH" answers it).
std::string& skey();
/// False for 3 s after a report that no video could be loaded.
bool canRequestFailAD();
/// Game seconds since that report while the throttle runs.
float timeRequestAd();

/// "vxd": the game configuration; sets the shared repeats to 5 first. Offline, `cb` runs at once with
/// an empty answer.
void RequestGameConfig(HttpSendDataCallBack cb, RequestOptions options = {});
/// "DSA": log in with the stored ids.
void RequestGetUserData(HttpSendDataCallBack cb, RequestOptions options = {});
/// "DGG": register with the WeChat ids.
void RequestRegister(HttpSendDataCallBack cb, const std::string& openid, const std::string& unionid,
                     RequestOptions options = {});
/// "DSA" again on a new day: the answer replaces the user record and the stored ids, and, unless it
/// holds an exit pop-up, a video is loaded, the login times are taken and a tip says so.
void RequestGetUserDataRepeat();
/// "XCz": the player's withdrawal state.
void RequestGetUserDataWithDraw(HttpSendDataCallBack cb, RequestOptions options = {});
/// "NUI": treasure-bowl pieces.
void RequestJBPData(HttpSendDataCallBack cb, RequestOptions options = {});
/// "wqf": withdrawal tiers.
void RequestGetWithdrawConfig(HttpSendDataCallBack cb, RequestOptions options = {});
/// "BNW": recent withdrawals of all players.
void RequestGetGetTXData(HttpSendDataCallBack cb, RequestOptions options = {});
/// "NMJ": uploads the enciphered save text (upper-case hex).
void RequsetSave(const std::string& data, HttpSendDataCallBack cb, RequestOptions options = {});
/// "OIU": the guide's first reward. Offline the fixed answer (Red 2000) comes back at once, through
/// the callback and the result; online the result is empty and the callback gets the answer later.
std::shared_ptr<HttpCallBackArgs> RequestGameGuide2000(HttpSendDataCallBack cb, RequestOptions options = {});
/// "KYJ": refreshes the player's online time; nothing when the server is not used.
void RequestRefreshTime();
/// "QAV": records an event; an advert click or show copies the advert switches of the answer into
/// the user record.
void Record(sEventType eventType);
/// "5YH": asks for the video's start key, then plays the video.
void RewardVideoFirst();
/// "BGQ": a click on the rewarded video.
void RewardVideoOnClick();
/// "QW1": the advert SDK's reward verification.
void RewardVideoOnReward();
/// "gn5": signs in and shows the reward.
void RequsetNormalDoSign();
/// "VEQ": the reward for skipping the guide's video.
void RequestSkipGuide(HttpSendDataCallBack cb, RequestOptions options = {});
/// "rew": no video could be loaded. Only after the guide, and at most once in 3 s.
void RequestFailReward();
/// A URL built by a feature, sent unchanged.
template <class T>
void RequestGetReward(const std::string& url, HttpSendDataCallBack cb, bool needHead,
                      RequestOptions options = {}) {
    HttpManager::Inst()->GetServerData<T>(url, std::move(cb), needHead, std::move(options));
}

/// The video parameters: request id, start key, advert source and video id.
std::string VideoParameters();

/// Adds the guide reward's Red to the red-packet balance.
void Get2000(HttpCallBackArgs& args);
/// Adds a checked video reward's Red and Diamond, then asks the screens to refresh.
void Cb(HttpCallBackArgs& args);
inline void GetMoney(bool) {}
inline void CheckUserCallBack(HttpCallBackArgs&) {}
inline void CallBackFun(HttpCallBackArgs&) {}

}  // namespace RequestWeb
