/*
 * Keeps one 32-bit state for the whole program and steps it once per draw. Since the state is all
 * there is, a value saved from seed() and given back to setSeed() repeats the draws that followed
 * it.
 */
#include "platform/app/Random.h"

#include "platform/io/ScopedOverride.h"

#include <QDateTime>
#include <QTime>

namespace platform {

namespace {
std::uint32_t state = 0;

Seam<Random::Clock>& clockHook() {
    static Seam<Random::Clock> clock;
    return clock;
}

std::uint32_t millisecondsSinceMidnightUtc() {
    return static_cast<std::uint32_t>(
        QDateTime::currentDateTimeUtc().time().msecsSinceStartOfDay());
}
} // namespace

namespace Random {

void randomize() {
    state = clockHook() ? clockHook()() : millisecondsSinceMidnightUtc();
}

int draw(int range) {
    // The step comes before the range check, so a draw with an empty range still advances the
    // sequence. Unsigned arithmetic wraps modulo 2^32.
    state = state * 134775813u + 1u;
    if (range <= 0)
        return 0;
    // Scales the state as a fraction of 2^32: state 0x80000000 with range 6 gives 3. The product
    // needs 64 bits, as its upper half is the result.
    return static_cast<int>(
        (static_cast<std::uint64_t>(state) * static_cast<std::uint32_t>(range)) >> 32);
}

std::uint32_t seed() {
    return state;
}
void setSeed(std::uint32_t seed) {
    state = seed;
}
Clock setClock(Clock clock) {
    return clockHook().replace(std::move(clock));
}

} // namespace Random

} // namespace platform
