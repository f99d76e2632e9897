#pragma once
// The game's advert facade. Features ask for a rewarded video with PlayAD, naming the player's action
// and who presents the reward; the manager checks the day's allowance, the network, a loaded video
// and a short cool-down, gets a start key from the server, shows the video, and when it closes asks
// the server to confirm it before the feature's callback runs. It also owns the interstitial,
// full-screen and banner kinds with their play rules, and the advert SDK's start.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <boost/describe/class.hpp>

#include "ads/ADBase.h"
#include "ads/BannerMgr.h"
#include "ads/RewardAd.h"
#include "engine/platform/Bridge.h"
#include "engine/task/Task.h"
#include "model/AdEnums.h"
#include "server/HttpCallBackArgs.h"

class InterstitialAd;
class QuanpinAD;

namespace engine {
class Node;
}

namespace ADMgr {

/// The advert account values of the project record, read on first use.
struct GromoreID {
    std::string AppId;
    std::string AppName;
    std::string RewardIDGromore;
    std::string IntIDTopOn;       // interstitial placement
    std::string QuanPingIDTopOn;  // full-screen placement
    std::map<BannerHeightType, std::string> bannerInfo;
    std::map<std::string, std::string> customData{{"quality", ""}, {"riskLevel", ""}};
};
const GromoreID& Ids();

/// What the parts around the adverts provide; unset members do nothing.
struct Hooks {
    /// Presents a confirmed video's reward by who presents it.
    std::function<void(const RewardVideoCheckBack& answer, VideoRewardCallBackType type)> presentReward;
};

BOOST_DESCRIBE_STRUCT(Hooks, (), (presentReward))
Hooks& Hook();

/// False when a play starts, true once the video has closed.
bool& thisAdGetReward();
/// The auto-open prompt, hidden when its video is refused for the day.
std::string& AutoOpenViewPath();
void InitAutoOpenViewPath(std::string path);

/// Starts a rewarded video. True when a loaded video reached the cool-down (shown or not).
bool PlayAD(sEventType eventType, VideoRewardCallBackType callBackType, RewardCallBack callBack);
/// The cool-down: shows the video unless the previous ready play was less than the configured
/// seconds ago. The first play of a run always shows.
void PlayADRew();
/// Asks the server to confirm the video ("XVX", never repeated); on success the counts are stored,
/// the callback runs, the event is recorded, the reward presented and the listener actions run.
void CommonVideoReward(sEventType type, VideoRewardCallBackType callBackType, const RewardCallBack& callBack);
/// The same check naming the server operator's test video (source "pangle", the settings' test key
/// and advert slot) instead of the current one, for trying the check without playing a video.
void CommonVideoRewardTTT(sEventType type, VideoRewardCallBackType callBackType,
                          const RewardCallBack& callBack);
/// After 0.5 s of game time: the reward report of the current video, then the test check.
engine::Task<> CommonVideoRewardTTTASYNC(sEventType type, VideoRewardCallBackType callBackType,
                                         RewardCallBack callBack);

/// Starts the advert SDK (and creates the advert kinds, which loads the banners).
void InitGromore(const std::string& channel);
/// The advert SDK's custom data: quality 0 to 2 is "low", "middle", "high" (else empty); risk 3 to 1
/// is "high", "middlehigh", "middle" (else "low"); non-empty fields are added as "customfield1" to
/// "customfield3". Then a video is loaded.
void SetCustomData(int quality, int risk, const std::string& customfield1 = {},
                   const std::string& customfield2 = {}, const std::string& customfield3 = {});
/// Logs the user record's channel when it differs from the launch channel.
void SetChannelTopOn();
/// The rewarded placement, as RewardIDGromore.
const std::string& GetRewardIDTopOn();
void AddRewardClearCountListener(std::function<void()> action);
void AddCheckTaskListener(std::function<void()> action);

// The unasked-for kinds. `playArgs` is how many of an offer's arguments the play rule sees.
void AddIntADPlayRuleListener(ADPlayRule play, ADClearRule clear, int playArgs = 2);
void AddQuanPingADPlayRuleListener(ADPlayRule play, ADClearRule clear, int playArgs = 2);
void AddBannerADPlayRuleListener(ADPlayRule play, ADClearRule clear, int playArgs = 2);
/// Offers an interstitial or a full-screen advert; ignored before the guide is finished.
void PlayADInt(const ADArgs& args);
void PlayADQuanpin(const ADArgs& args);
/// Banner requests (long and mid in turn, mid, long); nothing before the guide is finished. `datas`
/// are the rule's arguments; with `panel` the panel moves away from the banner once it shows.
BannerPlacement PlayBannerWithLongORMid(const ADArgs& datas, engine::Node* panel = nullptr,
                                        float sourcePosY = 0);
BannerPlacement SwitchBannerWithMid(const ADArgs& datas, engine::Node* panel = nullptr, float sourcePosY = 0);
BannerPlacement SwitchBannerWithLong(const ADArgs& datas, engine::Node* panel = nullptr,
                                     float sourcePosY = 0);
/// A banner in turn long and mid, then an interstitial offer with no arguments.
BannerPlacement PlayBannerAndInt(const ADArgs& datas, engine::Node* panel = nullptr, float sourcePosY = 0);
/// Hides the banner of a kind, or of the kind last shown; only while a banner is on screen.
void HideBanner(BannerHeightType kind, bool isClean);
void HideBanner(bool isClean);

InterstitialAd& Interstitial();
QuanpinAD& Quanpin();
BannerMgr& Banners();

/// The run's listener proxy registered with `registerMethod` ("setGameCallBackReward", ...,
/// "setGameCallBack" for the floating window); the advert objects answer through it.
std::shared_ptr<engine::BridgeProxy> Listener(const std::string& registerMethod);

/// Forgets every advert state and object (tests); the slots keep their wiring.
void Reset();

}  // namespace ADMgr
