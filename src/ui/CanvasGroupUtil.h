#pragma once
// Fading a canvas group (the guide's masks, tips), with its use switched at once: only a group on its
// way to full opacity takes taps, so a fading-out mask never swallows one.

#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"

namespace CanvasGroupUtil {

/// Tweens the alpha to `value` over `time` whole seconds (the fraction is dropped). With `interactable`
/// the group's use and tap blocking become `value == 1` now, not at the end.
engine::Tween DoFade(engine::CanvasGroup& canvasGroup, float value, float time = 1, bool interactable = true);

}  // namespace CanvasGroupUtil

namespace CanvasGroupExtends {

inline engine::Tween DoFade(engine::CanvasGroup& canvasGroup, float value, float time = 1,
                            bool interactable = true) {
    return CanvasGroupUtil::DoFade(canvasGroup, value, time, interactable);
}

}  // namespace CanvasGroupExtends
