#pragma once
// Random numbers for game code. The "normal" and "enhanced" draws both come from the engine's one
// generator, so a seed set by a test or the driver decides them; the RNG draws are cryptographically
// random and never repeat with a seed.

#include <cstdint>

class IRandomSystem {
public:
    virtual ~IRandomSystem() = default;
    /// A non-negative whole number.
    virtual int RandomSeedNormally() = 0;
    virtual int RandomSeedEnhanced() = 0;
    /// Any 32-bit number, from four random bytes.
    virtual int RNGRandom() = 0;
    /// A whole number in [min, max], both ends included.
    virtual int RandomSeedNormally(int min, int max) = 0;
    virtual int RandomSeedEnhanced(int min, int max) = 0;
    /// A whole number in [0, max].
    virtual std::int64_t RNGRandom(std::int64_t max) = 0;
};

class RandomSystem final : public IRandomSystem {
public:
    int RandomSeedNormally() override;
    int RandomSeedEnhanced() override;
    int RNGRandom() override;
    int RandomSeedNormally(int min, int max) override;
    int RandomSeedEnhanced(int min, int max) override;
    std::int64_t RNGRandom(std::int64_t max) override;
};

namespace RandomSystemUtil {

RandomSystem& randomSystem();
inline int RandomSeedNormally() {
    return randomSystem().RandomSeedNormally();
}
inline int RandomSeedNormally(int min, int max) {
    return randomSystem().RandomSeedNormally(min, max);
}
inline int RandomSeedEnhanced() {
    return randomSystem().RandomSeedEnhanced();
}
inline int RandomSeedEnhanced(int min, int max) {
    return randomSystem().RandomSeedEnhanced(min, max);
}
inline int RNGRandom() {
    return randomSystem().RNGRandom();
}
inline std::int64_t RNGRandom(std::int64_t max) {
    return randomSystem().RNGRandom(max);
}

}  // namespace RandomSystemUtil
