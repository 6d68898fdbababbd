/*
 * Turns one text frame from a phone into a checked Message, or into a Bad that says why it was
 * turned away. decode() works from the outside in: size, JSON, type word, command id, then the
 * fields of that kind, and the first failure ends it. The two word tables serve both directions,
 * so typeName() and sectorName() give back the words that decode() reads. No state is kept between
 * calls, and fields a kind does not use are ignored.
 */
#include "seats/Protocol.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>

#include <array>
#include <cmath>

#include "rules/BetBook.h"
#include "rules/Catalogue.h"

namespace seats {
namespace {

struct TypeWord {
    const char* word;
    Kind kind;
    bool command;  // carries an id and acts for a seat
};
// A new command needs an entry here and a case in decode()'s switch. typeName() gives an empty
// string for a kind without an entry.
constexpr std::array<TypeWord, 9> kTypes = {{
    {"hello", Kind::Hello, false},
    {"join", Kind::Join, false},
    {"chips", Kind::Chips, true},
    {"off", Kind::Off, true},
    {"call", Kind::Call, true},
    {"undo", Kind::Undo, true},
    {"clear", Kind::Clear, true},
    {"rebet", Kind::Rebet, true},
    {"double", Kind::Double, true},
}};

// The order is shared with rules::kSectors and with the values of rules::Sector: decode() pairs
// word i with kSectors[i], and sectorName() uses the enum's value as the index.
constexpr std::array<const char*, 4> kSectorWords = {"voisins", "tiers", "orphelins", "zero"};

// A whole number of the JSON value within [low, high], or none.
std::optional<int> wholeNumber(const QJsonValue& v, double low, double high)
{
    if (!v.isDouble())
        return std::nullopt;
    const double d = v.toDouble();
    // 3.0 passes and 3.5 does not. The range must be checked before the cast below, since
    // converting a double that does not fit an int is undefined; the bounds passed in must
    // themselves fit one.
    if (!std::isfinite(d) || d != std::floor(d) || d < low || d > high)
        return std::nullopt;
    return static_cast<int>(d);
}

// Without an id the phone cannot match the answer to a command, so the checks that run after a
// command's id was read pass it along.
Bad bad(const QString& detail, std::optional<int> id = std::nullopt)
{
    return Bad{QStringLiteral("badMessage"), detail, id};
}

// True for an empty string as well, so the caller checks the length itself.
bool isHex(const QString& s)
{
    for (QChar c : s)
        if (!((c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F')))
            return false;
    return true;
}

} // namespace

QString typeName(Kind kind)
{
    for (const TypeWord& t : kTypes)
        if (t.kind == kind)
            return QLatin1String(t.word);
    return {};
}

QString sectorName(rules::Sector sector)
{
    return QLatin1String(kSectorWords.at(static_cast<std::size_t>(sector)));
}

namespace {

// Characters that show nothing or steer the text around them: a name made
// with them looks like another's, or reads other than it is.
bool invisible(char32_t c)
{
    // Qt's own Unicode tables decide the category, so a character newer than they are counts as
    // not assigned and is refused.
    switch (QChar::category(c)) {
    case QChar::Other_Control:       // C0, C1
    case QChar::Other_Format:        // zero-width spaces and joiners, direction marks and embeddings, BOM
    case QChar::Other_Surrogate:
    case QChar::Other_PrivateUse:
    case QChar::Other_NotAssigned:
    case QChar::Separator_Line:
    case QChar::Separator_Paragraph:
        return true;
    default:
        break;
    }
    // Letters and marks that draw as nothing: the combining grapheme
    // joiner, the Hangul fillers, the blank Braille pattern, the
    // replacement of a character that was lost.
    return c == 0x034F || c == 0x115F || c == 0x1160 || c == 0x3164 || c == 0xFFA0 || c == 0x2800 || c == 0xFFFD
           || (c >= 0x17B4 && c <= 0x17B5) || (c >= 0x180B && c <= 0x180F);
}

} // namespace

QString nameProblem(const QString& name)
{
    // The trimmed copy serves this test alone: spaces around a name stay in it and count towards
    // its length.
    if (name.trimmed().isEmpty())
        return QStringLiteral("empty");
    qsizetype characters = 0;
    // Counts code points, not QString's UTF-16 units, so an emoji stored as a surrogate pair is
    // one character. Half a pair on its own comes out of toUcs4() as U+FFFD, which invisible()
    // refuses.
    for (const char32_t c : name.toUcs4()) {
        ++characters;
        if (invisible(c))
            return QStringLiteral("invisible or control character");
    }
    if (characters > kMaxNameLength)
        return QStringLiteral("too long");
    return {};
}

Decoded decode(const QByteArray& frame)
{
    // Measured in bytes and before parsing, so an oversized frame costs no JSON work. Exactly 4096
    // bytes still pass.
    if (frame.size() > kMaxMessageBytes)
        return bad(QStringLiteral("longer than 4096 bytes"));
    QJsonParseError error{};
    const QJsonDocument doc = QJsonDocument::fromJson(frame, &error);
    if (error.error != QJsonParseError::NoError)
        return bad(QStringLiteral("not JSON"));
    if (!doc.isObject())
        return bad(QStringLiteral("not an object"));
    const QJsonObject o = doc.object();
    const QJsonValue typeValue = o.value(QLatin1String("type"));
    if (!typeValue.isString())
        return bad(QStringLiteral("type"));
    const QString type = typeValue.toString();
    const TypeWord* word = nullptr;
    // The match is exact, case included. The words in the table differ, so at most one entry fits.
    for (const TypeWord& t : kTypes)
        if (type == QLatin1String(t.word))
            word = &t;
    if (!word)
        return bad(QStringLiteral("unknown type"));

    Message m;
    m.kind = word->kind;
    // The id is read before the other fields so that later refusals can name the command they
    // answer.
    if (word->command) {
        const auto id = wholeNumber(o.value(QLatin1String("id")), 0, 2147483647.0);
        if (!id)
            return bad(QStringLiteral("id"));
        m.id = *id;
    }
    // A missing field succeeds and leaves `into` as it was. A JSON null is not undefined, so it
    // fails like any other value that is no string.
    auto optionalString = [&](const char* key, QString& into) {
        const QJsonValue v = o.value(QLatin1String(key));
        if (v.isUndefined())
            return true;
        if (!v.isString())
            return false;
        into = v.toString();
        return true;
    };

    switch (m.kind) {
    case Kind::Hello: {
        // The version comes before the other fields, so a page of another version is told to
        // reload instead of hearing about a field it writes differently. With version 2 here, v =
        // 1 gets "version" and v = 0 gets "badMessage".
        const auto v = wholeNumber(o.value(QLatin1String("v")), 1, 2147483647.0);
        if (!v)
            return bad(QStringLiteral("v"));
        // A page older (or newer) than the table: it is told to load again.
        if (*v != kProtocolVersion)
            return Bad{QStringLiteral("version"), QStringLiteral("ページを読み込み直してください / reload the page"),
                       std::nullopt};
        if (!optionalString("room", m.room))
            return bad(QStringLiteral("room"));
        if (!optionalString("token", m.token))
            return bad(QStringLiteral("token"));
        // An absent token also leaves m.token empty, so contains() tells the two apart: no token
        // is fine, an empty one is refused.
        if (o.contains(QLatin1String("token")) && (m.token.size() != 32 || !isHex(m.token)))
            return bad(QStringLiteral("token"));
        m.token = m.token.toLower();
        return m;
    }
    case Kind::Join: {
        const QJsonValue room = o.value(QLatin1String("room"));
        if (!room.isString())
            return bad(QStringLiteral("room"));
        m.room = room.toString();
        const QJsonValue name = o.value(QLatin1String("name"));
        if (!name.isString())
            return bad(QStringLiteral("name"));
        const auto seat = wholeNumber(o.value(QLatin1String("seat")), -1, rules::kMembers - 1);
        if (!seat)
            return bad(QStringLiteral("seat"));
        m.seat = *seat;
        // Composed before it is checked, so the length is that of the name as kept: an "e"
        // followed by a combining acute accent counts as one character.
        m.name = name.toString().normalized(QString::NormalizationForm_C);
        if (const QString why = nameProblem(m.name); !why.isEmpty())
            return Bad{QStringLiteral("nameInvalid"), why, std::nullopt};
        return m;
    }
    case Kind::Chips:
    case Kind::Off: {
        const QJsonValue spot = o.value(QLatin1String("spot"));
        if (!spot.isString())
            return bad(QStringLiteral("spot"), m.id);
        // Taking off has no count; m.count stays 0 there.
        if (m.kind == Kind::Chips) {
            const auto count = wholeNumber(o.value(QLatin1String("count")), 1, kMaxChipCount);
            if (!count)
                return bad(QStringLiteral("count out of range"), m.id);
            m.count = *count;
        }
        const rules::Spot* s = rules::spotByCode(spot.toString().toStdString());
        if (!s)
            return Bad{QStringLiteral("unknownSpot"), QString(), m.id};
        m.spot = s->index;
        return m;
    }
    case Kind::Call: {
        const QJsonValue sector = o.value(QLatin1String("sector"));
        const QJsonValue pocket = o.value(QLatin1String("pocket"));
        // Presence alone counts, so a null in either field next to the other is refused as well.
        if (!sector.isUndefined() && !pocket.isUndefined())
            return bad(QStringLiteral("pocket and sector"), m.id);
        if (!sector.isUndefined()) {
            if (!sector.isString())
                return bad(QStringLiteral("sector"), m.id);
            for (std::size_t i = 0; i < kSectorWords.size(); ++i)
                if (sector.toString() == QLatin1String(kSectorWords[i]))
                    m.sector = rules::kSectors[i];
            // Still empty when no word matched, which keeps an unknown sector from passing as a
            // call without one.
            if (!m.sector)
                return bad(QStringLiteral("sector"), m.id);
            return m;
        }
        // A call with neither sector nor pocket ends here too, answered with "pocket".
        if (!pocket.isString() || rules::pocketOf(pocket.toString().toStdString()) < 0)
            return bad(QStringLiteral("pocket"), m.id);
        m.pocket = pocket.toString();
        // Required with a pocket: a call for the pocket alone must say 0.
        const auto n = wholeNumber(o.value(QLatin1String("neighbours")), 0, rules::kMaxNeighbours);
        if (!n)
            return bad(QStringLiteral("neighbours"), m.id);
        m.neighbours = *n;
        return m;
    }
    case Kind::Undo:
    case Kind::Clear:
    case Kind::Rebet:
    case Kind::Double:
        return m;
    }
    // Not reached for the kinds in kTypes, which the switch handles in full; it gives the function
    // a value on the remaining path.
    return bad(QStringLiteral("unknown type"));
}

} // namespace seats
