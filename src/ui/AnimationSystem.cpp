/*
 * Plays an animation by raising the bool parameter of its name on an engine Animator. InitAnimator
 * finds the animator; Play and PlayAsync first let the base class handle closeSwitch, then
 * SetParameters writes the flags. Constructors and destructor keep a shared list of raw pointers
 * current, which ClearAnimation walks and empties.
 */
#include "ui/AnimationSystem.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/task/Waits.h"

AnimationSystem::AnimationSystem() {
    s_animations.push_back(this);
}

AnimationSystem::AnimationSystem(engine::Node& node) : AnimationSystem() {
    InitAnimator({&node});
}

AnimationSystem::~AnimationSystem() {
    std::erase(s_animations, this);
}

std::unique_ptr<AnimationSystem> AnimationSystem::InitAniSys(engine::Node& node) {
    return std::make_unique<AnimationSystem>(node);
}

void AnimationSystem::InitAnimator(const std::vector<std::any>& animatorOBJ) {
    if (hasInitComponent) return;
    if (!animatorOBJ.empty())
        if (const auto* node = std::any_cast<engine::Node*>(&animatorOBJ[0]); node && *node)
            m_Animator = (*node)->GetComponent<engine::Animator>();
    // Set even when no animator was found, so the search is not repeated and Play logs an error
    // instead of returning silently.
    hasInitComponent = true;
}

void AnimationSystem::SetParameters(const std::string& thisAniName, const std::string& lastAniName,
                                    bool closeSwitch) {
    engine::Animator& animator = *m_Animator;
    if (!animator.Enabled()) animator.SetEnabled(true);
    for (const std::string& parameter : animator.Parameters()) animator.SetBool(parameter, false);
    if (IsRunning && closeSwitch) IsRunning = false;
    // Must follow the clearing loop, which would reset it: going from "idle" to "walk" leaves
    // "walk" alone true.
    animator.SetBool(thisAniName, true);
    if (!lastAniName.empty()) animator.SetBool(lastAniName, false);
}

void AnimationSystem::Play(const std::string& thisAniName, const std::string& lastAniName, bool closeSwitch) {
    AnimationSystemBase::Play(thisAniName, lastAniName, closeSwitch);
    if (!hasInitComponent) return;
    if (!m_Animator) {
        engine::LogError(" 动画组件为空:::::: {0}", thisAniName);
        return;
    }
    SetParameters(thisAniName, lastAniName, closeSwitch);
}

engine::Task<> AnimationSystem::PlayAsync(std::string thisAniName, std::string lastAniName,
                                          bool closeSwitch) {
    co_await AnimationSystemBase::PlayAsync(thisAniName, lastAniName, closeSwitch);
    // Checked after the base call, so closeSwitch has already taken effect when the exception is
    // thrown.
    if (lastAniName.empty()) throw std::invalid_argument("lastAniName");
    if (!m_Animator) co_return;
    SetParameters(thisAniName, lastAniName, closeSwitch);
    co_await engine::EndOfFrame();
}

void AnimationSystem::Stop() {
    if (m_Animator) m_Animator->SetEnabled(false);
}

void AnimationSystem::DisableComponent() {
    AnimationSystemBase::DisableComponent();
    IsRunning = false;
}

void AnimationSystem::ClearAnimation() {
    // Walks a copy, so changes to the list during DisableComponent cannot invalidate the loop.
    for (AnimationSystem* system : std::vector(s_animations)) system->DisableComponent();
    s_animations.clear();
}
