/*
 * Holds the timeline logic shared by all tweens and the handle methods that steer it. Goto is the
 * centre: it checks the owner, waits out the delay, captures the start once, finds the loop for
 * the new position, then renders and fires callbacks for what was passed. Setters and callbacks
 * may kill the tween at any point, so killed is checked after they run. Handles share the core,
 * and an empty handle does nothing or reads as zero or false.
 */
#include "engine/tween/Tween.h"

#include <cmath>
#include <limits>

#include "engine/core/Time.h"
#include "engine/tween/TweenCore.h"

namespace engine {

namespace detail {

namespace {
// Past this many loops in one step (a tiny loop in a long frame) the skipped loop ends are not shown.
constexpr int maxLoopEndsPerStep = 1000;
}  // namespace

// The delay counts once: 0.5 seconds and 3 loops of 2 seconds make 6.5.
float TweenCore::FullDuration() const {
    if (loops < 0) return std::numeric_limits<float>::infinity();
    return delay + duration * static_cast<float>(loops);
}

float TweenCore::Progress(int loop, float loopTime) const {
    float t = duration > 0 ? loopTime / duration : 1;
    // Mirrored before easing, so the way back retraces the same values: with InQuad, a quarter
    // into the return gives 0.75 * 0.75 = 0.5625.
    if (loopType == LoopType::Yoyo && loop % 2 == 1) t = 1 - t;
    return curve ? curve->Evaluate(t) : EaseValue(ease, t);
}

bool TweenCore::Fire(const std::function<void()>& callback) {
    if (callback) {
        const auto call = callback;  // the callback may replace itself
        call();
    }
    return !killed;
}

void TweenCore::Goto(float target) {
    if (killed) return;
    if (!owner.Alive()) {
        KillSilently();
        return;
    }
    const float previous = position;
    position = std::max(0.0f, target);
    if (position + timeTolerance < delay) {
        // Moved back into the delay (a sequence playing backwards): the start shows.
        if (started && position < previous) Render(0, 0);
        completedLoops = 0;
        complete = false;
        return;
    }
    if (!started) {
        started = true;
        // Captured before OnStart runs, so a change made there does not move the start. Since
        // started stays set, a rewound tween keeps its first start value.
        Capture();
        if (!Fire(onStart)) return;
    }

    const float t = std::max(0.0f, position - delay);
    bool finished = false;
    int loop = 0;
    float loopTime = 0;
    // Without a length a finite tween ends at once, and an endless one stays in loop 0.
    if (duration <= 0) {
        finished = loops >= 0;
        loop = finished ? loops : 0;
    } else {
        // With loops of 0.5 seconds, t = 1.2 gives loop 2 and a loopTime of 0.2. The tolerance can
        // count a loop slightly early, which is why loopTime is kept from going below 0.
        const double count = std::floor((static_cast<double>(t) + timeTolerance) / duration);
        if (loops >= 0 && count >= loops) {
            finished = true;
            loop = loops;
        } else {
            loop = static_cast<int>(count);
            loopTime = std::max(0.0f, t - static_cast<float>(count) * duration);
        }
    }
    // The position moved back, so loop ends passed again will fire again.
    if (loop < completedLoops || (!finished && complete)) {
        completedLoops = std::min(completedLoops, loop);
        complete = false;
    }
    // A sequence keeps calling Goto on tweens that have ended; they must not repeat their
    // callbacks.
    if (finished && complete) return;

    // Loop ends passed in this step, the last one excepted when the tween finishes.
    const int lastEnd = finished ? loop - 1 : loop;
    // Going from 0 to loop 5000 in one step sets the count to 4000 and shows the last 1000 ends.
    if (lastEnd - completedLoops > maxLoopEndsPerStep) completedLoops = lastEnd - maxLoopEndsPerStep;
    while (completedLoops < lastEnd) {
        // Each passed end is applied before its callback, so OnStepComplete sees the value there.
        // Three 1-second loops taken in one step show ends 0 and 1 here and the last one below.
        Render(completedLoops, duration);
        ++completedLoops;
        if (killed || !Fire(onStepComplete)) return;
    }
    if (finished) {
        Render(std::max(0, loop - 1), duration);
        completedLoops = loop;
        // Set before the callbacks, so that a handle read inside them already reports completion.
        complete = true;
        if (killed || !Fire(onUpdate) || !Fire(onStepComplete) || !Fire(onComplete)) return;
        if (autoKill && !nested) Kill(false);
        return;
    }
    Render(loop, loopTime);
    if (!killed) Fire(onUpdate);
}

void TweenCore::Kill(bool toEnd) {
    if (killed) return;
    if (toEnd && !complete) {
        const bool keep = autoKill;
        autoKill = false;  // the kill below runs OnKill once
        if (loops >= 0) {
            Goto(FullDuration());
        } else if (owner.Alive()) {
            // An endless tween has no last loop, so the current one is shown at its end; a tween
            // still in its delay first has to capture its start.
            if (!started) Goto(delay);
            if (killed) return;
            Render(completedLoops, duration);
            complete = true;
            if (!Fire(onComplete)) return;
        }
        autoKill = keep;
        if (killed) return;
    }
    // Set before OnKill, so a Kill from inside the callback returns at once. The copy lets the
    // callback replace itself.
    killed = true;
    const auto call = onKill;
    if (call) call();
}

void TweenCore::KillSilently() {
    killed = true;
}

// Only a started tween has a captured start to show; otherwise just the counters go back.
void TweenCore::Rewind() {
    if (started) Render(0, 0);
    position = 0;
    completedLoops = 0;
    complete = false;
}

void ValueTweenCore::Render(int loop, float loopTime) {
    // Whole loops are added to the progress: from 10 to 14, halfway through loop 2 with a linear
    // ease, 2.5 gives 10 + 4 * 2.5 = 20.
    const float cycles = loopType == LoopType::Incremental ? static_cast<float>(loop) : 0;
    if (apply) apply(cycles + Progress(loop, loopTime));
}

}  // namespace detail

bool TweenBase::IsActive() const {
    return core && !core->killed && core->owner.Alive();
}
bool TweenBase::IsPlaying() const {
    return IsActive() && !core->paused && !core->complete;
}
// Reads the flag alone, so it still answers true after a finished tween was auto-killed.
bool TweenBase::IsComplete() const {
    return core && core->complete;
}
float TweenBase::Elapsed() const {
    return core ? core->position : 0;
}
float TweenBase::Duration() const {
    return core ? core->duration : 0;
}
int TweenBase::CompletedLoops() const {
    return core ? core->completedLoops : 0;
}

void TweenBase::Kill(bool complete) {
    if (core) core->Kill(complete);
}
void TweenBase::Pause() {
    if (core) core->paused = true;
}
void TweenBase::Play() {
    if (core) core->paused = false;
}

void TweenBase::SetEaseOf(Ease ease) {
    if (!core) return;
    core->ease = ease;
    // Progress prefers a curve when there is one, so it must go for the ease to count.
    core->curve.reset();
}
void TweenBase::SetCurveOf(AnimationCurve curve) {
    if (core) core->curve = std::move(curve);
}
void TweenBase::SetDelayOf(float seconds) {
    if (core) core->delay = std::max(0.0f, seconds);
}
void TweenBase::SetLoopsOf(int count, LoopType type) {
    if (!core) return;
    // Any negative count means forever, and 0 plays once.
    core->loops = count < 0 ? -1 : std::max(1, count);
    core->loopType = type;
}
void TweenBase::SetUpdateOf(bool unscaled) {
    if (core) core->unscaled = unscaled;
}
void TweenBase::SetTimeScaleOf(float scale) {
    if (core) core->timeScale = std::max(0.0f, scale);
}
void TweenBase::SetAutoKillOf(bool autoKill) {
    if (core) core->autoKill = autoKill;
}
void TweenBase::SetOwnerOf(Owner owner) {
    if (core) core->owner = std::move(owner);
}

void TweenBase::SetCallback(Event event, std::function<void()> callback) {
    if (!core) return;
    switch (event) {
        case Event::Start: core->onStart = std::move(callback); break;
        case Event::Update: core->onUpdate = std::move(callback); break;
        case Event::StepComplete: core->onStepComplete = std::move(callback); break;
        case Event::Complete: core->onComplete = std::move(callback); break;
        case Event::Kill: core->onKill = std::move(callback); break;
    }
}

Tween Tween::Make(std::function<void()> capture, std::function<void(float)> apply, float duration,
                  Owner owner) {
    auto core = std::make_shared<detail::ValueTweenCore>();
    core->capture = std::move(capture);
    core->apply = std::move(apply);
    core->duration = std::max(0.0f, duration);
    core->owner = std::move(owner);
    detail::RegisterTween(core);
    return Tween(core);
}

// A tween with nothing to capture or apply, whose end is the call. It occupies OnComplete, so
// setting that on the returned handle replaces the call.
Tween Tween::DelayedCall(float seconds, std::function<void()> call, Owner owner) {
    Tween tween = Make({}, {}, seconds, std::move(owner));
    tween.SetEase(Ease::Linear).OnComplete(std::move(call));
    return tween;
}

}  // namespace engine
