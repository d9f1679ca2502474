#pragma once

#include "table/Random.h"

#include <deque>

namespace quorvel::testing {

// Numbers from a script, then a fixed fallback; counts the seedings.
class ScriptedRandom final : public Random {
public:
    std::deque<double> numbers;
    double fallback = 0.0;
    int randomized = 0;

    void Randomize() override { ++randomized; }
    double Rnd() override
    {
        if (numbers.empty())
            return fallback;
        double n = numbers.front();
        numbers.pop_front();
        return n;
    }
};

} // namespace quorvel::testing
