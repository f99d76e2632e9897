#pragma once
// The animator kind of animation system: drives an engine Animator through bool parameters named
// after its animations. Playing a name sets that parameter and clears every other one, so the
// controller's transitions (`when: [name]`) pick the state. Offered for frame-sprite figures; every
// system made is listed, so that ClearAnimation can stop them all when a scene goes.

#include <memory>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/scene/Node.h"
#include "ui/AnimationSystemBase.h"

class AnimationSystem : public AnimationSystemBase {
public:
    /// Only joins the list; InitAnimator finds the animator later.
    AnimationSystem();
    /// Joins the list and takes the animator of `node`.
    explicit AnimationSystem(engine::Node& node);
    ~AnimationSystem() override;
    static std::unique_ptr<AnimationSystem> InitAniSys(engine::Node& node);

    /// Once: takes the Animator of the node in entry 0 (an engine::Node*), when there is one.
    void InitAnimator(const std::vector<std::any>& animatorOBJ) override;
    void SetDefaultAnimationLayer(const std::string&, int) override {}
    void Play(const std::string& thisAniName, const std::string& lastAniName, bool closeSwitch) override;
    /// After one frame; throws std::invalid_argument without a last name. Ends after the frame is drawn.
    engine::Task<> PlayAsync(std::string thisAniName, std::string lastAniName, bool closeSwitch) override;
    /// Disables the animator.
    void Stop() override;
    void DisableComponent() override;
    void Dispose() { DisableComponent(); }

    /// DisableComponent on every system made, then forgets them.
    static void ClearAnimation();
    static const std::vector<AnimationSystem*>& All() { return s_animations; }

    bool IsRunning = false;

private:
    void SetParameters(const std::string& thisAniName, const std::string& lastAniName, bool closeSwitch);

    engine::Ref<engine::Animator> m_Animator;
    static inline std::vector<AnimationSystem*> s_animations;
};
