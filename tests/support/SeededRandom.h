#pragma once

#include "table/Random.h"

#include <cstdint>
#include <random>

namespace quorvel::testing {

// The game's generator with a fixed seed: seeding from the clock is passed
// over, so every shuffle and every celebration comes out the same from run to
// run, and a run can be replayed.
class SeededRandom final : public Random {
public:
    explicit SeededRandom(std::uint64_t seed) : engine_(seed) {}

    void Randomize() override {}
    double Rnd() override { return std::uniform_real_distribution<double>(0.0, 1.0)(engine_); }

private:
    std::mt19937_64 engine_;
};

} // namespace quorvel::testing
