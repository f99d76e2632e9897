#pragma once
// The reward screen of a video started from the phone's floating window ("UI/TOP_UI/XFCRewardView"):
// the same amounts as the common reward screen, with a button that takes the player back to where
// they came from and one that stays in the game. No banner or interstitial comes with it. It is
// opened, and its reward credited, by the dispatcher (RewardADData).

#include <any>
#include <string_view>
#include <vector>

#include "economy/reward/RewardItem.h"
#include "economy/reward/RewardScreen.h"
#include "economy/reward/RewardViewUtil.h"
#include "engine/core/Object.h"
#include "ui/ViewBase.h"

namespace engine {
class Node;
class ParticleGraphic;
}  // namespace engine

class XFCRewardView : public ViewBase {
public:
    static constexpr std::string_view PATH = "UI/TOP_UI/XFCRewardView";

    /// Hides the screen once its show animation has ended.
    void Close();
    /// Lists the shown reward's amounts again and replays the burst.
    void Load_Fx();
    /// Asks the counters to redraw and plays the collect sound.
    void RefeshData();
    const RewardViewUtil::RewardData& Shown() const { return data; }

protected:
    void InitChild() override;
    void Show(const std::any& viewData) override;
    void Hide(const std::any& viewData) override;

private:
    RewardViewUtil::RewardData data;
    RewardItemMgr itemMgr;
    std::vector<RewardItem*> items;
    RewardItemSet set;
    engine::Ref<engine::Node> bg;
    engine::Ref<engine::ParticleGraphic> fx;
};

struct XFCRewardViewExtend {
    static constexpr std::string_view PATH = XFCRewardView::PATH;
};
