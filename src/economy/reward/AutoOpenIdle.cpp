/*
 * Adds up frame times until the idle limit, then tries to open the prompt, provided no other view
 * is shown.
 */
#include "economy/reward/AutoOpenIdle.h"

#include <string>

#include "flow/GameViewTool.h"
#include "persistence/DataSaveUtil.h"
#include "ui/UIClickHelper.h"
#include "ui/UIManager.h"

void AutoOpenIdle::UpdateTime(float seconds) {
    if (!UIShow && DataSaveUtil::HasGuide()) ShowADTip(seconds);
}

void AutoOpenIdle::ShowADTip(float seconds) {
    notClickTime += seconds;
    if (notClickTime >= notClickTotalTime) {
        // Cleared before the attempt, so a blocked prompt is tried again only after another full
        // wait.
        notClickTime = 0;
        ShowAutoView();
    }
    // Checked after counting, so the frame of a touch also ends at zero.
    if (UIClickHelper::IsClickPointInUI(true)) {
        UIShow = false;
        notClickTime = 0;
    }
}

void AutoOpenIdle::ShowAutoView() {
    if (IsShow()) return;
    UIShow = true;
    GameViewTool::Inst()->ShowAutoView();
    UIShow = false;
    notClickTime = 0;
}

bool AutoOpenIdle::IsShow() const {
    for (const std::string& path : UIManager::Inst()->ShownPaths())
        if (path != gameViewPath) return true;
    return false;
}

void AutoOpenIdle::ClickCallBackFun() {
    UIShow = false;
    notClickTime = 0;
}
