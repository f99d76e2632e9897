#pragma once
// The guide's reward dialog ("UI/MIDDLE_UI/GuideTJHCRewardView"): a treasure-bowl reward the guide
// opens at one of its steps, laying its own guide button over the reward button.

#include <string_view>

#include "engine/core/Object.h"
#include "ui/ViewBase.h"

namespace engine {
class Button;
}

class GuideTJHCRewardView : public ViewBase {
public:
    static constexpr std::string_view PATH = "UI/MIDDLE_UI/GuideTJHCRewardView";

    /// The reward button, which the guide covers with its own.
    engine::Button* RewardBtn() const { return rewardBtn.Get(); }

protected:
    void InitChild() override;

private:
    engine::Ref<engine::Button> closeBtn;
    engine::Ref<engine::Button> rewardBtn;
};
