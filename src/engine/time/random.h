#pragma once

#include <cstdint>

namespace engine {

/// A seeded generator (SplitMix64) that gives the same numbers on every platform.
class Random {
public:
    explicit Random(std::uint64_t seed) : state_(seed) {}

    /// Uniform in [0, 1).
    double fraction() {
        std::uint64_t bits = state_ += 0x9E3779B97F4A7C15;
        bits = (bits ^ bits >> 30) * 0xBF58476D1CE4E5B9;
        bits = (bits ^ bits >> 27) * 0x94D049BB133111EB;
        return double((bits ^ bits >> 31) >> 11) * 0x1p-53;
    }

    /// Uniform in [low, high).
    double between(double low, double high) { return low + fraction() * (high - low); }

private:
    std::uint64_t state_;
};

}  // namespace engine
