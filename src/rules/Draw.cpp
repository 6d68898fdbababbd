#include "rules/Draw.h"

#include "rules/Catalogue.h"

namespace rules {

int Draw::uniform(int n)
{
    s_ = s_ * 134775813u + 1u;
    return 1 + static_cast<int>((std::uint64_t{s_} * static_cast<std::uint64_t>(n)) >> 32);
}

std::string_view Draw::pocket(int wheelIndex)
{
    int r;
    if (wheelIndex == 0)
        r = uniform(38);
    else if (wheelIndex == 1)
        r = uniform(37);
    else
        return pocketText(kPocketZero);
    // r = 1..36 are the numbers, 37 is "0" and 38 "00": the pocket ids in order.
    return pocketText(r - 1);
}

} // namespace rules
