#pragma once
// A component base that drives the life of the controllers below it the way ViewBase drives its
// sub-views, but over the whole active subtree rather than the direct children: Init finds every
// child controller and initialises it, show, hide and UpdateFun are passed on to them, and any button
// of the subtree refreshes the controller (its update listeners, then UpdateFun) when clicked.
// UIManager::AddUpdateListener hands the IUpdate components of a view to its controller.

#include <any>
#include <functional>
#include <vector>

#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "ui/UiUtil.h"
#include "ui/ViewInterfaces.h"

class IControllerInit : public IInit {};
class IControllerShow : public IShow {};
class IControllerHide : public IHide {};
class IControllerUpdate : public IUpdate {};

/// What a controller adds to the four contracts: listeners run by every refresh, and a fresh look
/// for child controllers added after Init.
class IController : public IControllerInit,
                    public IControllerShow,
                    public IControllerHide,
                    public IControllerUpdate {
public:
    virtual void AddUpdateListener(std::function<void()> update) = 0;
    virtual void Reacquire() = 0;
};

class ControllerBase : public engine::Component, public IController {
public:
    /// One-time set-up: InitChild, then the child controllers are found and initialised and the
    /// subtree's buttons are bound to the refresh. Later calls do nothing.
    void Init() override;
    void BaseShow(const std::any& data) override;
    void BaseHide(const std::any& data = {}) override;
    /// Passes the refresh on to every child controller.
    void UpdateFun() override;
    /// Adds an action to the listeners that run before each refresh a button click starts.
    void AddUpdateListener(std::function<void()> update) override;
    /// Finds the child controllers again (appending to the lists) and initialises those not yet set up.
    void Reacquire() override;

    float HideDailyTime() const override { return hideDailyTime; }
    void SetHideDailyTime(float seconds) override { hideDailyTime = seconds; }
    int Times() const override { return times; }
    void SetTimes(int value) override { times = value; }
    int UpdateTimes() const override { return updateTimes; }

    /// The widget cache of this node, made and filled with the direct children on first use.
    UiUtil& Util();

protected:
    /// Where a controller finds and binds its widgets; runs once, first thing in Init.
    virtual void InitChild() {}

    int updateTimes = 0;

private:
    /// A child controller by its contract, with its component so that a destroyed one is skipped.
    template <class I>
    struct Child {
        engine::Ref<engine::Component> component;
        I* controller = nullptr;
        I* Get() const { return component ? controller : nullptr; }
    };
    void Collect();
    void InitChildren();
    void Refresh();

    std::vector<Child<IControllerInit>> _inits;
    std::vector<Child<IControllerShow>> _shows;
    std::vector<Child<IControllerHide>> _hides;
    std::vector<Child<IControllerUpdate>> _updates;
    std::vector<std::function<void()>> _onUpdate;
    bool initDone = false;
    float hideDailyTime = 0;
    int times = 0;
};
