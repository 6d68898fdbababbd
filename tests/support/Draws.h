#pragma once
// Draws for tests that need a spin to end on a given pocket.

#include <QString>

#include <cstdint>
#include <optional>

#include "game/Table.h"
#include "rules/Draw.h"

namespace draws {

// A draw whose next spin on `wheel` ends on `pocket`, found by playing its
// Start on a table of that wheel; none when no draw of the first hundred
// thousand readings does.
inline std::optional<rules::Draw> endingOn(game::WheelChoice wheel, const QString& pocket)
{
    for (std::uint64_t reading = 1; reading < 100000; ++reading) {
        rules::Draw d;
        d.seed(reading);
        game::Table probe;
        probe.switchWheel(wheel);
        probe.setDraw(d);
        probe.start();
        if (probe.forecast()->result == pocket)
            return d;
    }
    return std::nullopt;
}

} // namespace draws
