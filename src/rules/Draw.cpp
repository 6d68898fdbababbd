#include "rules/Draw.h"

#include "rules/Catalogue.h"

namespace rules {

int Draw::uniform(int n)
{
    s_ = s_ * 134775813u + 1u;
    return 1 + static_cast<int>((std::uint64_t{s_} * static_cast<std::uint64_t>(n)) >> 32);
}

std::string_view Draw::pocket(Wheel wheel)
{
    const int r = uniform(wheel == Wheel::American ? 38 : 37);
    // r = 1..36 are the numbers, 37 is "0" and 38 "00": the pocket ids in order.
    return pocketText(r - 1);
}

void Draw::seed(std::uint64_t clockReading)
{
    // The finaliser of SplitMix64: every input bit reaches every output bit.
    std::uint64_t z = clockReading + 0x9E3779B97F4A7C15u;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9u;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBu;
    z ^= z >> 31;
    const auto s = static_cast<std::uint32_t>(z ^ (z >> 32));
    s_ = s != 0 ? s : 0x9E3779B9u;
}

} // namespace rules
