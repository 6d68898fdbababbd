// Any text through the pocket and spot-code lookups: each must find
// exactly the entry whose text is equal, byte for byte, or nothing, and
// everything keyed by a pocket text must agree with the pocket lookup.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "rules/Catalogue.h"

namespace {

void check(bool ok)
{
    if (!ok)
        std::abort();
}

int referencePocket(std::string_view text)
{
    for (int p = 0; p < rules::kPocketCount; ++p)
        if (rules::pocketText(p) == text)
            return p;
    return -1;
}

const rules::Spot* referenceSpot(std::string_view text)
{
    for (const rules::Spot& s : rules::spots())
        if (s.code == text)
            return &s;
    return nullptr;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);

    const int pocket = rules::pocketOf(text);
    check(pocket == referencePocket(text));
    check(rules::spotByCode(text) == referenceSpot(text));

    for (const rules::Wheel wheel : {rules::Wheel::American, rules::Wheel::European}) {
        const auto wins = rules::winningSpots(text, wheel);
        check(wins.data() == rules::winningSpots(pocket, wheel).data() && wins.size() == rules::winningSpots(pocket, wheel).size());
        if (pocket < 0)
            check(wins.empty());
        // Every winning spot pays what the multiplier lookup says, and every
        // other spot pays nothing.
        std::size_t w = 0;
        for (int spot = 0; spot < rules::kSpotCount; ++spot) {
            const int m = rules::multiplier(spot, text, wheel);
            if (w < wins.size() && wins[w].spot == spot) {
                check(m == wins[w].multiplier && m > 0);
                ++w;
            } else {
                check(m == 0);
            }
        }
        check(w == wins.size());
    }
    return 0;
}
