/*
 * Gives the rules screen its one behaviour, a close button that hides the view by its path.
 */
#include "economy/chips/RulerView.h"

#include "engine/scene/Node.h"
#include "framework/ExtendUtil.h"
#include "ui/BindUtil.h"
#include "ui/UIManager.h"

ENGINE_COMPONENT(RulerView);
BIND_VIEW(RulerView, "UI/TOP_UI_UP/RulerView", 0);

void RulerView::InitChild() {
    ExtendUtil::ButtonAction(
        GetNode(), "parent/CloseBtn", [] { UIManager::Inst()->HideView(PATH); }, false, true,
        UIAduio::CloseBtn);
}
