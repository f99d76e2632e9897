#pragma once
// A sequence places tweens and callbacks on one timeline and plays it as a single tween, with its own
// delay, loops and callbacks. A tween added to a sequence is moved by it alone, and is killed with it.
// A yoyo sequence plays its tweens backwards on the way back; incremental loops restart like Restart.
// Callbacks run only on forward passes.
//
//     Sequence::Create(AsOwner()).Append(grow).Join(fade).AppendInterval(0.5f).AppendCallback(done);

#include <functional>

#include "engine/tween/Tween.h"

namespace engine {

class Sequence : public TweenSettings<Sequence> {
public:
    /// An empty handle that steers nothing.
    Sequence() = default;
    static Sequence Create(Owner owner = {});

    /// Adds at the current end of the timeline.
    Sequence& Append(const TweenBase& tween);
    /// Adds at the time of the tween added last, so that both play together.
    Sequence& Join(const TweenBase& tween);
    /// Adds at `at` seconds from the start of the timeline.
    Sequence& Insert(float at, const TweenBase& tween);
    /// Lengthens the timeline by `seconds`.
    Sequence& AppendInterval(float seconds);
    /// Moves everything on by `seconds`.
    Sequence& PrependInterval(float seconds);
    Sequence& AppendCallback(std::function<void()> callback);
    Sequence& InsertCallback(float at, std::function<void()> callback);

private:
    using TweenSettings::TweenSettings;
};

}  // namespace engine
