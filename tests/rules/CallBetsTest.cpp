// Call bets against the catalogue: the spots each sector lays chips on, the
// neighbours round both wheels, and what the chips pay when settled.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "rules/CallBets.h"
#include "rules/Settlement.h"

namespace {

using rules::Sector;
using rules::Wheel;

const char* wheelName(Wheel w) { return w == Wheel::American ? "American" : "European"; }

// Keeps order and repeats, so comparing codes also checks the laying order and doubled chips, and
// a failure prints readable codes instead of indexes.
std::vector<std::string> codesOf(std::span<const int> chips)
{
    std::vector<std::string> out;
    for (int spot : chips)
        out.push_back(rules::spot(spot).code);
    return out;
}

// Copies the views into strings so the result compares directly with the expected lists.
std::vector<std::string> texts(const std::vector<std::string_view>& pockets)
{
    return {pockets.begin(), pockets.end()};
}

// The pockets of the wheel kind a spot wins on.
std::set<std::string_view> wonBy(int spot, Wheel wheel)
{
    std::set<std::string_view> out;
    for (std::string_view p : rules::pockets(wheel))
        if (rules::multiplier(spot, p, wheel) > 0)
            out.insert(p);
    return out;
}

// One expected sector. A code listed twice means two chips on that spot, not a duplicate to drop.
struct SectorRow {
    Sector sector;
    const char* name;
    std::vector<std::string> codes;  // in the order a dealer lays them
};

// Voisins takes nine chips on seven spots: two each on S4_02U and S4_29D, one on each of five
// splits. Tiers takes six, orphelins five and jeu zero four.
const SectorRow kSectorRows[] = {
    {Sector::Voisins, "voisins",
     {"S4_02U", "S4_02U", "S2_07", "S2_15", "S2_21", "S2_22", "S2_35", "S4_29D", "S4_29D"}},
    {Sector::Tiers, "tiers", {"S2_08", "S2_11D", "S2_16", "S2_23U", "S2_30", "S2_36"}},
    {Sector::Orphelins, "orphelins", {"S1_01", "S2_09", "S2_17", "S2_20", "S2_34"}},
    {Sector::JeuZero, "jeu zero", {"S2_03", "S2_15", "S1_26", "S2_35"}},
};

TEST(CallBetSectors, EachLaysItsChipsOnTheCataloguesSpotsOnTheEuropeanWheel)
{
    for (const SectorRow& row : kSectorRows) {
        SCOPED_TRACE(row.name);
        const auto chips = rules::sectorChips(row.sector, Wheel::European);
        EXPECT_EQ(chips.size(), row.codes.size());
        EXPECT_EQ(codesOf(chips), row.codes);
    }
}

TEST(CallBetSectors, ChipsCoverExactlyTheSectorsPockets)
{
    for (const SectorRow& row : kSectorRows) {
        SCOPED_TRACE(row.name);
        std::set<std::string_view> covered;
        // Merging into a set counts a pocket once however many chips reach it, such as 17 in
        // orphelins, which both S2_17 and S2_20 win.
        for (int spot : rules::sectorChips(row.sector, Wheel::European))
            covered.merge(wonBy(spot, Wheel::European));
        const auto pockets = rules::sectorPockets(row.sector);
        // Equality checks both directions: no pocket of the sector is left uncovered, and no chip
        // wins outside it.
        EXPECT_EQ(covered, std::set<std::string_view>(pockets.begin(), pockets.end()));
    }
}

// Each sector lies on the wheel as one arc (orphelins as two), clockwise in
// the order listed; voisins, tiers and orphelins share the wheel out, and
// jeu zéro is the middle of voisins.
TEST(CallBetSectors, SectorsAreArcsOfTheEuropeanWheel)
{
    const auto order = rules::wheelOrder(Wheel::European);
    // Gives a pocket's position on the wheel; a text that isn't there gets order.size(), which is
    // no valid position.
    auto place = [&](std::string_view p) { return std::find(order.begin(), order.end(), p) - order.begin(); };
    const std::map<Sector, int> arcs = {
        {Sector::Voisins, 1}, {Sector::Tiers, 1}, {Sector::Orphelins, 2}, {Sector::JeuZero, 1}};
    for (const auto& [sector, count] : arcs) {
        const auto pockets = rules::sectorPockets(sector);
        int breaks = 0;
        // Counts the steps that don't go to the next pocket clockwise; arcs are breaks plus one.
        // The modulo lets an arc cross the end of the list: 26 is last at 36, and (36 + 1) % 37 =
        // 0 is the place of "0".
        for (std::size_t i = 1; i < pockets.size(); ++i)
            if ((place(pockets[i - 1]) + 1) % static_cast<long>(order.size()) != place(pockets[i]))
                ++breaks;
        EXPECT_EQ(breaks + 1, count) << static_cast<int>(sector);
    }

    // A multiset, so a pocket claimed by two sectors fails the comparison, which a set would hide.
    // The sectors share the wheel as 17 + 12 + 8 = 37.
    std::multiset<std::string_view> shared;
    for (Sector s : {Sector::Voisins, Sector::Tiers, Sector::Orphelins})
        for (std::string_view p : rules::sectorPockets(s))
            shared.insert(p);
    EXPECT_EQ(shared, std::multiset<std::string_view>(order.begin(), order.end()));

    const auto voisins = rules::sectorPockets(Sector::Voisins);
    const auto zero = rules::sectorPockets(Sector::JeuZero);
    // Needs the pockets of jeu zero as one unbroken run inside voisins, in the same order.
    EXPECT_NE(std::search(voisins.begin(), voisins.end(), zero.begin(), zero.end()), voisins.end());
}

TEST(CallBetSectors, NoneUnderTheAmericanWheel)
{
    for (Sector s : rules::kSectors)
        EXPECT_TRUE(rules::sectorChips(s, Wheel::American).empty()) << static_cast<int>(s);
}

// Expected pockets run clockwise with the named pocket in the middle, and each code is the
// straight-up of the pocket at the same position.
struct NeighbourRow {
    std::string_view pocket;
    int n;
    Wheel wheel;
    std::vector<std::string> pockets;
    std::vector<std::string> codes;
};

TEST(CallBetNeighbours, PocketsAndStraightUpsRoundTheWheelAcrossTheSeam)
{
    // The rows near 0 wrap round the end of the order: 3 with two a side runs 12, 35, 3, 26, 0 on
    // the European wheel. The straight-up for 0 depends on the wheel, S1_E0 or S1_A0. A count of
    // zero or less gives just the pocket itself, and a pocket the wheel lacks gives nothing.
    const NeighbourRow rows[] = {
        {"0", 2, Wheel::European, {"3", "26", "0", "32", "15"}, {"S1_03", "S1_26", "S1_E0", "S1_32", "S1_15"}},
        {"26", 2, Wheel::European, {"35", "3", "26", "0", "32"}, {"S1_35", "S1_03", "S1_26", "S1_E0", "S1_32"}},
        {"3", 2, Wheel::European, {"12", "35", "3", "26", "0"}, {"S1_12", "S1_35", "S1_03", "S1_26", "S1_E0"}},
        {"0", 2, Wheel::American, {"14", "2", "0", "28", "9"}, {"S1_14", "S1_02", "S1_A0", "S1_28", "S1_09"}},
        {"26", 2, Wheel::American, {"28", "9", "26", "30", "11"}, {"S1_28", "S1_09", "S1_26", "S1_30", "S1_11"}},
        {"3", 2, Wheel::American, {"34", "15", "3", "24", "36"}, {"S1_34", "S1_15", "S1_03", "S1_24", "S1_36"}},
        {"00", 1, Wheel::American, {"1", "00", "27"}, {"S1_01", "S1_A00", "S1_27"}},
        {"2", 2, Wheel::American, {"35", "14", "2", "0", "28"}, {"S1_35", "S1_14", "S1_02", "S1_A0", "S1_28"}},
        {"17", 0, Wheel::European, {"17"}, {"S1_17"}},
        {"17", -3, Wheel::European, {"17"}, {"S1_17"}},
        // Not on the single-zero wheel, and no pocket at all.
        {"00", 1, Wheel::European, {}, {}},
        {"37", 2, Wheel::American, {}, {}},
        {"05", 2, Wheel::European, {}, {}},
        {"", 2, Wheel::European, {}, {}},
    };
    for (const NeighbourRow& row : rows) {
        SCOPED_TRACE(std::string(wheelName(row.wheel)) + " " + std::string(row.pocket) + " N=" + std::to_string(row.n));
        EXPECT_EQ(texts(rules::neighbours(row.pocket, row.n, row.wheel)), row.pockets);
        EXPECT_EQ(codesOf(rules::neighbourChips(row.pocket, row.n, row.wheel)), row.codes);
    }
}

TEST(CallBetNeighbours, NineOnEachSideAndMoreThanHalfTheWheel)
{
    for (Wheel wheel : {Wheel::American, Wheel::European}) {
        SCOPED_TRACE(wheelName(wheel));
        const auto order = rules::wheelOrder(wheel);
        const auto nine = rules::neighbours("0", rules::kMaxNeighbours, wheel);
        // Nine a side plus the pocket itself is 19, which puts the pocket at index 9.
        ASSERT_EQ(nine.size(), 19u);
        EXPECT_EQ(nine[9], "0");
        // "0" is at position 0, so nine steps back wraps to order.size() - 9: position 28 of 37,
        // or 29 of 38.
        EXPECT_EQ(nine.front(), order[order.size() - 9]);
        EXPECT_EQ(nine.back(), order[9]);
        // Eighteen a side reach round the single-zero wheel; however large,
        // every pocket once.
        EXPECT_EQ(rules::neighbours("17", 18, wheel).size(), 37u);
        // Nineteen a side would be 39 pockets, more than either wheel has, so the result is capped
        // at the whole wheel. With 1 << 30, twice the count plus one no longer fits a 32-bit int,
        // so the cap must not depend on that sum.
        for (int n : {19, 40, 1 << 30}) {
            const auto all = rules::neighbours("17", n, wheel);
            EXPECT_EQ(all.size(), order.size()) << n;
            EXPECT_EQ(std::set<std::string_view>(all.begin(), all.end()).size(), order.size()) << n;
        }
    }
}

TEST(CallBetSpots, StraightUpOfEveryPocket)
{
    for (Wheel wheel : {Wheel::American, Wheel::European})
        for (int n = 1; n <= 36; ++n) {
            // Codes pad the number to two digits, "S1_05"; five characters and the terminator fit
            // in eight.
            char code[8];
            std::snprintf(code, sizeof code, "S1_%02d", n);
            EXPECT_EQ(rules::spot(rules::straightSpot(std::to_string(n), wheel)).code, code) << wheelName(wheel);
        }
    // The same text "0" maps to a different spot on each wheel, and a pocket the wheel lacks gives
    // -1.
    EXPECT_EQ(rules::straightSpot("0", Wheel::European), rules::kSpotE0);
    EXPECT_EQ(rules::straightSpot("0", Wheel::American), rules::kSpotA0);
    EXPECT_EQ(rules::straightSpot("00", Wheel::American), rules::kSpotA00);
    EXPECT_EQ(rules::straightSpot("00", Wheel::European), -1);
    EXPECT_EQ(rules::straightSpot("x", Wheel::European), -1);
}

TEST(CallBetSpots, SpotCoveringExactlyThosePockets)
{
    struct Row {
        std::vector<std::string_view> pockets;
        Wheel wheel;
        std::string code;  // empty: no spot
    };
    // Order and repeats don't matter: {"3", "0", "3"} finds the same split as {"0", "3"}. The
    // match must be exact, and it depends on the wheel, since S4_02U joins 2 and 3 with 0 on the
    // European wheel but with 00 on the American.
    const Row rows[] = {
        {{"29", "25", "28", "26"}, Wheel::European, "S4_29D"},
        {{"0", "3"}, Wheel::European, "S2_03"},
        {{"3", "0", "3"}, Wheel::European, "S2_03"},
        {{"0", "2", "3"}, Wheel::European, "S4_02U"},
        {{"00", "2", "3"}, Wheel::American, "S4_02U"},
        {{"0", "1", "2", "3"}, Wheel::European, "S6_01"},
        // The trio 0-2-3 and the split 0-3 have no spot on the double-zero wheel.
        {{"0", "2", "3"}, Wheel::American, ""},
        {{"0", "3"}, Wheel::American, ""},
        {{"1", "36"}, Wheel::European, ""},
        {{"00"}, Wheel::European, ""},
        {{}, Wheel::European, ""},
    };
    for (const Row& row : rows) {
        // A negative index means no spot; it becomes an empty text here so that spot() isn't
        // called with it, which would throw.
        const int spot = rules::spotCovering(row.pockets, row.wheel);
        EXPECT_EQ(spot >= 0 ? rules::spot(spot).code : std::string(), row.code)
            << wheelName(row.wheel) << " " << row.pockets.size() << " pockets from " << (row.pockets.empty() ? "" : row.pockets.front());
    }
}

TEST(CallBetReturns, ZerosFirstThenTheNumbers)
{
    // "S1_E0" is a 0-00 split under the American wheel.
    const int chips[] = {rules::kSpotE0, rules::straightSpot("5", Wheel::American),
                         rules::straightSpot("5", Wheel::American)};
    // The split pays 18 on either zero. The two chips on 5 are added up, 2 × 36 = 72, in one
    // entry.
    const std::vector<rules::PocketReturn> expected = {{"0", 18}, {"00", 18}, {"5", 72}};
    EXPECT_EQ(rules::returnsOf(chips, Wheel::American), expected);
    EXPECT_TRUE(rules::returnsOf({}, Wheel::European).empty());
}

// The nine chips of voisins, confirmed for one member and settled on every
// pocket of the European wheel: the bankroll moves by what the catalogue's
// multipliers pay on those chips, less the nine staked.
TEST(CallBetSettlement, VoisinsPaysWhatTheCatalogueSaysOnEveryEuropeanPocket)
{
    const auto chips = rules::sectorChips(Sector::Voisins, Wheel::European);
    ASSERT_EQ(chips.size(), 9u);
    rules::BetBook book;
    // Counting occurrences turns the chip list into a counter per spot, so the doubled spots read
    // 2. The display "7" is no zero, which keeps the stake at the full nine.
    book.confirm(
        2, [&](int spot) { return static_cast<std::int32_t>(std::count(chips.begin(), chips.end(), spot)); }, "7");
    ASSERT_EQ(book.stake(2), 9);

    const auto returns = rules::returnsOf(chips, Wheel::European);
    const std::array<std::string_view, rules::kMembers> start = {"1000", "1000", "1000", "1000", "1000"};
    int winning = 0;
    for (std::string_view pocket : rules::pockets(Wheel::European)) {
        SCOPED_TRACE(std::string("pocket ") + std::string(pocket));
        // The expected return is summed chip by chip, so doubled spots count twice. On 0 the two
        // chips on S4_02U pay 2 × 12 = 24 and the member ends at 1000 - 9 + 24 = 1015; on 1
        // nothing pays and 991 is left.
        std::int64_t oracle = 0;
        for (int spot : chips)
            oracle += rules::multiplier(spot, pocket, Wheel::European);
        const rules::Bankrolls after = rules::settle(start, pocket, Wheel::European, book).after;
        // The same nine come off on 0 too, since halving was decided by the display at confirm,
        // not by the settled pocket. Members without chips must keep their 1000.
        EXPECT_EQ(after, (rules::Bankrolls{1000, 1000, static_cast<std::int32_t>(1000 - 9 + oracle), 1000, 1000}));

        const auto shown = std::find_if(returns.begin(), returns.end(),
                                        [&](const rules::PocketReturn& r) { return r.pocket == pocket; });
        // returnsOf leaves out pockets that pay nothing, so a missing entry stands for 0.
        EXPECT_EQ(shown == returns.end() ? 0 : shown->chips, oracle);
        if (oracle > 0)
            ++winning;
    }
    // The seventeen pockets of the sector win, the twenty others lose.
    EXPECT_EQ(winning, 17);
    EXPECT_EQ(returns.size(), 17u);
}

} // namespace
