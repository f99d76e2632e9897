/*
 * Runs a ParticleEmitter on a canvas node: Update advances it by the frame time, and Render
 * refills particleMesh from the living particles.
 */
#include "engine/anim/ParticleGraphic.h"

#include "engine/core/Time.h"
#include "engine/scene/ComponentRegistry.h"

namespace engine {
ENGINE_COMPONENT(ParticleGraphic);

void ParticleGraphic::Describe(Fields& f) {
    Graphic::Describe(f);
    emitter.settings.Describe(f);
}

void ParticleGraphic::Awake() {
    if (emitter.settings.playOnAwake) emitter.Play();
}

void ParticleGraphic::Update() {
    emitter.Simulate(Time::DeltaTime());
}

void ParticleGraphic::Render(DrawList& list, const glm::mat3& localToScreen, float alpha) {
    if (emitter.Count() == 0 || alpha <= 0) return;
    particleMesh.Clear();
    emitter.BuildMesh(particleMesh);
    // Fades a copy, so the component's own colour keeps its alpha from frame to frame.
    Color tint = color;
    tint.a *= alpha;
    list.Add(emitter.settings.sprite.GetTexture(), particleMesh, localToScreen, tint);
}

}  // namespace engine
