#include "guide/GuideController.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/input/PointerHandler.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Node.h"
#include "engine/scene/Templates.h"
#include "engine/task/Waits.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/ExtendUtil.h"
#include "framework/Global.h"
#include "framework/MessageManager.h"
#include "guide/CircleGuidanceController.h"
#include "guide/GuideCenter.h"
#include "guide/GuideGeometry.h"
#include "guide/GuideHooks.h"
#include "guide/GuideTipTween.h"
#include "guide/GuideView.h"
#include "guide/HollowOutMask.h"
#include "ui/UIManager.h"

ENGINE_COMPONENT(GuideController);

namespace {

constexpr const char* endText = "现在，开始独自经营您的奶茶店吧！";
constexpr const char* endTitle = "开始营业";
constexpr float tipMargin = 24;
constexpr float handFlipX = 300;  // canvas x beyond which the hand would leave the screen  // canvas units
                                  // kept free between the tip bubble and the screen's edge

void FadePanel(engine::CanvasGroup* group, bool shown) {
    if (!group) return;
    group->alpha = shown ? 1.0f : 0.0f;
    group->interactable = shown;
    group->blocksRaycasts = shown;
}

}  // namespace

GuideController::GuideController() = default;
GuideController::~GuideController() = default;

void GuideController::Describe(engine::Fields& f) {
    f("guidMaskType", guidMaskType)("startover", startover)("isshowSkip", isshowSkip);
}

void GuideController::Awake() {
    SceneSingleton<GuideController>::Awake();
}

bool GuideController::HasGuide() {
    return Global::userData.cUserData.gMainTaskProgress == 1;
}

bool& GuideController::GuideTimeOut() {
    static bool timedOut = false;
    return timedOut;
}

void GuideController::InitGuide() {
    if (HasGuide() || Inst()) return;
    engine::Node* canvas = UIManager::Inst()->Canvas();
    if (!canvas) {
        engine::LogError("guide: no UI canvas for the overlay");
        return;
    }
    engine::Node* root = engine::Templates::Instantiate(Guide, *canvas);
    auto* controller = root ? root->GetComponent<GuideController>() : nullptr;
    if (!controller) {
        engine::LogError("guide: the overlay {} does not build", Guide);
        if (root) root->Destroy();
        return;
    }
    root->SetAnchors({0, 0}, {1, 1});
    root->SetPosition({0, 0});
    root->SetSizeDelta({0, 0});
    root->SetScale({1, 1});
    root->SetAsLastSibling();
    SetInst(controller);
    controller->Init(ExtendUtil::ToInt(Global::userData.sUserData.NewUserCount));
}

void GuideController::Init(int step) {
    InitComponent();
    FadePanel(GuideTipViewCanvasGroup.Get(), true);
    // Where a returning player picks up again; a count past the last resume point resumes there, and
    // a negative one starts from the beginning.
    const int index = step <= 1 ? 0 : step == 2 ? 5 : step == 3 ? 8 : 11;
    guideView->m_GuideIndex = index;
    if (!goBtn) return;
    if (index == 0) {
        ExtendUtil::ButtonAction(goBtn.Get(), [this] {
            engine::LogInfo("走0");
            StartAction();
        });
        return;
    }
    ExtendUtil::ButtonAction(goBtn.Get(), [this] {
        FadePanel(GuideTipViewCanvasGroup.Get(), false);
        if (goBtn) ExtendUtil::RemoveAllButtonAction(*goBtn);
        guideView->GuideFun();
    });
}

void GuideController::StartAction() {
    FadePanel(GuideTipViewCanvasGroup.Get(), false);
    engine::LogInfo("小人出现");
    MessageManager::Inst()->DispatchMsg(EventMsgID::EVENT_GUIDE_FRESHTIPMSG,
                                        {guideView->guideCenter->GetTipMsg(0)});
    MessageManager::Inst()->DispatchMsg(EventMsgID::EVENT_GUIDE_FRESHTIPTEXT, {0});
    guideView->GuideFun();
    if (goBtn) ExtendUtil::RemoveAllButtonAction(*goBtn);
}

void GuideController::InitComponent() {
    engine::Node& root = GetNode();
    if (engine::Node* panel = root.Find("GuideView"))
        GuideTipViewCanvasGroup = &panel->GetOrAddComponent<engine::CanvasGroup>();
    goBtn = root.FindComponent<engine::Button>("GuideView/Guidebg/Go");
    guidanceController = root.FindComponent<CircleGuidanceController>("CircleGuide");
    hollowOutMask = root.FindComponent<HollowOutMask>("BoxGuide");
    guideBtn = root.Find("BtnBg/GuideBtn");
    fatherObj = root.Find("BtnBg");
    guideTipsRect = root.Find("guideTips");
    if (guideTipsRect) guideTips = &guideTipsRect->GetOrAddComponent<engine::CanvasGroup>();
    guideTipsTween = root.FindComponent<GuideTipTween>("guideTips/Tween");
    SkipBtn = root.Find("CircleGuide/SkipBtn");
    if (SkipBtn) ExtendUtil::ButtonAction(*SkipBtn, [this] { ClickSkip(); });
    if (guideBtn) size = guideBtn->SizeDelta();
    if (guidanceController) guidanceController->GetNode().SetActive(false);
    if (hollowOutMask) hollowOutMask->GetNode().SetActive(false);
    if (!guideView) guideView = std::make_unique<GuideView>();
    guideView->Init(*this);
    HideSkip();
    HideGuideTips();
}

int& GuideController::Index() {
    return guideView->m_GuideIndex;
}

engine::Node* GuideController::TipNode() const {
    return guideBtn ? guideBtn->Find("tipmsg") : nullptr;
}

bool GuideController::PanelShown() const {
    return GuideTipViewCanvasGroup && GuideTipViewCanvasGroup->alpha > 0.5f &&
           GuideTipViewCanvasGroup->blocksRaycasts;
}

void GuideController::SetGuideBtnPos(engine::Node& rect) {
    const auto corners = GuideGeometry::CornersIn(rect, GetNode());
    const glm::vec2 center = (corners[0] + corners[2]) * 0.5f;
    glm::vec2 targetSize{glm::length(corners[3] - corners[0]), glm::length(corners[1] - corners[0])};
    if (rect.SizeDelta().x == 1) targetSize = size;  // a marker without a size of its own
    SetGuideBtnPos(center, targetSize);
}

void GuideController::SetGuideBtnPos(engine::Node& rect, bool templateSize) {
    if (!templateSize) {
        SetGuideBtnPos(rect);
        return;
    }
    const auto corners = GuideGeometry::CornersIn(rect, GetNode());
    SetGuideBtnPos((corners[0] + corners[2]) * 0.5f, size);
}

void GuideController::SetGuideBtnPos(glm::vec2 canvasPos, glm::vec2 targetSize) {
    if (!guideBtn || !fatherObj) return;
    guideBtn->SetPosition({0, 0});
    fatherObj->SetPosition(canvasPos);
    if (guideTipsRect) guideTipsRect->SetPosition(canvasPos);
    guideBtn->SetSizeDelta(targetSize);
    if (auto* image = guideBtn->GetComponent<engine::Image>()) image->SetAlpha(0);
    RefreshMask();
}

void GuideController::RefreshMask() {
    switch (guidMaskType) {
        case GuidMaskType::Box:
            BoxGuide();
            if (hollowOutMask) hollowOutMask->SetTarget(guideBtn.Get());
            // Nothing shrinks under the box: the placement itself unlocks the button.
            MessageManager::Inst()->DispatchMsg(EventMsgID::EVENT_GUIDE_FRESHTIPTEXT, {1});
            ShowGuideTips();
            break;
        case GuidMaskType::Circle:
            CircleGuide();
            if (guidanceController) guidanceController->SetTarget(guideBtn.Get());
            break;
    }
}

void GuideController::GuideEndShow() {
    if (GuideTipViewCanvasGroup) {
        engine::Node& panel = GuideTipViewCanvasGroup->GetNode();
        if (auto* text = panel.FindComponent<engine::Text>("Guidebg/Text")) text->SetText(endText);
        if (auto* title = panel.FindComponent<engine::Text>("Guidebg/title/Text")) title->SetText(endTitle);
    }
    FadePanel(GuideTipViewCanvasGroup.Get(), true);
    // The panel's own button has no action now: the guide button, placed on it, takes the tap.
    if (goBtn) {
        ExtendUtil::RemoveAllButtonAction(*goBtn);
        for (const auto& component : goBtn->GetNode().Components())
            if (dynamic_cast<engine::PointerHandler*>(component.get())) component->SetEnabled(false);
    }
}

void GuideController::DesGuide() {
    GetNode().Destroy();
}

void GuideController::GuideOver() {
    if (over || HasGuide()) return;
    over = true;
    Global::userData.cUserData.gMainTaskProgress = 1;
    GuideHooks& hooks = GuideHooksUtil::Hooks();
    hooks.saveAtEnd();
    hooks.gameViewGuideOver();
    hooks.openAutoView();
    DesGuide();
}

void GuideController::HideMask() {
    if (guidMaskType == GuidMaskType::Box && hollowOutMask) hollowOutMask->GetNode().SetActive(false);
    if (guidMaskType == GuidMaskType::Circle && guidanceController)
        guidanceController->GetNode().SetActive(false);
}

void GuideController::HideGuideInAlpha() {
    if (guidMaskType == GuidMaskType::Box) {
        // The dim stays, without its hole, so that nothing below takes a tap while the step runs.
        if (hollowOutMask) hollowOutMask->SetTarget(nullptr);
        return;
    }
    if (!guidanceController) return;
    guidanceController->Stop();
    if (engine::Image* image = guidanceController->Image()) image->SetAlpha(0);
}

void GuideController::BoxGuide() {
    if (hollowOutMask && !hollowOutMask->GetNode().ActiveSelf()) hollowOutMask->GetNode().SetActive(true);
}

void GuideController::CircleGuide() {
    if (guidanceController && !guidanceController->GetNode().ActiveSelf())
        guidanceController->GetNode().SetActive(true);
}

void GuideController::ShowGuideTips() {
    if (guideTips) guideTips->alpha = 1;
    if (guideTipsTween) guideTipsTween->Play();
}

void GuideController::HideGuideTips() {
    if (guideTips) {
        guideTips->alpha = 0;
        guideTips->interactable = false;
        guideTips->blocksRaycasts = false;
    }
    if (guideTipsTween) guideTipsTween->Pause();
}

void GuideController::ShowSkip(std::function<void()> action, bool always) {
    SkipAct = std::move(action);
    if (SkipBtn) SkipBtn->SetActive(isshowSkip || always);
}

void GuideController::HideSkip() {
    if (SkipBtn) SkipBtn->SetActive(false);
}

void GuideController::ClickSkip() {
    if (guideView->Running()) return;  // a step is under way; its own end decides
    if (SkipAct) {
        std::function<void()> act = std::move(SkipAct);
        SkipAct = nullptr;
        act();
    }
    guideView->GuideFun();
    engine::LogInfo("点击了跳过按钮");
    HideSkip();
}

void GuideController::Lock() {
    HideGuideInAlpha();
    guideView->ChangeGuideBtn_Interactable(false);
}

void GuideController::BeginPlacing(engine::Task<> routine) {
    placing.Stop();
    passing.Stop();
    placing = engine::Forget(std::move(routine), AsOwner());
}

void GuideController::PassOver() {
    passing.Stop();
    passing = engine::Forget(PassOverWhenIdle(), AsOwner());
}

engine::Task<> GuideController::PassOverWhenIdle() {
    co_await engine::NextFrame();
    const auto idle = [this] { return !guideView->Running(); };
    co_await engine::Until(idle);
    engine::LogWarning("guide: step {} has no target; it runs without one", guideView->m_GuideIndex);
    guideView->GuideFun();
}

void GuideController::LateUpdate() {
    engine::Node* tip = TipNode();
    if (!tip || !tip->ActiveInHierarchy()) return;
    // The hand points from below right, away from the bubble: from the left near the right edge, and
    // from above when the bubble hangs below the button.
    if (guideTipsRect) {
        const glm::vec2 scale{guideTipsRect->Position().x > handFlipX ? -1.0f : 1.0f,
                              tip->Pivot().y > 0.5f ? -1.0f : 1.0f};
        if (guideTipsRect->Scale() != scale) guideTipsRect->SetScale(scale);
    }
    // Keeps the tip bubble whole on the screen, wherever the target sits.
    const glm::vec2 base = guideView->TipBasePosition();
    tip->SetPosition(base);
    const auto corners = GuideGeometry::CornersIn(*tip, GetNode());
    glm::vec2 min = corners[0], max = corners[0];
    for (const glm::vec2 c : corners) min = glm::min(min, c), max = glm::max(max, c);
    const engine::Rect area = GetNode().LocalRect();
    const glm::vec2 low = area.min + tipMargin, high = area.Max() - tipMargin;
    glm::vec2 shift{0, 0};
    for (int axis = 0; axis < 2; ++axis) {
        // Wider than the screen, it keeps its start in view.
        if (max[axis] - min[axis] > high[axis] - low[axis] || min[axis] < low[axis])
            shift[axis] = low[axis] - min[axis];
        else if (max[axis] > high[axis])
            shift[axis] = high[axis] - max[axis];
    }
    if (shift != glm::vec2(0, 0)) tip->SetPosition(base + shift);
}
