#pragma once
// The guide tasks after the onboarding guide: one current task at a time, kept in the client save
// record so that it survives restarts. Features count units of a kind; the main screen's panel runs
// the task's go-action while it is open and collects its reward once it is complete, which draws a
// new random task. A stored task that no longer fits (the day reset's empty kind, a kind no longer
// offered, the wheel without enough spins) is replaced, and a task's text and go-action always
// belong to its kind.

#include <functional>
#include <map>
#include <optional>

#include "framework/Singletons.h"
#include "guide/GuideTaskBase.h"

class GuideTaskManager : public AutoSingleton<GuideTaskManager> {
public:
    /// Tries of one generation after which it settles on serving customers.
    static constexpr int maxTries = 20;

    /// Builds the current task, restoring the stored one when there is one.
    void Init();
    /// Builds a task from the stored fields (`isHaveData`) or a new random one, and saves it.
    void GenerateGuideTask(bool isHaveData);
    /// Counts one unit of `taskType` when it is the current task's kind and the guide is finished.
    void CheckGuideTask(GuideTaskType taskType);
    /// Pays the current task and draws a new one.
    void GetReward();
    /// The go-action of a kind; kinds without one do nothing.
    void AutoPlayGame(GuideTaskType taskType);
    /// The panel's tap: the go-action while the task is open, else the reward.
    void CompleteMissionOrGoesToTask();
    void SaveData();
    void AddDic(GuideTaskType type, std::function<void()> action);
    void RefreshDic(GuideTaskType type, std::function<void()> action);

    const GuideTaskBase* CurTask() const { return curTask ? &*curTask : nullptr; }
    /// The go-action of a kind as the manager would build it (tests).
    static std::function<void()> ActionOf(GuideTaskType type);

    int Times = 0;

private:
    void Publish();

    std::map<GuideTaskType, std::function<void()>> guideTaskActionDic;
    std::optional<GuideTaskBase> curTask;
};
