#pragma once
// The base of every screen and of every sub-view inside one. It gives them one life: a one-time Init
// that finds the show and hide animations and the sub-views among the direct children, then any
// number of BaseShow and BaseHide calls from the view manager or the screen itself. The base switches
// the node on and off, plays the animations and tells when the show animation is over, passes the
// life on to sub-views, and puts the banner-side parent that banner adverts move back where it was
// registered. Screens fill
// in InitChild, Show, Hide and UpdateFun.

#include <any>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/task/Task.h"
#include "framework/SoundNames.h"
#include "ui/HotBehaviour.h"
#include "ui/UIAnimationMgr.h"
#include "ui/UiUtil.h"
#include "ui/ViewInterfaces.h"

namespace engine {
class Button;
}

class ViewBase : public HotBehaviour, public IView {
public:
    /// Opens the next screen of the auto-open list; set by the list itself, run when a screen with
    /// AutoNextOpenView closes.
    static void SetAutoOpenNextHook(std::function<void()> hook);

    bool ShowTweener = true;        // whether the show animation is played
    bool HideTweener = false;       // whether the hide animation is played
    bool AutoNextOpenView = false;  // closing opens the next screen of the auto-open list
    int bannerPosBase = 0;          // handed to the banner operations

    // --- IView --------------------------------------------------------------------------------------
    /// One-time set-up; later calls do nothing.
    void Init() override;
    void BaseShow(const std::any& data) override;
    void BaseHide(const std::any& data = {}) override;
    /// Calls UpdateFun on every sub-view.
    void UpdateFun() override;
    engine::Node& GetTrans() override { return GetNode(); }
    engine::Button* GetCloseBtn() override { return closeBtn.Get(); }
    void Reacquire() override;
    float HideDailyTime() const override { return hideDailyTime; }
    void SetHideDailyTime(float seconds) override { hideDailyTime = seconds; }
    int Times() const override { return times; }
    void SetTimes(int value) override { times = value; }
    int UpdateTimes() const override { return updateTimes; }

    /// The widget cache of the root node, made and filled with the direct children on first use.
    UiUtil& Util();
    UIAnimationMgr* GetUIAnimationMgr() const { return uIAnimationMgr.get(); }
    /// True once the show animation of this showing has ended (at once without one); false after a hide.
    bool IsUIAnimationComplete() const { return isUIAnimationComplete; }
    bool InitData() const { return initData; }

    /// Binds the close button: the given action, or hiding this screen. Nothing without a button.
    void SetCloseBtnListener(engine::Button* button, std::function<void()> action = {},
                             bool useDefaultAudio = true, bool isScale = true,
                             std::optional<UIAduio> CustomizeAduio = std::nullopt);
    /// Registers the node that banner adverts move and remembers where it sits; the base puts it back
    /// there, anchored in the middle, on every show and hide.
    void SetUIParentListener(engine::Node& bg);
    /// The registered node's y when it was registered: where a banner move measures from.
    float UISourcePosY() const { return m_UISourcePos.y; }

protected:
    /// Where a screen finds and binds its widgets; runs once, inside Init, before sub-views are found.
    virtual void InitChild() {}
    virtual void Show(const std::any& /*data*/) {}
    virtual void Hide(const std::any& /*data*/) {}
    /// Screens that show banners pick the close button that suits the banner's place.
    virtual void ShowBanner_SwitchButton(engine::Button* /*closeTopBtn*/,
                                         engine::Button* /*closeBottomBtn*/) {}
    static void ShowSwitchCloseBtn(engine::Node* btn, engine::Node* btn1, bool show);

    int updateTimes = 0;  // UpdateFun runs every updateTimes + 1 counted frames

private:
    void CollectSubViews();
    void ResetBannerParent();
    void PlayHideAnimation();
    void HideAnimationDone();
    engine::Task<> WaitShowAnimation(float seconds);
    /// The opening has finished (or there was none): taps now reach the view's buttons.
    void Opened();
    /// Gone from the screen, after any closing animation.
    void Closed();

    std::unique_ptr<UIAnimationMgr> uIAnimationMgr;
    /// A sub-view by its contract, with its component so that a destroyed one is skipped.
    template <class I>
    struct SubView {
        engine::Ref<engine::Component> component;
        I* view = nullptr;
        I* Get() const { return component ? view : nullptr; }
    };

    std::vector<SubView<IViewInit>> _viewInits;
    std::vector<SubView<IViewShow>> _viewShows;
    std::vector<SubView<IViewHide>> _viewHides;
    std::vector<SubView<IViewUpdate>> _viewUpdates;
    engine::Ref<engine::Button> closeBtn;
    engine::Ref<engine::Node> m_UIParentRectTrans;
    glm::vec2 m_UISourcePos{0, 0};
    engine::TaskHandle showWait;
    bool isUIAnimationComplete = false;
    bool initData = false;
    float hideDailyTime = 0;
    int times = 0;
};
