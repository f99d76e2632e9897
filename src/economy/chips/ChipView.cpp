/*
 * Sets up the pieces screen once in InitChild, where the buttons are wired and the list's nodes go
 * to viewUtil, and asks for fresh data through viewUtil on each Show.
 */
#include "economy/chips/ChipView.h"

#include "economy/chips/RulerView.h"
#include "engine/scene/Node.h"
#include "framework/ExtendUtil.h"
#include "ui/BindUtil.h"
#include "ui/UIManager.h"
#include "ui/UpdateIconItem.h"

ENGINE_COMPONENT(ChipView);
BIND_VIEW(ChipView, "UI/MIDDLE_UI/ChipView", 0);

void ChipView::InitChild() {
    engine::Node& root = GetNode();
    AutoNextOpenView = true;
    ExtendUtil::ButtonAction(
        root, "parent/CloseBtn", [] { UIManager::Inst()->HideView(PATH); }, false, true, UIAduio::CloseBtn);
    ExtendUtil::ButtonAction(root, "parent/RulerBtn", [] { UIManager::Inst()->ShowView(RulerView::PATH); });
    // The screen's own owner handle goes along, because viewUtil's callbacks hold a plain pointer
    // and test this handle first.
    viewUtil.InitChipView(root.Find("parent/Middle/Viewport/Content"), root.Find("parent/Middle/Item1"),
                          root.FindComponent<UpdateIconItem>("parent/Middle/Viewport/Content/Item0"),
                          AsOwner());
}

void ChipView::Show(const std::any&) {
    viewUtil.CallServerData();
}
