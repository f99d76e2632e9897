/*
 * Gives world and canvas figures one set of play, stop and listener calls. The constructor used
 * decides which of the two references is filled, and State hides that choice from the rest.
 * Playing and listening both go through State, so they quietly skip the animation when there is
 * none.
 */
#include "ui/SkeletalSystemBase.h"

#include "engine/core/Log.h"

SkeletalSystemBase::SkeletalSystemBase(engine::SkeletonAnimation& skeleton) : m_skeletonAnimation(&skeleton) {
    engine::LogInfo("SkeletalSystemBase Ctor");
}

// The flag and the reference are set together: State looks only at the reference that isUI
// selects.
SkeletalSystemBase::SkeletalSystemBase(engine::SkeletonGraphic& graphic)
    : isUI(true), m_skeletonAnimationUI(&graphic) {
    engine::LogInfo("SkeletalSystemBase Ctor");
}

// Looked up afresh on each call and not cached, so a figure that has gone yields null instead of a
// stale pointer.
engine::AnimationState* SkeletalSystemBase::State() const {
    if (isUI) return m_skeletonAnimationUI ? m_skeletonAnimationUI->State() : nullptr;
    return m_skeletonAnimation ? m_skeletonAnimation->State() : nullptr;
}

// The member pointer selects which signal to use, so the four listener pairs share this code. A
// listener is attached to the state present now, and its number must go back to the Remove of the
// same event.
int SkeletalSystemBase::Add(engine::Signal<engine::TrackEntry&> engine::AnimationState::*event,
                            TrackListener listener) {
    engine::AnimationState* state = State();
    return state ? (state->*event).AddListener(std::move(listener), AsOwner()) : 0;
}

void SkeletalSystemBase::Remove(engine::Signal<engine::TrackEntry&> engine::AnimationState::*event, int id) {
    if (engine::AnimationState* state = State()) (state->*event).RemoveListener(id);
}

int SkeletalSystemBase::AddStartListener(TrackListener listener) {
    return Add(&engine::AnimationState::onStart, std::move(listener));
}
void SkeletalSystemBase::RemoveStartListener(int id) {
    Remove(&engine::AnimationState::onStart, id);
}
int SkeletalSystemBase::AddEndListener(TrackListener listener) {
    return Add(&engine::AnimationState::onEnd, std::move(listener));
}
void SkeletalSystemBase::RemoveEndListener(int id) {
    Remove(&engine::AnimationState::onEnd, id);
}
int SkeletalSystemBase::AddCompleteListener(TrackListener listener) {
    return Add(&engine::AnimationState::onComplete, std::move(listener));
}
void SkeletalSystemBase::RemoveCompleteListener(int id) {
    Remove(&engine::AnimationState::onComplete, id);
}
int SkeletalSystemBase::AddInterruptListener(TrackListener listener) {
    return Add(&engine::AnimationState::onInterrupt, std::move(listener));
}
void SkeletalSystemBase::RemoveInterruptListener(int id) {
    Remove(&engine::AnimationState::onInterrupt, id);
}

void SkeletalSystemBase::Play(const std::string& thisAniName, const std::string& lastAniName, bool isLoop,
                              bool closeSwitch) {
    // The qualified name runs the base version; an unqualified call would come straight back here.
    // The last name goes no further than the base, and track 0 is replaced at once.
    LumoGame::AnimationSystemBase::Play(thisAniName, lastAniName, isLoop, closeSwitch);
    if (engine::AnimationState* state = State()) state->SetAnimation(0, thisAniName, isLoop);
}

void SkeletalSystemBase::Play(const std::string& thisAniName, bool dailyLastAni, bool closeSwitch) {
    Play(thisAniName, dailyLastAni, false, closeSwitch);
}

// A string literal as second argument selects this overload, since a pointer converts to bool
// before it converts to std::string. Pass a std::string to reach the name version.
void SkeletalSystemBase::Play(const std::string& thisAniName, bool dailyLastAni, bool isLoop,
                              bool closeSwitch) {
    LumoGame::AnimationSystemBase::Play(thisAniName, dailyLastAni, isLoop, closeSwitch);
    engine::LogInfo("SkeletalSystemBase Play");
    engine::AnimationState* state = State();
    if (!state) return;
    // True queues the animation behind what track 0 holds; false replaces it.
    if (dailyLastAni) {
        state->AddAnimation(0, thisAniName, isLoop, 0);
    } else {
        state->SetAnimation(0, thisAniName, isLoop);
    }
}

void SkeletalSystemBase::Stop() {
    // The figure stays enabled, so a later Play needs no new set-up.
    if (engine::AnimationState* state = State()) state->SetEmptyAnimation(0, 0);
}
