#pragma once
// The messages a phone sends the table, read and checked before anything
// trusts them (docs/seats-protocol.md). Pure: no socket, no widget, no
// table; the same bytes always read the same way, so a fuzzer drives it.

#include <QByteArray>
#include <QString>

#include <optional>
#include <variant>

#include "rules/CallBets.h"

namespace seats {

inline constexpr int kProtocolVersion = 2;
inline constexpr int kMaxMessageBytes = 4096;
inline constexpr int kMaxNameLength = 20;
inline constexpr int kMaxChipCount = 10;

enum class Kind { Hello, Join, Chips, Off, Call, Undo, Clear, Rebet, Double };

// One message, checked: every field it carries is of its type and in its
// range, its spot is a code of the catalogue and its pocket a pocket.
struct Message {
    Kind kind = Kind::Hello;
    int id = -1;              // commands: the phone's number for the answer
    QString room;             // hello (optional), join
    QString token;            // hello (optional): 32 lowercase hex digits
    QString name;             // join
    int seat = -1;            // join: 0..4, or -1 for any free seat
    int spot = -1;            // chips, off: the catalogue's book index
    int count = 0;            // chips: 1..10
    QString pocket;           // call: a pocket, with neighbours
    int neighbours = 0;       // call: 0..9
    std::optional<rules::Sector> sector;  // call: a sector instead
};

// A message turned away, and why: `reason` is the protocol's word
// (badMessage, unknownSpot, nameInvalid, version), `detail` says what was
// wrong.
struct Bad {
    QString reason;
    QString detail;
    std::optional<int> id;  // the id, when the message carried a good one
};

using Decoded = std::variant<Message, Bad>;

// Reads one text frame. A join's name comes out in Unicode's composed form
// (NFC), so one name typed on two phones is one text.
Decoded decode(const QByteArray& frame);

// Why a name from a phone is no name: empty or only spaces, longer than 20
// characters, or holding a character that shows nothing or changes how the
// text around it reads (controls, zero-width and direction marks, blank
// fillers); empty when it is a good name. Names are compared as they come
// from decode(), already composed.
QString nameProblem(const QString& name);

// The protocol's word for a message kind, and for a sector.
QString typeName(Kind kind);
QString sectorName(rules::Sector sector);

} // namespace seats
