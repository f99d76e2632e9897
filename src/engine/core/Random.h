#pragma once
// The one random generator of the game, so that a seed set by a test or the driver decides every draw.

#include <cstdint>

namespace engine::Random {

void Seed(std::uint64_t seed);
/// Whole number in [min, max), or min when the range is empty.
int Range(int min, int max);
/// Number in [min, max].
float Range(float min, float max);
/// Number in [0, 1).
float Value();

}  // namespace engine::Random
