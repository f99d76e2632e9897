/*
 * Keeps the table of task kinds, indexed by the kind's number, so its rows must stay in the order
 * of GuideTaskType. Building a task also hands its go-action to the manager, so creating one has
 * an effect beyond the object.
 */
#include "guide/GuideTaskBase.h"

#include "guide/GuideHooks.h"
#include "guide/GuideTaskManager.h"

namespace {

// SeverCustomr, GetPaoPao, GetCat, GetLuckWheel, StartAuto, ADGetSever, ADGetNaiCha
constexpr GuideTaskKind kinds[] = {
    {4, 7, "招待顾客", 2},          {4, 7, "", 10},
    {4, 7, "领取招财猫奖励", 10},   {1, 2, "转动幸运转盘", 10},
    {1, 1, "开启自动接待", 0},      {1, 2, "视频领取顾客红包", 10},
    {1, 2, "领取奶茶气泡红包", 10},
};

}  // namespace

GuideTaskBase::GuideTaskBase(GuideTaskData data)
    : TaskID(data.type),
      HasDoneAmount(data.done),
      CompleteAmout(data.completeAmount),
      TaskDescription(std::move(data.description)) {
    GuideTaskManager::Inst()->AddDic(data.type, std::move(data.action));
}

const GuideTaskKind* GuideTaskBase::KindOf(GuideTaskType type) {
    const int index = static_cast<int>(type);
    return index >= 0 && index < static_cast<int>(std::size(kinds)) ? &kinds[index] : nullptr;
}

int GuideTaskBase::RewardAmount() const {
    const GuideTaskKind* kind = KindOf(TaskID);
    // Serving customers pays 2 a unit, so a target of 5 gives 10 diamonds.
    return kind ? kind->diamondsPerUnit * CompleteAmout : 0;
}

void GuideTaskBase::RewardTask() const {
    GuideHooksUtil::Hooks().grantDiamonds(RewardAmount());
}
