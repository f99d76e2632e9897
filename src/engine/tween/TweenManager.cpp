/*
 * Keeps one shared list of tweens and, on each Tick, steps those that are alive, unpaused and not
 * nested. RegisterTween stamps a tween with its birth frame and appends it, and Step compares that
 * stamp with the current frame. Tick and KillAll do their work first and take the finished tweens
 * out afterwards in a single Sweep, with Gone as the common test.
 */
#include "engine/tween/TweenManager.h"

#include <exception>
#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/tween/TweenCore.h"

namespace engine {
namespace {

std::vector<std::shared_ptr<detail::TweenCore>> tweens;

bool Gone(const detail::TweenCore& tween) {
    return tween.killed || tween.nested || !tween.owner.Alive();
}

void Step(detail::TweenCore& tween) {
    float seconds = tween.unscaled ? Time::UnscaledDeltaTime() : Time::DeltaTime();
    // In the frame it was made a tween only takes its start.
    if (std::exchange(tween.fresh, false) && tween.bornFrame == Time::FrameCount()) seconds = 0;
    // A throwing callback ends just its own tween; the rest of the pass goes on.
    try {
        tween.Goto(tween.position + seconds * tween.timeScale);
    } catch (const std::exception& error) {
        LogError("Tween callback failed: {}", error.what());
        tween.KillSilently();
    } catch (...) {
        LogError("Tween callback failed with an unknown exception");
        tween.KillSilently();
    }
}

void Sweep() {
    std::vector<std::shared_ptr<detail::TweenCore>> gone;  // freed last: their captures may make tweens
    std::erase_if(tweens, [&](auto& tween) {
        if (!Gone(*tween)) return false;
        gone.push_back(std::move(tween));
        return true;
    });
}

}  // namespace

void detail::RegisterTween(const std::shared_ptr<TweenCore>& tween) {
    tween->bornFrame = Time::FrameCount();
    tweens.push_back(tween);
}

void TweenManager::Tick() {
    // Tweens made during the pass start in the next one.
    const std::size_t count = tweens.size();
    for (std::size_t i = 0; i < count; ++i) {
        // Copy the pointer: a callback may register a tween, and the vector's growth would leave a
        // reference dangling.
        const auto tween = tweens[i];
        if (Gone(*tween)) {
            // A nested tween leaves the list without being killed, because its sequence still
            // holds it.
            if (!tween->nested) tween->KillSilently();
            continue;
        }
        if (!tween->paused) Step(*tween);
    }
    Sweep();
}

void TweenManager::KillAll(bool complete) {
    // Loop over a copy, so tweens registered meanwhile don't disturb the iteration.
    const auto all = tweens;
    for (const auto& tween : all)
        if (!tween->nested) tween->Kill(complete);
    Sweep();
}

std::size_t TweenManager::ActiveCount() {
    std::size_t count = 0;
    for (const auto& tween : tweens) count += Gone(*tween) ? 0 : 1;
    return count;
}

}  // namespace engine
