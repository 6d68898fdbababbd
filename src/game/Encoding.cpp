#include "game/Encoding.h"

#include <QDataStream>
#include <QIODevice>

#include <algorithm>

namespace game {
namespace {

constexpr quint32 kMark = 0x4F475331;  // "OGS1"
// A bound on the loaded names that no member file comes near; it keeps a
// damaged count from asking for memory it cannot describe.
constexpr quint32 kMaxNames = 100000;

// One codec for both ways: each value's function below walks it once, and
// the writer writes what it walks where the reader reads and checks it.
class Writer {
public:
    static constexpr bool kReading = false;
    explicit Writer(QByteArray& out)
        : s_(&out, QIODevice::WriteOnly)
    {
        s_.setVersion(QDataStream::Qt_6_4);
    }
    template <class Wire>
    bool wire(Wire& x)
    {
        s_ << x;
        return true;
    }
    bool fail(const QString&) { return false; }
    bool ok() const { return true; }

private:
    QDataStream s_;
};

// The first fault stops every later read: each wire() fails from then on,
// and why() tells the first.
class Reader {
public:
    static constexpr bool kReading = true;
    explicit Reader(const QByteArray& in)
        : s_(in)
    {
        s_.setVersion(QDataStream::Qt_6_4);
    }
    template <class Wire>
    bool wire(Wire& x)
    {
        if (!ok())
            return false;
        s_ >> x;
        return s_.status() == QDataStream::Ok || fail(QStringLiteral("cut short"));
    }
    bool fail(const QString& why)
    {
        if (why_.isEmpty())
            why_ = why;
        return false;
    }
    bool ok() const { return why_.isEmpty(); }
    const QString& why() const { return why_; }
    bool atEnd() const { return s_.atEnd(); }
    quint64 left() const { return static_cast<quint64>(s_.device()->bytesAvailable()); }

private:
    QDataStream s_;
    QString why_;
};

// A value carried as another type on the wire: written converted, read back
// only when `valid` takes what was read.
template <class Wire, class Io, class T, class Valid>
bool as(Io& io, T& v, Valid&& valid, const char* what)
{
    Wire x = static_cast<Wire>(v);
    if (!io.wire(x))
        return false;
    if constexpr (Io::kReading) {
        if (!valid(x))
            return io.fail(QStringLiteral("%1 of %2").arg(QLatin1String(what)).arg(x));
        v = static_cast<T>(x);
    }
    return true;
}

constexpr auto any = [](auto) { return true; };

template <class Io>
bool field(Io& io, bool& v)
{
    return as<quint8>(io, v, [](quint8 x) { return x <= 1; }, "a flag");
}
template <class Io>
bool field(Io& io, int& v)
{
    return as<qint32>(io, v, any, "a number");
}
template <class Io>
bool field(Io& io, std::uint32_t& v)
{
    return as<quint32>(io, v, any, "a number");
}
template <class Io>
bool field(Io& io, std::int64_t& v)
{
    return as<qint64>(io, v, any, "a number");
}
template <class Io>
bool field(Io& io, Flash& v)
{
    return as<quint8>(io, v, [](quint8 x) { return x <= static_cast<quint8>(Flash::Yellow); }, "a flash");
}
template <class Io>
bool field(Io& io, Round& v)
{
    return as<quint8>(io, v, [](quint8 x) { return x <= static_cast<quint8>(Round::Unsettled); }, "a round");
}
template <class Io>
bool field(Io& io, rules::Wheel& v)
{
    return as<quint8>(io, v, [](quint8 x) { return x <= static_cast<quint8>(rules::Wheel::European); },
                      "a wheel kind");
}
template <class Io>
bool field(Io& io, QString& v)
{
    // QDataStream reads a string's length first and then its characters in
    // blocks, so a damaged length costs no more memory than there are bytes.
    return io.wire(v);
}
// A kind, or 0xFF for typed text that names none.
template <class Io>
bool field(Io& io, WheelChoice& v)
{
    quint8 x = v ? static_cast<quint8>(*v) : 0xFF;
    if (!io.wire(x))
        return false;
    if constexpr (Io::kReading) {
        if (x == 0xFF)
            v = std::nullopt;
        else if (x <= static_cast<quint8>(rules::Wheel::European))
            v = static_cast<rules::Wheel>(x);
        else
            return io.fail(QStringLiteral("a wheel kind of %1").arg(x));
    }
    return true;
}

template <class Io, class T>
bool field(Io& io, std::optional<T>& v);
template <class Io, class T, std::size_t N>
bool field(Io& io, std::array<T, N>& v);

template <class Io>
bool field(Io& io, QStringList& v)
{
    quint32 n = static_cast<quint32>(v.size());
    if (!io.wire(n))
        return false;
    if constexpr (Io::kReading) {
        // Every name takes at least its four bytes of length.
        if (n > kMaxNames || n > io.left() / 4)
            return io.fail(QStringLiteral("%1 names").arg(n));
        QStringList names;
        names.reserve(static_cast<qsizetype>(n));
        for (quint32 i = 0; i < n; ++i) {
            QString name;
            if (!field(io, name))
                return false;
            names << name;
        }
        v = std::move(names);
        return true;
    } else {
        for (QString& name : v)
            field(io, name);
        return true;
    }
}

// Packed eight to a byte, the first in the lowest bit.
template <class Io, std::size_t N>
bool field(Io& io, std::array<bool, N>& bits)
{
    for (std::size_t i = 0; i < N; i += 8) {
        const std::size_t used = std::min<std::size_t>(8, N - i);
        quint8 byte = 0;
        for (std::size_t b = 0; b < used; ++b)
            byte |= quint8(bits[i + b] ? 1u << b : 0u);
        if (!io.wire(byte))
            return false;
        if constexpr (Io::kReading) {
            if (used < 8 && (byte >> used) != 0)
                return io.fail(QStringLiteral("bits past the end of a set"));
            for (std::size_t b = 0; b < used; ++b)
                bits[i + b] = (byte >> b) & 1u;
        }
    }
    return true;
}

// Arrays that are mostly empty keep their other entries only: a count,
// then each spot in rising order with its value. One set of entries has
// one encoding, so no spot comes twice and no empty value is kept.
template <class Io, class T, class Each>
bool sparse(Io& io, std::array<T, rules::kSpotCount>& values, Each&& each)
{
    quint16 n = 0;
    for (const T& v : values)
        n += v != T{};
    if (!io.wire(n))
        return false;
    if constexpr (Io::kReading) {
        if (n > rules::kSpotCount)
            return io.fail(QStringLiteral("%1 entries in a row").arg(n));
        values.fill(T{});
        int previous = -1;
        for (quint16 k = 0; k < n; ++k) {
            quint16 spot = 0;
            if (!io.wire(spot))
                return false;
            if (spot >= rules::kSpotCount || static_cast<int>(spot) <= previous)
                return io.fail(QStringLiteral("spot %1 out of order").arg(spot));
            previous = spot;
            if (!each(values[spot]))
                return false;
            if (values[spot] == T{})
                return io.fail(QStringLiteral("an empty entry kept"));
        }
        return true;
    } else {
        for (quint16 spot = 0; spot < rules::kSpotCount; ++spot) {
            if (values[spot] == T{})
                continue;
            io.wire(spot);
            each(values[spot]);
        }
        return true;
    }
}

// A row of the book or the overview. Entries are chips: never below none.
template <class Io>
bool field(Io& io, rules::BetBook::Row& row)
{
    return sparse(io, row, [&io](std::int32_t& v) {
        return as<qint32>(io, v, [](qint32 x) { return x >= 0; }, "an entry");
    });
}

template <class Io>
bool field(Io& io, SpotChips& chips)
{
    return sparse(io, chips, [&io](Chips& c) {
        return as<qint64>(io, c.count, [](qint64 x) { return x >= 0; }, "a chip count") && field(io, c.shown);
    });
}

template <class Io>
bool field(Io& io, rules::BetBook& book)
{
    rules::BetBook::Rows rows = book.rows();
    rules::BetBook::Stakes stakes = book.stakes();
    if (!field(io, rows))
        return false;
    for (std::int64_t& stake : stakes)
        if (!as<qint64>(io, stake, [](qint64 x) { return x >= 0; }, "a stake"))
            return false;
    if constexpr (Io::kReading)
        book.restore(rows, stakes);
    return true;
}

template <class Io>
bool field(Io& io, std::vector<PlacedChips>& list)
{
    quint32 n = static_cast<quint32>(list.size());
    if (!io.wire(n))
        return false;
    if constexpr (Io::kReading) {
        // Each takes ten bytes.
        if (n > io.left() / 10)
            return io.fail(QStringLiteral("%1 placings").arg(n));
        list.assign(n, PlacedChips{});
    }
    for (PlacedChips& p : list) {
        if (!as<quint16>(io, p.spot, [](quint16 x) { return x < rules::kSpotCount; }, "a placing's spot")
            || !as<qint64>(io, p.count, [](qint64 x) { return x >= 0; }, "a placing's count"))
            return false;
    }
    return true;
}

template <class Io>
bool field(Io& io, RoundResult& round)
{
    if (!field(io, round.pocket) || !field(io, round.wheel))
        return false;
    quint8 n = static_cast<quint8>(round.seats.size());
    if (!io.wire(n))
        return false;
    if constexpr (Io::kReading) {
        if (n > rules::kMembers)
            return io.fail(QStringLiteral("%1 seats").arg(n));
        round.seats = Seats(n);
    }
    for (Seat& seat : round.seats) {
        std::int64_t before = seat.before, after = seat.after;
        if (!as<qint32>(io, seat.member, [](qint32 x) { return isMember(x); }, "a seat of member")
            || !field(io, seat.name) || !field(io, before) || !field(io, after))
            return false;
        seat.before = before;
        seat.after = after;
    }
    return true;
}

// The posted rules, read back only as a table may post them.
template <class Io>
bool field(Io& io, rules::HouseRules& house)
{
    rules::HouseRules r = house;
    if (!as<qint32>(io, r.chipValue, any, "a chip value") || !field(io, r.minInside) || !field(io, r.minOutside)
        || !field(io, r.maxPerSpot)
        || !as<quint8>(io, r.zeroRule, [](quint8 x) { return x <= static_cast<quint8>(rules::ZeroRule::EnPrison); },
                       "a zero rule"))
        return false;
    if constexpr (Io::kReading) {
        if (!rules::valid(r))
            return io.fail(QStringLiteral("house rules"));
        house = r;
    }
    return true;
}

// One member's held bets: units, never below none.
template <class Io>
bool field(Io& io, rules::HeldBets& held)
{
    for (std::int64_t& units : held)
        if (!as<qint64>(io, units, [](qint64 x) { return x >= 0; }, "a held bet"))
            return false;
    return true;
}

// A seat's last spins: at most the number kept.
template <class Io>
bool field(Io& io, QList<SpinNet>& spins)
{
    quint8 n = static_cast<quint8>(spins.size());
    if (!io.wire(n))
        return false;
    if constexpr (Io::kReading) {
        if (n > kKeptSpins)
            return io.fail(QStringLiteral("%1 spins of a seat").arg(n));
        spins = QList<SpinNet>(n);
    }
    for (SpinNet& spin : spins)
        if (!field(io, spin.pocket) || !as<qint64>(io, spin.net, any, "a net")
            || !as<qint32>(io, spin.spin, [](qint32 x) { return x > 0; }, "a spin's number"))
            return false;
    return true;
}

template <class Io>
bool field(Io& io, Tally& tally)
{
    return as<qint64>(io, tally.net, any, "a net")
           && as<qint32>(io, tally.spins, [](qint32 x) { return x >= 0; }, "a count of spins")
           && as<qint64>(io, tally.best, [](qint64 x) { return x >= 0; }, "a best win");
}

template <class Io>
bool field(Io& io, Leavers& leavers)
{
    quint32 n = static_cast<quint32>(leavers.size());
    if (!io.wire(n))
        return false;
    if constexpr (Io::kReading) {
        // Each takes at least thirty bytes.
        if (n > io.left() / 30)
            return io.fail(QStringLiteral("%1 players who left").arg(n));
        leavers = Leavers(static_cast<qsizetype>(n));
    }
    for (Leaver& l : leavers)
        if (!as<quint8>(io, l.seat, [](quint8 x) { return isMember(x); }, "a seat") || !field(io, l.name)
            || !field(io, l.phone) || !field(io, l.bankroll) || !field(io, l.tally))
            return false;
    return true;
}

// A flag, then the value when there is one.
template <class Io, class T>
bool field(Io& io, std::optional<T>& v)
{
    bool has = v.has_value();
    if (!field(io, has))
        return false;
    if constexpr (Io::kReading) {
        if (!has) {
            v.reset();
            return true;
        }
        T x{};
        if (!field(io, x))
            return false;
        v = std::move(x);
        return true;
    } else {
        return !has || field(io, *v);
    }
}

template <class Io, class T, std::size_t N>
bool field(Io& io, std::array<T, N>& values)
{
    for (T& v : values)
        if (!field(io, v))
            return false;
    return true;
}

// What a table can hold besides what each value's own reading checks: the
// steps never leave a value outside these.
QString outOfRange(const State& s)
{
    if (s.ticks < 0)
        return QStringLiteral("ticks %1").arg(s.ticks);
    if (s.wheelFrame < 0 || s.wheelFrame >= kWheelFrames)
        return QStringLiteral("wheel picture %1").arg(s.wheelFrame);
    if (s.memberCount < 1 || s.memberCount > rules::kMembers)
        return QStringLiteral("%1 members").arg(s.memberCount);
    if (s.selected && (*s.selected < 0 || *s.selected >= rules::kSpotCount))
        return QStringLiteral("selected spot %1").arg(*s.selected);
    if (s.chosen && (*s.chosen < 0 || *s.chosen > kMaxPickedCount))
        return QStringLiteral("chosen count %1").arg(*s.chosen);
    if (s.sample && !isMember(*s.sample))
        return QStringLiteral("colour sample %1").arg(*s.sample);
    if (s.board.size() > kKeptSpins)
        return QStringLiteral("%1 results on the board").arg(s.board.size());
    if (s.settledSpins < 0)
        return QStringLiteral("%1 spins settled").arg(s.settledSpins);
    if (s.port < 0 || s.port > 65535)
        return QStringLiteral("port %1").arg(s.port);
    return {};
}

} // namespace

QByteArray encode(const State& state)
{
    QByteArray out;
    out.reserve(512);
    Writer w(out);
    quint32 mark = kMark;
    quint16 version = kStateVersion;
    w.wire(mark);
    w.wire(version);
    // The writer only reads what it walks.
    eachField(const_cast<State&>(state), [&w](const Field&, auto& value) { field(w, value); });
    return out;
}

std::optional<State> decode(const QByteArray& bytes, QString* why)
{
    Reader r(bytes);
    quint32 mark = 0;
    quint16 version = 0;
    State s;
    if (r.wire(mark) && mark != kMark)
        r.fail(QStringLiteral("no state"));
    if (r.wire(version) && (version < 1 || version > kStateVersion))
        r.fail(QStringLiteral("version %1").arg(version));
    eachField(s, [&r, version](const Field& f, auto& value) {
        if (f.since <= version && r.ok() && !field(r, value))
            r.fail(QStringLiteral("field %1").arg(QLatin1String(f.name)));
    });
    if (r.ok() && !r.atEnd())
        r.fail(QStringLiteral("bytes left over"));
    if (r.ok())
        if (const QString wrong = outOfRange(s); !wrong.isEmpty())
            r.fail(wrong);
    if (!r.ok()) {
        if (why)
            *why = r.why();
        return std::nullopt;
    }
    return s;
}

QStringList differences(const State& a, const State& b)
{
    QStringList out;
#define ORVALLE_FIELD(type, name, ...) \
    if (!(a.name == b.name))            \
        out << QStringLiteral(#name);
    ORVALLE_GAME_FIELDS(ORVALLE_FIELD, ORVALLE_FIELD, ORVALLE_FIELD)
#undef ORVALLE_FIELD
    return out;
}

} // namespace game
