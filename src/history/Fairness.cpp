/*
 * Computes two readings from a record of spins: whether the pockets come up evenly, and whether
 * red and black alternate as chance would have it. Each test first checks that there are enough
 * spins, then builds a statistic and turns it into a p-value, through chiSquareUpper or
 * normalTwoSided. A small p means that fair spins would rarely stray this far.
 */
#include "history/Fairness.h"

#include <cmath>
#include <limits>

namespace history {
namespace {

// The regularised incomplete gamma functions, by their power series where
// it converges fast (x < a + 1) and by Lentz's continued fraction beyond.
double lowerSeries(double a, double x)
{
    // Each term is the previous one times x / (a + n); summing stops once a term no longer changes
    // the sum noticeably.
    double term = 1.0 / a;
    double sum = term;
    for (int n = 1; n < 1000; ++n) {
        term *= x / (a + n);
        sum += term;
        if (std::abs(term) < std::abs(sum) * 1e-16)
            break;
    }
    // The factor is formed from logarithms because the power and the gamma function could overflow
    // separately. x must be above 0, which chiSquareUpper ensures.
    return sum * std::exp(-x + a * std::log(x) - std::lgamma(a));
}

double upperFraction(double a, double x)
{
    // Stands in for a c or d near zero, so that neither division blows up.
    constexpr double tiny = std::numeric_limits<double>::min() / std::numeric_limits<double>::epsilon();
    double b = x + 1.0 - a;
    double c = 1.0 / tiny;
    double d = 1.0 / b;
    double h = d;
    for (int i = 1; i < 1000; ++i) {
        const double an = -i * (i - a);
        b += 2.0;
        d = an * d + b;
        if (std::abs(d) < tiny)
            d = tiny;
        c = b + an / c;
        if (std::abs(c) < tiny)
            c = tiny;
        d = 1.0 / d;
        const double step = d * c;
        h *= step;
        if (std::abs(step - 1.0) < 1e-16)
            break;
    }
    return std::exp(-x + a * std::log(x) - std::lgamma(a)) * h;
}

} // namespace

double chiSquareUpper(double x, int degrees)
{
    if (degrees <= 0)
        return 1.0;
    if (x <= 0)
        return 1.0;
    const double a = degrees / 2.0;
    const double half = x / 2.0;
    // The series gives the lower tail, hence the subtraction; the fraction gives the upper one
    // directly. With 4 degrees, x = 4 compares 2 with 3 and takes the series, x = 10 compares 5
    // with 3 and takes the fraction.
    if (half < a + 1.0)
        return 1.0 - lowerSeries(a, half);
    return upperFraction(a, half);
}

double normalTwoSided(double z)
{
    return std::erfc(std::abs(z) / std::sqrt(2.0));
}

Reading pocketTest(const Record& record)
{
    Reading r;
    for (rules::Wheel wheel : {rules::Wheel::American, rules::Wheel::European}) {
        const auto& counts = record.pocketCounts(wheel);
        const int pockets = wheel == rules::Wheel::American ? rules::kPocketCount : rules::kPocketCount - 1;
        long spins = 0;
        for (int id = 0; id < rules::kPocketCount; ++id)
            spins += counts[static_cast<std::size_t>(id)];
        const double expected = static_cast<double>(spins) / pockets;
        // The test's approximation needs five expected in every pocket; a
        // kind with fewer spins adds nothing.
        if (expected < 5.0)
            continue;
        r.enough = true;
        for (int id = 0; id < pockets; ++id) {
            const double d = counts[static_cast<std::size_t>(id)] - expected;
            r.statistic += d * d / expected;
        }
        // Statistics and degrees of both wheel kinds add up to one combined test; each kind loses
        // one degree because its total is fixed.
        r.degrees += pockets - 1;
    }
    if (r.enough)
        r.p = chiSquareUpper(r.statistic, r.degrees);
    return r;
}

Reading runsTest(const Record& record)
{
    Reading r;
    const double red = record.tally().red;
    const double black = record.tally().black;
    // This also keeps the variance above zero for the division below.
    if (red < 10 || black < 10)
        return r;
    const double n = red + black;
    const double mean = 2.0 * red * black / n + 1.0;
    const double variance = 2.0 * red * black * (2.0 * red * black - n) / (n * n * (n - 1.0));
    r.enough = true;
    // With 10 red and 10 black the mean is 11 and the variance about 4.74, so 6 runs give about
    // -2.3. Negative means longer streaks than expected, positive more alternation; both count
    // against p.
    r.statistic = (record.colourRuns() - mean) / std::sqrt(variance);
    r.p = normalTwoSided(r.statistic);
    return r;
}

} // namespace history
