/*
 * Runs a ParticleEmitter on a world node: Update advances it by the frame time, and Render refills
 * the mesh and scales it to world units.
 */
#include "engine/anim/ParticleSystem.h"

#include "engine/core/Time.h"
#include "engine/render/Screen.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Node.h"

namespace engine {
ENGINE_COMPONENT(ParticleSystem);

void ParticleSystem::Describe(Fields& f) {
    Renderer::Describe(f);
    emitter.settings.Describe(f);
}

void ParticleSystem::Awake() {
    if (emitter.settings.playOnAwake) emitter.Play();
}

void ParticleSystem::Update() {
    emitter.Simulate(Time::DeltaTime());
}

void ParticleSystem::Render(DrawList& list, const glm::mat3& worldToScreen) {
    if (emitter.Count() == 0) return;
    mesh.Clear();
    emitter.BuildMesh(mesh);
    glm::mat3 scale(1.0f / Screen::unitsPerWorldUnit);
    // Sets the whole diagonal, so the last entry goes back to 1; otherwise the node's translation
    // would shrink too.
    scale[2][2] = 1;
    list.Add(emitter.settings.sprite.GetTexture(), mesh, worldToScreen * GetNode().LocalToWorld() * scale,
             Color::White());
}

}  // namespace engine
