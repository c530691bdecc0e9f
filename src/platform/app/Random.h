// The pseudo-random generator: a 32-bit linear congruential sequence that is reseeded
// from the time of day, so that two reseeds reading the same clock restart the same draws.
#pragma once

#include <cstdint>
#include <functional>

namespace platform {

namespace Random {
// Reseeds from the clock: the time of day in universal time, in milliseconds since midnight.
void randomize();
// A uniformly distributed integer x with 0 <= x < range (0 when range <= 0).
int draw(int range);

std::uint32_t seed();
void setSeed(std::uint32_t seed);

// The clock read by randomize(); tests replace it (an empty function restores it).
// Returns the clock it replaces.
using Clock = std::function<std::uint32_t()>;
Clock setClock(Clock clock);
} // namespace Random

} // namespace platform
