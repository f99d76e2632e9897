#pragma once
// The game's own family of animation systems: the same loops as AnimationSystemBase, but its plays
// carry a loop flag and a flag that queues the animation after the current one. The base versions only
// stop a running loop when `closeSwitch` is set; SkeletalSystemBase plays them on a skeleton.

#include <any>
#include <functional>
#include <string>
#include <vector>

#include "engine/task/Task.h"
#include "ui/AnimationLoops.h"

namespace LumoGame {

class IAnimationSystem {
public:
    virtual ~IAnimationSystem() = default;
    virtual bool HasInitComponent() const = 0;
    virtual bool IsRunningSwitch() const = 0;
    virtual void InitAnimator(const std::vector<std::any>& animatorOBJ) = 0;
    virtual void SetDefaultAnimationLayer(const std::string& sortingLayerName, int sortingLayer) = 0;
    virtual void Play(const std::string& thisAniName, const std::string& lastAniName, bool isLoop,
                      bool closeSwitch) = 0;
    /// `dailyLastAni`: queue after the current animation instead of replacing it.
    virtual void Play(const std::string& thisAniName, bool dailyLastAni, bool closeSwitch) = 0;
    virtual void Play(const std::string& thisAniName, bool dailyLastAni, bool isLoop, bool closeSwitch) = 0;
    /// A literal last name would otherwise pick the queueing overload (a pointer turns into a bool).
    void Play(const std::string& thisAniName, const char* lastAniName, bool isLoop, bool closeSwitch) {
        Play(thisAniName, std::string(lastAniName), isLoop, closeSwitch);
    }
    virtual engine::Task<> PlayAsync(std::string thisAniName, std::string lastAniName, bool closeSwitch) = 0;
    virtual void PlayDefaultAnimation(const std::string& name) = 0;
    virtual void Stop() = 0;
    virtual void PlaySwitchingAnimations(const std::string& firstAniName, const std::string& secondAniName,
                                         float firstintervalTime, float secondintervalTime) = 0;
    virtual void PlaySwitchingAnimations(const std::vector<std::string>& AniNames,
                                         const std::vector<float>& intervalTime) = 0;
    virtual void DisableComponent() = 0;
};

class AnimationSystemBase : public AnimationLoops<IAnimationSystem> {
public:
    using IAnimationSystem::Play;
    void Play(const std::string& thisAniName, const std::string& lastAniName, bool isLoop,
              bool closeSwitch) override;
    void Play(const std::string& thisAniName, bool dailyLastAni, bool closeSwitch) override;
    void Play(const std::string& thisAniName, bool dailyLastAni, bool isLoop, bool closeSwitch) override;
    virtual void Play(const std::string& thisAniName, bool dailyLastAni, bool isLoop,
                      std::function<void()> complete, bool closeSwitch);
    engine::Task<> PlayAsync(std::string thisAniName, std::string lastAniName, bool closeSwitch) override;
    /// Plays `name` once, stopping any loop.
    void PlayDefaultAnimation(const std::string& name) override { Play(name, std::string(), false, true); }

protected:
    /// Loops play their entries looping.
    void PlayLoopEntry(const std::string& name, const std::string& last) override {
        Play(name, last, true, false);
    }
};

}  // namespace LumoGame
