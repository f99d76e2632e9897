#pragma once
// The show and hide animation of one view, found once among the view's UIAnimation components: the
// last PlayOnShow one and the last PlayOnHide one of its active subtree.

#include <functional>

#include <glm/vec2.hpp>

#include "engine/core/Object.h"
#include "engine/scene/Node.h"
#include "ui/UIAnimation.h"

class UIAnimationMgr {
public:
    /// Looks through `view`'s active subtree, then tells `found` whether the chosen animations want
    /// to be played (their IsAddShowAni and IsAddHideAni).
    UIAnimationMgr(engine::Node& view, const std::function<void(bool show, bool hide)>& found);

    UIAnimation* ShowAni() const { return showAni.Get(); }
    UIAnimation* HideAni() const { return hideAni.Get(); }
    /// The anchored position of the show animation's node when the view was set up.
    glm::vec2 InitPos() const { return initPos; }

private:
    engine::Ref<UIAnimation> showAni;
    engine::Ref<UIAnimation> hideAni;
    bool show = false;
    bool hide = false;
    glm::vec2 initPos{0, 0};
};
