/*
 * Turns one shared, mutex-guarded generator into integers and floating-point values. Each draw
 * goes through NextU64 and advances the same sequence, so a seed replays the same results only
 * when the calls come in the same order. Until a seed is set, every run starts from the same fixed
 * state.
 */
#include "platform/system/random.h"

#include <mutex>
#include <random>

namespace sb {

namespace {
// xoshiro256** seeded through splitmix64: the same numbers on every compiler and library, which
// the standard distributions do not promise.
struct Gen {
    std::mutex mu;
    std::uint64_t s[4];
    Gen() { Reseed(0x5eedULL); }
    // Takes no lock itself: Seed holds mu around it, and the constructor runs before the object is
    // shared.
    void Reseed(std::uint64_t seed) {
        for (auto& w : s) {
            seed += 0x9e3779b97f4a7c15ULL;
            std::uint64_t z = seed;
            z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
            z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
            w = z ^ (z >> 31);
        }
    }
    static std::uint64_t Rotl(std::uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }
    std::uint64_t Next() {
        // Both r and t need the old s[1], which the steps below overwrite.
        std::uint64_t r = Rotl(s[1] * 5, 7) * 9, t = s[1] << 17;
        s[2] ^= s[0];
        s[3] ^= s[1];
        s[1] ^= s[2];
        s[0] ^= s[3];
        s[2] ^= t;
        s[3] = Rotl(s[3], 45);
        return r;
    }
};
Gen& G() {
    static Gen g;
    return g;
}
}  // namespace

void Random::Seed(std::uint64_t seed) {
    std::lock_guard lock(G().mu);
    G().Reseed(seed);
}

void Random::SeedFromEntropy() {
    std::random_device rd;
    Seed((static_cast<std::uint64_t>(rd()) << 32) ^ rd());
}

std::uint64_t Random::NextU64() {
    std::lock_guard lock(G().mu);
    return G().Next();
}

int Random::Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    // Widened first, since INT_MIN to INT_MAX would overflow int.
    std::uint64_t span =
        static_cast<std::uint64_t>(static_cast<std::int64_t>(maxExclusive) - minInclusive);
    // Rejection keeps every value equally likely.
    std::uint64_t limit = UINT64_MAX - UINT64_MAX % span;
    std::uint64_t r;
    // NextU64 locks for each draw; holding mu here would deadlock. For Range(-2, 3), span is 5 and
    // a remainder of 4 gives 2.
    do r = NextU64();
    while (r >= limit);
    return static_cast<int>(minInclusive + static_cast<std::int64_t>(r % span));
}

double Random::Value() {
    // The top 53 bits fit a double exactly, so the result stays below 1.
    return static_cast<double>(NextU64() >> 11) * 0x1.0p-53;
}

float Random::Range(float minInclusive, float maxInclusive) {
    // Dividing by 2^53 - 1 lets u reach 1, making the maximum attainable.
    double u = static_cast<double>(NextU64() >> 11) / static_cast<double>((1ULL << 53) - 1);
    return static_cast<float>(minInclusive +
                              (static_cast<double>(maxInclusive) - minInclusive) * u);
}

}  // namespace sb
