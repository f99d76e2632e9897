#pragma once
// Plays the particle effect on its node once, or again and again: after Delay seconds, then (with
// Loop) every LoopDelay seconds. Works with a world ParticleSystem or a canvas ParticleGraphic.

#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"
#include "engine/task/Task.h"

namespace engine {
class ParticleEmitter;
}

class FXAnimation : public engine::Component {
public:
    bool Loop = false;
    float Delay = 1;      // seconds of game time before the first play
    float LoopDelay = 1;  // seconds between plays when looping

    void Describe(engine::Fields& f) override { f("Loop", Loop)("Delay", Delay)("LoopDelay", LoopDelay); }

    /// Plays the particles now.
    void Play();

protected:
    void Awake() override;
    void Start() override;

private:
    engine::Task<> Run();

    engine::ParticleEmitter* emitter = nullptr;
    engine::Ref<engine::Component> particles;  // the component that holds the emitter
};
