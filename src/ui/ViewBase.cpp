/*
 * Runs the life of a view: one-time setup, then show and hide with optional animations. Init
 * collects the direct children that implement the sub-view contracts, and BaseShow and BaseHide
 * call them before the view's own Show or Hide. The show animation is waited for by a coroutine,
 * held in showWait, that ends in Opened, while the hide animation ends through a callback in
 * HideAnimationDone. An animation plays only if the matching flag, ShowTweener or HideTweener, is
 * set.
 */
#include "ui/ViewBase.h"

#include <string_view>

#include "engine/ui/Button.h"
#include "framework/DebugExtend.h"
#include "framework/DelayUtil.h"
#include "framework/ExtendUtil.h"
#include "framework/Log.h"
#include "framework/TransformExtends.h"
#include "framework/Wiring.h"
#include "model/EnumNames.h"
#include "model/GameEnums.h"

namespace {

std::function<void()>& AutoOpenNextHook() {
    static std::function<void()> hook;
    return hook;
}

const bool wired = Wiring::DeclareSlot("ViewBase.autoOpenNext", AutoOpenNextHook());

bool IsLayerName(std::string_view name) {
    for (int layer = 0; layer < static_cast<int>(UILayer::COUNT); ++layer)
        if (EnumName(static_cast<UILayer>(layer)) == name) return true;
    return false;
}

/// The first component of `node` with the contract I.
template <class I>
void AddFirst(const engine::Node& node, auto& list) {
    for (const auto& component : node.Components())
        if (auto* view = dynamic_cast<I*>(component.get())) {
            list.push_back({engine::Ref<engine::Component>(component.get()), view});
            return;
        }
}

}  // namespace

void ViewBase::SetAutoOpenNextHook(std::function<void()> hook) {
    AutoOpenNextHook() = std::move(hook);
}

void ViewBase::Init() {
    if (initData) return;
    if (!uIAnimationMgr)
        uIAnimationMgr = std::make_unique<UIAnimationMgr>(GetNode(), [this](bool show, bool hide) {
            ShowTweener = show;
            HideTweener = hide;
        });
    InitChild();
    // Cleared after InitChild, so sub-views that InitChild may have collected through Reacquire
    // are not listed twice.
    _viewInits.clear(), _viewShows.clear(), _viewHides.clear(), _viewUpdates.clear();
    CollectSubViews();
    initData = true;
}

void ViewBase::CollectSubViews() {
    for (const auto& child : GetNode().Children()) {
        AddFirst<IViewInit>(*child, _viewInits);
        AddFirst<IViewShow>(*child, _viewShows);
        AddFirst<IViewHide>(*child, _viewHides);
        AddFirst<IViewUpdate>(*child, _viewUpdates);
    }
    // Walked by index with the size read anew each turn, because a called Init may make the list
    // grow, which would invalidate iterators.
    for (std::size_t i = 0; i < _viewInits.size(); ++i)
        if (IViewInit* view = _viewInits[i].Get()) view->Init();
}

void ViewBase::Reacquire() {
    CollectSubViews();
}

engine::Task<> ViewBase::WaitShowAnimation(float seconds) {
    co_await DelayUtil::WaitForTaskDailyTime(seconds);
    Opened();
}

void ViewBase::Opened() {
    isUIAnimationComplete = true;
    // A line that whoever plays the game from outside (the real-window test) can wait for: from now
    // on the view's buttons are where they are drawn.
    Log::I(fmt::format("{}: open", GetNode().Name()));
}

void ViewBase::Closed() {
    GetNode().SetActive(false);
    Log::I(fmt::format("{}: closed", GetNode().Name()));
}

void ViewBase::BaseShow(const std::any& data) {
    GetNode().SetActive(true);
    ResetBannerParent();
    // A wait left over from an earlier show would otherwise report this one as open too early.
    showWait.Stop();
    UIAnimation* showAni = uIAnimationMgr ? uIAnimationMgr->ShowAni() : nullptr;
    if (showAni && ShowTweener) {
        showAni->PlayAnimation();
        // Not awaited here: the sub-views and Show below go ahead while the animation plays, and
        // isUIAnimationComplete turns true when the wait ends.
        showWait = engine::Forget(WaitShowAnimation(showAni->AnimationDuration), AsOwner());
    } else {
        Opened();
    }
    for (std::size_t i = 0; i < _viewShows.size(); ++i)
        if (IViewShow* view = _viewShows[i].Get()) view->BaseShow(data);
    UpdateFun();
    Show(data);
}

void ViewBase::BaseHide(const std::any& data) {
    hideDailyTime = 0;
    isUIAnimationComplete = false;
    showWait.Stop();
    for (std::size_t i = 0; i < _viewHides.size(); ++i)
        if (IViewHide* view = _viewHides[i].Get()) view->BaseHide(data);
    ResetBannerParent();
    // A view that is already off stops here: its sub-views got their hide, but Hide and the
    // auto-open hook do not run again.
    if (!GetNode().ActiveSelf()) return;
    // Without a hide animation the node is already off when Hide runs; with one it stays on until
    // HideAnimationDone.
    PlayHideAnimation();
    Hide(data);
    // Calling an empty std::function throws, so the hook must be set before a view with
    // AutoNextOpenView closes.
    if (AutoNextOpenView) AutoOpenNextHook()();
}

void ViewBase::PlayHideAnimation() {
    UIAnimation* hideAni = uIAnimationMgr ? uIAnimationMgr->HideAni() : nullptr;
    if (!hideAni || !HideTweener) {
        Closed();
        return;
    }
    hideDailyTime = hideAni->AnimationDuration;
    hideAni->SetAnimationFinishCallBack([self = engine::Ref<ViewBase>(this)] {
        if (self) self->HideAnimationDone();
    });
    hideAni->PlayAnimation();
}

void ViewBase::HideAnimationDone() {
    UIAnimation* hideAni = uIAnimationMgr ? uIAnimationMgr->HideAni() : nullptr;
    if (!hideAni) return;
    engine::Node* parent = hideAni->GetNode().Parent();
    // What gets switched off is the parent of the animated node. If the view's own root were
    // animated, that parent would be a layer root such as TIP_UI, and switching it off would hide
    // all views on the layer; in that case, or without a parent, just this view's node goes off.
    if (parent && !IsLayerName(parent->Name())) {
        parent->SetActive(false);
        Log::I(fmt::format("{}: closed", GetNode().Name()));
    } else {
        Log::E(fmt::format("动画组件设置错误 ！！！！！，请检查{}", GetNode().Name()));
        Closed();
    }
    // Undoes the animation's movement, so the next show starts from the initial position.
    hideAni->GetNode().SetPosition(uIAnimationMgr->InitPos());
}

void ViewBase::UpdateFun() {
    for (std::size_t i = 0; i < _viewUpdates.size(); ++i)
        if (IViewUpdate* view = _viewUpdates[i].Get()) view->UpdateFun();
}

UiUtil& ViewBase::Util() {
    if (UiUtil* util = GetComponent<UiUtil>()) return *util;
    UiUtil& util = GetNode().AddComponent<UiUtil>();
    util.Init();
    return util;
}

void ViewBase::SetCloseBtnListener(engine::Button* button, std::function<void()> action, bool useDefaultAudio,
                                   bool isScale, std::optional<UIAduio> CustomizeAduio) {
    if (!button) return;
    closeBtn = button;
    // The default action calls BaseHide directly rather than UIManager::HideView, so the layer's
    // stack is not touched by it.
    if (!action)
        action = [self = engine::Ref<ViewBase>(this)] {
            if (self) self->BaseHide({});
        };
    ExtendUtil::ButtonAction(button, std::move(action), useDefaultAudio, isScale, CustomizeAduio);
}

void ViewBase::SetUIParentListener(engine::Node& bg) {
    m_UIParentRectTrans = &bg;
    // ResetBannerParent restores this position on show and hide, so call this while the node
    // stands at its resting place.
    m_UISourcePos = bg.Position();
    DebugExtend::LogFormat("Banner Parent ********  ({0:.2f}, {1:.2f})", m_UISourcePos.x, m_UISourcePos.y);
}

void ViewBase::ResetBannerParent() {
    engine::Node* bg = m_UIParentRectTrans.Get();
    if (!bg) return;
    TransformExtends::SetAnchorsMiddle(*bg);
    bg->SetPosition(m_UISourcePos);
}

void ViewBase::ShowSwitchCloseBtn(engine::Node* btn, engine::Node* btn1, bool show) {
    if (btn) btn->SetActive(show);
    if (btn1) btn1->SetActive(!show);
}
