#pragma once
// The tap road of the guide overlay: the guide button, its tip bubble and the step index. A tap locks
// the button, hides the mask and the tip, runs the current step through the guide centre and, when
// the step is done, moves the index on and keeps it in the preference "TASKPROGRESS". At index 20 the
// guide ends. Only the circle mask's arrival (message 51 with 1) or a placement under the box mask
// unlocks the button again.

#include <any>
#include <memory>
#include <string>

#include <glm/vec2.hpp>

#include "engine/core/Object.h"
#include "engine/task/Task.h"
#include "framework/MessageManager.h"

namespace engine {
class Button;
class CanvasGroup;
class Image;
class Node;
class Text;
}  // namespace engine

class GuideCenter;
class GuideController;

class GuideView {
public:
    /// Where the tip bubble sits beside the guide button.
    enum Position { UP, Down, Left, Right, Left_Up, Left_Down, Right_Up, Right_Down };

    GuideView();
    ~GuideView();

    void Init(GuideController& owner);
    /// The guide button's tap (also run by the panel's "Go", the skip and a pass-over).
    void GuideFun();
    /// Sets the tip text and its placement from "text_position"; an empty text changes nothing.
    void RefreshTipMsg(const std::string& text);
    /// A number outside 0 to 7 leaves the placement as it was.
    void SetPosition(int position);
    void ChangeGuideBtn_Interactable(bool on);
    /// Tip alpha = `value`; the button unlocks only for 1.
    void ClearTipMsg(int value);
    /// Loads the tip table; without one the guide runs without texts.
    void InitInitMsg();
    /// The index one on.
    void RerfreshIndex() { ++m_GuideIndex; }
    /// The index from the preference "TASKPROGRESS" (0 without one).
    void SetIndex();
    /// A step is running (from its tap to its result).
    bool Running() const { return running; }
    bool Interactable() const;
    /// The tip bubble's anchored position before it is kept on the screen.
    glm::vec2 TipBasePosition() const { return tipBase; }

    bool success = false;
    int m_GuideIndex = 0;
    std::unique_ptr<GuideCenter> guideCenter;

private:
    engine::Task<> ClickGuideBtn();
    engine::Task<bool> RefreshTipsMsg();
    void OnTipMsg(const MsgArgs& args);
    void OnTipText(const MsgArgs& args);

    GuideController* owner = nullptr;
    engine::Ref<engine::Button> guideBtn;
    engine::Ref<engine::Image> guideImg;
    engine::Ref<engine::Node> tipMsg;
    engine::Ref<engine::Text> tipText;
    engine::Ref<engine::CanvasGroup> tipGroup;
    glm::vec2 tipBase{0, 0};
    bool running = false;
    bool failed = false;  // the last step threw
    int failures = 0;     // steps in a row that threw
};
