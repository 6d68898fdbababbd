/*
 * Turns bets called by sector or by neighbours into catalogue book indexes, one per chip, and
 * works out what a set of chips returns on each pocket. No index is written out here: a sector's
 * chips are given as the pockets they cover, and spotCovering searches the catalogue for the spot
 * that wins on just those. The two tables built on that search, for sectors and for straight-up
 * spots, are filled on first use and then only read, so the spans from sectorChips stay valid.
 */
#include "rules/CallBets.h"

#include <algorithm>

namespace rules {
namespace {

bool onWheel(std::string_view pocket, Wheel wheel)
{
    const auto all = pockets(wheel);
    return std::find(all.begin(), all.end(), pocket) != all.end();
}

// Whether a spot wins on exactly the pockets of `wanted` under a wheel kind.
bool winsExactly(int spot, std::span<const std::string_view> wanted, Wheel wheel)
{
    // Walks the whole wheel rather than `wanted`, so a spot that also wins elsewhere fails and
    // repeats in `wanted` do no harm. A wanted pocket that is not on the wheel would go unnoticed,
    // which is why spotCovering tests for that first.
    for (std::string_view p : pockets(wheel)) {
        const bool wins = multiplier(spot, p, wheel) > 0;
        const bool asked = std::find(wanted.begin(), wanted.end(), p) != wanted.end();
        if (wins != asked)
            return false;
    }
    return true;
}

// A chip of a sector: the pockets its spot covers, as a dealer names it.
using Chip = std::vector<std::string_view>;

// The chips of each sector in the order a dealer lays them.
const std::vector<Chip>& chipsOf(Sector sector)
{
    // A chip listed twice is two chips on one spot: the trio 0-2-3 and the corner 25-26-28-29 take
    // two each, so seven spots hold nine chips.
    static const std::vector<Chip> voisins = {
        {"0", "2", "3"}, {"0", "2", "3"}, {"4", "7"}, {"12", "15"}, {"18", "21"}, {"19", "22"}, {"32", "35"},
        {"25", "26", "28", "29"}, {"25", "26", "28", "29"}};
    static const std::vector<Chip> tiers = {{"5", "8"}, {"10", "11"}, {"13", "16"}, {"23", "24"}, {"27", "30"},
                                            {"33", "36"}};
    // 17 lies in two splits and so returns 2 x 18 = 36, as much as the lone chip on 1, while 14
    // returns 18.
    static const std::vector<Chip> orphelins = {{"1"}, {"6", "9"}, {"14", "17"}, {"17", "20"}, {"31", "34"}};
    static const std::vector<Chip> jeuZero = {{"0", "3"}, {"12", "15"}, {"26"}, {"32", "35"}};
    switch (sector) {
    case Sector::Voisins: return voisins;
    case Sector::Tiers: return tiers;
    case Sector::Orphelins: return orphelins;
    case Sector::JeuZero: break;
    }
    return jeuZero;
}

// The sectors' chips as book indexes, looked up once from the catalogue.
struct SectorTable {
    std::array<std::vector<int>, kSectors.size()> chips;

    SectorTable()
    {
        for (std::size_t s = 0; s < kSectors.size(); ++s)
            for (const Chip& chip : chipsOf(kSectors[s])) {
                const int spot = spotCovering(chip, Wheel::European);
                // Every chip of the list above has its spot; a catalogue
                // without one lays no chip rather than a wrong one.
                if (spot >= 0)
                    chips[s].push_back(spot);
            }
    }
};

} // namespace

int spotCovering(std::span<const std::string_view> wanted, Wheel wheel)
{
    if (wanted.empty())
        return -1;
    // Without this test {"0", "00"} on the European wheel would match the straight 0, since
    // winsExactly never looks at "00" there.
    for (std::string_view p : wanted)
        if (!onWheel(p, wheel))
            return -1;
    // Only the spots that win on the first pocket can cover them all.
    int found = -1;
    for (const Win& w : winningSpots(wanted.front(), wheel)) {
        if (!winsExactly(w.spot, wanted, wheel))
            continue;
        // A second match makes the answer ambiguous, so neither spot is picked.
        if (found >= 0)
            return -1;
        found = w.spot;
    }
    return found;
}

int straightSpot(std::string_view pocket, Wheel wheel)
{
    // Each entry takes a search through the catalogue, so all of them are found once. The European
    // entry for "00" comes out as -1 and is returned as it stands.
    static const auto table = [] {
        std::array<std::array<int, kPocketCount>, 2> t{};
        for (Wheel w : {Wheel::American, Wheel::European})
            for (int p = 0; p < kPocketCount; ++p) {
                const std::string_view text = pocketText(p);
                t[static_cast<std::size_t>(w)][static_cast<std::size_t>(p)] = spotCovering(std::span(&text, 1), w);
            }
        return t;
    }();
    const int p = pocketOf(pocket);
    if (p < 0)
        return -1;
    return table[static_cast<std::size_t>(wheel)][static_cast<std::size_t>(p)];
}

std::span<const std::string_view> sectorPockets(Sector sector)
{
    static constexpr std::array<std::string_view, 17> voisins = {
        "22", "18", "29", "7", "28", "12", "35", "3", "26", "0", "32", "15", "19", "4", "21", "2", "25"};
    static constexpr std::array<std::string_view, 12> tiers = {"27", "13", "36", "11", "30", "8",
                                                               "23", "10", "5",  "24", "16", "33"};
    static constexpr std::array<std::string_view, 8> orphelins = {"17", "34", "6", "1", "20", "14", "31", "9"};
    static constexpr std::array<std::string_view, 7> jeuZero = {"12", "35", "3", "26", "0", "32", "15"};
    switch (sector) {
    case Sector::Voisins: return voisins;
    case Sector::Tiers: return tiers;
    case Sector::Orphelins: return orphelins;
    case Sector::JeuZero: break;
    }
    return jeuZero;
}

std::span<const int> sectorChips(Sector sector, Wheel wheel)
{
    if (wheel != Wheel::European)
        return {};
    static const SectorTable table;
    const auto s = static_cast<std::size_t>(sector);
    // Keeps a value outside the four sectors from indexing past the table.
    if (s >= table.chips.size())
        return {};
    return table.chips[s];
}

std::vector<std::string_view> neighbours(std::string_view pocket, int n, Wheel wheel)
{
    const auto order = wheelOrder(wheel);
    const auto at = std::find(order.begin(), order.end(), pocket);
    if (at == order.end())
        return {};
    const int size = static_cast<int>(order.size());
    const int centre = static_cast<int>(at - order.begin());
    // Past half the wheel the two sides meet: every pocket once.
    n = std::clamp(n, 0, size / 2);
    std::vector<std::string_view> out;
    std::vector<bool> taken(order.size(), false);
    for (int offset = -n; offset <= n; ++offset) {
        // The remainder of a negative number is negative in C++, hence the added size: from "0"
        // (place 0) with offset -2 on the European wheel, -2 + 37 = 35, which is "3".
        const auto i = static_cast<std::size_t>(((centre + offset) % size + size) % size);
        // With 38 pockets and n = 19, offsets -19 and 19 land on the same pocket; the second is
        // dropped.
        if (!taken[i]) {
            taken[i] = true;
            out.push_back(order[i]);
        }
    }
    return out;
}

std::vector<int> neighbourChips(std::string_view pocket, int n, Wheel wheel)
{
    std::vector<int> chips;
    for (std::string_view p : neighbours(pocket, n, wheel))
        if (const int spot = straightSpot(p, wheel); spot >= 0)
            chips.push_back(spot);
    return chips;
}

std::vector<PocketReturn> returnsOf(std::span<const int> chips, Wheel wheel)
{
    // Reading order: the zeros first, then the numbers.
    std::vector<std::string_view> order;
    for (std::string_view zero : {std::string_view("0"), std::string_view("00")})
        if (onWheel(zero, wheel))
            order.push_back(zero);
    for (std::string_view p : pockets(wheel))
        if (p != "0" && p != "00")
            order.push_back(p);

    std::vector<PocketReturn> out;
    for (std::string_view p : order) {
        std::int64_t sum = 0;
        // The chips of Voisins return 2 x 12 = 24 on "0" and 18 on each other pocket of the
        // sector. An index outside the book adds 0.
        for (int spot : chips)
            sum += multiplier(spot, p, wheel);
        if (sum > 0)
            out.push_back({p, sum});
    }
    return out;
}

} // namespace rules
