#pragma once
// The state behind a tween handle, shared by Tween.cpp, Sequence.cpp and TweenManager.cpp only.
// A tween lives on a timeline of its own: `position` counts seconds from its start, delay included;
// Goto moves it there, applies the value and runs the callbacks that the move passed.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include "engine/tween/Tween.h"

namespace engine::detail {

/// Frame times summed up to a tween's length fall short of it by rounding; this much short is there.
inline constexpr float timeTolerance = 1e-5f;  // seconds

class TweenCore {
public:
    virtual ~TweenCore() = default;

    // Settings.
    float duration = 0;  // seconds of one loop
    float delay = 0;
    float timeScale = 1;
    int loops = 1;  // -1: forever
    LoopType loopType = LoopType::Restart;
    Ease ease = defaultEase;
    std::optional<AnimationCurve> curve;
    bool unscaled = false;
    bool autoKill = true;
    bool paused = false;
    Owner owner;
    std::function<void()> onStart, onUpdate, onStepComplete, onComplete, onKill;

    // State.
    float position = 0;
    int completedLoops = 0;
    bool started = false;
    bool complete = false;
    bool killed = false;
    bool nested = false;  // held by a sequence, which moves it; the manager leaves it alone
    bool fresh = true;    // not yet seen by the manager's pass
    std::int64_t bornFrame = 0;

    /// Delay and every loop; infinite for endless loops.
    float FullDuration() const;
    /// Moves to `target` seconds from the start, applying values and running callbacks on the way.
    void Goto(float target);
    /// Ends the tween: with `complete` first at its end with OnComplete; then OnKill.
    void Kill(bool complete);
    /// Ends the tween without a callback (its owner died, or its sequence went).
    virtual void KillSilently();
    /// Back to the start of its first loop without callbacks, for a sequence that restarts.
    virtual void Rewind();

protected:
    /// Reads the start value (value tweens) once, when the delay has passed.
    virtual void Capture() {}
    /// Applies the state at `loopTime` seconds into loop number `loop`.
    virtual void Render(int loop, float loopTime) = 0;
    /// Progress through one loop after ease or curve, mirrored on the way back of a yoyo.
    float Progress(int loop, float loopTime) const;
    /// Runs a callback; false once the tween was killed by it.
    bool Fire(const std::function<void()>& callback);
};

/// A tween of one value through the capture and apply functions of Tween::Make.
class ValueTweenCore final : public TweenCore {
public:
    std::function<void()> capture;
    std::function<void(float)> apply;

protected:
    void Capture() override {
        if (capture) capture();
    }
    void Render(int loop, float loopTime) override;
};

/// Hands a new tween to the manager.
void RegisterTween(const std::shared_ptr<TweenCore>& tween);

}  // namespace engine::detail
