#pragma once
// What the observers of a game heard, as data kept for later: a spin that
// ended, a settlement, a new game. A game brought back tells its views
// these in order, and the lifetime statistics and the export read them.

#include <QDateTime>
#include <QList>
#include <QString>

#include <functional>
#include <optional>

#include "game/State.h"


namespace game {

struct Happening {
    enum class Kind : quint8 { Spin = 1, Settlement = 2, NewGame = 3 };

    Kind kind = Kind::Spin;
    qint64 game = 0;     // the game it happened in, numbered by the archive
    qint64 step = 0;     // the step of that game that ended with it
    QDateTime at;        // when, in UTC
    QString result;      // the pocket of a spin, the display text a settlement paid on
    WheelChoice wheel;   // the kind in force
    Seats seats;         // a settlement's or a new game's shown members

    friend bool operator==(const Happening&, const Happening&) = default;
};

using Happenings = QList<Happening>;

// Which games a reading covers: the one on the table, or every game kept.
enum class Range : quint8 { ThisGame, AllGames };

// Where the views read what happened in past games: none when nothing is
// kept (no journal, or one that cannot be used).
using Archive = std::function<std::optional<Happenings>(Range)>;

} // namespace game
