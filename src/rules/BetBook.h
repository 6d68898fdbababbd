#pragma once
// Confirmed chips of every member on every spot, and the stake totals.

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>
#include <type_traits>

#include "rules/Catalogue.h"

namespace rules {

inline constexpr int kMembers = 5;

// Every bankroll at the start of a game.
inline constexpr std::int32_t kStartingBankroll = 1000;

// The member count a text names: exactly "1" to "5", compared as whole
// strings, so " 3", "03" and "6" name none (0).
constexpr int memberCountOf(std::string_view text)
{
    return text.size() == 1 && text[0] >= '1' && text[0] <= '0' + kMembers ? text[0] - '0' : 0;
}

class BetBook {
public:
    using Row = std::array<std::int32_t, kSpotCount>;

    const Row& row(int member) const { return rows_.at(static_cast<std::size_t>(member)); }
    std::int32_t entry(int member, int spot) const { return row(member).at(static_cast<std::size_t>(spot)); }
    // Stake totals are summed in 64 bits: 159 large counts must not wrap.
    std::int64_t stake(int member) const { return stakes_.at(static_cast<std::size_t>(member)); }

    // Confirm: for a member 0..4, readCount(spot) gives the chip count of
    // each spot in book order and is stored as that member's entry; any
    // other member index writes no row. Then every stake total is worked
    // out from its row, halved (toward zero) when the display text is
    // exactly "0" or "00". A count that cannot be an entry (readCount
    // gives none, or throws) stops the confirm there: earlier entries keep
    // their new values and the stakes stay as they were. False when it
    // stopped.
    template <class ReadCount>
    bool confirm(int member, ReadCount&& readCount, std::string_view display)
    {
        if (member >= 0 && member < kMembers) {
            Row& r = rows_[static_cast<std::size_t>(member)];
            for (int i = 0; i < kSpotCount; ++i) {
                if constexpr (std::is_same_v<std::decay_t<decltype(readCount(i))>, std::optional<std::int32_t>>) {
                    const std::optional<std::int32_t> n = readCount(i);
                    if (!n)
                        return false;
                    r[static_cast<std::size_t>(i)] = *n;
                } else {
                    r[static_cast<std::size_t>(i)] = readCount(i);
                }
            }
        }
        recomputeStakes(display);
        return true;
    }

    // Every entry of all five rows to 0; the stake totals are not touched.
    void clear();
    // Every stake total to 0; the rows are not touched.
    void resetStakes();

    void recomputeStakes(std::string_view display);

    // Every row and stake total as a game brought back had them; the stakes
    // are taken as they were booked, not worked out again, since the
    // half-stake rule read a display that has changed since.
    using Rows = std::array<Row, kMembers>;
    using Stakes = std::array<std::int64_t, kMembers>;
    const Rows& rows() const { return rows_; }
    const Stakes& stakes() const { return stakes_; }
    void restore(const Rows& rows, const Stakes& stakes)
    {
        rows_ = rows;
        stakes_ = stakes;
    }

    friend bool operator==(const BetBook&, const BetBook&) = default;

private:
    Rows rows_{};
    Stakes stakes_{};
};

} // namespace rules
