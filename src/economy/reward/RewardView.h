#pragma once
// The common reward screen ("UI/TOP_UI/RewardView"): the experience, red packets and diamonds just won
// over a burst of light, with a banner below and, by rule, an interstitial. A tap anywhere (once the
// screen has popped in) or a close button collects: the amounts fly to their counters, and pieces and
// TJHC go on to the piece wheel. The reward is credited by the dispatcher that opens this screen
// (RewardADData, through RewardUtil::ShowReward); the screen only shows it.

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

class RewardView : public ViewBase {
public:
    static constexpr std::string_view PATH = "UI/TOP_UI/RewardView";
    /// Set by the guide to show one reward without its close buttons; cleared by that showing.
    static inline bool IsHideRewardBtn = false;

    /// Collects, once the show animation has ended.
    void Close();
    /// Lists the shown reward's amounts again and replays the burst.
    void Load_Fx();
    const RewardViewUtil::RewardData& Shown() const { return data; }

protected:
    void InitChild() override;
    void Show(const std::any& viewData) override;
    void Hide(const std::any& viewData) override;

private:
    RewardViewUtil::RewardData data;
    RewardViewUtil util;
    RewardItemMgr itemMgr;
    std::vector<RewardItem*> items;
    RewardItemSet first, second;
    engine::Ref<engine::Node> bg, closeBtn, closeTopBtn;
    engine::Ref<engine::ParticleGraphic> fx;
};

/// The path holder of the reward screen.
struct RewardViewExtend {
    static constexpr std::string_view PATH = RewardView::PATH;
};
