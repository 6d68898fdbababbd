/*
 * Turns one event row and its seat rows into a single happening, or into nothing as soon as a
 * value is refused, so a caller never gets a half-read one. Stored numbers are matched against
 * known enumerators instead of being cast. No state is kept between calls, and the seats may come
 * in any order.
 */
#include "journal/Rows.h"

#include <QTimeZone>

#include <algorithm>
#include <array>

#include "rules/BetBook.h"
#include "rules/Decimal.h"

namespace journal {
namespace {

std::optional<qint64> amount(const QString& text)
{
    std::int32_t v = 0;
    if (!rules::tryParseInt(text.toStdString(), v))
        return std::nullopt;
    return v;
}

} // namespace

std::optional<game::Happening> happeningOf(const EventRow& event, const QList<SeatRow>& seats)
{
    using Kind = game::Happening::Kind;
    game::Happening h;
    switch (event.kind) {
    case static_cast<qint64>(Kind::Spin): h.kind = Kind::Spin; break;
    case static_cast<qint64>(Kind::Settlement): h.kind = Kind::Settlement; break;
    case static_cast<qint64>(Kind::NewGame): h.kind = Kind::NewGame; break;
    default: return std::nullopt;
    }
    if (event.wheel) {
        if (*event.wheel == static_cast<qint64>(rules::Wheel::American))
            h.wheel = rules::Wheel::American;
        else if (*event.wheel == static_cast<qint64>(rules::Wheel::European))
            h.wheel = rules::Wheel::European;
        else
            return std::nullopt;
    } else {
        // NULL is a valid wheel, unlike an unknown number, so it doesn't refuse the event.
        h.wheel = std::nullopt;
    }
    h.game = event.game;
    h.step = event.step;
    h.at = QDateTime::fromMSecsSinceEpoch(event.at, QTimeZone::utc());
    h.result = event.result;
    if (h.kind == Kind::Spin)
        return seats.isEmpty() ? std::optional(h) : std::nullopt;

    std::array<bool, rules::kMembers> seen{};
    for (const SeatRow& s : seats) {
        // The range test must come first: it stops member -1 from indexing outside seen.
        if (s.member < 0 || s.member >= rules::kMembers || seen[static_cast<std::size_t>(s.member)])
            return std::nullopt;
        seen[static_cast<std::size_t>(s.member)] = true;
        if (s.shown != 0 && s.shown != 1)
            return std::nullopt;
        // A hidden member's bankroll texts are never parsed, so bad text there refuses nothing.
        if (!s.shown)
            continue;
        // Both texts must parse even for a new game, which then drops the first: 500 and 1000 give
        // 1000 and 1000.
        const auto before = amount(s.before);
        const auto after = amount(s.after);
        if (!before || !after)
            return std::nullopt;
        // A new game's seats start the chart at what it set.
        h.seats.append({static_cast<int>(s.member), s.name, h.kind == Kind::NewGame ? *after : *before, *after});
    }
    std::sort(h.seats.begin(), h.seats.end(), [](const game::Seat& a, const game::Seat& b) { return a.member < b.member; });
    return h;
}

} // namespace journal
