/*
 * Switches a canvas group's input flags at once and returns the tween that fades its alpha.
 */
#include "ui/CanvasGroupUtil.h"

#include <cmath>

#include "engine/tween/NodeTweens.h"

engine::Tween CanvasGroupUtil::DoFade(engine::CanvasGroup& canvasGroup, float value, float time,
                                      bool interactable) {
    if (interactable) {
        canvasGroup.interactable = value == 1;
        canvasGroup.blocksRaycasts = value == 1;
    }
    // A time of 1.9 fades over 1 second, 0.5 over 0.
    return engine::NodeTweens::Fade(canvasGroup, value, std::trunc(time));
}
