#pragma once
// The bytes of a game's state, as the journal keeps them: a mark, the
// version, then every field of game/State.h's list in its order. Bytes of
// an older version read with the newer fields at their defaults.

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>

#include "game/State.h"

namespace game {

QByteArray encode(const State& state);

// The state of bytes encode() wrote, in this version or an older one; none
// for anything else (a newer version, bytes cut short or left over, a value
// no table holds), with what was wrong in *why.
std::optional<State> decode(const QByteArray& bytes, QString* why = nullptr);

// The names of the fields in which two states differ, for a test's message.
QStringList differences(const State& a, const State& b);

} // namespace game
