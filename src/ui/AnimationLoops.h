#pragma once
// The timing and the switching loops of an animation system, written once for both families (the
// plain AnimationSystemBase and the game's own LumoGame::AnimationSystemBase).
//
// A loop is a task that waits on the wall clock between entries, so figures keep switching while the
// game is slowed. It ends at its first check after IsRunningSwitch() has been cleared (by any play
// with `closeSwitch`, by DisableComponent) or after a newer loop has taken over, and never runs after
// its system is gone.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/task/Task.h"

/// Waits on the wall clock; a wait of zero or less lasts one frame, so a loop cannot spin.
engine::Task<> AnimationWait(float seconds);
/// Logs the error of a list loop whose names and waits differ in number.
void LogLoopLengthMismatch();
/// An index in [0, count - 1] from the game's generator.
int RandomLoopIndex(int count);

/// The flags and switching loops shared by both families; `Interface` is the family's interface.
template <class Interface>
class AnimationLoops : public Interface {
public:
    AnimationLoops() = default;
    AnimationLoops(const AnimationLoops&) = delete;
    AnimationLoops& operator=(const AnimationLoops&) = delete;
    ~AnimationLoops() override { life->alive = false; }

    bool HasInitComponent() const override { return hasInitComponent; }
    bool IsRunningSwitch() const override { return isRunningSwitch; }

    void PlaySwitchingAnimations(const std::string& firstAniName, const std::string& secondAniName,
                                 float firstintervalTime, float secondintervalTime) override;
    void PlaySwitchingAnimations(const std::vector<std::string>& AniNames,
                                 const std::vector<float>& intervalTime) override;
    /// Plays a randomly chosen entry, waits RandomAnimationTime() seconds, and so on.
    void PlaySwitchingAnimations(const std::vector<std::string>& AniNames);
    /// Seconds between the entries of the random loop.
    virtual int RandomAnimationTime() { return 0; }
    void DisableComponent() override {
        isRunningSwitch = false;
        this->Stop();
    }

    /// The loops' bodies; they run while IsRunningSwitch() holds for the loop that started them.
    engine::Task<> SwitchAnimation(std::string firstAniName, std::string secondAniName,
                                   float firstintervalTime, float secondintervalTime);
    engine::Task<> SwitchAnimation(std::vector<std::string> AniNames);

protected:
    /// One entry of a loop: plays `name` with `last` as the last name, leaving the loop running.
    virtual void PlayLoopEntry(const std::string& name, const std::string& last) = 0;
    /// What every direct play does first: with `closeSwitch`, the running loop stops.
    void CloseSwitch(bool closeSwitch) {
        if (closeSwitch) isRunningSwitch = false;
    }
    engine::Owner AsOwner() const { return engine::Owner(life); }

    bool hasInitComponent = false;
    std::string m_SortingLayerName;
    int m_SortingLayer = 0;

private:
    /// Starts a loop and gives it its number; an older loop sees the new number and ends.
    unsigned BeginLoop() {
        isRunningSwitch = true;
        return ++loopNumber;
    }
    bool Running(unsigned loop) const { return isRunningSwitch && loop == loopNumber; }
    engine::Task<> ListLoop(std::vector<std::string> names, std::vector<float> times, unsigned loop);

    bool isRunningSwitch = false;
    unsigned loopNumber = 0;
    std::shared_ptr<engine::Life> life = std::make_shared<engine::Life>();
};

template <class Interface>
void AnimationLoops<Interface>::PlaySwitchingAnimations(const std::string& firstAniName,
                                                        const std::string& secondAniName,
                                                        float firstintervalTime, float secondintervalTime) {
    engine::Forget(SwitchAnimation(firstAniName, secondAniName, firstintervalTime, secondintervalTime),
                   AsOwner());
}

template <class Interface>
engine::Task<> AnimationLoops<Interface>::SwitchAnimation(std::string firstAniName, std::string secondAniName,
                                                          float firstintervalTime, float secondintervalTime) {
    const unsigned loop = BeginLoop();
    while (Running(loop)) {
        PlayLoopEntry(firstAniName, secondAniName);
        co_await AnimationWait(firstintervalTime);
        if (Running(loop)) PlayLoopEntry(secondAniName, firstAniName);
        co_await AnimationWait(secondintervalTime);
    }
}

template <class Interface>
void AnimationLoops<Interface>::PlaySwitchingAnimations(const std::vector<std::string>& AniNames,
                                                        const std::vector<float>& intervalTime) {
    if (AniNames.size() != intervalTime.size()) {
        LogLoopLengthMismatch();
        return;
    }
    if (AniNames.empty()) return;  // nothing to loop through
    engine::Forget(ListLoop(AniNames, intervalTime, BeginLoop()), AsOwner());
}

template <class Interface>
engine::Task<> AnimationLoops<Interface>::ListLoop(std::vector<std::string> names, std::vector<float> times,
                                                   unsigned loop) {
    while (Running(loop)) {
        for (std::size_t i = 0; i < names.size() && Running(loop); ++i) {
            PlayLoopEntry(names[i], names[(i + 1) % names.size()]);
            co_await AnimationWait(times[i]);
        }
    }
}

template <class Interface>
void AnimationLoops<Interface>::PlaySwitchingAnimations(const std::vector<std::string>& AniNames) {
    engine::Forget(SwitchAnimation(AniNames), AsOwner());
}

template <class Interface>
engine::Task<> AnimationLoops<Interface>::SwitchAnimation(std::vector<std::string> AniNames) {
    const unsigned loop = BeginLoop();
    if (AniNames.empty()) co_return;
    while (Running(loop)) {
        PlayLoopEntry(AniNames[RandomLoopIndex(static_cast<int>(AniNames.size()))], {});
        co_await AnimationWait(static_cast<float>(RandomAnimationTime()));
    }
}
