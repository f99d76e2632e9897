/*
 * Draws loading progress as a filling bar with a cup moving along it. Set-up registers percent for
 * the loading message and draws zero; each message then passes its first argument to SetProgress,
 * until OnDestroy removes the listener.
 */
#include "screens/LoadView.h"

#include <algorithm>

#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Image.h"
#include "ui/BindUtil.h"

ENGINE_COMPONENT(LoadView);
BIND_VIEW(LoadView, "UI/MIDDLE_UI/LoadView", 0);

void LoadView::InitChild() {
    if (engine::Node* full = GetNode().Find("bg/loadimg/full"))
        Fullimage = full->GetComponent<engine::Image>();
    if (engine::Node* cup = GetNode().Find("bg/loadimg/full/cups"))
        cupimg = cup->GetComponent<engine::Image>();
    MessageManager::Inst()->AddListener(EventMsgID::UPDATE_LOADING_SCENE,
                                        MsgHandler(this, &LoadView::percent));
    SetProgress(0);
}

void LoadView::OnDestroy() {
    MessageManager::Inst()->RemoveListener(EventMsgID::UPDATE_LOADING_SCENE,
                                           MsgHandler(this, &LoadView::percent));
    ViewBase::OnDestroy();
}

void LoadView::percent(const MsgArgs& args) {
    if (args.empty()) return;
    // any_cast matches the exact type, so float and double are tried in turn; an int leaves the
    // bar unchanged.
    if (const float* value = std::any_cast<float>(&args[0]))
        SetProgress(*value);
    else if (const double* wide = std::any_cast<double>(&args[0]))
        SetProgress(static_cast<float>(*wide));
}

void LoadView::SetProgress(float value) {
    if (Fullimage) Fullimage->SetFillAmount(value);
    if (cupimg) {
        engine::Node& cup = cupimg->GetNode();
        // Linear: value 0 puts the cup at cupStart, 1 at cupStart plus cupTravel.
        cup.SetPosition({value * cupTravel + cupStart, cup.Position().y});
    }
}
