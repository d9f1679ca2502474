#pragma once

#include "table/Random.h"

#include <cstdint>
#include <random>

namespace quorvel::testing {

// The game's generator with a fixed seed: seeding from the clock is passed
// over, so every shuffle and every celebration comes out the same from run to
// run, and a run can be replayed. Tests draw their own random choices from
// one too.
class SeededRandom final : public Random {
public:
    explicit SeededRandom(std::uint64_t seed) : engine_(seed) {}

    void Randomize() override {}
    double Rnd() override { return std::uniform_real_distribution<double>(0.0, 1.0)(engine_); }

    // A whole number from lo to hi, both included.
    int Uniform(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(engine_); }
    bool Chance(double p) { return Rnd() < p; }

private:
    std::mt19937_64 engine_;
};

} // namespace quorvel::testing
