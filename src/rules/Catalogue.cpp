/*
 * Holds the bet spots and their payouts in one Book, built when a function first needs it and not
 * changed afterwards. Its constructor adds the spots family by family, then derives a payout table
 * per spot, and from those a list of winning spots per wheel and pocket. A spot's place in that
 * sequence is its book index, which ties the spots, the payout tables, the code map and the fixed
 * indexes in the header together. The functions on pocket texts, colours and wheel order use
 * constant arrays and do not need the Book, so its constructor can call isRed without re-entering
 * its own initialisation.
 */
#include "rules/Catalogue.h"

#include <algorithm>
#include <cassert>
#include <cstdio>
#include <map>
#include <stdexcept>

namespace rules {
namespace {

// Spot codes pad to two digits where pocket texts do not: number 5 is "05" in "S1_05" but "5" as a
// pocket.
std::string two(int n)
{
    char buf[8];
    std::snprintf(buf, sizeof buf, "%02d", n);
    return buf;
}

// Both ends are included: range(1, 34, 3) gives 1, 4, up to 34. The step must be positive, or the
// loop would not end.
std::vector<int> range(int first, int last, int step = 1)
{
    std::vector<int> out;
    for (int n = first; n <= last; n += step)
        out.push_back(n);
    return out;
}

// What one chip returns on an ordinary spot of each family. Streets pay 9
// at this table, not the 12 of most casinos.
int familyMultiplier(int family)
{
    // The chip itself is included, so 36 is 35 to 1. Each rate is 36 / family except the street's.
    switch (family) {
    case 1: return 36;
    case 2: return 18;
    case 3: return 9;
    case 4: return 9;
    case 6: return 6;
    case 12: return 3;
    case 18: return 2;
    }
    return 0;
}

// Pays per pocket id under the American and the European wheel.
struct WinTable {
    // Starts at zero, so a pocket nobody fills in is a loss.
    std::array<std::array<std::int16_t, kPocketCount>, 2> pay{};
};

// The rows of the nine spots that touch the zero column, numbers 1-3 included.
struct ZeroRow {
    int spot;
    // pocket id, American multiplier, European multiplier
    std::vector<std::array<int, 3>> entries;
};

// Pocket ids are one below their number, so {1, 12, 18} in the row of spot 40 is number 2, paying
// 12 on the American wheel and 18 on the European. The spot numbers are book indexes and hold only
// while the add functions keep their order and counts. The European column has rates for "00" too;
// it is pockets() that leaves "00" off that wheel.
const std::vector<ZeroRow>& zeroRows()
{
    constexpr int z = kPocketZero, zz = kPocketDoubleZero;
    static const std::vector<ZeroRow> rows = {
        {kSpotA0, {{z, 36, 0}}},
        {kSpotA00, {{zz, 36, 36}}},
        {kSpotE0, {{z, 18, 36}, {zz, 18, 18}}},
        {39, {{z, 18, 18}, {0, 18, 18}}},                                   // S2_01
        {40, {{z, 12, 18}, {1, 12, 18}, {zz, 12, 12}}},                     // S2_02
        {41, {{2, 18, 18}, {zz, 18, 18}, {z, 0, 18}}},                      // S2_03
        {111, {{z, 12, 12}, {0, 9, 9}, {1, 9, 9}}},                         // S4_02D
        {123, {{1, 9, 9}, {2, 9, 9}, {zz, 12, 12}, {z, 0, 12}}},            // S4_02U
        {135, {{0, 6, 6}, {1, 6, 6}, {2, 6, 6}, {z, 7, 8}, {zz, 7, 7}}},    // S6_01
    };
    return rows;
}

// `spots` and `tables` run in parallel: element i of each belongs to book index i, and byCode and
// wins refer to spots by that index.
struct Book {
    std::vector<Spot> spots;
    std::vector<WinTable> tables;
    // std::less<> lets spotByCode look up a string_view without building a string.
    std::map<std::string, int, std::less<>> byCode;
    // Winning spots per wheel and pocket, in book order.
    std::array<std::array<std::vector<Win>, kPocketCount>, 2> wins;

    // A spot that makes the same bet on both wheels.
    Spot& add(const std::string& suffix, int family, Kind kind, std::vector<int> numbers)
    {
        return add(suffix, family, kind, kind, std::move(numbers));
    }

    // The index is the number of spots added so far, so inserting or reordering calls renumbers
    // everything after them, including the indexes in zeroRows and kSpotA0, kSpotA00 and kSpotE0.
    // The returned reference is for setting `cell` or `outside` at once.
    Spot& add(const std::string& suffix, int family, Kind american, Kind european, std::vector<int> numbers)
    {
        Spot s;
        s.index = static_cast<int>(spots.size());
        s.code.append("S").append(std::to_string(family)).append("_").append(suffix);
        s.family = family;
        s.kinds[static_cast<std::size_t>(Wheel::American)] = american;
        s.kinds[static_cast<std::size_t>(Wheel::European)] = european;
        s.numbers = std::move(numbers);
        byCode.emplace(s.code, s.index);
        spots.push_back(std::move(s));
        return spots.back();
    }

    void addOutsideBet(const std::string& suffix, int family, Kind kind, Outside outside, std::vector<int> numbers)
    {
        add(suffix, family, kind, std::move(numbers)).outside = outside;
    }

    Book()
    {
        spots.reserve(kSpotCount);
        addStraights();
        addSplits();
        addStreets();
        addCorners();
        addSixLines();
        addOutside();
        assert(spots.size() == kSpotCount);
        buildWinTables();
    }

    void addStraights()
    {
        for (int n = 1; n <= 36; ++n)
            add(two(n), 1, Kind::Straight, {n}).cell = n - 1;
        // The zeros have no entry in `numbers`, which holds 1 to 36 only; what these three spots
        // pay comes from zeroRows.
        add("A0", 1, Kind::Straight, {}).cell = kPocketZero;
        add("A00", 1, Kind::Straight, {}).cell = kPocketDoubleZero;
        // The European zero's cell lies between the American zeros, and
        // pays on both of them there.
        add("E0", 1, Kind::Split, Kind::Straight, {}).cell = kPocketZero;
    }

    void addSplits()
    {
        for (int n = 1; n <= 36; ++n) {
            // 0-1, 0-00-2 (0-2 on the European wheel) and 00-3 (0-3) beside
            // the zeros; n - 3 and n further down.
            std::vector<int> numbers = n <= 3 ? std::vector<int>{n} : std::vector<int>{n - 3, n};
            // n = 5 gives the split 2-5 as "S2_05". For n up to 3 the zero side of the bet is
            // found only in zeroRows.
            add(two(n), 2, n == 2 ? Kind::Trio : Kind::Split, Kind::Split, numbers);
        }
        for (int side = 0; side < 2; ++side) {
            const char* suffix = side == 0 ? "D" : "U";
            for (int c = 0; c < 12; ++c) {
                // m is the middle number of a row of three: for c = 1 it is 5, giving 4-5 under
                // "D" and 5-6 under "U". All twelve "D" spots come before the first "U".
                const int m = 3 * c + 2;
                add(two(m) + suffix, 2, Kind::Split, side == 0 ? std::vector<int>{m - 1, m} : std::vector<int>{m, m + 1});
            }
        }
    }

    void addStreets()
    {
        for (int k = 1; k <= 12; ++k)
            add(two(k), 3, Kind::Street, range(3 * k - 2, 3 * k));
    }

    void addCorners()
    {
        for (int side = 0; side < 2; ++side) {
            const char* suffix = side == 0 ? "D" : "U";
            for (int c = 0; c < 12; ++c) {
                // For c = 1, m is 5: "D" covers 1, 2, 4, 5 and "U" covers 2, 3, 5, 6.
                const int m = 3 * c + 2;
                std::vector<int> numbers;
                if (c == 0)
                    numbers = side == 0 ? std::vector<int>{1, 2} : std::vector<int>{2, 3};
                else
                    numbers = side == 0 ? std::vector<int>{m - 4, m - 3, m - 1, m}
                                        : std::vector<int>{m - 3, m - 2, m, m + 1};
                // Beside the zeros: the trios 0-1-2 and 00-2-3 (0-2-3).
                add(two(m) + suffix, 4, c == 0 ? Kind::Trio : Kind::Corner, numbers);
            }
        }
    }

    void addSixLines()
    {
        // The code counts the last row covered: k = 5 spans rows 4 and 5, numbers 10 to 15. k = 1
        // has no row above it and takes the zeros instead, through zeroRows.
        for (int k = 1; k <= 12; ++k)
            add(two(k), 6, k == 1 ? Kind::ZeroLine : Kind::SixLine, k == 1 ? range(1, 3) : range(3 * k - 5, 3 * k));
    }

    void addOutside()
    {
        addOutsideBet("1", 12, Kind::Column, Outside::Column1, range(1, 34, 3));
        addOutsideBet("2", 12, Kind::Column, Outside::Column2, range(2, 35, 3));
        addOutsideBet("3", 12, Kind::Column, Outside::Column3, range(3, 36, 3));
        addOutsideBet("F", 12, Kind::Dozen, Outside::Dozen1, range(1, 12));
        addOutsideBet("N", 12, Kind::Dozen, Outside::Dozen2, range(13, 24));
        addOutsideBet("T", 12, Kind::Dozen, Outside::Dozen3, range(25, 36));
        std::vector<int> red, black;
        // Splitting on isRed puts each number in exactly one of the two lists, 18 in each.
        for (int n = 1; n <= 36; ++n)
            (isRed(n) ? red : black).push_back(n);
        addOutsideBet("B", 18, Kind::Black, Outside::Black, black);
        addOutsideBet("D", 18, Kind::High, Outside::High, range(19, 36));
        addOutsideBet("E", 18, Kind::Even, Outside::Even, range(2, 36, 2));
        addOutsideBet("O", 18, Kind::Odd, Outside::Odd, range(1, 35, 2));
        addOutsideBet("R", 18, Kind::Red, Outside::Red, red);
        addOutsideBet("U", 18, Kind::Low, Outside::Low, range(1, 18));
    }

    void buildWinTables()
    {
        tables.resize(spots.size());
        // Ordinary spots: every covered number at the family's multiplier.
        for (const Spot& s : spots)
            for (int n : s.numbers)
                for (auto& wheel : tables[s.index].pay)
                    wheel[n - 1] = static_cast<std::int16_t>(familyMultiplier(s.family));
        // The zero column's spots replace their rows whole.
        for (const ZeroRow& row : zeroRows()) {
            // Starts from an empty table, so a row must list the numbers as well as the zeros.
            // "S2_02" had 18 on number 2 from the loop above; its row makes that 12 on the
            // American wheel.
            WinTable t;
            for (const auto& [pocket, american, european] : row.entries) {
                t.pay[0][pocket] = static_cast<std::int16_t>(american);
                t.pay[1][pocket] = static_cast<std::int16_t>(european);
            }
            tables[row.spot] = t;
        }
        // Spots are the innermost loop, which is what keeps each list in book order.
        for (int w = 0; w < 2; ++w)
            for (int p = 0; p < kPocketCount; ++p)
                for (const Spot& s : spots)
                    if (int m = tables[s.index].pay[w][p])
                        wins[w][p].push_back({static_cast<std::int16_t>(s.index), static_cast<std::int16_t>(m)});
    }
};

const Book& book()
{
    // Initialised once even if several threads arrive together, and kept until the program ends,
    // so references and spans into it can be held.
    static const Book b;
    return b;
}

// The position is the pocket id. "00" must stay last, since the European wheel is simply the first
// 37 entries.
constexpr std::array<std::string_view, kPocketCount> kPocketTexts = {
    "1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12", "13", "14", "15", "16", "17", "18", "19",
    "20", "21", "22", "23", "24", "25", "26", "27", "28", "29", "30", "31", "32", "33", "34", "35", "36",
    "0", "00"};

} // namespace

std::span<const Spot, kSpotCount> spots()
{
    return std::span<const Spot, kSpotCount>(book().spots.data(), kSpotCount);
}

const Spot& spot(int index)
{
    if (index < 0 || index >= kSpotCount)
        throw std::out_of_range("spot index out of range");
    return book().spots[static_cast<std::size_t>(index)];
}

const Spot* spotByCode(std::string_view code)
{
    const auto& map = book().byCode;
    auto it = map.find(code);
    return it == map.end() ? nullptr : &book().spots[static_cast<std::size_t>(it->second)];
}

std::string_view pocketText(int pocket)
{
    // at() throws std::out_of_range for a bad id; a negative one becomes a huge index and throws
    // too.
    return kPocketTexts.at(static_cast<std::size_t>(pocket));
}

int pocketOf(std::string_view text)
{
    // Plain decimal without leading zeros, or exactly "0" / "00".
    if (text == "0")
        return kPocketZero;
    if (text == "00")
        return kPocketDoubleZero;
    // The first character must be 1 to 9, which rejects "05", and two characters at most keep n
    // within 99. "36" gives id 35, while "37" fails the last test.
    if (text.empty() || text.size() > 2 || text[0] < '1' || text[0] > '9')
        return -1;
    int n = 0;
    for (char ch : text) {
        if (ch < '0' || ch > '9')
            return -1;
        n = n * 10 + (ch - '0');
    }
    return n <= 36 ? n - 1 : -1;
}

std::span<const std::string_view> pockets(Wheel wheel)
{
    // The draw maps r = 1..36 to the numbers, 37 to "0" and 38 to "00",
    // which is exactly this order.
    return std::span<const std::string_view>(kPocketTexts.data(), wheel == Wheel::American ? 38 : 37);
}

std::span<const std::string_view> wheelOrder(Wheel wheel)
{
    static constexpr std::array<std::string_view, 38> american = {
        "0",  "28", "9",  "26", "30", "11", "7",  "20", "32", "17", "5",  "22", "34", "15", "3",  "24", "36", "13", "1",
        "00", "27", "10", "25", "29", "12", "8",  "19", "31", "18", "6",  "21", "33", "16", "4",  "23", "35", "14", "2"};
    static constexpr std::array<std::string_view, 37> european = {
        "0",  "32", "15", "19", "4",  "21", "2",  "25", "17", "34", "6",  "27", "13", "36", "11", "30", "8",  "23", "10",
        "5",  "24", "16", "33", "1",  "20", "14", "31", "9",  "22", "18", "29", "7",  "28", "12", "35", "3",  "26"};
    if (wheel == Wheel::American)
        return american;
    return european;
}

bool isRed(int number)
{
    static constexpr std::array<int, 18> red = {1, 3, 5, 7, 9, 12, 14, 16, 18, 19, 21, 23, 25, 27, 30, 32, 34, 36};
    return std::find(red.begin(), red.end(), number) != red.end();
}

PocketColour pocketColour(int pocket)
{
    if (pocket < 0 || pocket >= kPocketCount)
        return PocketColour::None;
    // Has to come before isRed, which answers false for any number off its list and would turn the
    // zeros black.
    if (pocket >= kPocketZero)
        return PocketColour::Green;
    return isRed(pocket + 1) ? PocketColour::Red : PocketColour::Black;
}

PocketColour pocketColour(std::string_view pocket)
{
    return pocketColour(pocketOf(pocket));
}

int multiplier(int spotIndex, std::string_view pocket, Wheel wheel)
{
    const int p = pocketOf(pocket);
    // A bad index or pocket text counts as a loss here, whereas spot() throws on a bad index.
    if (p < 0 || spotIndex < 0 || spotIndex >= kSpotCount)
        return 0;
    return book().tables[static_cast<std::size_t>(spotIndex)].pay[static_cast<int>(wheel)][p];
}

std::span<const Win> winningSpots(int pocket, Wheel wheel)
{
    if (pocket < 0 || pocket >= kPocketCount)
        return {};
    return book().wins[static_cast<int>(wheel)][static_cast<std::size_t>(pocket)];
}

std::span<const Win> winningSpots(std::string_view pocket, Wheel wheel)
{
    return winningSpots(pocketOf(pocket), wheel);
}

std::span<const int> zeroSpotsShown(Wheel wheel)
{
    static constexpr std::array<int, 2> american = {kSpotA0, kSpotA00};
    static constexpr std::array<int, 1> european = {kSpotE0};
    if (wheel == Wheel::American)
        return american;
    return european;
}

} // namespace rules
