/*
 * Finds the guide reward dialog's two buttons at set-up. Only the close button gets a listener
 * here; the reward button is just handed out through RewardBtn.
 */
#include "screens/GuideTJHCRewardView.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Button.h"
#include "ui/BindUtil.h"

ENGINE_COMPONENT(GuideTJHCRewardView);
BIND_VIEW(GuideTJHCRewardView, "UI/MIDDLE_UI/GuideTJHCRewardView", 0);

void GuideTJHCRewardView::InitChild() {
    if (engine::Node* close = GetNode().Find("bg/Closebtn")) closeBtn = close->GetComponent<engine::Button>();
    if (engine::Node* reward = GetNode().Find("bg/Rewardbtn"))
        rewardBtn = reward->GetComponent<engine::Button>();
    SetCloseBtnListener(closeBtn.Get());
}
