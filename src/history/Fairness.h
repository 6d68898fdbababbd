#pragma once
// Whether the draw looks like a fair wheel: two tests at the 99% level
// that regulators of electronic tables use. The chi-square goodness-of-fit
// test asks whether every pocket came about equally often; the runs test
// asks whether red and black follow each other as a coin's sides do, with
// neither long streaks nor too regular a change.

#include "history/Record.h"

namespace history {

// A reading is "unlikely for a fair wheel" below this p-value.
inline constexpr double kSignificance = 0.01;
// Below about this many spins hot and cold numbers are mostly chance.
inline constexpr int kMeaningfulSpins = 3000;

struct Reading {
    // Whether there are spins enough for the test's approximation: at least
    // five expected per pocket, or ten of each colour.
    bool enough = false;
    double statistic = 0;  // chi-square, or the runs' z score
    int degrees = 0;       // of freedom, for the chi-square test
    double p = 1;          // the chance of a reading this far out on a fair wheel

    bool fair() const { return p >= kSignificance; }
};

// Chi-square over the pockets of each wheel kind the record's spins ran on
// (38 or 37 pockets, each equally likely), the kinds' sums added.
Reading pocketTest(const Record& record);

// The Wald-Wolfowitz runs test on the sequence of red and black, zeros
// passed over; two-sided.
Reading runsTest(const Record& record);

// P(X >= x) for X chi-square distributed with the given degrees of freedom.
double chiSquareUpper(double x, int degrees);
// P(|Z| >= |z|) for a standard normal Z.
double normalTwoSided(double z);

} // namespace history
