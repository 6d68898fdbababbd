// The exact expected value of bets, against sums of the table's own
// multipliers worked out by hand, and the bets a player names.

#include <gtest/gtest.h>

#include "lab/Lab.h"

namespace {

using rules::Wheel;

struct EdgeCase {
    const char* code;
    Wheel wheel;
    int returned;    // multipliers summed over the wheel's pockets
    int pockets;
    double percent;  // (returned - pockets) / pockets, in percent
};

TEST(LabEdge, ExactExpectedValueOfEveryKindOfBetOnBothWheels)
{
    const EdgeCase cases[] = {
        // Even money: 18 numbers at 2.
        {"S18_R", Wheel::American, 36, 38, -5.263157894736842},
        {"S18_R", Wheel::European, 36, 37, -2.702702702702703},
        // Dozen: 12 numbers at 3.
        {"S12_N", Wheel::American, 36, 38, -5.263157894736842},
        {"S12_N", Wheel::European, 36, 37, -2.702702702702703},
        // Straight: one number at 36.
        {"S1_17", Wheel::American, 36, 38, -5.263157894736842},
        {"S1_17", Wheel::European, 36, 37, -2.702702702702703},
        // Split 2-5: two numbers at 18.
        {"S2_05", Wheel::American, 36, 38, -5.263157894736842},
        {"S2_05", Wheel::European, 36, 37, -2.702702702702703},
        // Street 1-2-3: three numbers at 9 here, not 12.
        {"S3_01", Wheel::American, 27, 38, -28.947368421052632},
        {"S3_01", Wheel::European, 27, 37, -27.027027027027028},
        // Trio 0-1-2: 0 at 12, 1 and 2 at 9.
        {"S4_02D", Wheel::American, 30, 38, -21.052631578947368},
        {"S4_02D", Wheel::European, 30, 37, -18.918918918918919},
        // Trio 00-2-3: 2 and 3 at 9, 00 at 12; the European wheel pays 0 at 12.
        {"S4_02U", Wheel::American, 30, 38, -21.052631578947368},
        {"S4_02U", Wheel::European, 30, 37, -18.918918918918919},
        // Zero line: 1, 2, 3 at 6; 0 and 00 at 7 (American), 0 at 8 (European).
        {"S6_01", Wheel::American, 32, 38, -15.789473684210526},
        {"S6_01", Wheel::European, 26, 37, -29.72972972972973},
        // S2_02: 0, 2 and 00 at 12 (American); 0 and 2 at 18 (European).
        {"S2_02", Wheel::American, 36, 38, -5.263157894736842},
        {"S2_02", Wheel::European, 36, 37, -2.702702702702703},
        // The American 0 cell pays nothing on the European wheel.
        {"S1_A0", Wheel::American, 36, 38, -5.263157894736842},
        {"S1_A0", Wheel::European, 0, 37, -100.0},
        // The European 0 cell: 0 and 00 at 18 (American), 0 at 36.
        {"S1_E0", Wheel::American, 36, 38, -5.263157894736842},
        {"S1_E0", Wheel::European, 36, 37, -2.702702702702703},
    };
    for (const EdgeCase& c : cases) {
        SCOPED_TRACE(std::string(c.code) + (c.wheel == Wheel::American ? " American" : " European"));
        const auto spot = lab::namedBet(c.code);
        ASSERT_TRUE(spot);
        const lab::Edge e = lab::edge(*spot, c.wheel);
        EXPECT_EQ(e, (lab::Edge{c.returned, c.pockets}));
        EXPECT_NEAR(e.percent(), c.percent, 1e-9);
        EXPECT_NEAR(e.houseEdge(), -c.percent, 1e-9);
    }
}

TEST(LabEdge, NoSpotOfTheCataloguePaysMoreThanItTakes)
{
    for (Wheel wheel : {Wheel::American, Wheel::European})
        for (const rules::Spot& s : rules::spots()) {
            SCOPED_TRACE(s.code);
            EXPECT_LT(lab::edge(s.index, wheel).percent(), 0.0);
        }
}

TEST(LabBets, NamesAndCodesLeadToTheirSpots)
{
    const std::pair<const char*, const char*> named[] = {
        {"red", "S18_R"},     {"black", "S18_B"},   {"odd", "S18_O"},     {"even", "S18_E"},
        {"low", "S18_U"},     {"high", "S18_D"},    {"dozen1", "S12_F"},  {"dozen2", "S12_N"},
        {"dozen3", "S12_T"},  {"column1", "S12_1"}, {"column2", "S12_2"}, {"column3", "S12_3"},
    };
    ASSERT_EQ(lab::betNames().size(), std::size(named));
    for (const auto& [name, code] : named) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(rules::spotByCode(code));
        EXPECT_EQ(lab::namedBet(name), rules::spotByCode(code)->index);
        EXPECT_NE(std::find(lab::betNames().begin(), lab::betNames().end(), name), lab::betNames().end());
    }
    EXPECT_EQ(lab::namedBet("S2_02"), 40);
    for (const char* other : {"Red", "", "dozen4", "S2_2", "s2_02", " red"})
        EXPECT_FALSE(lab::namedBet(other)) << other;
}

} // namespace
