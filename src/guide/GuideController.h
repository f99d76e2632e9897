#pragma once
// The onboarding guide's overlay ("UI/Guide/Guide", laid over the whole UI canvas). It blocks every
// other tap and shows one guide button over the widget the player must use next, a dim with a hole
// around it, a tip bubble beside it and a pointing hand; at the start and at the end a panel with the
// shop owner, a text and a "Go" button. A tap on the guide button runs the current step (GuideView),
// which does the widget's work itself and then places the button on the next target.
//
// The rule above all others: whatever the server or the adverts do, the player is soon offered
// something to tap. A target that does not come within a bounded wait is passed over (the step runs
// without it), a video that is confirmed late is credited once, and a failed skip goes on without its
// reward.

#include <functional>
#include <memory>
#include <string_view>

#include <boost/describe/enum.hpp>
#include <glm/vec2.hpp>

#include "engine/core/Object.h"
#include "engine/scene/Fields.h"
#include "engine/task/Task.h"
#include "framework/Singletons.h"

BOOST_DEFINE_ENUM_CLASS(GuidMaskType, Circle, Box)

namespace engine {
class Button;
class CanvasGroup;
class Node;
}  // namespace engine

class CircleGuidanceController;
class GuideTipTween;
class GuideView;
class HollowOutMask;

class GuideController : public SceneSingleton<GuideController> {
public:
    /// The overlay's template.
    static constexpr std::string_view Guide = "UI/Guide/Guide";
    /// Seconds a positioning routine waits for its target before the step is passed over.
    static constexpr float targetWait = 12.0f;

    GuideController();
    ~GuideController() override;

    /// The guide is finished (the client record's gMainTaskProgress is 1).
    static bool HasGuide();
    /// Builds the overlay over the UI canvas and starts it at the server's resume point; nothing once
    /// the guide is finished.
    static void InitGuide();
    /// Set by a step's watch when its six seconds have run out; cleared at every tap.
    static bool& GuideTimeOut();

    /// The intro panel and the resume point: NewUserCount 0 or 1 starts at step 0, 2 at 5, 3 at 8,
    /// 4 or more at 11; a negative count starts at 0.
    void Init(int step);
    void InitComponent();

    /// Places the guide button, its parent and the tip decoration over a target and refreshes the mask.
    void SetGuideBtnPos(engine::Node& rect);
    /// The same at a canvas position with a size (canvas units).
    void SetGuideBtnPos(glm::vec2 canvasPos, glm::vec2 targetSize);
    /// The same over a node, at the guide button's template size when `templateSize` is set.
    void SetGuideBtnPos(engine::Node& rect, bool templateSize);
    /// The closing text in the panel, faded in.
    void GuideEndShow();
    void DesGuide();
    /// Ends the guide once: finished flag, saves, the main screen's end, the auto-open list, overlay gone.
    void GuideOver();
    void HideMask();
    void HideGuideInObj() { HideMask(); }
    void HideGuideInAlpha();
    void BoxGuide();
    void CircleGuide();
    void ShowGuideTips();
    void HideGuideTips();
    /// Shows the skip button (when the template allows it, or when `always`) with the action its next
    /// tap runs first.
    void ShowSkip(std::function<void()> action, bool always = false);
    void HideSkip();

    /// Locks the guide button and hides the mask until the next placement (the target went away).
    void Lock();
    /// Starts a positioning routine in the one placement slot; a newer one replaces it.
    void BeginPlacing(engine::Task<> routine);
    /// Runs the current step without a tap, once no step is running (its target never came).
    void PassOver();
    /// The tap on the skip button.
    void ClickSkip();

    GuideView& View() const { return *guideView; }
    /// The current step index, 0 to 20.
    int& Index();
    engine::Node* GuideBtnNode() const { return guideBtn.Get(); }
    engine::Node* SkipBtnNode() const { return SkipBtn.Get(); }
    engine::Node* TipNode() const;
    engine::Button* GOBtn() const { return goBtn.Get(); }
    /// The panel is shown ("Go" can be tapped).
    bool PanelShown() const;

    void Describe(engine::Fields& f) override;

    bool startover = true;   // step 8 closes the withdrawal screen
    bool isshowSkip = true;  // the skip button is offered at the two videos
    GuidMaskType guidMaskType = GuidMaskType::Circle;
    glm::vec2 size{200, 200};  // the guide button's size as built

protected:
    void Awake() override;
    void LateUpdate() override;

private:
    void RefreshMask();
    void StartAction();
    engine::Task<> PassOverWhenIdle();

    engine::Ref<engine::CanvasGroup> GuideTipViewCanvasGroup;
    engine::Ref<engine::Button> goBtn;
    engine::Ref<CircleGuidanceController> guidanceController;
    engine::Ref<HollowOutMask> hollowOutMask;
    engine::Ref<engine::Node> guideBtn, fatherObj, guideTipsRect;
    engine::Ref<engine::CanvasGroup> guideTips;
    engine::Ref<GuideTipTween> guideTipsTween;
    engine::Ref<engine::Node> SkipBtn;
    std::function<void()> SkipAct;
    std::unique_ptr<GuideView> guideView;
    engine::TaskHandle placing;
    engine::TaskHandle passing;
    bool over = false;
};
