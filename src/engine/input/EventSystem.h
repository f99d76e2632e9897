#pragma once
// Routes the pointer (the mouse is the first touch) to the node under it: one hit test for the UI and
// the shop, the UI first, the topmost thing drawn winning. A press that moves beyond a few pixels turns
// into a drag for the nearest handler that wants drags, and is then no longer a click.

#include <string>
#include <vector>

#include <glm/vec2.hpp>

namespace engine {

class Canvas;
class Node;
class PointerHandler;

namespace EventSystem {

inline constexpr float dragThreshold = 10;  // window pixels before a press becomes a drag

/// The node a tap at this window point would reach: the node with the handler, or the node of a
/// graphic that blocks input; null when the tap falls through to nothing.
Node* HitTest(glm::vec2 screen);
/// The same over the canvases only (or over one canvas): what on the interface takes the tap.
Node* HitTestUI(glm::vec2 screen, const Canvas* only = nullptr);
/// Whether that node would act on it (it has a live handler).
bool HasHandler(const Node& node);
/// The window point at the centre of a node's rectangle (or sprite).
glm::vec2 CenterOnScreen(const Node& node);

void PointerDown(glm::vec2 screen);
void PointerMove(glm::vec2 screen);
void PointerUp(glm::vec2 screen);
void Scroll(glm::vec2 screen, glm::vec2 steps);
/// Cancels a press in progress (the window lost focus).
void Cancel();
/// Turns input off for everything (the engine keeps running).
void SetEnabled(bool enabled);

/// Full paths of the nodes that a tap at their centre would reach now.
std::vector<std::string> Targets();

}  // namespace EventSystem

}  // namespace engine
