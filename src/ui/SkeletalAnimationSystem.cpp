/*
 * Turns a loosely typed argument list into a ready skeletal figure and drives looping animations
 * on it. InitAnimator checks the parent and lets Prepare find the figure, store the references and
 * set up its layers; playing, stopping and layer changes then work through those references. Until
 * a figure is bound they leave the engine objects alone, so InitAnimator belongs first.
 */
#include "ui/SkeletalAnimationSystem.h"

#include <optional>
#include <stdexcept>

#include "engine/anim/SkeletonData.h"
#include "engine/core/Log.h"
#include "framework/ExpandMethod.h"
#include "framework/RandomSystem.h"

namespace {

constexpr int defaultOrder = 3;  // the order that -999 stands for
constexpr int orderUnset = -999;
constexpr float stopMix = 999;  // seconds: the figure is switched off long before the fade is over

/// The entry as a T; an empty entry (or one beyond the end) is no value.
template <class T>
std::optional<T> Entry(const std::vector<std::any>& objs, std::size_t index) {
    // The bounds test comes before the access, so a caller may pass a list shorter than the index
    // asked for.
    if (index >= objs.size() || !objs[index].has_value()) return std::nullopt;
    return std::any_cast<T>(objs[index]);  // the wrong type throws std::bad_any_cast
}

}  // namespace

void SkeletalAnimationSystem::InitAnimator(const std::vector<std::any>& animatorOBJ) {
    engine::Node* parent = nullptr;
    if (!animatorOBJ.empty())
        if (const auto* node = std::any_cast<engine::Node*>(&animatorOBJ[0])) parent = *node;
    // An empty list, a first entry of another type and a null node pointer all end up here,
    // because each leaves parent null.
    if (!parent) {
        engine::LogError("InitAnimator Parent is Null");
        return;
    }
    // Type errors from the entries are turned into one general runtime_error. The runtime_errors
    // that Prepare throws itself match neither handler and pass through with their own, more
    // precise text.
    try {
        Prepare(*parent, animatorOBJ);
    } catch (const std::bad_any_cast&) {
        throw std::runtime_error("SkeletalAnimationSystem InitAnimator Fail !!!!!");
    } catch (const std::invalid_argument&) {
        throw std::runtime_error("SkeletalAnimationSystem InitAnimator Fail !!!!!");
    }
}

void SkeletalAnimationSystem::Prepare(engine::Node& parent, const std::vector<std::any>& objs) {
    const std::string childName = Entry<std::string>(objs, 1).value_or("");
    engine::Node* figure = parent.Find(childName);
    engine::SkeletonAnimation* skeleton =
        figure ? figure->GetComponent<engine::SkeletonAnimation>() : nullptr;
    if (!skeleton)
        throw std::runtime_error("SkeletalAnimationSystem: no SkeletonAnimation on the child \"" + childName +
                                 "\" of " + parent.Path());
    // One component fills both roles. The references are stored before EnableAni, which acts
    // through them and would otherwise miss this figure.
    skeletonAnimation = skeleton;
    meshRenderer = skeleton;
    EnableAni(true);
    // Entry 4 counts only for a figure without an animation state. One that already has a state
    // keeps its skeleton, and the entry is then not even checked for its type.
    if (!skeleton->State() && objs.size() > 4 && Entry<std::shared_ptr<const engine::SkeletonData>>(objs, 4))
        InitSkeletalComponent(*skeleton, objs);
    figure->SetActive(true);
    // Asked again after the data was given and the figure activated; a figure still without a
    // state cannot play anything.
    if (!skeleton->State())
        throw std::runtime_error("SkeletalAnimationSystem: " + figure->Path() +
                                 " has no animation state; give its SkeletonAnimation a skeleton and a "
                                 "default animation name");
    // The group sits on the parent, not on the figure. A list of two entries neither looks for nor
    // creates one; an empty entry 2 or 3 still gets the group but leaves that setting as it was.
    if (objs.size() > 2) {
        sortingGroup = &parent.GetOrAddComponent<engine::SortingGroup>();
        if (const auto layer = Entry<std::string>(objs, 2)) sortingGroup->sortingLayer = *layer;
        if (objs.size() > 3)
            if (const auto order = Entry<int>(objs, 3)) sortingGroup->sortingOrder = *order;
    }
    // This is the figure's own layer, set to "Game" whatever sorting layer entry 2 names.
    ExpandMethod::SetLayer(*figure, "Game");
    hasInitComponent = true;
    engine::LogInfo("InitAnimator Init Success **** {0}", figure->Layer());
}

void SkeletalAnimationSystem::InitSkeletalComponent(engine::SkeletonAnimation& skeleton,
                                                    const std::vector<std::any>& animatorOBJ) {
    // Entry 4 must be present, as the optional is dereferenced untested; Prepare checks that
    // before calling.
    skeleton.SetSkeletonData(*Entry<std::shared_ptr<const engine::SkeletonData>>(animatorOBJ, 4));
}

void SkeletalAnimationSystem::Play(const std::string& thisAniName, const std::string& lastAniName,
                                   bool closeSwitch) {
    AnimationSystemBase::Play(thisAniName, lastAniName, closeSwitch);
    if (!skeletonAnimation) return;
    if (engine::AnimationState* state = skeletonAnimation->State()) state->SetAnimation(0, thisAniName, true);
}

engine::Task<> SkeletalAnimationSystem::PlayAsync(std::string thisAniName, std::string lastAniName,
                                                  bool closeSwitch) {
    co_await AnimationSystemBase::PlayAsync(thisAniName, lastAniName, closeSwitch);
    // The figure may have gone during the wait, so the reference is tested again. The names are
    // taken by value so that they outlive the suspension.
    if (skeletonAnimation) Play(thisAniName, lastAniName, closeSwitch);
}

void SkeletalAnimationSystem::Stop() {
    if (!skeletonAnimation) return;
    if (engine::AnimationState* state = skeletonAnimation->State()) state->SetEmptyAnimation(0, stopMix);
    EnableAni(false);
}

void SkeletalAnimationSystem::SetDefaultAnimationLayer(const std::string& sortingLayerName,
                                                       int sortingLayer) {
    // Both values are remembered even without a group, but Prepare does not read them. Call this
    // after InitAnimator for it to reach the figure; a later InitAnimator puts the figure's layer
    // back to "Game".
    m_SortingLayerName = sortingLayerName.empty() ? "Game" : sortingLayerName;
    m_SortingLayer = sortingLayer == orderUnset ? defaultOrder : sortingLayer;
    if (sortingGroup) {
        sortingGroup->sortingLayer = m_SortingLayerName;
        sortingGroup->sortingOrder = m_SortingLayer;
    }
    if (skeletonAnimation) ExpandMethod::SetLayer(skeletonAnimation->GetNode(), m_SortingLayerName);
}

int SkeletalAnimationSystem::RandomAnimationTime() {
    constexpr int shortest = 20, longest = 100;  // seconds
    return RandomSystemUtil::RandomSeedEnhanced(shortest, longest);
}

void SkeletalAnimationSystem::EnableAni(bool enable) {
    if (meshRenderer) meshRenderer->SetEnabled(enable);
    if (skeletonAnimation) skeletonAnimation->SetEnabled(enable);
}
