#pragma once
// The rule book of the table: pockets, wheel kinds and the 159 bet spots.
// Immutable, built once on first use; no Qt here.

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace rules {

inline constexpr int kSpotCount = 159;
inline constexpr int kPocketCount = 38;

enum class Wheel : std::uint8_t { American = 0, European = 1 };


// A pocket id: 0 to 35 are the numbers 1 to 36, then "0" and "00".
inline constexpr int kPocketZero = 36;
inline constexpr int kPocketDoubleZero = 37;

// The bet a spot makes. Whoever names, groups or lays out spots reads it
// here rather than working it out from the pockets a spot covers.
enum class Kind : std::uint8_t {
    Straight, Split, Trio, Corner, Street, SixLine, ZeroLine,
    Column, Dozen, Low, High, Even, Odd, Red, Black,
};

// Which of the twelve outside bets a spot is; None for every inside spot.
enum class Outside : std::uint8_t {
    None, Column1, Column2, Column3, Dozen1, Dozen2, Dozen3, Low, High, Even, Odd, Red, Black,
};

struct Spot {
    int index = 0;              // book index 0..158
    std::string code;           // "S1_01", "S2_02D", "S18_R"
    int family = 0;             // 1, 2, 3, 4, 6, 12 or 18
    // The bet it makes under each wheel kind, indexed by Wheel. Two spots
    // make another bet on each wheel: "S1_E0", whose cell lies between the
    // two zeros of the American layout, is the split 0-00 there and the
    // straight 0 on the European; "S2_02" is the trio 0-00-2 on the
    // American and the split 0-2 on the European. A spot that wins nothing
    // under a kind ("S1_A0" and "S1_A00" on the European) keeps its cell's
    // kind there, so it is still named as the table shows it.
    std::array<Kind, 2> kinds{};
    Outside outside = Outside::None;
    // The pocket a straight's cell shows, whatever the wheel (kPocketZero
    // for "S1_A0" and "S1_E0", kPocketDoubleZero for "S1_A00"); -1 for any
    // other spot.
    int cell = -1;
    std::vector<int> numbers;   // numbers 1..36 it covers (the zeros not included)

    Kind kind(Wheel wheel) const { return kinds[static_cast<std::size_t>(wheel)]; }
};

// The outside bets: columns, dozens and the six even-money bets.
inline bool isOutside(Kind kind)
{
    return kind >= Kind::Column;
}

// All spots in book order.
std::span<const Spot, kSpotCount> spots();
const Spot& spot(int index);
// Exact, case-sensitive; nullptr for any other text.
const Spot* spotByCode(std::string_view code);

// Pocket text of a pocket id ("1".."36", "0", "00").
std::string_view pocketText(int pocket);
// Pocket id of an exact pocket text, or -1 for any other text ("05", " 5", "").
int pocketOf(std::string_view text);
// The pocket texts of a wheel kind: 38 American, 37 European.
std::span<const std::string_view> pockets(Wheel wheel);
// Whether 1..36 is red on the layout.
bool isRed(int number);
// The colour of a pocket on the wheel and the layout: red and black for the
// numbers, green for "0" and "00"; None for a text that is no pocket ("05",
// "37", "").
enum class PocketColour : std::uint8_t { None, Red, Black, Green };
PocketColour pocketColour(std::string_view pocket);
PocketColour pocketColour(int pocket);
// The pockets of a wheel kind as they follow each other round the wheel,
// clockwise from "0": 38 American, 37 European.
std::span<const std::string_view> wheelOrder(Wheel wheel);

// Payout multiplier of a spot on a pocket, chip included; 0 when it loses.
int multiplier(int spotIndex, std::string_view pocket, Wheel wheel);

struct Win {
    std::int16_t spot;
    std::int16_t multiplier;
};
// Winning spots of a pocket in book order; empty for a text that is no pocket.
// The span points into the catalogue: no allocation per call.
std::span<const Win> winningSpots(std::string_view pocket, Wheel wheel);
std::span<const Win> winningSpots(int pocket, Wheel wheel);

// Book indexes of the zero-column spots shown for a wheel kind.
std::span<const int> zeroSpotsShown(Wheel wheel);

// Book indexes of some spots other code names directly.
inline constexpr int kSpotA0 = 36;
inline constexpr int kSpotA00 = 37;
inline constexpr int kSpotE0 = 38;

} // namespace rules
