#pragma once
// Whether a tap lands on the interface rather than on the shop behind it; the shop scene ignores taps
// that the UI takes. The mouse is the first touch, so there is a touch while its button is held.

namespace engine {
class Canvas;
}

namespace UIClickHelper {

/// With `isTouch`: a touch is down over something of the interface. Otherwise: the pointer is over
/// something of the interface, held or not.
bool IsClickPointInUI(bool isTouch = false);
/// A touch is down over something of this canvas.
bool IsClickPointInUI(const engine::Canvas& canvas);

}  // namespace UIClickHelper
