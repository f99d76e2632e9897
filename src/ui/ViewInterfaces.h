#pragma once
// The contracts of a view's life: one-time set-up (IInit), show and hide with optional data (IShow,
// IHide) and frame-counted work (IUpdate). A component that carries the IView* markers on a direct
// child of a view is a sub-view: it follows the view's life. IView adds what the view manager asks
// of a whole screen. A view's data is std::any, empty when there is none.

#include <any>

#include "framework/LifeObject.h"

namespace engine {
class Node;
class Button;
}  // namespace engine

class IShow {
public:
    virtual ~IShow() = default;
    virtual void BaseShow(const std::any& data) = 0;
};

class IHide {
public:
    virtual ~IHide() = default;
    virtual void BaseHide(const std::any& data) = 0;
    /// Seconds of the hide animation under way; 0 when none is.
    virtual float HideDailyTime() const = 0;
    virtual void SetHideDailyTime(float seconds) = 0;
};

class IViewInit : public IInit {};
class IViewShow : public IShow {};
class IViewHide : public IHide {};
class IViewUpdate : public IUpdate {};

class IView : public IViewInit, public IViewShow, public IViewHide, public IViewUpdate {
public:
    /// The screen's root node.
    virtual engine::Node& GetTrans() = 0;
    /// The button given to SetCloseBtnListener, or null.
    virtual engine::Button* GetCloseBtn() = 0;
    /// Collects the sub-views again (after children were added) and initialises the new lists.
    virtual void Reacquire() = 0;
};
