#include "rules/BetBook.h"

namespace rules {

void BetBook::clear()
{
    for (Row& r : rows_)
        r.fill(0);
}

void BetBook::resetStakes()
{
    stakes_.fill(0);
}

void BetBook::recomputeStakes(std::string_view display)
{
    // A display showing a zero pocket at confirm time halves every stake.
    const bool half = display == "0" || display == "00";
    for (std::size_t k = 0; k < rows_.size(); ++k) {
        std::int64_t sum = 0;
        for (std::int32_t chips : rows_[k])
            sum += chips;
        // Integer division truncates toward zero, as the half-stake rule wants.
        stakes_[k] = half ? sum / 2 : sum;
    }
}

} // namespace rules
