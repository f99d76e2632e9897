/*
 * Bobs its node around a home position with an endless tween. Play may come before Start, in which
 * case the wish is only noted and Start carries it out once home is known.
 */
#include "guide/GuideTipTween.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Node.h"
#include "engine/tween/NodeTweens.h"

ENGINE_COMPONENT(GuideTipTween);

void GuideTipTween::Describe(engine::Fields& f) {
    f("offset", offset)("seconds", seconds);
}

void GuideTipTween::Start() {
    home = GetNode().Position();
    started = true;
    if (playing) {
        // Play returns at once while this flag is set, so it is cleared first.
        playing = false;
        Play();
    }
}

void GuideTipTween::Play() {
    if (playing) return;
    playing = true;
    if (!started) return;  // begins when the component starts
    bob.Kill();
    GetNode().SetPosition(home);
    // With the default offset a home of (100, 200) swings to (82, 226) in 0.45 seconds and back in
    // the same time.
    bob = engine::NodeTweens::Move(GetNode(), home + offset, seconds)
              .SetEase(engine::Ease::InOutSine)
              .SetLoops(-1, engine::LoopType::Yoyo)
              .SetOwner(AsOwner());
}

void GuideTipTween::Pause() {
    playing = false;
    bob.Kill();
    if (started) GetNode().SetPosition(home);
}
