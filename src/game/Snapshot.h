#pragma once
// The whole state of a table as one value: what Table::snapshot() takes and
// Table::restore() puts back, and what the journal keeps after every step.
//
// Adding a piece of state to the table means three edits, all here and in
// Table.cpp: the field in the struct below, its line in eachField() with the
// version that first has it (and kSnapshotVersion raised to that version),
// and its two lines in Table::snapshot() and Table::restore(). Bytes of an
// older version decode with the new fields at their defaults.

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "game/Table.h"
#include "rules/BetBook.h"
#include "rules/Catalogue.h"

namespace game {

// The version of the encoding below; raised with every field added.
inline constexpr int kSnapshotVersion = 2;

struct Snapshot {
    // ---- the wheel and the spin
    WheelChoice wheel = rules::Wheel::American;
    QString shown = QStringLiteral("0");
    int ticks = 0;
    bool spinning = false;
    Flash flash = Flash::Idle;
    int wheelFrame = 0;
    std::array<bool, kCells> lit{};
    std::array<bool, 3> zeroShown{true, true, true};
    std::uint32_t draw = 0;  // the draw's state

    // ---- chips and the book
    rules::BetBook::Rows rows{};
    rules::BetBook::Stakes stakes{};
    std::array<Chips, rules::kSpotCount> chips{};
    std::optional<int> selected;
    std::optional<int> chosen;
    rules::BetBook::Row overview{};
    std::array<bool, rules::kSpotCount> overviewShown{};

    // ---- members
    int memberCount = 1;
    int current = 0;
    std::optional<QStringList> names;
    std::array<QString, rules::kMembers> bankrolls{
        QStringLiteral("1000"), QStringLiteral("1000"), QStringLiteral("1000"), QStringLiteral("1000"),
        QStringLiteral("1000")};
    std::optional<int> sample;

    // ---- the casino flow
    bool casinoFlow = false;
    Round round = Round::Betting;
    QString drawn;
    rules::Wheel drawnWheel = rules::Wheel::American;
    // Each member's chips left on the layout, and what 1枚戻す takes back.
    std::array<std::array<Chips, rules::kSpotCount>, rules::kMembers> held{};
    std::array<std::vector<PlacedChips>, rules::kMembers> placed{};
    rules::BetBook::Rows lastRows{};  // what 同じベット puts back
    std::optional<RoundResult> lastRound;

    friend bool operator==(const Snapshot&, const Snapshot&) = default;
};

// Every field with its name and the version that first has it, in the
// order the encoding writes them. S is Snapshot or const Snapshot.
template <class S, class F>
void eachField(S& s, F&& f)
{
    f("wheel", s.wheel, 1);
    f("shown", s.shown, 1);
    f("ticks", s.ticks, 1);
    f("spinning", s.spinning, 1);
    f("flash", s.flash, 1);
    f("wheelFrame", s.wheelFrame, 1);
    f("lit", s.lit, 1);
    f("zeroShown", s.zeroShown, 1);
    f("draw", s.draw, 1);
    f("rows", s.rows, 1);
    f("stakes", s.stakes, 1);
    f("chips", s.chips, 1);
    f("selected", s.selected, 1);
    f("chosen", s.chosen, 1);
    f("overview", s.overview, 1);
    f("overviewShown", s.overviewShown, 1);
    f("memberCount", s.memberCount, 1);
    f("current", s.current, 1);
    f("names", s.names, 1);
    f("bankrolls", s.bankrolls, 1);
    f("sample", s.sample, 1);
    f("casinoFlow", s.casinoFlow, 2);
    f("round", s.round, 2);
    f("drawn", s.drawn, 2);
    f("drawnWheel", s.drawnWheel, 2);
    f("held", s.held, 2);
    f("placed", s.placed, 2);
    f("lastRows", s.lastRows, 2);
    f("lastRound", s.lastRound, 2);
}

// The bytes of a snapshot: a mark, the version, then every field; arrays
// that are mostly zero keep their other entries only.
QByteArray encode(const Snapshot& snapshot);

// The snapshot of bytes encode() wrote, in this version or an older one;
// none for anything else (a newer version, bytes cut short or left over,
// a value out of its range), with what was wrong in *why.
std::optional<Snapshot> decode(const QByteArray& bytes, QString* why = nullptr);

// The names of the fields in which two snapshots differ, for a test's
// message.
QStringList differences(const Snapshot& a, const Snapshot& b);

} // namespace game
