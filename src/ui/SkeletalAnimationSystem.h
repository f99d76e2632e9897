#pragma once
// The skeletal kind of animation system, for the shop's customers and owner: finds the figure under a
// given node, prepares it, puts it on a sorting layer and plays looping animations on track 0. The
// figure's SkeletonAnimation is both its skeletal component and its renderer.

#include <any>
#include <vector>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Node.h"
#include "ui/AnimationSystemBase.h"

class SkeletalAnimationSystem : public AnimationSystemBase {
public:
    /// The entries, in order: [0] the parent node (engine::Node*), [1] the name of the child that
    /// carries the figure (std::string), and optionally [2] the sorting layer name (std::string),
    /// [3] the sorting order (int) and [4] the skeleton data (std::shared_ptr<const SkeletonData>).
    /// A parent that is not a node is logged and nothing is prepared. Throws std::runtime_error when
    /// an entry has the wrong type or the figure has no animation state afterwards.
    void InitAnimator(const std::vector<std::any>& animatorOBJ) override;
    /// Sets `thisAniName` looping on track 0; the last name is not used.
    void Play(const std::string& thisAniName, const std::string& lastAniName, bool closeSwitch) override;
    engine::Task<> PlayAsync(std::string thisAniName, std::string lastAniName, bool closeSwitch) override;
    /// Fades track 0 to nothing and switches the figure off; a later Play leaves it unseen until the
    /// next InitAnimator.
    void Stop() override;
    /// An empty name is "Game"; an order of -999 is 3.
    void SetDefaultAnimationLayer(const std::string& sortingLayerName, int sortingLayer) override;
    /// Whole seconds in [20, 100].
    int RandomAnimationTime() override;
    void EnableAni(bool enable);
    /// Gives the figure the skeleton data of entry 4 and starts it.
    static void InitSkeletalComponent(engine::SkeletonAnimation& skeleton,
                                      const std::vector<std::any>& animatorOBJ);

    engine::SkeletonAnimation* Skeleton() const { return skeletonAnimation.Get(); }
    engine::SortingGroup* Group() const { return sortingGroup.Get(); }

private:
    void Prepare(engine::Node& parent, const std::vector<std::any>& animatorOBJ);

    engine::Ref<engine::SkeletonAnimation> skeletonAnimation;
    engine::Ref<engine::SortingGroup> sortingGroup;
    engine::Ref<engine::Renderer> meshRenderer;
};
