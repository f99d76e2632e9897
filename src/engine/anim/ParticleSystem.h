#pragma once
// A particle effect in the world (sparkles over the lucky cat, steam over a cup): a ParticleEmitter on
// the node, one canvas unit to 1/100 world unit, advanced with game time.

#include "engine/anim/ParticleEmitter.h"
#include "engine/render/Renderer.h"

namespace engine {

class ParticleSystem : public Renderer {
public:
    ParticleEmitter emitter;

    void Describe(Fields& f) override;
    void Play() { emitter.Play(); }
    void Stop() { emitter.Stop(); }
    void Clear() { emitter.Clear(); }
    bool IsEmitting() const { return emitter.IsEmitting(); }
    std::size_t ParticleCount() const { return emitter.Count(); }

    void Render(DrawList& list, const glm::mat3& worldToScreen) override;

protected:
    void Awake() override;
    void Update() override;

private:
    Mesh mesh;
};

}  // namespace engine
