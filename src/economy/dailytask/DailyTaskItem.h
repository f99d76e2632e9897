#pragma once
// One row of the daily task screen: the task's title, reward, progress bar and claim button. The row
// follows the counters (message 307); a claim asks the server for the reward and, once granted, adds
// the task's activity points to the chest bar (message 306). While a claim is on its way the button
// stays locked, so that two taps pay once.

#include <string>
#include <vector>

#include "economy/dailytask/DailyTaskDatas.h"
#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "engine/task/Task.h"
#include "framework/MessageManager.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

class DailyTaskItem : public engine::Component {
public:
    enum State { InProgress = 0, Claimed = 1, Claimable = 2 };

    int TaskId = 0;
    int MissActivity = 0;  // activity points of the task
    int state = InProgress;
    float progress = 0;
    float Maxprogress = 0;
    int type = 0;  // 0 experience, 1 diamonds (also its currency and reward kind)
    /// The claim button's pictures: in progress, claimable, claimed (set on the row template).
    std::vector<std::string> sprites;

    void Describe(engine::Fields& f) override;

    void InitObject();
    void InitData(const DailyTaskDatas& daily);
    /// Message 307: reads the count and the claim of the record and redraws.
    void changPro(const MsgArgs& args);
    void progressChange();
    void ChangeState();
    void SetIcon();
    /// The claim tap: asks the server for the reward.
    void SendEvenName();
    /// The reward was granted.
    void BtnClick();
    void AddProgress(float addpro);
    bool CompleteValue() const { return progress >= Maxprogress; }

    /// Whether a claim is on its way.
    bool Claiming() const { return claiming; }
    engine::Button* RewardBtn() const { return RewardBtn_.Get(); }

protected:
    void OnDestroy() override;

private:
    /// The request ended without a grant: the row is claimable again.
    void ClaimFailed();

    engine::Ref<engine::Image> goldimg;
    engine::Ref<engine::Image> expimg;
    engine::Ref<engine::Image> valuepic;
    engine::Ref<engine::Image> BtnImg;
    engine::Ref<engine::Button> RewardBtn_;
    engine::Ref<engine::Text> rewardNum;
    engine::Ref<engine::Text> rewardName;
    engine::Ref<engine::Text> valueText;
    bool claiming = false;
    int claimNumber = 0;  // the claim whose answer counts
    bool listening = false;
};
