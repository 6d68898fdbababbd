#pragma once
// What phones are told, worked out from the game's state alone
// (docs/seats-protocol.md): the table's view for every connection, a seat's
// own view for its phone. Pure functions: the same state gives the same
// bytes, so a page, the table and a table brought back agree.

#include <QJsonObject>
#include <QString>

#include <optional>

#include "game/Outcome.h"
#include "game/State.h"

namespace seats {

// Where a seat stands in the game: a phone's player sits there, a member
// plays it with the table's mouse, or nobody does.
enum class Sits { Free, Table, Phone };
Sits sits(const game::State& state, int seat);

// The table: the round, the wheel, the last result, the seats and who sits
// there, the board and the posted rules.
QJsonObject tableView(const game::State& state);

// One seat as its phone sees it: its bankroll, chips, held bets and spins.
QJsonObject seatView(const game::State& state, int seat);

// The seat's own result of the game's last settled spin; none when the seat
// had no bet in it.
std::optional<QJsonObject> resultView(const game::State& state, int seat);

// What the house rules kept a step from doing for a seat.
QJsonObject noticeView(const game::Notice& notice);

// A command turned away: its reason, and for a limit where and what.
QJsonObject refusalView(const game::Refusal& refusal, std::optional<int> re);

// The protocol's words.
QString reasonWord(game::Reason why);
QString colourWord(rules::PocketColour colour);
QString wheelWord(rules::Wheel wheel);

} // namespace seats
