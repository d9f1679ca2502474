/*
 * Reseeds the generator from the system clock, replacing the fixed seed it is constructed with.
 */
#include "table/Random.h"

#include <chrono>

namespace quorvel {

void TimeSeededRandom::Randomize()
{
    auto now = std::chrono::system_clock::now().time_since_epoch();
    auto ticks = std::chrono::duration_cast<std::chrono::nanoseconds>(now).count();
    // Both halves of the 64-bit count go in, since each seed word holds 32 bits.
    std::seed_seq seed{static_cast<std::uint32_t>(ticks), static_cast<std::uint32_t>(ticks >> 32)};
    engine_.seed(seed);
}

} // namespace quorvel
