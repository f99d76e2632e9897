#pragma once
// A particle effect on a canvas, drawn in the canvas's order with the node's canvas units.

#include "engine/anim/ParticleEmitter.h"
#include "engine/ui/Graphic.h"

namespace engine {

class ParticleGraphic : public Graphic {
public:
    ParticleEmitter emitter;

    void Describe(Fields& f) override;
    void Play() { emitter.Play(); }
    void Stop() { emitter.Stop(); }
    void Clear() { emitter.Clear(); }
    bool IsEmitting() const { return emitter.IsEmitting(); }
    std::size_t ParticleCount() const { return emitter.Count(); }

    void Render(DrawList& list, const glm::mat3& localToScreen, float alpha) override;

protected:
    void Awake() override;
    void Update() override;

private:
    Mesh particleMesh;
};

}  // namespace engine
