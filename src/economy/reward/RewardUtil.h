#pragma once
// The one place that asks the game server to grant or take resources: a red packet of a given size,
// an experience or diamond grant or spend, and the check of a finished rewarded video. It builds the
// request, keeps what the caller wants done with the answer, records the player's event with the
// server and hands the answer to the reward screens.
//
// Each request carries its own callback, event, amount and start position, so two requests of one
// kind that overlap are each answered with their own state. Offline (the NoNet develop type) a red
// packet and a video check answer at once from the simulation tables, and a grant or spend completes
// at once without any record.

#include <any>
#include <functional>

#include <glm/vec3.hpp>

#include "ads/RewardAd.h"
#include "economy/reward/RewardADData.h"
#include "model/AdEnums.h"
#include "model/GameEnums.h"
#include "model/RewardRecords.h"

namespace RewardUtil {

/// "normalGetRed": a red packet of `level`; on the answer the callback runs, the event is recorded
/// and the reward screen opens, its fly animation starting at `startPos`. `failed` hears a request
/// given up or an answer that is empty or cannot be read, so that a caller can unlock what it locked.
void CommonGetRed(sEventType eventType, std::function<void()> callBack, glm::vec3 startPos = {},
                  NormalGetRedLevel level = NormalGetRedLevel::high, bool isSend = true,
                  std::function<void()> failed = {});

/// "normalGetRes": a grant (`Add`) or spend (`Reduce`) of `num` experience or diamonds. On
/// `Success` 1 the event is recorded, the callback runs, and a grant opens its reward screen.
/// `failed` hears a refusal or a request given up, so that a caller can unlock what it locked.
void CommonGetRes(sEventType eventType, AddRewardType type, int num, std::function<void()> callBack,
                  glm::vec3 startPos = {}, OperatorType opt = OperatorType::Add, bool isSend = true,
                  std::function<void()> failed = {});

/// The check of a closed rewarded video: the advert manager's request, never repeated.
void CommonVideoReward(sEventType eventType, VideoRewardCallBackType callBackType, RewardCallBack callBack);

/// The video check naming the server operator's test video instead of the current one.
void CommonVideoRewardTTT(sEventType eventType, VideoRewardCallBackType callBackType,
                          RewardCallBack callBack);
/// Actions run after every confirmed video check, the clear action first; a later one replaces the
/// earlier. They are the advert manager's own (ADMgr::AddRewardClearCountListener and
/// ADMgr::AddCheckTaskListener set the same two).
void AddRewardClearCountListener(std::function<void()> action);
void AddCheckTaskListener(std::function<void()> action);

/// Records the event with the server when `isSend` and online; otherwise nothing.
void SendUserEventType(sEventType eventType, bool isSend);

/// Hands a reply record to the reward screens' dispatcher by its kind.
template <class T>
void ShowReward(const T& record, RewardType type) {
    RewardADData::Inst().ShowReward(std::any(record), type);
}

/// Presents a confirmed video by who presents it: the reward screen for Common, the floating-window
/// screen for XFC, nothing for the others (their callback presents it).
void CustomRewardCallType(const RewardVideoCheckBack& back, VideoRewardCallBackType type);

/// The completion of a grant or spend, as the answer step runs it.
void CompleteGetRes(AddRewardType type, int num, OperatorType opt, glm::vec3 startPos,
                    const std::function<void()>& callBack);

}  // namespace RewardUtil
