#pragma once
// Animated figures are driven through one small interface, so that a caller can play a named
// animation, play one after a frame, loop through a list with waits or switch between two, without
// knowing what kind of animation component sits underneath. This is the plain family; the game's own,
// with loop and queue flags, is in LumoAnimationSystemBase.h. The loops are in AnimationLoops.h.
// An empty last name means none.

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "engine/task/Task.h"
#include "ui/AnimationLoops.h"

class IAnimationSystem {
public:
    virtual ~IAnimationSystem() = default;
    /// The underlying component has been found.
    virtual bool HasInitComponent() const = 0;
    /// A switching loop is running.
    virtual bool IsRunningSwitch() const = 0;
    /// Finds and prepares the component; what the entries mean depends on the kind.
    virtual void InitAnimator(const std::vector<std::any>& animatorOBJ) = 0;
    virtual void SetDefaultAnimationLayer(const std::string& sortingLayerName, int sortingLayer) = 0;
    virtual void Play(const std::string& thisAniName, const std::string& lastAniName, bool closeSwitch) = 0;
    /// Plays after one frame.
    virtual engine::Task<> PlayAsync(std::string thisAniName, std::string lastAniName, bool closeSwitch) = 0;
    virtual void PlayDefaultAnimation(const std::string& name) = 0;
    virtual void Stop() = 0;
    /// Plays `first`, waits `firstintervalTime` seconds, plays `second`, waits, and so on.
    virtual void PlaySwitchingAnimations(const std::string& firstAniName, const std::string& secondAniName,
                                         float firstintervalTime, float secondintervalTime) = 0;
    /// Plays the names in order, each followed by its wait, and starts over after the last.
    virtual void PlaySwitchingAnimations(const std::vector<std::string>& AniNames,
                                         const std::vector<float>& intervalTime) = 0;
    virtual void DisableComponent() = 0;
};

/// Base of the plain family: the animator kind (AnimationSystem.h) and the skeletal kind
/// (SkeletalAnimationSystem.h).
class AnimationSystemBase : public AnimationLoops<IAnimationSystem> {
public:
    /// Only the loop handling; derived kinds call it first and then start the animation.
    void Play(const std::string& thisAniName, const std::string& lastAniName, bool closeSwitch) override;
    engine::Task<> PlayAsync(std::string thisAniName, std::string lastAniName, bool closeSwitch) override;
    void PlayDefaultAnimation(const std::string& name) override { Play(name, {}, true); }

protected:
    void PlayLoopEntry(const std::string& name, const std::string& last) override { Play(name, last, false); }
};
