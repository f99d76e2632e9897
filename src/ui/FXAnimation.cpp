/*
 * Finds the emitter of the node's particle component in Awake, then Start launches the timed task
 * that plays it after the delay and, when looping, again after each pause.
 */
#include "ui/FXAnimation.h"

#include "engine/anim/ParticleGraphic.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/core/Log.h"
#include "engine/scene/Node.h"
#include "engine/task/Waits.h"

ENGINE_COMPONENT(FXAnimation);

void FXAnimation::Awake() {
    if (auto* system = GetComponent<engine::ParticleSystem>()) {
        emitter = &system->emitter;
        particles = system;
    } else if (auto* graphic = GetComponent<engine::ParticleGraphic>()) {
        emitter = &graphic->emitter;
        particles = graphic;
    }
    if (emitter) emitter->onStopped.AddListener([] { engine::LogInfo("粒子停止"); }, AsOwner());
}

void FXAnimation::Start() {
    engine::Forget(Run(), AsOwner());
}

void FXAnimation::Play() {
    // The emitter is a plain pointer into the component, so the component's reference is tested
    // first: it turns empty when the component is destroyed.
    if (particles && emitter) emitter->Play();
}

engine::Task<> FXAnimation::Run() {
    co_await engine::Seconds(Delay);
    Play();
    // Loop is read after each play; clearing it during a wait still lets that one play happen.
    while (Loop) {
        co_await engine::Seconds(LoopDelay);
        Play();
    }
}
