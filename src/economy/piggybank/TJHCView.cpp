/*
 * Wires the screen's two buttons, both of which just hide it, and leaves the bar and the money
 * text to a TJHC_Util. InitChild creates that helper and Show uses it unchecked, so InitChild has
 * to run first.
 */
#include "economy/piggybank/TJHCView.h"

#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/ExtendUtil.h"
#include "ui/BindUtil.h"
#include "ui/UIManager.h"

ENGINE_COMPONENT(TJHCView);
BIND_VIEW(TJHCView, "UI/MIDDLE_UI/TJHCView", 0);

void TJHCView::InitChild() {
    engine::Node& root = GetNode();
    CloseBtn = root.FindComponent<engine::Button>("bg/CloseBtn");
    RewardBtn = root.FindComponent<engine::Button>("bg/GetReward");
    fullimg = root.FindComponent<engine::Image>("bg/Sliderbg/full");
    progressText = root.FindComponent<engine::Text>("bg/Sliderbg/moneyText");
    msgText = root.FindComponent<engine::Text>("bg/Msg");
    util = std::make_unique<TJHC_Util>();
    // The view passes itself as owner, which ties the helper's refresh registration to the
    // screen's lifetime.
    util->InitTJHC(fullimg.Get(), progressText.Get(), AsOwner());
    ExtendUtil::ButtonAction(
        CloseBtn.Get(), [] { UIManager::Inst()->HideView(PATH); }, false, true, UIAduio::CloseBtn);
    // "Keep saving": back to the shop, where the balance grows.
    ExtendUtil::ButtonAction(RewardBtn.Get(), [] { UIManager::Inst()->HideView(PATH); });
    AutoNextOpenView = true;
}

void TJHCView::Show(const std::any&) {
    util->ShowTJHC();
}
