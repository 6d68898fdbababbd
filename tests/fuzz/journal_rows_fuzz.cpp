// Any bytes as a row of the journal: as the state a game row keeps, and as
// an event with its seats. Reading never crashes and never asks for memory
// the bytes do not describe; a state of this version that reads is written
// back to the very same bytes, one of an older version is written in this
// version as the same state, and an event that reads is one the journal
// could have written.

#include <QByteArray>
#include <QDataStream>
#include <QIODevice>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "game/Encoding.h"
#include "journal/Rows.h"

namespace {

void check(bool ok)
{
    if (!ok)
        std::abort();
}

// The version a state's bytes say they are in: the 16 bits after the mark.
int versionOf(const QByteArray& bytes)
{
    QDataStream in(bytes);
    quint32 mark = 0;
    quint16 version = 0;
    in >> mark >> version;
    return version;
}

void stateRow(const QByteArray& bytes)
{
    const std::optional<game::State> s = game::decode(bytes);
    if (!s)
        return;
    const QByteArray again = game::encode(*s);
    // One state, one encoding: the journal compares bytes to skip a step
    // that changed nothing. Bytes of an older version read as a state of
    // this one, which is written in this version.
    if (versionOf(bytes) == game::kStateVersion)
        check(again == bytes);
    check(game::decode(again) == s);
    check(game::encode(*game::decode(again)) == again);
}

void eventRow(const QByteArray& bytes)
{
    QDataStream in(bytes);
    journal::EventRow e;
    qint64 wheel = 0;
    quint8 hasWheel = 0;
    in >> e.id >> e.game >> e.step >> e.at >> e.kind >> e.result >> hasWheel >> wheel;
    if (hasWheel & 1)
        e.wheel = wheel;
    QList<journal::SeatRow> seats;
    while (in.status() == QDataStream::Ok && !in.atEnd() && seats.size() < 8) {
        journal::SeatRow s;
        in >> s.member >> s.shown >> s.name >> s.before >> s.after;
        seats.append(s);
    }
    const std::optional<game::Happening> h = journal::happeningOf(e, seats);
    if (!h)
        return;
    check(h->game == e.game && h->step == e.step && h->result == e.result);
    if (h->kind == game::Happening::Kind::Spin)
        check(h->seats.isEmpty());
    int previous = -1;
    for (const game::Seat& seat : h->seats) {
        check(seat.member > previous && seat.member < 5);
        previous = seat.member;
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    stateRow(bytes);
    eventRow(bytes);
    return 0;
}
