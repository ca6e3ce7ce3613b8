#pragma once

#include <cstdint>

namespace sb {

// The game's seeded random source (one stream for the whole program). Without a Seed call it
// starts from a fixed seed, so a headless run repeats itself unless the runner seeds it.
class Random {
  public:
    static void Seed(std::uint64_t seed);
    // Normal play: a different stream each launch.
    static void SeedFromEntropy();
    // Uniform whole number with minInclusive <= n < maxExclusive; minInclusive when the range is
    // empty.
    static int Range(int minInclusive, int maxExclusive);
    // Uniform float with minInclusive <= x <= maxInclusive.
    static float Range(float minInclusive, float maxInclusive);
    // Uniform in [0, 1).
    static double Value();
    static std::uint64_t NextU64();
};

}  // namespace sb
