#pragma once
// The shop owner behind the counter: a skeletal figure that loops its four animations, five seconds
// each (beckoning, working the machine, shaking a cup, stepping along).

#include <memory>
#include <string>
#include <vector>

#include <boost/describe/enum.hpp>

#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "ui/SkeletalAnimationSystem.h"

namespace engine {
class SpriteRenderer;
class SkeletonAnimation;
}  // namespace engine

class owner : public engine::Component {
public:
    enum class Anmi { DaZhaoHu, CaoZuo, CaoZuo2, ZouDong };
    BOOST_DESCRIBE_NESTED_ENUM(Anmi, DaZhaoHu, CaoZuo, CaoZuo2, ZouDong)

    static constexpr int DefaultOrder = 20;

    ~owner() override;

    /// Plays one animation looping and ends the cycle.
    void PlayAni(Anmi anmi);

    engine::Ref<engine::SkeletonAnimation> m_skeletonAnimation;
    std::unique_ptr<IAnimationSystem> m_AnimationSystem;
    std::vector<engine::Ref<engine::SpriteRenderer>> spriteRenderers;
    engine::Ref<engine::SpriteRenderer> selfSpriteRenderer;
    float NowTime = 0;

protected:
    void Start() override;
};
