/*
 * Binds the tap at Start; the panel is requested by its path, so the stall holds no reference to
 * it.
 */
#include "shop/skills/Stall.h"

#include "engine/core/Log.h"
#include "framework/ExtendUtil.h"
#include "shop/skills/LevelPanelView.h"
#include "ui/UIManager.h"

ENGINE_COMPONENT(Stall);

void Stall::Start() {
    ExtendUtil::ButtonAction(
        GetNode(),
        [] {
            engine::LogInfo("点击了摊位");
            UIManager::Inst()->ShowView(LevelPanelView::PATH);
        },
        true, false);
}
