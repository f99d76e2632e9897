#pragma once
// A simpler wrapper of the game's own animation family over one skeletal figure, in the world
// (SkeletonAnimation) or on a canvas (SkeletonGraphic), with listeners on its animation state's start,
// end, complete and interrupt events. Plays go to track 0. Derive from it to use it.

#include <functional>

#include "engine/anim/AnimationState.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/SkeletonGraphic.h"
#include "ui/LumoAnimationSystemBase.h"

class SkeletalSystemBase : public LumoGame::AnimationSystemBase {
public:
    using TrackListener = std::function<void(engine::TrackEntry&)>;
    using LumoGame::AnimationSystemBase::Play;

    /// Listener operations do nothing without the figure; an Add returns the number that removes it
    /// (0 when nothing was added).
    int AddStartListener(TrackListener listener);
    void RemoveStartListener(int id);
    int AddEndListener(TrackListener listener);
    void RemoveEndListener(int id);
    int AddCompleteListener(TrackListener listener);
    void RemoveCompleteListener(int id);
    int AddInterruptListener(TrackListener listener);
    void RemoveInterruptListener(int id);

    void InitAnimator(const std::vector<std::any>&) override {}
    void SetDefaultAnimationLayer(const std::string&, int) override {}
    void Play(const std::string& thisAniName, const std::string& lastAniName, bool isLoop,
              bool closeSwitch) override;
    void Play(const std::string& thisAniName, bool dailyLastAni, bool closeSwitch) override;
    void Play(const std::string& thisAniName, bool dailyLastAni, bool isLoop, bool closeSwitch) override;
    /// Sets the empty animation on track 0 at once.
    void Stop() override;

protected:
    explicit SkeletalSystemBase(engine::SkeletonAnimation& skeleton);
    explicit SkeletalSystemBase(engine::SkeletonGraphic& graphic);

private:
    /// The figure's state, or null without figure or data.
    engine::AnimationState* State() const;
    int Add(engine::Signal<engine::TrackEntry&> engine::AnimationState::*event, TrackListener listener);
    void Remove(engine::Signal<engine::TrackEntry&> engine::AnimationState::*event, int id);

    bool isUI = false;
    engine::Ref<engine::SkeletonAnimation> m_skeletonAnimation;
    engine::Ref<engine::SkeletonGraphic> m_skeletonAnimationUI;
};
