/*
 * Turns a game's snapshot into one byte string and back, and names the fields in which two
 * snapshots differ. encode() writes a mark and a version, then eachField() hands the fields in
 * turn to Writer, whose put() overloads choose the form by type. decode() makes the same walk with
 * Reader, whose get() overloads mirror those forms, so both sides have to change together. Reader
 * keeps its first fault and refuses reads after it, which lets decode() run through its steps and
 * look at the outcome once at the end.
 */
#include "game/Snapshot.h"

#include <QDataStream>
#include <QIODevice>

#include <limits>
#include <type_traits>

namespace game {
namespace {

constexpr quint32 kMark = 0x4F475331;  // "OGS1"
// A bound on the loaded names that no member file comes near; it keeps a
// damaged count from asking for memory it cannot describe.
constexpr quint32 kMaxNames = 100000;

// ---- writing ----------------------------------------------------------------

class Writer {
public:
    explicit Writer(QByteArray& out)
        : s_(&out, QIODevice::WriteOnly)
    {
        // Pins the layout of Qt's own types, such as QString, whatever Qt the program runs on.
        // Reader has to set the same version.
        s_.setVersion(QDataStream::Qt_6_4);
    }

    void put(bool v) { s_ << quint8(v ? 1 : 0); }
    void put(int v) { s_ << qint32(v); }
    void put(std::uint32_t v) { s_ << quint32(v); }
    void put(std::int64_t v) { s_ << qint64(v); }
    void put(Flash v) { s_ << quint8(v); }
    void put(const QString& v) { s_ << v; }
    // The kind and its absence share one byte, so no flag goes before it. Being no template, this
    // overload is taken ahead of the general std::optional one.
    void put(const WheelChoice& v) { s_ << quint8(v ? static_cast<quint8>(*v) : 0xFF); }
    // A flag, then the value when there is one.
    template <class T>
    void put(const std::optional<T>& v)
    {
        put(v.has_value());
        if (v)
            put(*v);
    }
    void put(const QStringList& v)
    {
        s_ << quint32(v.size());
        for (const QString& name : v)
            put(name);
    }
    template <std::size_t N>
    void put(const std::array<bool, N>& bits)
    {
        // The unused high bits of a last partial byte stay 0, which Reader insists on. With N = 10
        // and flags 0 and 9 set, the bytes are 0x01 and 0x02.
        for (std::size_t i = 0; i < N; i += 8) {
            quint8 byte = 0;
            for (std::size_t b = 0; b < 8 && i + b < N; ++b)
                byte |= quint8(bits[i + b] ? 1u << b : 0u);
            s_ << byte;
        }
    }
    // A row of the book or the overview: the spots that hold chips.
    void put(const rules::BetBook::Row& row)
    {
        // The count goes first, since Reader learns from it how many pairs follow. A row with only
        // 5 on spot 3 takes eight bytes: two for the count 1, two for the spot 3, four for the 5.
        quint16 n = 0;
        for (std::int32_t v : row)
            n += v != 0;
        s_ << n;
        for (std::size_t spot = 0; spot < row.size(); ++spot)
            if (row[spot] != 0)
                s_ << quint16(spot) << qint32(row[spot]);
    }
    void put(const rules::BetBook::Rows& rows)
    {
        for (const rules::BetBook::Row& row : rows)
            put(row);
    }
    void put(const rules::BetBook::Stakes& stakes)
    {
        for (std::int64_t v : stakes)
            put(v);
    }
    void put(const std::array<Chips, rules::kSpotCount>& chips)
    {
        // An entry is left out only when it equals Chips{}, so a count of 0 is still written if
        // the shown flag differs from the default. Both passes need the same test, or the count
        // would not match the entries after it.
        quint16 n = 0;
        for (const Chips& c : chips)
            n += c != Chips{};
        s_ << n;
        for (std::size_t spot = 0; spot < chips.size(); ++spot)
            if (chips[spot] != Chips{})
                s_ << quint16(spot) << qint64(chips[spot].count) << quint8(chips[spot].shown ? 1 : 0);
    }
    void put(const std::array<QString, rules::kMembers>& texts)
    {
        for (const QString& t : texts)
            put(t);
    }
    void put(Round v) { s_ << quint8(v); }
    void put(rules::Wheel v) { s_ << quint8(v); }
    void put(const std::array<std::array<Chips, rules::kSpotCount>, rules::kMembers>& held)
    {
        for (const auto& chips : held)
            put(chips);
    }
    void put(const std::array<std::vector<PlacedChips>, rules::kMembers>& placed)
    {
        for (const auto& list : placed) {
            // Placings keep their list order and may repeat a spot, unlike the sparse rows. Each
            // takes two bytes for the spot and eight for the count, the size Reader uses to bound
            // the list.
            s_ << quint32(list.size());
            for (const PlacedChips& p : list)
                s_ << quint16(p.spot) << qint64(p.count);
        }
    }
    void put(const std::optional<RoundResult>& v)
    {
        put(v.has_value());
        if (!v)
            return;
        put(v->pocket);
        put(v->wheel);
        s_ << quint8(v->seats.size());
        for (const Seat& seat : v->seats) {
            put(seat.member);
            put(seat.name);
            // qint64 and std::int64_t can be distinct types of one width, as on 64-bit Linux.
            // Without the cast the call would then be ambiguous between the number overloads.
            put(static_cast<std::int64_t>(seat.before));
            put(static_cast<std::int64_t>(seat.after));
        }
    }

    QDataStream& stream() { return s_; }

private:
    QDataStream s_;
};

// ---- reading ----------------------------------------------------------------

// Reads what Writer wrote. The first fault stops every later read: each
// get() returns false from then on, and why() tells the first.
class Reader {
public:
    explicit Reader(const QByteArray& in)
        : s_(in)
    {
        s_.setVersion(QDataStream::Qt_6_4);
    }

    // The reason doubles as the fault flag, so a fail() with an empty text would stop nothing.
    bool ok() const { return why_.isEmpty(); }
    const QString& why() const { return why_; }
    bool fail(const QString& why)
    {
        // A later reason is dropped, because it may only be a consequence of the first fault. The
        // result is false either way, so that a get() can return it directly.
        if (why_.isEmpty())
            why_ = why;
        return false;
    }
    bool atEnd() const { return s_.atEnd(); }

    template <class T>
    bool raw(T& v)
    {
        if (!ok())
            return false;
        s_ >> v;
        // QDataStream tells of missing bytes through its status and does not throw, so the status
        // is looked at after each read.
        return s_.status() == QDataStream::Ok || fail(QStringLiteral("cut short"));
    }

    bool get(bool& v)
    {
        quint8 b = 0;
        if (!raw(b))
            return false;
        // Bytes above 1 are refused rather than taken as true, so a flag has one encoding.
        if (b > 1)
            return fail(QStringLiteral("a flag of %1").arg(b));
        v = b == 1;
        return true;
    }
    // A number read as the type it is written as.
    template <class Wire, class T>
    bool number(T& v)
    {
        Wire x = 0;
        if (!raw(x))
            return false;
        v = static_cast<T>(x);
        return true;
    }
    bool get(int& v) { return number<qint32>(v); }
    bool get(std::uint32_t& v) { return number<quint32>(v); }
    bool get(std::int64_t& v) { return number<qint64>(v); }
    bool get(Flash& v)
    {
        quint8 x = 0;
        if (!raw(x))
            return false;
        // Tested before the cast, while the byte is still a plain number. An enumerator with a
        // value above Yellow needs this bound moved, or its bytes are refused.
        if (x > static_cast<quint8>(Flash::Yellow))
            return fail(QStringLiteral("a flash of %1").arg(x));
        v = static_cast<Flash>(x);
        return true;
    }
    bool get(QString& v)
    {
        // QDataStream reads a string's length first and then its characters
        // in blocks, so a damaged length costs no more memory than the
        // bytes there are.
        if (!raw(v))
            return false;
        return true;
    }
    bool get(WheelChoice& v)
    {
        quint8 x = 0;
        if (!raw(x))
            return false;
        // Tested first because 0xFF lies above the highest kind and would otherwise be refused as
        // an unknown one.
        if (x == 0xFF)
            v = std::nullopt;
        else if (x <= static_cast<quint8>(rules::Wheel::European))
            v = static_cast<rules::Wheel>(x);
        else
            return fail(QStringLiteral("a wheel kind of %1").arg(x));
        return true;
    }
    // A flag, then the value when the flag is set.
    template <class T>
    bool get(std::optional<T>& v)
    {
        bool has = false;
        if (!get(has))
            return false;
        if (!has) {
            v.reset();
            return true;
        }
        // Read into a local, so that v keeps its former value when the bytes fail midway.
        T x{};
        if (!get(x))
            return false;
        v = std::move(x);
        return true;
    }
    bool get(QStringList& v)
    {
        // The count is checked against the bytes left before reserve() acts on it: with 40 bytes
        // left, at most 10 names pass.
        quint32 n = 0;
        if (!raw(n))
            return false;
        // Every name takes at least its four bytes of length.
        if (n > kMaxNames || n > static_cast<quint64>(s_.device()->bytesAvailable()) / 4)
            return fail(QStringLiteral("%1 names").arg(n));
        QStringList names;
        names.reserve(static_cast<qsizetype>(n));
        for (quint32 i = 0; i < n; ++i) {
            QString name;
            if (!get(name))
                return false;
            names << name;
        }
        v = std::move(names);
        return true;
    }
    template <std::size_t N>
    bool get(std::array<bool, N>& bits)
    {
        for (std::size_t i = 0; i < N; i += 8) {
            quint8 byte = 0;
            if (!raw(byte))
                return false;
            // For N = 10 the second byte has used = 2: 0x02 passes, while 0x04 is refused because
            // 0x04 >> 2 is 1. Ignoring such bits would let two byte strings stand for one set.
            const std::size_t used = std::min<std::size_t>(8, N - i);
            if (used < 8 && (byte >> used) != 0)
                return fail(QStringLiteral("bits past the end of a set"));
            for (std::size_t b = 0; b < used; ++b)
                bits[i + b] = (byte >> b) & 1u;
        }
        return true;
    }
    // Spots in strictly rising order, each one at most once: the encoding
    // of one row is one byte string.
    template <class Each>
    bool sparse(Each&& each)
    {
        // `each` is called right after a spot is read and has to read that spot's value itself, or
        // the next spot would be taken from the wrong bytes.
        quint16 n = 0;
        if (!raw(n))
            return false;
        if (n > rules::kSpotCount)
            return fail(QStringLiteral("%1 entries in a row").arg(n));
        // Starting at -1 lets spot 0 come first. Spots 3, 7 pass; 3, 3 and 7, 3 are refused at the
        // second spot.
        int previous = -1;
        for (quint16 k = 0; k < n; ++k) {
            quint16 spot = 0;
            if (!raw(spot))
                return false;
            if (spot >= rules::kSpotCount || static_cast<int>(spot) <= previous)
                return fail(QStringLiteral("spot %1 out of order").arg(spot));
            previous = spot;
            if (!each(spot))
                return false;
        }
        return true;
    }
    bool get(rules::BetBook::Row& row)
    {
        // The bytes name only the spots that hold something, so the others have to be emptied
        // here.
        row.fill(0);
        return sparse([&](quint16 spot) {
            qint32 v = 0;
            if (!raw(v))
                return false;
            if (v == 0)
                return fail(QStringLiteral("a zero entry kept"));
            row[spot] = v;
            return true;
        });
    }
    bool get(rules::BetBook::Rows& rows)
    {
        for (rules::BetBook::Row& row : rows)
            if (!get(row))
                return false;
        return true;
    }
    bool get(rules::BetBook::Stakes& stakes)
    {
        for (std::int64_t& v : stakes)
            if (!get(v))
                return false;
        return true;
    }
    bool get(std::array<Chips, rules::kSpotCount>& chips)
    {
        chips.fill(Chips{});
        return sparse([&](quint16 spot) {
            qint64 count = 0;
            bool shown = false;
            if (!raw(count) || !get(shown))
                return false;
            // Compared whole, as in Writer, so a count of 0 passes when the flag still sets the
            // entry apart from Chips{}. A negative count is left for outOfRange() to find.
            const Chips c{count, shown};
            if (c == Chips{})
                return fail(QStringLiteral("an empty spot kept"));
            chips[spot] = c;
            return true;
        });
    }
    bool get(std::array<QString, rules::kMembers>& texts)
    {
        for (QString& t : texts)
            if (!get(t))
                return false;
        return true;
    }
    bool get(Round& v)
    {
        quint8 x = 0;
        if (!raw(x))
            return false;
        if (x > static_cast<quint8>(Round::Unsettled))
            return fail(QStringLiteral("a round of %1").arg(x));
        v = static_cast<Round>(x);
        return true;
    }
    bool get(rules::Wheel& v)
    {
        quint8 x = 0;
        if (!raw(x))
            return false;
        if (x > static_cast<quint8>(rules::Wheel::European))
            return fail(QStringLiteral("a wheel kind of %1").arg(x));
        v = static_cast<rules::Wheel>(x);
        return true;
    }
    bool get(std::array<std::array<Chips, rules::kSpotCount>, rules::kMembers>& held)
    {
        for (auto& chips : held)
            if (!get(chips))
                return false;
        return true;
    }
    bool get(std::array<std::vector<PlacedChips>, rules::kMembers>& placed)
    {
        for (auto& list : placed) {
            list.clear();
            quint32 n = 0;
            if (!raw(n))
                return false;
            // Each takes ten bytes.
            if (n > static_cast<quint64>(s_.device()->bytesAvailable()) / 10)
                return fail(QStringLiteral("%1 placings").arg(n));
            // n has been held against the bytes left, so this reserves no more placings than they
            // can describe: 25 bytes allow two.
            list.reserve(n);
            for (quint32 k = 0; k < n; ++k) {
                quint16 spot = 0;
                qint64 count = 0;
                if (!raw(spot) || !raw(count))
                    return false;
                if (spot >= rules::kSpotCount || count < 0)
                    return fail(QStringLiteral("a placing of %1 on spot %2").arg(count).arg(spot));
                list.push_back({spot, count});
            }
        }
        return true;
    }
    bool get(std::optional<RoundResult>& v)
    {
        bool has = false;
        if (!get(has))
            return false;
        if (!has) {
            v.reset();
            return true;
        }
        RoundResult round;
        quint8 n = 0;
        if (!get(round.pocket) || !get(round.wheel) || !raw(n))
            return false;
        if (n > rules::kMembers)
            return fail(QStringLiteral("%1 seats").arg(n));
        for (quint8 k = 0; k < n; ++k) {
            Seat seat;
            // get() takes a std::int64_t by reference, which cannot bind to a qint64 member where
            // the two types differ; hence the locals.
            std::int64_t before = 0, after = 0;
            if (!get(seat.member) || !get(seat.name) || !get(before) || !get(after))
                return false;
            // Checked here because outOfRange() does not look into the seats of a round.
            if (!Table::isMember(seat.member))
                return fail(QStringLiteral("a seat of member %1").arg(seat.member));
            seat.before = before;
            seat.after = after;
            round.seats.append(seat);
        }
        v = std::move(round);
        return true;
    }

    QDataStream& stream() { return s_; }

private:
    QDataStream s_;
    QString why_;
};

// What a table can hold: the steps never leave a value outside these.
QString outOfRange(const Snapshot& s)
{
    // The first value out of bounds ends the search with a text for it. An empty result means none
    // was found, and decode() tests for just that.
    if (s.ticks < 0)
        return QStringLiteral("ticks %1").arg(s.ticks);
    if (s.wheelFrame < 0 || s.wheelFrame >= kWheelFrames)
        return QStringLiteral("wheel picture %1").arg(s.wheelFrame);
    if (s.memberCount < 1 || s.memberCount > rules::kMembers)
        return QStringLiteral("%1 members").arg(s.memberCount);
    // An unset optional passes; only a value that is there has to be in range.
    if (s.selected && (*s.selected < 0 || *s.selected >= rules::kSpotCount))
        return QStringLiteral("selected spot %1").arg(*s.selected);
    if (s.chosen && (*s.chosen < 0 || *s.chosen > 10))
        return QStringLiteral("chosen count %1").arg(*s.chosen);
    if (s.sample && !Table::isMember(*s.sample))
        return QStringLiteral("colour sample %1").arg(*s.sample);
    // Reader takes chip counts of either sign, so negative ones are caught here, both on the
    // layout and in the kept sets below.
    for (const Chips& c : s.chips)
        if (c.count < 0)
            return QStringLiteral("a chip count of %1").arg(c.count);
    for (const auto& chips : s.held)
        for (const Chips& c : chips)
            if (c.count < 0)
                return QStringLiteral("a kept chip count of %1").arg(c.count);
    return {};
}

} // namespace

QByteArray encode(const Snapshot& snapshot)
{
    QByteArray out;
    out.reserve(512);
    Writer w(out);
    // The cast fixes the version at the two bytes decode() reads, which makes a header of six
    // bytes with the mark.
    w.stream() << kMark << quint16(kSnapshotVersion);
    // Neither names nor sizes of fields are stored, so the order of this walk is the layout.
    // Moving a field or changing its type would make bytes already kept read wrongly.
    eachField(snapshot, [&w](const char*, const auto& field, int) { w.put(field); });
    return out;
}

std::optional<Snapshot> decode(const QByteArray& bytes, QString* why)
{
    Reader r(bytes);
    quint32 mark = 0;
    quint16 version = 0;
    Snapshot s;
    // A wrong mark stops the reader, so the version read below returns false and its check is
    // passed over.
    if (r.raw(mark) && mark != kMark)
        r.fail(QStringLiteral("no snapshot"));
    if (r.raw(version) && (version < 1 || version > kSnapshotVersion))
        r.fail(QStringLiteral("version %1").arg(version));
    // A field newer than the bytes is skipped without reading and keeps its default: with bytes of
    // version 2, a field since 3 takes nothing from the stream.
    eachField(s, [&r, version](const char* name, auto& field, int since) {
        if (since <= version && r.ok() && !r.get(field))
            r.fail(QStringLiteral("field %1").arg(QLatin1String(name)));
    });
    // Bytes that remain show that they do not follow this layout, even though each single read
    // went well.
    if (r.ok() && !r.atEnd())
        r.fail(QStringLiteral("bytes left over"));
    // After a fault the snapshot is part read and part defaults, so its ranges are judged only on
    // a complete read.
    if (r.ok())
        if (const QString wrong = outOfRange(s); !wrong.isEmpty())
            r.fail(wrong);
    if (!r.ok()) {
        // The text is written on failure only; on success the caller's string stays as it was.
        if (why)
            *why = r.why();
        return std::nullopt;
    }
    return s;
}

QStringList differences(const Snapshot& a, const Snapshot& b)
{
    QStringList out;
    // The two walks visit the same fields in the same order.
    std::vector<std::pair<const char*, bool>> equal;
    // Gathers the names in walking order, each held to differ until the second walk compares it.
    eachField(a, [&](const char* name, const auto& field, int) {
        equal.emplace_back(name, false);
        (void)field;
    });
    std::size_t k = 0;
    // eachField() walks one snapshot at a time, so b is walked anew for each field of a, and the
    // pair is compared where the positions meet. For a's third field k is 2, and only b's visit
    // with j = 2 counts.
    eachField(a, [&](const char*, const auto& fa, int) {
        std::size_t j = 0;
        eachField(b, [&](const char*, const auto& fb, int) {
            // The inner lambda is compiled for each pairing of field types, and == need not exist
            // between different ones, so those pairings are dropped at compile time.
            if constexpr (std::is_same_v<decltype(fa), decltype(fb)>)
                if (j == k)
                    equal[k].second = fa == fb;
            ++j;
        });
        ++k;
    });
    for (const auto& [name, same] : equal)
        if (!same)
            out << QLatin1String(name);
    return out;
}

} // namespace game
