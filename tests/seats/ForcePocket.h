#pragma once
// Sets a table's draw so that the spin Start begins next stops on a pocket:
// for the seats host and the seats tests, which play known results.

#include <QString>

#include "game/Steps.h"
#include "game/Table.h"
#include "rules/Draw.h"

namespace seatstest {

// False when no draw of those tried does (or the wheel names no kind).
inline bool forcePocket(game::Table& table, const QString& pocket)
{
    for (std::uint32_t state = 1; state < 200'000; ++state) {
        table.setDraw(rules::Draw::atState(state));
        // The spin Start begins from here, its ticks counted afresh.
        const auto f = game::forecast(game::next(table.snapshot(), {game::kWholeTable, game::cmd::Start{}}).first);
        if (!f)
            return false;
        if (f->result == pocket)
            return true;
    }
    return false;
}

} // namespace seatstest
