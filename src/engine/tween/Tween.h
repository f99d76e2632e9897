#pragma once
// Tweens: a value moved over time from where it is (or a given start) to an end, by an ease or a
// curve, with a delay, loops and callbacks. A Tween is a handle: copies steer the same tween, and a
// handle to a tween that has been killed or has finished does nothing. TweenManager::Tick advances
// them all once a frame; a tween made during a frame is applied at its start in that frame's pass and
// from then on advances by each frame's time. A tween whose owner dies is killed without callbacks.
//
//     Tween::To<float>([&] { return alpha; }, [&](float a) { alpha = a; }, 1.0f, 0.5f, AsOwner())
//         .SetEase(Ease::Linear).SetDelay(0.2f).OnComplete([&] { shown = true; });

#include <functional>
#include <memory>
#include <type_traits>

#include "engine/core/Object.h"
#include "engine/render/Color.h"
#include "engine/tween/AnimationCurve.h"
#include "engine/tween/Ease.h"

namespace engine {

/// What happens at the end of each loop but the last.
enum class LoopType {
    Restart,      // jump back to the start
    Yoyo,         // play backwards, then forwards again
    Incremental,  // go on from the end by the same change
};

namespace detail {
class TweenCore;
}

/// What every tween handle can tell and do, whatever kind of tween it steers.
class TweenBase {
public:
    /// True until the tween has been killed (by Kill, by finishing with auto-kill or by its owner).
    bool IsActive() const;
    bool IsPlaying() const;
    /// True once the last loop has ended.
    bool IsComplete() const;
    /// Seconds since the tween began, its delay included.
    float Elapsed() const;
    /// Seconds of one loop, delay excluded.
    float Duration() const;
    int CompletedLoops() const;

    /// Stops the tween for good; with `complete` it first jumps to its end and runs OnComplete. OnKill runs.
    void Kill(bool complete = false);
    void Pause();
    void Play();

protected:
    TweenBase() = default;
    explicit TweenBase(std::shared_ptr<detail::TweenCore> core) : core(std::move(core)) {}

    void SetEaseOf(Ease ease);
    void SetCurveOf(AnimationCurve curve);
    void SetDelayOf(float seconds);
    void SetLoopsOf(int count, LoopType type);
    void SetUpdateOf(bool unscaled);
    void SetTimeScaleOf(float scale);
    void SetAutoKillOf(bool autoKill);
    void SetOwnerOf(Owner owner);
    enum class Event { Start, Update, StepComplete, Complete, Kill };
    void SetCallback(Event event, std::function<void()> callback);

    std::shared_ptr<detail::TweenCore> core;

private:
    friend class Sequence;
};

/// The settings, each returning the handle for chaining. They take effect at once, also mid-play.
template <class Self>
class TweenSettings : public TweenBase {
public:
    Self& SetEase(Ease ease) { return SetEaseOf(ease), self(); }
    /// Eases by a curve from time 0 to 1 (replaces the ease).
    Self& SetEase(AnimationCurve curve) { return SetCurveOf(std::move(curve)), self(); }
    /// Seconds before the first loop starts.
    Self& SetDelay(float seconds) { return SetDelayOf(seconds), self(); }
    /// Plays `count` loops; -1 loops forever.
    Self& SetLoops(int count, LoopType type = LoopType::Restart) { return SetLoopsOf(count, type), self(); }
    /// True: runs on unscaled frame time, also while the game is paused or slowed.
    Self& SetUpdate(bool unscaled) { return SetUpdateOf(unscaled), self(); }
    /// Speed of this tween alone (1 is normal).
    Self& SetTimeScale(float scale) { return SetTimeScaleOf(scale), self(); }
    /// False keeps a finished tween alive (so that it can be read) until it is killed; true by default.
    Self& SetAutoKill(bool autoKill) { return SetAutoKillOf(autoKill), self(); }
    Self& SetOwner(Owner owner) { return SetOwnerOf(std::move(owner)), self(); }

    /// When the delay has passed, before the first value is applied.
    Self& OnStart(std::function<void()> f) { return SetCallback(Event::Start, std::move(f)), self(); }
    /// After each step that applied a value.
    Self& OnUpdate(std::function<void()> f) { return SetCallback(Event::Update, std::move(f)), self(); }
    /// At the end of each loop, the last included.
    Self& OnStepComplete(std::function<void()> f) {
        return SetCallback(Event::StepComplete, std::move(f)), self();
    }
    /// At the end of the last loop.
    Self& OnComplete(std::function<void()> f) { return SetCallback(Event::Complete, std::move(f)), self(); }
    /// When the tween is killed, by hand or by auto-kill (not when its owner died).
    Self& OnKill(std::function<void()> f) { return SetCallback(Event::Kill, std::move(f)), self(); }

protected:
    using TweenBase::TweenBase;

private:
    Self& self() { return static_cast<Self&>(*this); }
};

/// How a tweened type moves from a to b; also past b, for incremental loops.
template <class T>
T TweenLerp(const T& a, const T& b, float t) {
    return a + (b - a) * t;
}
inline Color TweenLerp(const Color& a, const Color& b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

/// A tween of one value (float, glm::vec2, glm::vec3, Color, ...), or of a plain wait.
class Tween : public TweenSettings<Tween> {
public:
    /// An empty handle that steers nothing.
    Tween() = default;

    /// From the value `getter` reads when the tween starts to `end`, over `duration` seconds.
    template <class T>
    static Tween To(std::type_identity_t<std::function<T()>> getter,
                    std::type_identity_t<std::function<void(T)>> setter, T end, float duration,
                    Owner owner = {});
    /// From `start` to `end`, over `duration` seconds.
    template <class T>
    static Tween FromTo(std::type_identity_t<std::function<void(T)>> setter, T start, T end, float duration,
                        Owner owner = {});
    /// Runs `call` after `seconds` (as OnComplete, so it obeys the time settings).
    static Tween DelayedCall(float seconds, std::function<void()> call, Owner owner = {});
    /// The general form: `capture` runs when the tween starts; `apply` gets the eased progress, which
    /// goes past 1 in incremental loops.
    static Tween Make(std::function<void()> capture, std::function<void(float)> apply, float duration,
                      Owner owner);

private:
    using TweenSettings::TweenSettings;
};

template <class T>
Tween Tween::To(std::type_identity_t<std::function<T()>> getter,
                std::type_identity_t<std::function<void(T)>> setter, T end, float duration, Owner owner) {
    struct Span {
        T start{}, end{};
    };
    auto span = std::make_shared<Span>(Span{T{}, end});
    return Make([span, getter = std::move(getter)] { span->start = getter(); },
                [span, setter = std::move(setter)](float t) { setter(TweenLerp(span->start, span->end, t)); },
                duration, std::move(owner));
}

template <class T>
Tween Tween::FromTo(std::type_identity_t<std::function<void(T)>> setter, T start, T end, float duration,
                    Owner owner) {
    return Make(
        {}, [setter = std::move(setter), start, end](float t) { setter(TweenLerp(start, end, t)); }, duration,
        std::move(owner));
}

}  // namespace engine
