#pragma once
// The draw of a pocket: a fixed linear congruential generator that starts
// at 0 with every run, so a run replays the same pockets unless the player
// asks for a state taken from the clock.

#include <cstdint>
#include <string_view>

#include "rules/Catalogue.h"

namespace rules {

class Draw {
public:
    // Advances s <- s * 134775813 + 1 (mod 2^32) and returns
    // 1 + floor(s * n / 2^32), computed with the new s in 64 bits.
    int uniform(int n);

    // American: r in 1..38 (37 is "0", 38 is "00"); European: r in 1..37
    // (37 is "0").
    std::string_view pocket(Wheel wheel);

    std::uint32_t state() const { return s_; }
    // The draw as it stood at a given state: a game brought back draws on
    // from where it stopped.
    static Draw atState(std::uint32_t state)
    {
        Draw d;
        d.s_ = state;
        return d;
    }

    // Sets the state from a clock reading (any unit). The reading is mixed
    // so that readings close together give unrelated states, and the state
    // is never 0, the state every run starts from.
    void seed(std::uint64_t clockReading);

private:
    std::uint32_t s_ = 0;
};

} // namespace rules
