/*
 * Draws, restores, counts and pays the one current guide task. Init decides whether the save
 * record holds a task, and GenerateGuideTask then settles kind and target, builds the task and
 * saves it. Building the task registers its go-action in the map from which AutoPlayGame later
 * runs it. A change to the task is published to the listening screens and written back to the save
 * record, so the two stay in step.
 */
#include "guide/GuideTaskManager.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/scene/ComponentRegistry.h"
#include "framework/ExtendUtil.h"
#include "framework/Global.h"
#include "framework/MessageManager.h"
#include "guide/GuideController.h"
#include "guide/GuideHooks.h"
#include "guide/GuideTargets.h"
#include "persistence/DataSaveUtil.h"

ENGINE_COMPONENT(GuideTaskManager);

namespace {

constexpr float tipSeconds = 2.5f;
constexpr int kindCount = static_cast<int>(GuideTaskType::Count);

/// The serving go-action: a customer on the way is waited for, else the service button is pressed.
void Serve() {
    GuideHooks& hooks = GuideHooksUtil::Hooks();
    if (hooks.customerOnTheWay())
        hooks.showTip("顾客正在来的路上", tipSeconds);
    else
        hooks.pressService(0);
}

}  // namespace

// A kind without a case gets an empty function, which AddDic does not store, so AutoPlayGame finds
// nothing to run for it.
std::function<void()> GuideTaskManager::ActionOf(GuideTaskType type) {
    switch (type) {
        case GuideTaskType::SeverCustomr:
        case GuideTaskType::ADGetSever: return Serve;
        case GuideTaskType::GetCat: return [] { GuideHooksUtil::Hooks().openCatOffer(); };
        case GuideTaskType::GetLuckWheel:
            return [] { GuideHooksUtil::Hooks().showView(GuideTargets::turnTableView, {}); };
        case GuideTaskType::StartAuto:
            return [] {
                GuideHooks& hooks = GuideHooksUtil::Hooks();
                if (hooks.autoServing())
                    hooks.showTip("自动招待尚未结束，请稍后再试", tipSeconds);
                else
                    hooks.autoServeOffer();
            };
        case GuideTaskType::ADGetNaiCha:
            return [] {
                GuideHooks& hooks = GuideHooksUtil::Hooks();
                if (hooks.walkerTouchable())
                    hooks.walkerOffer();
                else
                    hooks.showTip("奶茶气泡还没准备好", tipSeconds);
            };
        default: return {};
    }
}

void GuideTaskManager::Init() {
    CUserData& saved = Global::userData.cUserData;
    saved.hasSpecialClick = 0;
    const int stored = saved.GuideTaskType;
    // The day reset leaves no kind (-1): a new task is drawn rather than restoring an empty one.
    if (stored < 0 || stored >= kindCount)
        GenerateGuideTask(false);
    else if (stored != 0)
        GenerateGuideTask(saved.CompleteAmount > 0);
    else
        GenerateGuideTask(saved.CompleteAmount != 0);
}

void GuideTaskManager::GenerateGuideTask(bool isHaveData) {
    CUserData& saved = Global::userData.cUserData;
    const int luckyWheelCount = ExtendUtil::ToInt(Global::userData.sUserData.LuckyWheelCount);
    int kind = 0, target = 0;
    bool reroll = true;
    while (reroll) {
        // With stored data each pass reads the same kind again and only the target is redrawn;
        // without it the kind changes too.
        kind = isHaveData ? saved.GuideTaskType : engine::Random::Range(0, kindCount);
        const GuideTaskKind* row = GuideTaskBase::KindOf(static_cast<GuideTaskType>(kind));
        reroll = !row;
        if (row) {
            // The upper bound of Range is left out, hence the + 1: serving customers draws from 4
            // to 7.
            target = engine::Random::Range(row->minTarget, row->maxTarget + 1);
            const auto type = static_cast<GuideTaskType>(kind);
            // The bubble kind is not accepted. The wheel is accepted only when the player's spins
            // cover the target: with 1 spin left, a target of 2 is drawn again and a target of 1
            // passes.
            reroll = type == GuideTaskType::GetPaoPao ||
                     (type == GuideTaskType::GetLuckWheel && luckyWheelCount < target);
        }
        // This bounds the loop, since a stored kind that is refused would otherwise be refused
        // forever. With 20 tries allowed, the 21st pass takes the fallback whatever it drew.
        if (++Times > maxTries) {
            // Too many tries: serving customers, with its own text, action and target.
            saved.GuideTaskType = 0;
            kind = 0;
            const GuideTaskKind* serve = GuideTaskBase::KindOf(GuideTaskType::SeverCustomr);
            target = engine::Random::Range(serve->minTarget, serve->maxTarget + 1);
            reroll = false;
        }
    }
    // The counter is a member, so it goes back to 0 here to give the next generation its full
    // number of tries.
    Times = 0;
    const auto type = static_cast<GuideTaskType>(kind);
    GuideTaskBase::GuideTaskData data{type, 0, target, GuideTaskBase::KindOf(type)->text, ActionOf(type)};
    if (isHaveData) {
        data.done = saved.hasDoneAmount;
        data.completeAmount = saved.CompleteAmount;
        engine::LogError("{}完成数{}总数", data.done, data.completeAmount);
    } else {
        engine::LogError("0完成数======{}======总数", data.completeAmount);
        engine::LogError("____");
    }
    // The task must be in place before the next two calls: listeners may read it through CurTask,
    // and SaveData does nothing without one.
    curTask.emplace(std::move(data));
    Publish();
    SaveData();
}

void GuideTaskManager::CheckGuideTask(GuideTaskType taskType) {
    // Units of another kind, or those that come before the guide is finished, are dropped.
    // Counting goes on past the target, which Complete allows for by comparing with >=.
    if (!GuideController::HasGuide() || !curTask || curTask->TaskID != taskType) return;
    ++curTask->HasDoneAmount;
    Publish();
    SaveData();
}

void GuideTaskManager::GetReward() {
    if (!curTask) return;
    // Pay first: the next call replaces the current task, and the reward is worked out from the
    // task's own kind and target.
    curTask->RewardTask();
    GenerateGuideTask(false);
    Publish();
}

void GuideTaskManager::AutoPlayGame(GuideTaskType taskType) {
    const auto found = guideTaskActionDic.find(taskType);
    if (found != guideTaskActionDic.end() && found->second) found->second();
}

void GuideTaskManager::CompleteMissionOrGoesToTask() {
    if (!curTask) return;
    if (!curTask->Complete())
        AutoPlayGame(curTask->TaskID);
    else
        GetReward();
}

void GuideTaskManager::SaveData() {
    if (!curTask) return;
    CUserData& saved = Global::userData.cUserData;
    saved.GuideTaskType = static_cast<int>(curTask->TaskID);
    saved.hasDoneAmount = curTask->HasDoneAmount;
    saved.CompleteAmount = curTask->CompleteAmout;
    DataSaveUtil::SaveLocalGameData();
}

void GuideTaskManager::AddDic(GuideTaskType type, std::function<void()> action) {
    // The first action stored for a kind stays; drawing the same kind again does not replace it.
    // RefreshDic is the way to change it.
    if (action) guideTaskActionDic.try_emplace(type, std::move(action));
}

void GuideTaskManager::RefreshDic(GuideTaskType type, std::function<void()> action) {
    // Replaces only an action that is already there, and only for the current task's kind;
    // otherwise the new action is dropped.
    if (curTask && curTask->TaskID == type && guideTaskActionDic.contains(type))
        guideTaskActionDic[type] = std::move(action);
}

void GuideTaskManager::Publish() {
    MessageManager::Inst()->DispatchMsg(EventMsgID::EVENT_GAME_REFRESH_GUIDE_TASK);
}
