/*
 * Moves living particles, removes expired ones and births new ones, then turns what is left into
 * quads. Simulate drives it: Step ages and moves particles first, and while emission is on it cuts
 * the elapsed time into pieces of a cycle and hands each to EmitDuring, which calls Emit for
 * bursts and for the steady rate. Newborn particles therefore first move in the following step.
 * BuildMesh only reads the particles, so it can be called at any point between steps.
 */
#include "engine/anim/ParticleEmitter.h"

#include <algorithm>
#include <cmath>

#include <glm/trigonometric.hpp>

#include "engine/core/Random.h"
#include "engine/scene/Fields.h"

namespace engine {

namespace {

constexpr int maxCyclesPerStep = 100;  // a very long step on a short loop births at most this many cycles

float Lerp(float a, float b, float t) {
    return a + (b - a) * t;
}
Color Lerp(const Color& a, const Color& b, float t) {
    return {Lerp(a.r, b.r, t), Lerp(a.g, b.g, t), Lerp(a.b, b.b, t), Lerp(a.a, b.a, t)};
}
// Sorts the two ends first, so a range written as {5, 2} draws between 2 and 5.
float Between(glm::vec2 range) {
    return Random::Range(std::min(range.x, range.y), std::max(range.x, range.y));
}

}  // namespace

void ParticleSettings::Describe(Fields& f) {
    f("sprite", sprite)("duration", duration)("loop", loop)("playOnAwake", playOnAwake)("rate", rate)(
        "burstTimes", burstTimes)("burstCounts", burstCounts)("maxParticles", maxParticles)(
        "lifetime", lifetime)("speed", speed)("size", size)("colorA", colorA)("colorB", colorB)(
        "angle", angle)("spread", spread)("radius", radius)("gravity", gravity)("startTint", startTint)(
        "endTint", endTint)("sizeOverLife", sizeOverLife);
}

// Drops the fraction owed from an earlier run. A call in mid-cycle starts the cycle over, so
// bursts already fired come round again.
void ParticleEmitter::Play() {
    emitting = true;
    cycleTime = 0;
    owed = 0;
}

void ParticleEmitter::Stop() {
    emitting = false;
}

void ParticleEmitter::Clear() {
    particles.clear();
}

void ParticleEmitter::Emit(int count) {
    for (int i = 0; i < count && static_cast<int>(particles.size()) < settings.maxParticles; ++i) {
        Particle p;
        // The spread is centred on the angle: 90 with a spread of 30 gives directions from 75 to
        // 105 degrees.
        const float direction = glm::radians(settings.angle + Random::Range(-0.5f, 0.5f) * settings.spread);
        const glm::vec2 heading{std::cos(direction), std::sin(direction)};
        if (settings.radius > 0) {
            // Uniform over the disc: the square root spreads births evenly by area.
            const float r = settings.radius * std::sqrt(Random::Value());
            const float a = Random::Range(0.0f, glm::radians(360.0f));
            p.position = {r * std::cos(a), r * std::sin(a)};
        }
        p.velocity = heading * Between(settings.speed);
        // The floor keeps the lifetime above zero, since BuildMesh divides by it.
        p.lifetime = std::max(1e-3f, Between(settings.lifetime));
        p.size = Between(settings.size);
        p.color = Lerp(settings.colorA, settings.colorB, Random::Value());
        particles.push_back(p);
    }
}

// Covers the half-open span from `from` up to but not including `to`, so a burst on the border of
// two steps fires once, in the later one.
void ParticleEmitter::EmitDuring(float from, float to) {
    for (std::size_t i = 0; i < settings.burstTimes.size() && i < settings.burstCounts.size(); ++i)
        if (settings.burstTimes[i] >= from && settings.burstTimes[i] < to) Emit(settings.burstCounts[i]);
    // With a rate of 10 and steps of 0.25 s, the first step owes 2.5, births 2 and carries 0.5;
    // the next owes 3 and births 3.
    owed += settings.rate * (to - from);
    const int whole = static_cast<int>(std::floor(owed));
    owed -= static_cast<float>(whole);
    Emit(whole);
}

void ParticleEmitter::Simulate(float seconds) {
    if (seconds <= 0) return;
    const bool wasAlive = IsAlive();
    Step(seconds);
    // Told once, when emission has ended and the last particle is gone.
    if (wasAlive && !IsAlive()) onStopped.Invoke();
}

void ParticleEmitter::Step(float seconds) {
    for (Particle& p : particles) {
        p.age += seconds;
        p.velocity += settings.gravity * seconds;
        p.position += p.velocity * seconds;
    }
    // Removal comes before births, so the dead free their places under maxParticles, and before
    // the emitting check, so particles still expire after Stop.
    std::erase_if(particles, [](const Particle& p) { return p.age >= p.lifetime; });
    if (!emitting) return;
    const float duration = std::max(1e-3f, settings.duration);
    float left = seconds;
    for (int cycle = 0; cycle < maxCyclesPerStep && left > 0 && emitting; ++cycle) {
        // A step may cross the end of a cycle: at 0.75 of a 1 s loop, a step of 0.5 emits for 0.75
        // to 1, then for 0 to 0.25.
        const float step = std::min(left, duration - cycleTime);
        EmitDuring(cycleTime, cycleTime + step);
        cycleTime += step;
        left -= step;
        if (cycleTime < duration) break;
        if (settings.loop) {
            cycleTime = 0;
        } else {
            emitting = false;
        }
    }
}

void ParticleEmitter::BuildMesh(Mesh& mesh) const {
    const auto uv = settings.sprite.Uv();
    for (const Particle& p : particles) {
        const float life = std::clamp(p.age / p.lifetime, 0.0f, 1.0f);
        // A size of 20 with sizeOverLife {1, 0} has a half width of 5 at mid-life.
        const float half = 0.5f * p.size * Lerp(settings.sizeOverLife.x, settings.sizeOverLife.y, life);
        const Color color = p.color * Lerp(settings.startTint, settings.endTint, life);
        mesh.AddQuad(p.position - half, p.position + half, {uv[0], uv[3]}, {uv[2], uv[1]}, color);
    }
}

}  // namespace engine
