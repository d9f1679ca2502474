#pragma once

#include <cstdint>
#include <random>

namespace quorvel {

// The game's one source of chance: the shuffle and the celebration's scatter.
class Random {
public:
    virtual ~Random() = default;
    // Seeds the generator from the time of day.
    virtual void Randomize() = 0;
    // A uniform number in [0, 1).
    virtual double Rnd() = 0;
};

// A Mersenne Twister seeded from the clock.
class TimeSeededRandom final : public Random {
public:
    void Randomize() override;
    double Rnd() override
    {
        // 32 random bits over 2^32: never reaches 1.
        return static_cast<double>(engine_()) / 4294967296.0;
    }

private:
    std::mt19937 engine_{5489u};
};

} // namespace quorvel
