#pragma once
// One guide task, offered on the main screen's task panel once the onboarding guide is finished:
// serve customers, claim the lucky cat's reward, spin the wheel, start auto-serving, or watch the
// videos of the customer red packet or the milk-tea bubble. Its reward is diamonds: the kind's
// diamonds per unit times the target.

#include <functional>
#include <string>

#include "model/GameEnums.h"

/// What a kind of task is: its target range, its text and its diamonds per unit.
struct GuideTaskKind {
    int minTarget = 0, maxTarget = 0;  // whole numbers, inclusive
    const char* text = "";
    int diamondsPerUnit = 0;
};

class GuideTaskBase {
public:
    struct GuideTaskData {
        GuideTaskType type{};
        int done = 0;
        int completeAmount = 0;
        std::string description;
        std::function<void()> action;  // the go-action
    };

    explicit GuideTaskBase(GuideTaskData data);

    /// The kind's row; a kind outside the table has none.
    static const GuideTaskKind* KindOf(GuideTaskType type);
    /// Diamonds of the reward; 0 for a kind outside the table.
    int RewardAmount() const;
    /// Asks the server for the reward.
    void RewardTask() const;
    bool Complete() const { return HasDoneAmount >= CompleteAmout; }

    GuideTaskType TaskID{};
    int HasDoneAmount = 0;
    int CompleteAmout = 0;
    std::string TaskDescription;
};
