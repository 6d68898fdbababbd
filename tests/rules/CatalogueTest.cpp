// The catalogue checked against its rows written out by hand: codes, book
// order and the win table of every spot on both wheel kinds.

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "rules/Catalogue.h"

namespace {

using rules::Wheel;

// What one chip returns on one pocket under each wheel. A pocket with no entry in a row loses on
// both wheels.
struct Pay {
    std::string_view pocket;
    int american;
    int european;
};

// One expected spot. The order of its pays has no effect, because the tests look pockets up by
// text; the order of the rows does matter.
struct CatalogueRow {
    int index;
    std::string_view code;
    std::vector<Pay> pays;
};

// One row per spot in book order, with every pocket the spot wins and what it
// pays under the American and the European wheel (0: loses there).
const std::vector<CatalogueRow>& catalogueRows()
{
    // Built once, on the first call. A payout can vary by pocket and by wheel: S6_01 pays 6 on 1,
    // but on 0 it pays 7 American and 8 European. Rows give a European value for "00" as well,
    // because the win table answers for that pocket under either wheel even though the European
    // wheel has no such pocket.
    static const std::vector<CatalogueRow> rows = {
    {0, "S1_01", {{"1", 36, 36}}},
    {1, "S1_02", {{"2", 36, 36}}},
    {2, "S1_03", {{"3", 36, 36}}},
    {3, "S1_04", {{"4", 36, 36}}},
    {4, "S1_05", {{"5", 36, 36}}},
    {5, "S1_06", {{"6", 36, 36}}},
    {6, "S1_07", {{"7", 36, 36}}},
    {7, "S1_08", {{"8", 36, 36}}},
    {8, "S1_09", {{"9", 36, 36}}},
    {9, "S1_10", {{"10", 36, 36}}},
    {10, "S1_11", {{"11", 36, 36}}},
    {11, "S1_12", {{"12", 36, 36}}},
    {12, "S1_13", {{"13", 36, 36}}},
    {13, "S1_14", {{"14", 36, 36}}},
    {14, "S1_15", {{"15", 36, 36}}},
    {15, "S1_16", {{"16", 36, 36}}},
    {16, "S1_17", {{"17", 36, 36}}},
    {17, "S1_18", {{"18", 36, 36}}},
    {18, "S1_19", {{"19", 36, 36}}},
    {19, "S1_20", {{"20", 36, 36}}},
    {20, "S1_21", {{"21", 36, 36}}},
    {21, "S1_22", {{"22", 36, 36}}},
    {22, "S1_23", {{"23", 36, 36}}},
    {23, "S1_24", {{"24", 36, 36}}},
    {24, "S1_25", {{"25", 36, 36}}},
    {25, "S1_26", {{"26", 36, 36}}},
    {26, "S1_27", {{"27", 36, 36}}},
    {27, "S1_28", {{"28", 36, 36}}},
    {28, "S1_29", {{"29", 36, 36}}},
    {29, "S1_30", {{"30", 36, 36}}},
    {30, "S1_31", {{"31", 36, 36}}},
    {31, "S1_32", {{"32", 36, 36}}},
    {32, "S1_33", {{"33", 36, 36}}},
    {33, "S1_34", {{"34", 36, 36}}},
    {34, "S1_35", {{"35", 36, 36}}},
    {35, "S1_36", {{"36", 36, 36}}},
    {36, "S1_A0", {{"0", 36, 0}}},
    {37, "S1_A00", {{"00", 36, 36}}},
    {38, "S1_E0", {{"0", 18, 36}, {"00", 18, 18}}},
    {39, "S2_01", {{"0", 18, 18}, {"1", 18, 18}}},
    {40, "S2_02", {{"0", 12, 18}, {"2", 12, 18}, {"00", 12, 12}}},
    {41, "S2_03", {{"3", 18, 18}, {"00", 18, 18}, {"0", 0, 18}}},
    {42, "S2_04", {{"1", 18, 18}, {"4", 18, 18}}},
    {43, "S2_05", {{"2", 18, 18}, {"5", 18, 18}}},
    {44, "S2_06", {{"3", 18, 18}, {"6", 18, 18}}},
    {45, "S2_07", {{"4", 18, 18}, {"7", 18, 18}}},
    {46, "S2_08", {{"5", 18, 18}, {"8", 18, 18}}},
    {47, "S2_09", {{"6", 18, 18}, {"9", 18, 18}}},
    {48, "S2_10", {{"7", 18, 18}, {"10", 18, 18}}},
    {49, "S2_11", {{"8", 18, 18}, {"11", 18, 18}}},
    {50, "S2_12", {{"9", 18, 18}, {"12", 18, 18}}},
    {51, "S2_13", {{"10", 18, 18}, {"13", 18, 18}}},
    {52, "S2_14", {{"11", 18, 18}, {"14", 18, 18}}},
    {53, "S2_15", {{"12", 18, 18}, {"15", 18, 18}}},
    {54, "S2_16", {{"13", 18, 18}, {"16", 18, 18}}},
    {55, "S2_17", {{"14", 18, 18}, {"17", 18, 18}}},
    {56, "S2_18", {{"15", 18, 18}, {"18", 18, 18}}},
    {57, "S2_19", {{"16", 18, 18}, {"19", 18, 18}}},
    {58, "S2_20", {{"17", 18, 18}, {"20", 18, 18}}},
    {59, "S2_21", {{"18", 18, 18}, {"21", 18, 18}}},
    {60, "S2_22", {{"19", 18, 18}, {"22", 18, 18}}},
    {61, "S2_23", {{"20", 18, 18}, {"23", 18, 18}}},
    {62, "S2_24", {{"21", 18, 18}, {"24", 18, 18}}},
    {63, "S2_25", {{"22", 18, 18}, {"25", 18, 18}}},
    {64, "S2_26", {{"23", 18, 18}, {"26", 18, 18}}},
    {65, "S2_27", {{"24", 18, 18}, {"27", 18, 18}}},
    {66, "S2_28", {{"25", 18, 18}, {"28", 18, 18}}},
    {67, "S2_29", {{"26", 18, 18}, {"29", 18, 18}}},
    {68, "S2_30", {{"27", 18, 18}, {"30", 18, 18}}},
    {69, "S2_31", {{"28", 18, 18}, {"31", 18, 18}}},
    {70, "S2_32", {{"29", 18, 18}, {"32", 18, 18}}},
    {71, "S2_33", {{"30", 18, 18}, {"33", 18, 18}}},
    {72, "S2_34", {{"31", 18, 18}, {"34", 18, 18}}},
    {73, "S2_35", {{"32", 18, 18}, {"35", 18, 18}}},
    {74, "S2_36", {{"33", 18, 18}, {"36", 18, 18}}},
    {75, "S2_02D", {{"1", 18, 18}, {"2", 18, 18}}},
    {76, "S2_05D", {{"4", 18, 18}, {"5", 18, 18}}},
    {77, "S2_08D", {{"7", 18, 18}, {"8", 18, 18}}},
    {78, "S2_11D", {{"10", 18, 18}, {"11", 18, 18}}},
    {79, "S2_14D", {{"13", 18, 18}, {"14", 18, 18}}},
    {80, "S2_17D", {{"16", 18, 18}, {"17", 18, 18}}},
    {81, "S2_20D", {{"19", 18, 18}, {"20", 18, 18}}},
    {82, "S2_23D", {{"22", 18, 18}, {"23", 18, 18}}},
    {83, "S2_26D", {{"25", 18, 18}, {"26", 18, 18}}},
    {84, "S2_29D", {{"28", 18, 18}, {"29", 18, 18}}},
    {85, "S2_32D", {{"31", 18, 18}, {"32", 18, 18}}},
    {86, "S2_35D", {{"34", 18, 18}, {"35", 18, 18}}},
    {87, "S2_02U", {{"2", 18, 18}, {"3", 18, 18}}},
    {88, "S2_05U", {{"5", 18, 18}, {"6", 18, 18}}},
    {89, "S2_08U", {{"8", 18, 18}, {"9", 18, 18}}},
    {90, "S2_11U", {{"11", 18, 18}, {"12", 18, 18}}},
    {91, "S2_14U", {{"14", 18, 18}, {"15", 18, 18}}},
    {92, "S2_17U", {{"17", 18, 18}, {"18", 18, 18}}},
    {93, "S2_20U", {{"20", 18, 18}, {"21", 18, 18}}},
    {94, "S2_23U", {{"23", 18, 18}, {"24", 18, 18}}},
    {95, "S2_26U", {{"26", 18, 18}, {"27", 18, 18}}},
    {96, "S2_29U", {{"29", 18, 18}, {"30", 18, 18}}},
    {97, "S2_32U", {{"32", 18, 18}, {"33", 18, 18}}},
    {98, "S2_35U", {{"35", 18, 18}, {"36", 18, 18}}},
    {99, "S3_01", {{"1", 9, 9}, {"2", 9, 9}, {"3", 9, 9}}},
    {100, "S3_02", {{"4", 9, 9}, {"5", 9, 9}, {"6", 9, 9}}},
    {101, "S3_03", {{"7", 9, 9}, {"8", 9, 9}, {"9", 9, 9}}},
    {102, "S3_04", {{"10", 9, 9}, {"11", 9, 9}, {"12", 9, 9}}},
    {103, "S3_05", {{"13", 9, 9}, {"14", 9, 9}, {"15", 9, 9}}},
    {104, "S3_06", {{"16", 9, 9}, {"17", 9, 9}, {"18", 9, 9}}},
    {105, "S3_07", {{"19", 9, 9}, {"20", 9, 9}, {"21", 9, 9}}},
    {106, "S3_08", {{"22", 9, 9}, {"23", 9, 9}, {"24", 9, 9}}},
    {107, "S3_09", {{"25", 9, 9}, {"26", 9, 9}, {"27", 9, 9}}},
    {108, "S3_10", {{"28", 9, 9}, {"29", 9, 9}, {"30", 9, 9}}},
    {109, "S3_11", {{"31", 9, 9}, {"32", 9, 9}, {"33", 9, 9}}},
    {110, "S3_12", {{"34", 9, 9}, {"35", 9, 9}, {"36", 9, 9}}},
    {111, "S4_02D", {{"0", 12, 12}, {"1", 9, 9}, {"2", 9, 9}}},
    {112, "S4_05D", {{"1", 9, 9}, {"2", 9, 9}, {"4", 9, 9}, {"5", 9, 9}}},
    {113, "S4_08D", {{"4", 9, 9}, {"5", 9, 9}, {"7", 9, 9}, {"8", 9, 9}}},
    {114, "S4_11D", {{"7", 9, 9}, {"8", 9, 9}, {"10", 9, 9}, {"11", 9, 9}}},
    {115, "S4_14D", {{"10", 9, 9}, {"11", 9, 9}, {"13", 9, 9}, {"14", 9, 9}}},
    {116, "S4_17D", {{"13", 9, 9}, {"14", 9, 9}, {"16", 9, 9}, {"17", 9, 9}}},
    {117, "S4_20D", {{"16", 9, 9}, {"17", 9, 9}, {"19", 9, 9}, {"20", 9, 9}}},
    {118, "S4_23D", {{"19", 9, 9}, {"20", 9, 9}, {"22", 9, 9}, {"23", 9, 9}}},
    {119, "S4_26D", {{"22", 9, 9}, {"23", 9, 9}, {"25", 9, 9}, {"26", 9, 9}}},
    {120, "S4_29D", {{"25", 9, 9}, {"26", 9, 9}, {"28", 9, 9}, {"29", 9, 9}}},
    {121, "S4_32D", {{"28", 9, 9}, {"29", 9, 9}, {"31", 9, 9}, {"32", 9, 9}}},
    {122, "S4_35D", {{"31", 9, 9}, {"32", 9, 9}, {"34", 9, 9}, {"35", 9, 9}}},
    {123, "S4_02U", {{"2", 9, 9}, {"3", 9, 9}, {"00", 12, 12}, {"0", 0, 12}}},
    {124, "S4_05U", {{"2", 9, 9}, {"3", 9, 9}, {"5", 9, 9}, {"6", 9, 9}}},
    {125, "S4_08U", {{"5", 9, 9}, {"6", 9, 9}, {"8", 9, 9}, {"9", 9, 9}}},
    {126, "S4_11U", {{"8", 9, 9}, {"9", 9, 9}, {"11", 9, 9}, {"12", 9, 9}}},
    {127, "S4_14U", {{"11", 9, 9}, {"12", 9, 9}, {"14", 9, 9}, {"15", 9, 9}}},
    {128, "S4_17U", {{"14", 9, 9}, {"15", 9, 9}, {"17", 9, 9}, {"18", 9, 9}}},
    {129, "S4_20U", {{"17", 9, 9}, {"18", 9, 9}, {"20", 9, 9}, {"21", 9, 9}}},
    {130, "S4_23U", {{"20", 9, 9}, {"21", 9, 9}, {"23", 9, 9}, {"24", 9, 9}}},
    {131, "S4_26U", {{"23", 9, 9}, {"24", 9, 9}, {"26", 9, 9}, {"27", 9, 9}}},
    {132, "S4_29U", {{"26", 9, 9}, {"27", 9, 9}, {"29", 9, 9}, {"30", 9, 9}}},
    {133, "S4_32U", {{"29", 9, 9}, {"30", 9, 9}, {"32", 9, 9}, {"33", 9, 9}}},
    {134, "S4_35U", {{"32", 9, 9}, {"33", 9, 9}, {"35", 9, 9}, {"36", 9, 9}}},
    {135, "S6_01", {{"1", 6, 6}, {"2", 6, 6}, {"3", 6, 6}, {"0", 7, 8}, {"00", 7, 7}}},
    {136, "S6_02", {{"1", 6, 6}, {"2", 6, 6}, {"3", 6, 6}, {"4", 6, 6}, {"5", 6, 6}, {"6", 6, 6}}},
    {137, "S6_03", {{"4", 6, 6}, {"5", 6, 6}, {"6", 6, 6}, {"7", 6, 6}, {"8", 6, 6}, {"9", 6, 6}}},
    {138, "S6_04", {{"7", 6, 6}, {"8", 6, 6}, {"9", 6, 6}, {"10", 6, 6}, {"11", 6, 6}, {"12", 6, 6}}},
    {139, "S6_05", {{"10", 6, 6}, {"11", 6, 6}, {"12", 6, 6}, {"13", 6, 6}, {"14", 6, 6}, {"15", 6, 6}}},
    {140, "S6_06", {{"13", 6, 6}, {"14", 6, 6}, {"15", 6, 6}, {"16", 6, 6}, {"17", 6, 6}, {"18", 6, 6}}},
    {141, "S6_07", {{"16", 6, 6}, {"17", 6, 6}, {"18", 6, 6}, {"19", 6, 6}, {"20", 6, 6}, {"21", 6, 6}}},
    {142, "S6_08", {{"19", 6, 6}, {"20", 6, 6}, {"21", 6, 6}, {"22", 6, 6}, {"23", 6, 6}, {"24", 6, 6}}},
    {143, "S6_09", {{"22", 6, 6}, {"23", 6, 6}, {"24", 6, 6}, {"25", 6, 6}, {"26", 6, 6}, {"27", 6, 6}}},
    {144, "S6_10", {{"25", 6, 6}, {"26", 6, 6}, {"27", 6, 6}, {"28", 6, 6}, {"29", 6, 6}, {"30", 6, 6}}},
    {145, "S6_11", {{"28", 6, 6}, {"29", 6, 6}, {"30", 6, 6}, {"31", 6, 6}, {"32", 6, 6}, {"33", 6, 6}}},
    {146, "S6_12", {{"31", 6, 6}, {"32", 6, 6}, {"33", 6, 6}, {"34", 6, 6}, {"35", 6, 6}, {"36", 6, 6}}},
    {147, "S12_1", {{"1", 3, 3}, {"4", 3, 3}, {"7", 3, 3}, {"10", 3, 3}, {"13", 3, 3}, {"16", 3, 3}, {"19", 3, 3}, {"22", 3, 3}, {"25", 3, 3}, {"28", 3, 3}, {"31", 3, 3}, {"34", 3, 3}}},
    {148, "S12_2", {{"2", 3, 3}, {"5", 3, 3}, {"8", 3, 3}, {"11", 3, 3}, {"14", 3, 3}, {"17", 3, 3}, {"20", 3, 3}, {"23", 3, 3}, {"26", 3, 3}, {"29", 3, 3}, {"32", 3, 3}, {"35", 3, 3}}},
    {149, "S12_3", {{"3", 3, 3}, {"6", 3, 3}, {"9", 3, 3}, {"12", 3, 3}, {"15", 3, 3}, {"18", 3, 3}, {"21", 3, 3}, {"24", 3, 3}, {"27", 3, 3}, {"30", 3, 3}, {"33", 3, 3}, {"36", 3, 3}}},
    {150, "S12_F", {{"1", 3, 3}, {"2", 3, 3}, {"3", 3, 3}, {"4", 3, 3}, {"5", 3, 3}, {"6", 3, 3}, {"7", 3, 3}, {"8", 3, 3}, {"9", 3, 3}, {"10", 3, 3}, {"11", 3, 3}, {"12", 3, 3}}},
    {151, "S12_N", {{"13", 3, 3}, {"14", 3, 3}, {"15", 3, 3}, {"16", 3, 3}, {"17", 3, 3}, {"18", 3, 3}, {"19", 3, 3}, {"20", 3, 3}, {"21", 3, 3}, {"22", 3, 3}, {"23", 3, 3}, {"24", 3, 3}}},
    {152, "S12_T", {{"25", 3, 3}, {"26", 3, 3}, {"27", 3, 3}, {"28", 3, 3}, {"29", 3, 3}, {"30", 3, 3}, {"31", 3, 3}, {"32", 3, 3}, {"33", 3, 3}, {"34", 3, 3}, {"35", 3, 3}, {"36", 3, 3}}},
    {153, "S18_B", {{"2", 2, 2}, {"4", 2, 2}, {"6", 2, 2}, {"8", 2, 2}, {"10", 2, 2}, {"11", 2, 2}, {"13", 2, 2}, {"15", 2, 2}, {"17", 2, 2}, {"20", 2, 2}, {"22", 2, 2}, {"24", 2, 2}, {"26", 2, 2}, {"28", 2, 2}, {"29", 2, 2}, {"31", 2, 2}, {"33", 2, 2}, {"35", 2, 2}}},
    {154, "S18_D", {{"19", 2, 2}, {"20", 2, 2}, {"21", 2, 2}, {"22", 2, 2}, {"23", 2, 2}, {"24", 2, 2}, {"25", 2, 2}, {"26", 2, 2}, {"27", 2, 2}, {"28", 2, 2}, {"29", 2, 2}, {"30", 2, 2}, {"31", 2, 2}, {"32", 2, 2}, {"33", 2, 2}, {"34", 2, 2}, {"35", 2, 2}, {"36", 2, 2}}},
    {155, "S18_E", {{"2", 2, 2}, {"4", 2, 2}, {"6", 2, 2}, {"8", 2, 2}, {"10", 2, 2}, {"12", 2, 2}, {"14", 2, 2}, {"16", 2, 2}, {"18", 2, 2}, {"20", 2, 2}, {"22", 2, 2}, {"24", 2, 2}, {"26", 2, 2}, {"28", 2, 2}, {"30", 2, 2}, {"32", 2, 2}, {"34", 2, 2}, {"36", 2, 2}}},
    {156, "S18_O", {{"1", 2, 2}, {"3", 2, 2}, {"5", 2, 2}, {"7", 2, 2}, {"9", 2, 2}, {"11", 2, 2}, {"13", 2, 2}, {"15", 2, 2}, {"17", 2, 2}, {"19", 2, 2}, {"21", 2, 2}, {"23", 2, 2}, {"25", 2, 2}, {"27", 2, 2}, {"29", 2, 2}, {"31", 2, 2}, {"33", 2, 2}, {"35", 2, 2}}},
    {157, "S18_R", {{"1", 2, 2}, {"3", 2, 2}, {"5", 2, 2}, {"7", 2, 2}, {"9", 2, 2}, {"12", 2, 2}, {"14", 2, 2}, {"16", 2, 2}, {"18", 2, 2}, {"19", 2, 2}, {"21", 2, 2}, {"23", 2, 2}, {"25", 2, 2}, {"27", 2, 2}, {"30", 2, 2}, {"32", 2, 2}, {"34", 2, 2}, {"36", 2, 2}}},
    {158, "S18_U", {{"1", 2, 2}, {"2", 2, 2}, {"3", 2, 2}, {"4", 2, 2}, {"5", 2, 2}, {"6", 2, 2}, {"7", 2, 2}, {"8", 2, 2}, {"9", 2, 2}, {"10", 2, 2}, {"11", 2, 2}, {"12", 2, 2}, {"13", 2, 2}, {"14", 2, 2}, {"15", 2, 2}, {"16", 2, 2}, {"17", 2, 2}, {"18", 2, 2}}},
    };
    return rows;
}

// In pocket id order: the number n has id n - 1, "0" has 36 and "00" has 37. "00" must stay last,
// because the European list is checked as this one without its final entry.
constexpr std::string_view kAllPockets[] = {
    "1",  "2",  "3",  "4",  "5",  "6",  "7",  "8",  "9",  "10", "11", "12", "13",
    "14", "15", "16", "17", "18", "19", "20", "21", "22", "23", "24", "25", "26",
    "27", "28", "29", "30", "31", "32", "33", "34", "35", "36", "0",  "00"};

constexpr Wheel kWheels[] = {Wheel::American, Wheel::European};

const char* wheelName(Wheel w) { return w == Wheel::American ? "American" : "European"; }

using CodeAndMultiplier = std::pair<std::string, int>;

// Keeps the order winningSpots gives, so comparing with expectedWinsOf checks the order of the
// wins as well as their amounts.
std::vector<CodeAndMultiplier> winsOf(std::string_view pocket, Wheel wheel)
{
    std::vector<CodeAndMultiplier> out;
    for (const rules::Win& w : rules::winningSpots(pocket, wheel))
        out.emplace_back(rules::spot(w.spot).code, w.multiplier);
    return out;
}

// Builds the same list from the handwritten rows. Walking them in book order gives the wins in
// ascending spot index.
std::vector<CodeAndMultiplier> expectedWinsOf(std::string_view pocket, Wheel wheel)
{
    std::vector<CodeAndMultiplier> out;
    for (const CatalogueRow& row : catalogueRows())
        for (const Pay& p : row.pays)
            if (p.pocket == pocket) {
                const int m = wheel == Wheel::American ? p.american : p.european;
                // A listed 0 marks a pocket that pays under the other wheel only, such as 0 on
                // S1_A0, and must not appear as a win.
                if (m != 0)
                    out.emplace_back(std::string(row.code), m);
            }
    return out;
}

TEST(Catalogue, RowsGiveBookOrderAndCodes)
{
    // Fatal checks, since the loop below uses each row's index to reach into spots().
    ASSERT_EQ(catalogueRows().size(), static_cast<std::size_t>(rules::kSpotCount));
    ASSERT_EQ(rules::spots().size(), static_cast<std::size_t>(rules::kSpotCount));
    for (const CatalogueRow& row : catalogueRows()) {
        SCOPED_TRACE(row.code);
        const rules::Spot& s = rules::spot(row.index);
        EXPECT_EQ(s.index, row.index);
        // Comparing addresses shows that spot() refers to the element inside spots() and not to a
        // copy.
        EXPECT_EQ(&rules::spots()[static_cast<std::size_t>(row.index)], &s);
        EXPECT_EQ(s.code, row.code);
        // The family is the number between "S" and "_".
        EXPECT_EQ(std::to_string(s.family), row.code.substr(1, row.code.find('_') - 1));
    }
}

// Other tests and callers use these indexes directly, so a spot inserted ahead of the zero cells
// must shift the constants too.
TEST(Catalogue, NamedIndexesPointAtTheZeroCells)
{
    EXPECT_EQ(rules::spot(rules::kSpotA0).code, "S1_A0");
    EXPECT_EQ(rules::spot(rules::kSpotA00).code, "S1_A00");
    EXPECT_EQ(rules::spot(rules::kSpotE0).code, "S1_E0");
}

TEST(Catalogue, SpotByIndexOutsideTheBookThrows)
{
    // The two indexes just outside the valid range of 0 to 158.
    EXPECT_THROW(rules::spot(-1), std::out_of_range);
    EXPECT_THROW(rules::spot(rules::kSpotCount), std::out_of_range);
}

TEST(Catalogue, CodesAreDistinct)
{
    std::set<std::string> codes;
    for (const rules::Spot& s : rules::spots())
        codes.insert(s.code);
    // The set drops repeats, so two spots sharing a code would leave fewer than 159. The literal
    // also pins the size of the book apart from kSpotCount.
    EXPECT_EQ(codes.size(), 159u);
}

TEST(Catalogue, SpotByCodeIsExactAndCaseSensitive)
{
    for (const CatalogueRow& row : catalogueRows()) {
        const rules::Spot* s = rules::spotByCode(row.code);
        ASSERT_NE(s, nullptr) << row.code;
        EXPECT_EQ(s->index, row.index) << row.code;
    }
    // Near misses of real codes: other case, no zero padding, blanks, a line end, an extra prefix,
    // or just the start of a code. Each must give null, as the lookup neither trims nor
    // normalises.
    for (std::string_view text : {"s1_01", "S1_1", " S1_01", "S1_01 ", "RE1_01", "LS1_01", "S18_r",
                                  "S1_a0", "S2_02d", "S1_0", "S1_E00", "S", "", "S1_01\n"})
        EXPECT_EQ(rules::spotByCode(text), nullptr) << '"' << text << '"';
    // The explicit length of 6 makes the zero byte part of the text. A comparison that stopped at
    // that byte would wrongly find S1_01.
    EXPECT_EQ(rules::spotByCode(std::string_view("S1_01\0", 6)), nullptr);
}

// Each spot's kind is data of the catalogue; here it is checked against
// what the spot wins: a kind wins its number of pockets on every wheel the
// spot wins on, and the few spots that change kind with the wheel are the
// ones listed.
TEST(Catalogue, EveryKindWinsItsCountOfPocketsOnEachWheel)
{
    using rules::Kind;
    // Asks only about pockets the wheel has. S1_E0 therefore wins two under the American wheel but
    // one under the European, although its row also has a European value for 00.
    auto pocketsWon = [](int spot, Wheel wheel) {
        int n = 0;
        for (std::string_view p : rules::pockets(wheel))
            n += rules::multiplier(spot, p, wheel) > 0;
        return n;
    };
    // How many pockets each kind covers. The default serves the six even-money kinds with 18
    // numbers each.
    auto expected = [](Kind kind, Wheel wheel) {
        switch (kind) {
        case Kind::Straight: return 1;
        case Kind::Split: return 2;
        case Kind::Trio: return 3;
        case Kind::Corner: return 4;
        case Kind::Street: return 3;
        case Kind::SixLine: return 6;
        // 0, 00, 1, 2, 3 on the American wheel; 0, 1, 2, 3 on the European.
        case Kind::ZeroLine: return wheel == Wheel::American ? 5 : 4;
        case Kind::Column:
        case Kind::Dozen: return 12;
        default: return 18;
        }
    };
    // Cells with nothing to win on the European wheel. S1_A0 pays 0 there, and S1_A00 pays only on
    // 00, which isn't among that wheel's pockets.
    const std::set<std::pair<std::string, Wheel>> dead = {{"S1_A0", Wheel::European}, {"S1_A00", Wheel::European}};
    for (Wheel wheel : kWheels)
        for (const rules::Spot& s : rules::spots()) {
            SCOPED_TRACE(s.code + " " + wheelName(wheel));
            const int won = pocketsWon(s.index, wheel);
            if (dead.count({s.code, wheel})) {
                EXPECT_EQ(won, 0);
                EXPECT_EQ(s.kind(wheel), Kind::Straight) << "a dead cell keeps its cell's kind";
                continue;
            }
            // For example, S6_01 wins 0, 00, 1, 2 and 3 under the American wheel, five pockets,
            // and four under the European.
            EXPECT_EQ(won, expected(s.kind(wheel), wheel));
            // Families 12 and 18 are the outside bets, so the kind and the number in the code must
            // agree on which side a spot lies.
            EXPECT_EQ(rules::isOutside(s.kind(wheel)), s.family >= 12);
        }

    struct Differs {
        const char* code;
        Kind american;
        Kind european;
    };
    // S1_E0 joins 0 and 00 on the American wheel but is a single 0 on the European. S2_02 covers
    // 0, 00 and 2 on the American wheel and loses the 00 on the European.
    const Differs differs[] = {{"S1_E0", Kind::Split, Kind::Straight}, {"S2_02", Kind::Trio, Kind::Split}};
    for (const rules::Spot& s : rules::spots()) {
        const auto* d = std::find_if(std::begin(differs), std::end(differs), [&](const Differs& x) { return s.code == x.code; });
        // A spot that isn't listed must have one kind on both wheels, so a new change of kind
        // fails until it is added to the list.
        if (d == std::end(differs)) {
            EXPECT_EQ(s.kind(Wheel::American), s.kind(Wheel::European)) << s.code;
            continue;
        }
        EXPECT_EQ(s.kind(Wheel::American), d->american) << s.code;
        EXPECT_EQ(s.kind(Wheel::European), d->european) << s.code;
    }
}

// A straight's cell is the one pocket it wins wherever it wins; every other
// spot has no cell.
TEST(Catalogue, StraightCellsAreTheirPockets)
{
    int straights = 0;
    for (const rules::Spot& s : rules::spots()) {
        SCOPED_TRACE(s.code);
        if (s.family != 1) {
            // -1 marks a spot without a cell, a value no pocket id uses.
            EXPECT_EQ(s.cell, -1);
            continue;
        }
        ++straights;
        for (Wheel wheel : kWheels) {
            // Skips S1_E0 under the American wheel, where it is a split and also wins 00, which
            // isn't its cell.
            if (s.kind(wheel) != rules::Kind::Straight)
                continue;
            // What a straight wins is its cell's pocket, or nothing where
            // the wheel has no such pocket.
            for (std::string_view p : rules::pockets(wheel))
                if (rules::multiplier(s.index, p, wheel) > 0)
                    EXPECT_EQ(rules::pocketOf(p), s.cell) << p;
        }
    }
    // The 36 numbers plus the three zero cells S1_A0, S1_A00 and S1_E0.
    EXPECT_EQ(straights, 39);
    EXPECT_EQ(rules::spot(rules::kSpotA0).cell, rules::kPocketZero);
    EXPECT_EQ(rules::spot(rules::kSpotA00).cell, rules::kPocketDoubleZero);
    // Shares its cell with S1_A0, so a cell alone doesn't identify a spot; the wheel is needed as
    // well.
    EXPECT_EQ(rules::spot(rules::kSpotE0).cell, rules::kPocketZero);
}

// Which outside bet a spot is, against the numbers each one covers.
TEST(Catalogue, OutsideBetsSayWhichTheyAre)
{
    using rules::Outside;
    // Lists the numbers from 1 to 36 that pass a test, in ascending order. The order matters
    // because the result is compared with a spot's numbers as a vector.
    auto numbers = [](auto pred) {
        std::vector<int> out;
        for (int n = 1; n <= 36; ++n)
            if (pred(n))
                out.push_back(n);
        return out;
    };
    struct Case {
        Outside outside;
        rules::Kind kind;
        const char* code;
        std::vector<int> numbers;
    };
    // The covered numbers come from arithmetic and not from the catalogue, so the two can
    // disagree. Column1 is n % 3 == 1, that is 1, 4, 7 up to 34. S18_U is the low half and S18_D
    // the high. Zeros satisfy no case, as the helper starts at 1; without that, 0 would count as
    // even.
    const Case cases[] = {
        {Outside::Column1, rules::Kind::Column, "S12_1", numbers([](int n) { return n % 3 == 1; })},
        {Outside::Column2, rules::Kind::Column, "S12_2", numbers([](int n) { return n % 3 == 2; })},
        {Outside::Column3, rules::Kind::Column, "S12_3", numbers([](int n) { return n % 3 == 0; })},
        {Outside::Dozen1, rules::Kind::Dozen, "S12_F", numbers([](int n) { return n <= 12; })},
        {Outside::Dozen2, rules::Kind::Dozen, "S12_N", numbers([](int n) { return n > 12 && n <= 24; })},
        {Outside::Dozen3, rules::Kind::Dozen, "S12_T", numbers([](int n) { return n > 24; })},
        {Outside::Low, rules::Kind::Low, "S18_U", numbers([](int n) { return n <= 18; })},
        {Outside::High, rules::Kind::High, "S18_D", numbers([](int n) { return n > 18; })},
        {Outside::Even, rules::Kind::Even, "S18_E", numbers([](int n) { return n % 2 == 0; })},
        {Outside::Odd, rules::Kind::Odd, "S18_O", numbers([](int n) { return n % 2 == 1; })},
        {Outside::Red, rules::Kind::Red, "S18_R", numbers([](int n) { return rules::isRed(n); })},
        {Outside::Black, rules::Kind::Black, "S18_B", numbers([](int n) { return !rules::isRed(n); })},
    };
    int outside = 0;
    for (const rules::Spot& s : rules::spots())
        outside += s.outside != Outside::None;
    // Three columns, three dozens and six even-money bets. Together with the twelve cases below,
    // this shows that no other spot is marked as an outside bet.
    EXPECT_EQ(outside, 12);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        const rules::Spot& s = *rules::spotByCode(c.code);
        EXPECT_EQ(s.outside, c.outside);
        EXPECT_EQ(s.kind(Wheel::American), c.kind);
        EXPECT_EQ(s.kind(Wheel::European), c.kind);
        EXPECT_EQ(s.numbers, c.numbers);
    }
}

// The whole win table, pocket by pocket, against the rows above.
TEST(WinTables, EveryPocketOnBothWheelsWinsItsCatalogueRows)
{
    // Goes over all 38 pocket texts for both wheels, so it also covers 00 under the European
    // wheel, where the table still has wins.
    for (Wheel wheel : kWheels)
        for (std::string_view pocket : kAllPockets) {
            SCOPED_TRACE(std::string(wheelName(wheel)) + " pocket " + std::string(pocket));
            const auto expected = expectedWinsOf(pocket, wheel);
            EXPECT_EQ(winsOf(pocket, wheel), expected);

            const int id = rules::pocketOf(pocket);
            const auto byText = rules::winningSpots(pocket, wheel);
            const auto byId = rules::winningSpots(id, wheel);
            // Equal data pointers mean that the lookup by text ends in the same stored list as the
            // lookup by id, and doesn't build one of its own.
            EXPECT_EQ(byText.data(), byId.data());
            EXPECT_EQ(byText.size(), byId.size());

            // Asks multiplier about losing spots too. m stays 0 when the row has no entry for the
            // pocket, so a win the rows don't list fails here.
            for (const CatalogueRow& row : catalogueRows()) {
                int m = 0;
                for (const Pay& p : row.pays)
                    if (p.pocket == pocket)
                        m = wheel == Wheel::American ? p.american : p.european;
                EXPECT_EQ(rules::multiplier(row.index, pocket, wheel), m) << row.code;
            }
        }
}

TEST(WinTables, Pocket17WinsItsSeventeenSpots)
{
    // A middle-row number away from the table's ends: one straight, four splits, one street, four
    // corners, two six-lines, one column, one dozen and three even-money spots make 17.
    const std::vector<CodeAndMultiplier> expected = {
        {"S1_17", 36}, {"S2_17", 18},  {"S2_20", 18},  {"S2_17D", 18}, {"S2_17U", 18}, {"S3_06", 9},
        {"S4_17D", 9}, {"S4_20D", 9},  {"S4_17U", 9},  {"S4_20U", 9},  {"S6_06", 6},   {"S6_07", 6},
        {"S12_2", 3},  {"S12_N", 3},   {"S18_B", 2},   {"S18_O", 2},   {"S18_U", 2}};
    for (Wheel wheel : kWheels)
        EXPECT_EQ(winsOf("17", wheel), expected) << wheelName(wheel);
}

TEST(WinTables, ZeroPockets)
{
    struct Case {
        std::string_view pocket;
        Wheel wheel;
        std::vector<CodeAndMultiplier> wins;
    };
    // Shared by both wheels, because a lookup of 00 gives the same wins under either.
    const std::vector<CodeAndMultiplier> doubleZero = {{"S1_A00", 36}, {"S1_E0", 18},  {"S2_02", 12},
                                                       {"S2_03", 18},  {"S4_02U", 12}, {"S6_01", 7}};
    // Under the European wheel 0 loses S1_A0 but gains S2_03 and S4_02U, which join the American
    // 00 instead. S1_E0 rises from 18 to 36, as it is no longer a split.
    const Case cases[] = {
        {"0", Wheel::American,
         {{"S1_A0", 36}, {"S1_E0", 18}, {"S2_01", 18}, {"S2_02", 12}, {"S4_02D", 12}, {"S6_01", 7}}},
        {"0", Wheel::European,
         {{"S1_E0", 36}, {"S2_01", 18}, {"S2_02", 18}, {"S2_03", 18}, {"S4_02D", 12}, {"S4_02U", 12},
          {"S6_01", 8}}},
        {"00", Wheel::American, doubleZero},
        {"00", Wheel::European, doubleZero},
    };
    for (const Case& c : cases)
        EXPECT_EQ(winsOf(c.pocket, c.wheel), c.wins) << wheelName(c.wheel) << " pocket " << c.pocket;
}

TEST(WinTables, OnlyZeroAndTwoPayDifferentlyUnderTheTwoWheels)
{
    for (std::string_view pocket : kAllPockets) {
        // The two exceptions: 0 changes several spots, and 2 changes just S2_02, checked below the
        // loop.
        if (pocket == "0" || pocket == "2")
            continue;
        EXPECT_EQ(winsOf(pocket, Wheel::American), winsOf(pocket, Wheel::European)) << pocket;
    }
    const rules::Spot* s202 = rules::spotByCode("S2_02");
    ASSERT_NE(s202, nullptr);
    // Three pockets share the spot on the American wheel, so 2 pays 12; on the European wheel just
    // 0 and 2 share it and it pays 18.
    EXPECT_EQ(rules::multiplier(s202->index, "2", Wheel::American), 12);
    EXPECT_EQ(rules::multiplier(s202->index, "2", Wheel::European), 18);
}

TEST(WinTables, PocketOneWinsTheZeroColumnSpotsOnBothWheels)
{
    for (Wheel wheel : kWheels) {
        const auto wins = winsOf("1", wheel);
        // The straight, three splits, the street, two corner-family spots, two six-family spots, a
        // column, a dozen and three even-money spots make 14. The three looked for below are the
        // ones that join 1 to the zeros.
        EXPECT_EQ(wins.size(), 14u) << wheelName(wheel);
        for (const CodeAndMultiplier& cm : std::vector<CodeAndMultiplier>{{"S2_01", 18}, {"S4_02D", 9}, {"S6_01", 6}})
            EXPECT_NE(std::find(wins.begin(), wins.end(), cm), wins.end()) << wheelName(wheel) << ' ' << cm.first;
    }
}

TEST(WinTables, AmericanZeroCellNeverWinsUnderTheEuropeanWheel)
{
    // Here the zero straight is S1_E0, so a chip left on the American cell must not pay on any
    // pocket, not even 00.
    for (std::string_view pocket : kAllPockets)
        EXPECT_EQ(rules::multiplier(rules::kSpotA0, pocket, Wheel::European), 0) << pocket;
}

// Counts the winning spots of each number without looking at their codes.
TEST(WinTables, SpotsWonPerNumber)
{
    // Middle row 17, top and bottom rows 14; the last column has no
    // neighbours to its right: 34 and 36 11, 35 13.
    constexpr int expected[36] = {14, 17, 14, 14, 17, 14, 14, 17, 14, 14, 17, 14,
                                  14, 17, 14, 14, 17, 14, 14, 17, 14, 14, 17, 14,
                                  14, 17, 14, 14, 17, 14, 14, 17, 14, 11, 13, 11};
    // The first column keeps the full counts because spots shared with the zeros replace its
    // missing neighbours: 1 has S2_01, S4_02D and S6_01. At the other end 34 lacks a split, a
    // corner and a six-line, so 14 - 3 = 11, while 35 lacks one more corner, so 17 - 4 = 13.
    for (Wheel wheel : kWheels)
        for (int n = 1; n <= 36; ++n)
            EXPECT_EQ(rules::winningSpots(std::to_string(n), wheel).size(), static_cast<std::size_t>(expected[n - 1]))
                << wheelName(wheel) << " number " << n;
}

TEST(WinTables, EachNumberHasOneStraightStreetColumnDozenAndThreeEvenMoneySpots)
{
    for (int n = 1; n <= 36; ++n) {
        int straights = 0, streets = 0, columns = 0, dozens = 0, evenMoney = 0;
        for (const rules::Win& w : rules::winningSpots(std::to_string(n), Wheel::American)) {
            const rules::Spot& s = rules::spot(w.spot);
            straights += s.family == 1;
            // Streets are counted by family, since their codes have one of their own. Columns and
            // dozens share family 12, so the next two lines need the kind to tell them apart.
            streets += s.family == 3;
            columns += s.kind(Wheel::American) == rules::Kind::Column;
            dozens += s.kind(Wheel::American) == rules::Kind::Dozen;
            evenMoney += s.family == 18;
        }
        SCOPED_TRACE(n);
        EXPECT_EQ(straights, 1);
        EXPECT_EQ(streets, 1);
        EXPECT_EQ(columns, 1);
        EXPECT_EQ(dozens, 1);
        // One of red and black, one of even and odd, one of low and high.
        EXPECT_EQ(evenMoney, 3);
    }
}

// One wheel is enough here. The wheel changes how much a number pays, as with 2 on S2_02, but not
// which numbers a spot wins. Spots that cover only zeros, such as S1_A0, must have an empty list.
TEST(WinTables, SpotNumbersAreTheNumbersItWins)
{
    for (const rules::Spot& s : rules::spots()) {
        std::vector<int> won;
        for (int n = 1; n <= 36; ++n)
            if (rules::multiplier(s.index, std::to_string(n), Wheel::American) != 0)
                won.push_back(n);
        // Both lists are compared in order, so a spot's numbers must also be ascending.
        EXPECT_EQ(s.numbers, won) << s.code;
    }
}

TEST(WinTables, TextsThatAreNoPocketWinNothing)
{
    // Pocket texts must match exactly, with no trimming, sign, padding or other digit forms. "37"
    // is refused as a text although 37 is a valid id, that of "00"; texts and ids must not be
    // mixed up.
    for (std::string_view text : {"", "05", "+5", "37", " 5", "5 ", "０", "-0", "000", "00 ", "1\n", "5.0",
                                  "38", "100", "-1", "0x1"}) {
        SCOPED_TRACE('"' + std::string(text) + '"');
        EXPECT_EQ(rules::pocketOf(text), -1);
        for (Wheel wheel : kWheels) {
            EXPECT_TRUE(rules::winningSpots(text, wheel).empty());
            for (int i = 0; i < rules::kSpotCount; ++i)
                EXPECT_EQ(rules::multiplier(i, text, wheel), 0) << rules::spot(i).code;
        }
    }
    // Ids outside 0 to 37 give an empty list and don't throw, unlike spot(). The -1 that pocketOf
    // returns for an unknown text can therefore be passed straight on.
    EXPECT_TRUE(rules::winningSpots(-1, Wheel::American).empty());
    EXPECT_TRUE(rules::winningSpots(rules::kPocketCount, Wheel::European).empty());
}

TEST(Pockets, WheelKindsAndTexts)
{
    const auto american = rules::pockets(Wheel::American);
    const auto european = rules::pockets(Wheel::European);
    EXPECT_EQ(std::vector<std::string_view>(american.begin(), american.end()),
              std::vector<std::string_view>(std::begin(kAllPockets), std::end(kAllPockets)));
    // The European list is the American one without its last entry, so the ids of the other 37
    // pockets are the same on both wheels.
    EXPECT_EQ(std::vector<std::string_view>(european.begin(), european.end()),
              std::vector<std::string_view>(std::begin(kAllPockets), std::end(kAllPockets) - 1));
    // Checks the round trip from id to text and back for each pocket.
    for (int id = 0; id < rules::kPocketCount; ++id) {
        EXPECT_EQ(rules::pocketText(id), kAllPockets[id]);
        EXPECT_EQ(rules::pocketOf(kAllPockets[id]), id);
    }
    EXPECT_EQ(rules::pocketOf("0"), rules::kPocketZero);
    EXPECT_EQ(rules::pocketOf("00"), rules::kPocketDoubleZero);
}

TEST(Pockets, RedNumbers)
{
    const std::set<int> red = {1, 3, 5, 7, 9, 12, 14, 16, 18, 19, 21, 23, 25, 27, 30, 32, 34, 36};
    // Runs one past each end of the numbers: 0 and 37 must answer false. isRed takes the number
    // itself, not the pocket id, which is one lower.
    for (int n = 0; n <= 37; ++n)
        EXPECT_EQ(rules::isRed(n), red.count(n) == 1) << n;
}

// The wheel's order holds each pocket of its kind once, starts at 0, and
// alternates red and black between the zeros, as the real wheels do; the
// American 00 sits opposite its 0.
TEST(Pockets, WheelOrder)
{
    for (Wheel wheel : {Wheel::American, Wheel::European}) {
        const auto order = rules::wheelOrder(wheel);
        const auto all = rules::pockets(wheel);
        // Equal sizes together with the equal sets below rule out repeats: a pocket listed twice
        // would leave another one missing.
        ASSERT_EQ(order.size(), all.size());
        EXPECT_EQ(std::set<std::string_view>(order.begin(), order.end()),
                  std::set<std::string_view>(all.begin(), all.end()));
        EXPECT_EQ(order.front(), "0");
        // Stops before the pair of last and first. That pair holds "0", so the colour check would
        // skip it anyway.
        for (std::size_t i = 0; i + 1 < order.size(); ++i) {
            const int a = rules::pocketOf(order[i]), b = rules::pocketOf(order[i + 1]);
            // Ids 36 and 37 are the zeros, which have no red or black to alternate with.
            if (a >= rules::kPocketZero || b >= rules::kPocketZero)
                continue;
            // The + 1 turns an id back into its number: id 0 is number 1.
            EXPECT_NE(rules::isRed(a + 1), rules::isRed(b + 1)) << order[i] << " beside " << order[i + 1];
        }
    }
    const auto american = rules::wheelOrder(Wheel::American);
    // 38 / 2 = 19, so 00 lies nineteen places from 0 in either direction.
    EXPECT_EQ(american[american.size() / 2], "00");
    const auto european = rules::wheelOrder(Wheel::European);
    // Fixes the direction of the list. A mirrored order would pass all the checks above but would
    // put 26 next to 0 at the front and 32 at the end.
    EXPECT_EQ(european[1], "32");
    EXPECT_EQ(european.back(), "26");
}

TEST(Pockets, ZeroSpotsShownPerWheel)
{
    const auto american = rules::zeroSpotsShown(Wheel::American);
    const auto european = rules::zeroSpotsShown(Wheel::European);
    // Indexes 36 and 37 are S1_A0 and S1_A00, and 38 is S1_E0. Each wheel shows its own zero
    // cells, so the two lists share no spot.
    EXPECT_EQ(std::vector<int>(american.begin(), american.end()), (std::vector<int>{36, 37}));
    EXPECT_EQ(std::vector<int>(european.begin(), european.end()), std::vector<int>{38});
}

} // namespace

TEST(Pockets, ColourOfEveryPocketAndOfTextsThatAreNone)
{
    using rules::PocketColour;
    // Both zeros are green, and a text that isn't exactly a pocket gets None, so "05" and "5 "
    // don't take the colour of 5.
    const std::pair<const char*, PocketColour> cases[] = {
        {"1", PocketColour::Red},   {"2", PocketColour::Black}, {"10", PocketColour::Black},
        {"19", PocketColour::Red},  {"36", PocketColour::Red},  {"0", PocketColour::Green},
        {"00", PocketColour::Green}, {"05", PocketColour::None}, {"5 ", PocketColour::None},
        {"37", PocketColour::None}, {"", PocketColour::None},   {"000", PocketColour::None},
    };
    for (const auto& [text, colour] : cases)
        EXPECT_EQ(rules::pocketColour(text), colour) << '"' << text << '"';
    // The even-money spots of red and black win exactly on their colour.
    const int red = rules::spotByCode("S18_R")->index;
    const int black = rules::spotByCode("S18_B")->index;
    // The win table and the colour function are two routes to the same fact. Comparing win with
    // colour in both directions means that each number must win on its own colour's spot and lose
    // on the other. The zeros are left out, as they win on neither.
    for (int n = 1; n <= 36; ++n) {
        const std::string text = std::to_string(n);
        EXPECT_EQ(rules::multiplier(red, text, rules::Wheel::American) != 0,
                  rules::pocketColour(text) == PocketColour::Red) << n;
        EXPECT_EQ(rules::multiplier(black, text, rules::Wheel::American) != 0,
                  rules::pocketColour(text) == PocketColour::Black) << n;
    }
}
