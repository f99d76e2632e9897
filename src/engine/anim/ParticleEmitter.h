#pragma once
// The simulation behind ParticleSystem (world) and ParticleGraphic (canvas): particles born at a rate
// and in bursts, each with a lifetime, speed, size and colour drawn from ranges, pulled by gravity,
// tinted and sized over its life between two points. Lengths are canvas units in the node's own space,
// times seconds. Every draw comes from engine::Random, so a seed decides a whole run.

#include <cstddef>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/core/Signal.h"
#include "engine/render/Mesh.h"
#include "engine/render/Sprite.h"

namespace engine {

class Fields;

struct ParticleSettings {
    Sprite sprite;       // none: plain squares
    float duration = 1;  // seconds of one emission cycle
    bool loop = true;    // start the cycle again, or stop emitting after one
    bool playOnAwake = true;
    float rate = 10;                // particles per second
    std::vector<float> burstTimes;  // seconds into each cycle
    std::vector<int> burstCounts;   // particles at the burst of the same index
    int maxParticles = 200;
    glm::vec2 lifetime{1, 1};  // seconds, min and max
    glm::vec2 speed{100, 100};
    glm::vec2 size{20, 20};
    Color colorA, colorB;          // a start colour between the two
    float angle = 90;              // direction of travel, degrees counter-clockwise from +x
    float spread = 30;             // width of the cone of directions, degrees
    float radius = 0;              // births lie in a disc of this radius around the node
    glm::vec2 gravity{0, 0};       // units per second squared
    Color startTint, endTint;      // colour over life, multiplied in
    glm::vec2 sizeOverLife{1, 1};  // size factor at birth and at death

    void Describe(Fields& f);
};

struct Particle {
    glm::vec2 position{0, 0}, velocity{0, 0};
    float age = 0, lifetime = 1, size = 1;
    Color color;
};

class ParticleEmitter {
public:
    ParticleSettings settings;

    /// Starts emitting from the beginning of a cycle (particles alive stay).
    void Play();
    /// Stops emitting; living particles play out.
    void Stop();
    /// Removes every particle.
    void Clear();
    bool IsEmitting() const { return emitting; }
    /// Emitting, or particles still alive.
    bool IsAlive() const { return emitting || !particles.empty(); }
    /// Raised when the system has stopped: emission over and every particle gone.
    Signal<> onStopped;
    /// Births `count` particles now (up to the maximum).
    void Emit(int count);
    /// Moves on by `seconds`: ages and moves particles, removes the dead, births new ones.
    void Simulate(float seconds);

    std::size_t Count() const { return particles.size(); }
    const std::vector<Particle>& Particles() const { return particles; }
    /// Quads of the living particles, in the emitter's units.
    void BuildMesh(Mesh& mesh) const;

private:
    void Step(float seconds);
    void EmitDuring(float from, float to);

    std::vector<Particle> particles;
    float cycleTime = 0;
    float owed = 0;  // fractional particles carried to the next step
    bool emitting = false;
};

}  // namespace engine
