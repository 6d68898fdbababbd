#pragma once
// Call bets: the bets a player names at a racetrack and the dealer lays out
// as ordinary chips on the catalogue's spots. A call bet is no spot of its
// own; it only says which spots get a chip, one entry per chip. No Qt here.

#include <array>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "rules/Catalogue.h"

namespace rules {

// The four sectors of the single-zero wheel that casinos take by name.
enum class Sector : std::uint8_t { Voisins, Tiers, Orphelins, JeuZero };
inline constexpr std::array<Sector, 4> kSectors = {Sector::Voisins, Sector::Tiers, Sector::Orphelins,
                                                   Sector::JeuZero};

// The most neighbours on each side a racetrack takes.
inline constexpr int kMaxNeighbours = 9;

// The catalogue's spot that wins on exactly these pockets (order and repeats
// do not matter) and on no other pocket of the wheel kind; -1 when no spot
// or more than one does, or a text is no pocket of the wheel kind.
int spotCovering(std::span<const std::string_view> pockets, Wheel wheel);

// The straight-up spot of a pocket under a wheel kind ("S1_E0" for "0"
// under the European wheel, "S1_A0" under the American); -1 for a text
// that is no pocket of the wheel kind.
int straightSpot(std::string_view pocket, Wheel wheel);

// The pockets of a sector on the European wheel, clockwise from its first.
// Orphelins are two arcs: 17 34 6, then 1 20 14 31 9.
std::span<const std::string_view> sectorPockets(Sector sector);

// The chips of a sector as book indexes, one entry per chip, in the order a
// dealer lays them. Empty under the American wheel: casinos call these
// sectors on the single-zero wheel only, and its trio 0-2-3 and split 0-3
// have no spot there.
std::span<const int> sectorChips(Sector sector, Wheel wheel);

// A pocket and n pockets on each side of it in the wheel's order, wrapping
// round from the last pocket to "0": counter-clockwise farthest first, so
// "17" with 2 on the European wheel gives 2 25 17 34 6. n below 0 counts as
// 0; no pocket comes twice, however large n is. Empty for a text that is no
// pocket of the wheel kind ("00" under the European wheel).
std::vector<std::string_view> neighbours(std::string_view pocket, int n, Wheel wheel);

// One chip straight up on each pocket of neighbours(), in the same order.
std::vector<int> neighbourChips(std::string_view pocket, int n, Wheel wheel);

// What a set of chips returns when a pocket comes up, the chips on the
// winning spots included, as the catalogue's multipliers pay them.
struct PocketReturn {
    std::string_view pocket;
    std::int64_t chips;

    friend bool operator==(const PocketReturn&, const PocketReturn&) = default;
};

// Every pocket of the wheel kind on which the chips (book indexes, one
// entry per chip) return something: "0", "00", then 1 to 36.
std::vector<PocketReturn> returnsOf(std::span<const int> chips, Wheel wheel);

} // namespace rules
