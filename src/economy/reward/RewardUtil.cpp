/*
 * Turns a request for a red packet, or for a grant or spend, into a server call and its answer
 * into a shown reward. Online, the answer handler checks the reply, runs the caller's callback,
 * records the event and passes a reward record to the dispatcher; offline, the same completion
 * helpers run at once. Whatever the answer needs is captured by the request's own lambda, so no
 * state is shared between calls. Video checks go straight to the advert manager, and
 * CustomRewardCallType routes a confirmed video to its screen.
 */
#include "economy/reward/RewardUtil.h"

#include <stdexcept>

#include "ads/ADMgr.h"
#include "framework/Global.h"
#include "framework/Log.h"
#include "model/AppEnums.h"
#include "model/EnumNames.h"
#include "persistence/ConfigTableJson.h"
#include "server/HttpRoutine.h"
#include "server/RequestWeb.h"
#include "server/SAccount.h"
#include "server/ServerDataParameters.h"

namespace RewardUtil {

namespace {

using ServerDataParameters::Param;

bool Offline() {
    return !Global::RequestWeb();
}

// The shared last step of the offline and online paths. The record is taken by value so that the
// start position can be written into it without touching the parsed answer. The callback runs
// before the reward is presented, so the caller's own changes are in place when the screen opens.
void GetRedCallBack(NormalGetRed record, glm::vec3 startPos, sEventType eventType, bool isSend,
                    const std::function<void()>& callBack) {
    record.redStartPos = startPos;
    if (callBack) callBack();
    SendUserEventType(eventType, isSend);
    ShowReward(record, RewardType::Red);
}

}  // namespace

void CommonGetRed(sEventType eventType, std::function<void()> callBack, glm::vec3 startPos,
                  NormalGetRedLevel level, bool isSend, std::function<void()> failed) {
    if (Offline()) {
        // No request runs on this path, so the success flag is set by hand.
        HttpRoutine::isSuccess = true;
        try {
            auto record =
                ReadConfigurationTable::ConfigurationTable2Json<NormalGetRed>("NormalGetRedSimulation");
            GetRedCallBack(std::move(record), startPos, eventType, isSend, callBack);
        } catch (const std::exception& error) {
            // A simulation table that cannot be read ends like a failed request: the caller hears
            // it through its failure callback and no reward is shown.
            Log::E("the offline red packet cannot be read: {0}", error.what());
            if (failed) failed();
        }
        return;
    }
    const std::string url = SAccount::Urls().normalGetRed + ServerDataParameters::GetUserID_Normally() +
                            Param("Level", EnumName(level));
    RequestOptions options;
    // Installed only when the caller gave a failure callback. It is copied here and again into the
    // answer handler, because a request can fail either by being given up or by an unusable
    // answer.
    if (failed) options.onFail = [failed](HttpCallBackArgs&) { failed(); };
    RequestWeb::RequestGetReward<NormalGetRed>(
        url,
        [eventType, callBack = std::move(callBack), startPos, isSend, failed](HttpCallBackArgs& args) {
            const NormalGetRed* record = args.Json2TFirst<NormalGetRed>();
            // The pointer is null for an empty or unreadable answer. In that case the success
            // callback must not run and no event is recorded.
            if (!record) {
                Log::W("a red packet's answer is empty or cannot be read");
                if (failed) failed();
                return;
            }
            GetRedCallBack(*record, startPos, eventType, isSend, callBack);
        },
        false, std::move(options));
}

void CommonGetRes(sEventType eventType, AddRewardType type, int num, std::function<void()> callBack,
                  glm::vec3 startPos, OperatorType opt, bool isSend, std::function<void()> failed) {
    if (Offline()) {
        HttpRoutine::isSuccess = true;
        // Completes without SendUserEventType, so an offline grant or spend leaves no event.
        CompleteGetRes(type, num, opt, startPos, callBack);
        return;
    }
    // The operation and resource type travel as their enum numbers, unlike the red packet's level,
    // which is sent by name.
    const std::string url = SAccount::Urls().normalGetRes + ServerDataParameters::GetUserID_Normally() +
                            Param("Opt", static_cast<int>(opt)) + Param("ResType", static_cast<int>(type)) +
                            Param("Num", num);
    RequestOptions options;
    if (failed) options.onFail = [failed](HttpCallBackArgs&) { failed(); };
    RequestWeb::RequestGetReward<NormalGetDiamond>(
        url,
        [eventType, type, num, callBack = std::move(callBack), startPos, opt, isSend,
         failed](HttpCallBackArgs& args) {
            const NormalGetDiamond* answer = args.Json2TFirst<NormalGetDiamond>();
            // A readable answer is not enough: any Success other than 1 is a refusal, and then
            // neither the callback nor the reward screen follows.
            if (!answer || ExtendUtil::ToInt(answer->Success) != 1) {
                if (failed) failed();
                return;
            }
            SendUserEventType(eventType, isSend);
            // The amount presented is the one the caller asked for; from the answer only Success
            // is read.
            CompleteGetRes(type, num, opt, startPos, callBack);
        },
        false, std::move(options));
}

void CompleteGetRes(AddRewardType type, int num, OperatorType opt, glm::vec3 startPos,
                    const std::function<void()>& callBack) {
    if (callBack) callBack();
    AddRewardGetDiamond record;
    record.addRewardType = type;
    record.startPos = startPos;
    if (type == AddRewardType::Diamond) record.addDiamond = num;
    if (type == AddRewardType::Exp) record.addExp = num;
    // A spend ends with the callback and shows nothing. A grant of 50 diamonds fills addDiamond
    // with 50, leaves addExp at its default and goes to the dispatcher as a Diamond reward; an
    // experience grant uses that same reward type, with addRewardType telling the two apart.
    if (opt == OperatorType::Add) ShowReward(record, RewardType::Diamond);
}

void CommonVideoReward(sEventType eventType, VideoRewardCallBackType callBackType, RewardCallBack callBack) {
    ADMgr::CommonVideoReward(eventType, callBackType, callBack);
}

void CommonVideoRewardTTT(sEventType eventType, VideoRewardCallBackType callBackType,
                          RewardCallBack callBack) {
    ADMgr::CommonVideoRewardTTT(eventType, callBackType, callBack);
}

void AddRewardClearCountListener(std::function<void()> action) {
    ADMgr::AddRewardClearCountListener(std::move(action));
}

void AddCheckTaskListener(std::function<void()> action) {
    ADMgr::AddCheckTaskListener(std::move(action));
}

void SendUserEventType(sEventType eventType, bool isSend) {
    // Both conditions must hold, so callers can pass their flag through without checking the
    // develop type themselves.
    if (isSend && Global::DevolopType != static_cast<int>(DevelopType::NoNet)) RequestWeb::Record(eventType);
}

void CustomRewardCallType(const RewardVideoCheckBack& back, VideoRewardCallBackType type) {
    switch (type) {
        case VideoRewardCallBackType::Common:
            Log::I("OutCallBack VideoRewardCallBackType.Common");
            ShowReward(back, RewardType::VideoRewardData);
            break;
        case VideoRewardCallBackType::XFC: RewardADData::Inst().ShowRewardXFC(back); break;
        // Other types get no screen from here, since their own callback presents the reward.
        default: break;
    }
}

}  // namespace RewardUtil
