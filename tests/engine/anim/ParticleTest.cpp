// Particle births by rate and burst, deaths by lifetime, and the same run from the same seed.

#include <gtest/gtest.h>

#include "engine/anim/ParticleSystem.h"
#include "engine/app/Engine.h"
#include "engine/core/Random.h"
#include "engine/scene/Scene.h"

namespace engine {
namespace {

ParticleEmitter Emitter() {
    ParticleEmitter emitter;
    emitter.settings.rate = 10;
    emitter.settings.duration = 1;
    emitter.settings.loop = false;
    emitter.settings.burstTimes = {0, 0.5f};
    emitter.settings.burstCounts = {5, 3};
    emitter.settings.lifetime = {10, 10};
    return emitter;
}

TEST(ParticleTest, RateAndBurstsBirthParticles) {
    Random::Seed(7);
    ParticleEmitter emitter = Emitter();
    emitter.Play();
    // Steps that add up exactly, so that the second burst falls just after the first half second.
    emitter.Simulate(0.25f);
    emitter.Simulate(0.25f);  // the first burst and 5 by rate
    EXPECT_EQ(emitter.Count(), 10u);
    for (int i = 0; i < 4; ++i) emitter.Simulate(0.25f);  // past the end of a cycle that does not loop
    EXPECT_EQ(emitter.Count(), 18u);
    EXPECT_FALSE(emitter.IsEmitting());
    EXPECT_TRUE(emitter.IsAlive());
    emitter.Simulate(10);  // all have lived their ten seconds
    EXPECT_EQ(emitter.Count(), 0u);
    EXPECT_FALSE(emitter.IsAlive());

    // Looping: every cycle births again; Stop ends births, Clear the particles; the cap holds.
    emitter.settings.loop = true;
    emitter.settings.maxParticles = 30;
    emitter.Play();
    emitter.Simulate(2.5f);
    EXPECT_EQ(emitter.Count(), 30u);
    emitter.Stop();
    emitter.Clear();
    emitter.Simulate(1);
    EXPECT_EQ(emitter.Count(), 0u);
}

TEST(ParticleTest, TellsOnceWhenTheLastParticleIsGone) {
    ParticleEmitter emitter = Emitter();
    emitter.settings.lifetime = {0.5f, 0.5f};
    int stopped = 0;
    emitter.onStopped.AddListener([&] { ++stopped; });
    emitter.Play();
    for (int i = 0; i < 60; ++i) emitter.Simulate(0.02f);  // 1 s of emission, then the last die
    EXPECT_EQ(stopped, 0);
    for (int i = 0; i < 60; ++i) emitter.Simulate(0.02f);
    EXPECT_EQ(stopped, 1);
    EXPECT_FALSE(emitter.IsAlive());
}

TEST(ParticleTest, ASeedRepeatsARun) {
    const auto run = [](std::uint64_t seed) {
        Random::Seed(seed);
        ParticleEmitter emitter = Emitter();
        emitter.settings.lifetime = {0.2f, 1.5f};
        emitter.settings.speed = {50, 150};
        emitter.settings.gravity = {0, -100};
        emitter.Play();
        std::vector<std::size_t> counts;
        for (int i = 0; i < 40; ++i) {
            emitter.Simulate(0.05f);
            counts.push_back(emitter.Count());
        }
        return std::pair(counts,
                         emitter.Particles().empty() ? glm::vec2(0) : emitter.Particles()[0].position);
    };
    EXPECT_EQ(run(3), run(3));
    EXPECT_NE(run(3).first, run(4).first);
}

TEST(ParticleTest, TheComponentRunsWithGameTime) {
    Random::Seed(1);
    Node& node = SceneManager::Active().AddRoot("fx");
    node.SetActive(false);
    auto& system = node.AddComponent<ParticleSystem>();
    system.emitter.settings = Emitter().settings;
    node.SetActive(true);                                 // plays on waking
    for (int i = 0; i < 10; ++i) Engine::Frame(0.0625f);  // the first frame starts and updates it
    EXPECT_EQ(system.ParticleCount(), 14u);               // both bursts and 6 by rate
    SceneManager::Reset();
}

}  // namespace
}  // namespace engine
