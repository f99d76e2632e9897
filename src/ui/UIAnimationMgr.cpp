/*
 * Sorts a view's UIAnimation components by PlayType in the constructor and reports through the
 * callback whether the chosen show and hide animations want to be played.
 */
#include "ui/UIAnimationMgr.h"

#include <vector>

UIAnimationMgr::UIAnimationMgr(engine::Node& view, const std::function<void(bool show, bool hide)>& found) {
    std::vector<UIAnimation*> animations;
    view.GetComponentsInChildren<UIAnimation>(animations);
    for (UIAnimation* animation : animations) {
        if (animation->PlayType == UIAnimation::AnimationPlayType::PlayOnHide) {
            hideAni = animation;
            hide = animation->IsAddHideAni;
        } else if (animation->PlayType == UIAnimation::AnimationPlayType::PlayOnShow) {
            showAni = animation;
            show = animation->IsAddShowAni;
            initPos = animation->GetNode().Position();
        }
    }
    // Without a matching animation the flag keeps its initial false.
    if (found) found(show, hide);
}
