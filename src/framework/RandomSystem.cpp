/*
 * Draws numbers from two sources: the engine's generator for the Normally and Enhanced calls,
 * which behave alike, and the kernel's getrandom for the RNG calls.
 */
#include "framework/RandomSystem.h"

#include <cstring>
#include <limits>

#include <sys/random.h>

#include "engine/core/Random.h"

namespace {

template <class T>
T RandomBytes() {
    unsigned char bytes[sizeof(T)];
    std::size_t filled = 0;
    while (filled < sizeof bytes) {
        const ssize_t got = ::getrandom(bytes + filled, sizeof bytes - filled, 0);
        // getrandom may deliver fewer bytes than asked, or -1 when a signal interrupts it; only
        // received bytes count, and the loop asks for the rest.
        if (got > 0) filled += static_cast<std::size_t>(got);
    }
    T value;
    std::memcpy(&value, bytes, sizeof value);
    return value;
}

int Inclusive(int min, int max) {
    // An empty or reversed range yields min: (5, 2) gives 5.
    if (max <= min) return min;
    // Range's upper end is excluded; widen in 64 bits so that max = INT_MAX still works.
    const auto span = static_cast<std::int64_t>(max) - min + 1;
    if (span > std::numeric_limits<int>::max())
        return min + static_cast<int>(engine::Random::Value() * static_cast<double>(span));
    // For 3 to 7 the span is 5, Range gives 0 to 4, and the result is 3 to 7.
    return min + engine::Random::Range(0, static_cast<int>(span));
}

}  // namespace

int RandomSystem::RandomSeedNormally() {
    return engine::Random::Range(0, std::numeric_limits<int>::max());
}

int RandomSystem::RandomSeedEnhanced() {
    return RandomSeedNormally();
}

int RandomSystem::RNGRandom() {
    return RandomBytes<int>();
}

int RandomSystem::RandomSeedNormally(int min, int max) {
    return Inclusive(min, max);
}

int RandomSystem::RandomSeedEnhanced(int min, int max) {
    return Inclusive(min, max);
}

std::int64_t RandomSystem::RNGRandom(std::int64_t max) {
    const auto raw = RandomBytes<std::int64_t>();
    // The lowest 64-bit value has no positive counterpart, so negating it would overflow; it is
    // mapped to the maximum instead.
    const std::int64_t magnitude = raw == std::numeric_limits<std::int64_t>::min()
                                       ? std::numeric_limits<std::int64_t>::max()
                                       : (raw < 0 ? -raw : raw);
    const double share =
        static_cast<double>(magnitude) / static_cast<double>(std::numeric_limits<std::int64_t>::max());
    // With max 9, a share of 0.5 gives 5. A share of exactly 1 gives 10, which the next line
    // brings back to 9.
    const auto value = static_cast<std::int64_t>(share * (static_cast<double>(max) + 1));
    return value > max ? max : value;
}

namespace RandomSystemUtil {

RandomSystem& randomSystem() {
    static RandomSystem system;
    return system;
}

}  // namespace RandomSystemUtil
