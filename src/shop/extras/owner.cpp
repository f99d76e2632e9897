/*
 * Sets up the figure's skeletal animation and cycles it through the four Anmi values. Start stops
 * with a logged error when the figure or its animation component is missing, or when InitAnimator
 * throws a runtime_error, and then no cycle begins.
 */
#include "shop/extras/owner.h"

#include <stdexcept>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Log.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Node.h"
#include "model/EnumNames.h"

ENGINE_COMPONENT(owner);

owner::~owner() = default;

void owner::Start() {
    engine::Node& node = GetNode();
    selfSpriteRenderer = node.GetComponent<engine::SpriteRenderer>();
    if (selfSpriteRenderer) spriteRenderers.emplace_back(selfSpriteRenderer);
    if (!m_AnimationSystem) m_AnimationSystem = std::make_unique<SkeletalAnimationSystem>();
    engine::Node* figure = node.Child(0);
    if (!m_skeletonAnimation && figure)
        m_skeletonAnimation = figure->GetComponent<engine::SkeletonAnimation>();
    if (!m_skeletonAnimation || !figure) {
        engine::LogError("动画组件为空*************{0}", node.Path());
        return;
    }
    const int order = selfSpriteRenderer ? selfSpriteRenderer->sortingOrder : DefaultOrder;
    try {
        // std::any keeps the exact type it is given, so "Game" is wrapped as std::string; a bare
        // literal would be stored as const char*.
        m_AnimationSystem->InitAnimator(
            {std::any(&node), std::any(figure->Name()), std::any(std::string("Game")), std::any(order)});
    } catch (const std::runtime_error& error) {
        engine::LogError("动画组件为空*************{0}", error.what());
        return;
    }
    std::vector<std::string> names;
    // The enumerators' own names are the animation names, so renaming one changes which animation
    // is asked for.
    for (Anmi each : {Anmi::DaZhaoHu, Anmi::CaoZuo, Anmi::CaoZuo2, Anmi::ZouDong})
        names.emplace_back(EnumName(each));
    m_AnimationSystem->PlaySwitchingAnimations(names, {5, 5, 5, 5});
}

void owner::PlayAni(Anmi anmi) {
    if (m_AnimationSystem) m_AnimationSystem->Play(std::string(EnumName(anmi)), {}, true);
}
