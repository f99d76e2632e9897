/*
 * Opens and closes the reward screen and leaves the items to tableUtil. Show does not pass the
 * record on directly: it dispatches EVENT_GAME_CHIPTURNTABLE, which tableUtil has listened to
 * since InitChild, so InitChild must have run first.
 */
#include "economy/chips/ChipRewardView.h"

#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "framework/AudioManager.h"
#include "framework/ExtendUtil.h"
#include "persistence/DataSaveUtil.h"
#include "ui/BindUtil.h"
#include "ui/UIEventAction.h"
#include "ui/UIManager.h"

ENGINE_COMPONENT(ChipRewardView);
BIND_VIEW(ChipRewardView, "UI/TOP_UI/ChipRewardView", 0);

void ChipRewardView::InitChild() {
    engine::Node& root = GetNode();
    close = root.Find("bg/close");
    guideTip = root.Find("guideTip");
    item = root.Find("bg/itemP/Item");
    parent_Nor = root.Find("bg/itemP");
    parent_Guide = root.Find("bg/guideChip");
    parent_Guide_Two = root.Find("bg/guideChip/two");
    parent_Guide_Three = root.Find("bg/guideChip/three");
    if (close)
        ExtendUtil::ButtonAction(
            *close, [] { UIManager::Inst()->HideView(PATH); }, false, true, UIAduio::CloseBtn);
    // Taps on the screen or the hint go through CloseView, which ignores them until the show
    // animation is over; the close button hides the screen without that test.
    root.GetOrAddComponent<UIEventAction>().RegisterClickDownListener([this] { tableUtil.CloseView(); });
    if (guideTip)
        if (auto* hint = guideTip->GetComponent<engine::Button>())
            ExtendUtil::ButtonAction(
                hint, [this] { tableUtil.CloseView(); }, false, false);
    tableUtil.InitChipTurnTable(*this, std::string(PATH), item.Get());
}

void ChipRewardView::Show(const std::any& data) {
    if (close) close->SetActive(DataSaveUtil::HasGuide());
    AudioManager::Inst()->Play(ClipName(GameAudio::ResourcesUI));
    MessageManager::Inst()->DispatchMsg(EventMsgID::EVENT_GAME_CHIPTURNTABLE, {data});
}

void ChipRewardView::Hide(const std::any&) {
    tableUtil.ViewHide();
}
