/*
 * Builds the JSON objects sent to phones from the game's state, notices and refusals. The small
 * word functions turn enums into the protocol's strings, and the view functions assemble those
 * strings with figures read straight from the state. Seat numbers index the state's per-seat
 * arrays without a check, so a caller must pass a valid seat. The words and keys are what a phone
 * matches on, so renaming one here changes the protocol.
 */
#include "seats/Views.h"

#include <QJsonArray>

#include "game/Steps.h"
#include "rules/Catalogue.h"
#include "ui/Colours.h"

namespace seats {
namespace {

// Spots travel as their catalogue code, never as the index used inside the program. The index is
// looked up unchecked, so it must be a real spot: 0 up to but not including rules::kSpotCount.
QString code(int spot)
{
    return QString::fromStdString(rules::spot(spot).code);
}

// The switch has no default, so a compiler that warns on unhandled enumerators can point out a
// newly added round; a value outside the enum falls through to a null string. The other word
// functions with a trailing return work the same way.
QString roundWord(game::Round round)
{
    switch (round) {
    case game::Round::Betting: return QStringLiteral("betting");
    case game::Round::Spinning: return QStringLiteral("spinning");
    case game::Round::Unsettled: return QStringLiteral("settling");
    }
    return {};
}

QString zeroRuleWord(rules::ZeroRule rule)
{
    switch (rule) {
    case rules::ZeroRule::Lose: return QStringLiteral("lose");
    case rules::ZeroRule::LaPartage: return QStringLiteral("laPartage");
    case rules::ZeroRule::EnPrison: return QStringLiteral("enPrison");
    }
    return {};
}

QString whyWord(game::Notice::Why why)
{
    switch (why) {
    case game::Notice::Why::InsideMinimum: return QStringLiteral("insideMinimum");
    case game::Notice::Why::OutsideMinimum: return QStringLiteral("outsideMinimum");
    case game::Notice::Why::Maximum: return QStringLiteral("maximum");
    case game::Notice::Why::Bankroll: return QStringLiteral("bankroll");
    case game::Notice::Why::DeadSpot: return QStringLiteral("deadSpot");
    }
    return {};
}

QString sitsWord(Sits s)
{
    switch (s) {
    case Sits::Free: return QStringLiteral("free");
    case Sits::Table: return QStringLiteral("table");
    case Sits::Phone: return QStringLiteral("phone");
    }
    return {};
}

// Before any round has been recorded this is JSON null, so the table view still carries its
// "result" key and a page can tell "no result yet" from a pocket.
QJsonValue resultOf(const game::State& s)
{
    if (!s.lastRound)
        return QJsonValue::Null;
    return QJsonObject{{QStringLiteral("pocket"), s.lastRound->pocket},
                       {QStringLiteral("colour"), colourWord(rules::pocketColour(s.lastRound->pocket.toStdString()))}};
}

} // namespace

// Several reasons may share one word, so the mapping can't be reversed. A reason without a case
// still gets a usable word, "refused", rather than an empty one.
QString reasonWord(game::Reason why)
{
    using R = game::Reason;
    switch (why) {
    case R::FlowOff: return QStringLiteral("flowOff");
    case R::SpinUnderWay: return QStringLiteral("spinUnderWay");
    case R::NothingDue: return QStringLiteral("nothingDue");
    case R::NoWheelKind: return QStringLiteral("noWheelKind");
    case R::NothingToRebet: return QStringLiteral("nothingToRebet");
    case R::NothingToUndo: return QStringLiteral("nothingToUndo");
    case R::NothingToClear: return QStringLiteral("nothingToClear");
    // These four differ inside the game, but the phone is told the same thing for each.
    case R::NotSeated:
    case R::NotAtLayout:
    case R::PhoneSeat:
    case R::NothingToFree: return QStringLiteral("notSeated");
    case R::NothingToDouble: return QStringLiteral("nothingToDouble");
    case R::OutOfRange: return QStringLiteral("badMessage");
    case R::SeatTaken: return QStringLiteral("seatTaken");
    // Both limits share this word; refusalView adds "detail" to tell them apart.
    case R::OverMaximum:
    case R::OverBankroll: return QStringLiteral("overLimit");
    case R::DeadSpot: return QStringLiteral("deadSpot");
    case R::ChipsDown: return QStringLiteral("chipsDown");
    case R::SingleZeroOnly: return QStringLiteral("singleZeroOnly");
    }
    return QStringLiteral("refused");
}

QString colourWord(rules::PocketColour c)
{
    switch (c) {
    case rules::PocketColour::Red: return QStringLiteral("red");
    case rules::PocketColour::Black: return QStringLiteral("black");
    case rules::PocketColour::Green: return QStringLiteral("green");
    // No colour gives a null string, which goes out as an empty JSON string and not as null.
    case rules::PocketColour::None: break;
    }
    return QString();
}

QString wheelWord(rules::Wheel w)
{
    return w == rules::Wheel::American ? QStringLiteral("american") : QStringLiteral("european");
}

// The phone key is tested first, so a seat that holds one counts as a phone's whatever atTable
// says of it.
Sits sits(const game::State& s, int seat)
{
    if (!s.phoneKeys[static_cast<std::size_t>(seat)].isEmpty())
        return Sits::Phone;
    return game::atTable(s, seat) ? Sits::Table : Sits::Free;
}

QJsonObject tableView(const game::State& s)
{
    QJsonArray seats;
    // Every member's seat is listed, free ones included, in seat order.
    for (int k = 0; k < rules::kMembers; ++k)
        seats.append(QJsonObject{{QStringLiteral("seat"), k},
                                 {QStringLiteral("name"), game::playerName(s, k)},
                                 {QStringLiteral("colour"), colours::kMember[k].name()},
                                 {QStringLiteral("sits"), sitsWord(sits(s, k))}});
    const rules::HouseRules& h = s.house;
    return QJsonObject{
        {QStringLiteral("type"), QStringLiteral("table")},
        {QStringLiteral("round"), roundWord(s.round)},
        {QStringLiteral("wheel"), wheelWord(game::wheelInForce(s.wheel))},
        {QStringLiteral("result"), resultOf(s)},
        {QStringLiteral("spins"), s.settledSpins},
        {QStringLiteral("seats"), seats},
        {QStringLiteral("board"), QJsonArray::fromStringList(s.board)},
        {QStringLiteral("rules"), QJsonObject{{QStringLiteral("chipValue"), h.chipValue},
                                              {QStringLiteral("minInside"), static_cast<qint64>(h.minInside)},
                                              {QStringLiteral("minOutside"), static_cast<qint64>(h.minOutside)},
                                              {QStringLiteral("maxPerSpot"), static_cast<qint64>(h.maxPerSpot)},
                                              {QStringLiteral("zeroRule"), zeroRuleWord(h.zeroRule)}}},
    };
}

// Chips and held bets are listed sparsely: a spot that is missing from an array has nothing on it.
// The "staked" sum covers the chips now on the layout and leaves out the units held in prison,
// which are reported only under "held".
QJsonObject seatView(const game::State& s, int seat)
{
    const auto i = static_cast<std::size_t>(seat);
    QJsonArray chips;
    qint64 staked = 0;
    for (int spot = 0; spot < rules::kSpotCount; ++spot)
        if (const std::int64_t n = game::chipsOf(s, seat, spot).count; n > 0) {
            // The cast matters because std::int64_t may be long while qint64 is long long; without
            // it the choice of QJsonValue constructor would be ambiguous on such platforms.
            chips.append(QJsonObject{{QStringLiteral("spot"), code(spot)}, {QStringLiteral("count"), static_cast<qint64>(n)}});
            staked += rules::units(n, s.house.chipValue);
        }
    QJsonArray held;
    // The prison row is indexed by position in this even-money list, not by spot index, so
    // evenMoney[k] is needed to get back to the spot.
    const auto evenMoney = rules::evenMoneySpots();
    for (std::size_t k = 0; k < evenMoney.size(); ++k)
        if (const std::int64_t units = s.prison[i][k]; units > 0)
            held.append(QJsonObject{{QStringLiteral("spot"), code(evenMoney[k])}, {QStringLiteral("units"), static_cast<qint64>(units)}});
    QJsonArray spins;
    for (const game::SpinNet& spin : s.spins[i])
        spins.append(QJsonObject{{QStringLiteral("pocket"), spin.pocket}, {QStringLiteral("net"), spin.net}});
    // A rebet is offered when the seat's last row differs from a default-made, empty one.
    return QJsonObject{{QStringLiteral("type"), QStringLiteral("seat")},
                       {QStringLiteral("seat"), seat},
                       {QStringLiteral("name"), game::playerName(s, seat)},
                       {QStringLiteral("colour"), colours::kMember[seat].name()},
                       {QStringLiteral("bankroll"), s.bankrolls[i]},
                       {QStringLiteral("staked"), staked},
                       {QStringLiteral("chips"), chips},
                       {QStringLiteral("held"), held},
                       {QStringLiteral("spins"), spins},
                       {QStringLiteral("canRebet"), s.lastRows[i] != rules::BetBook::Row{}}};
}

// A seat's newest entry counts only if its spin number equals settledSpins. With 12 spins settled,
// a last entry for spin 12 gives a result, while one for spin 11 means the seat sat out the latest
// spin and gives nullopt.
std::optional<QJsonObject> resultView(const game::State& s, int seat)
{
    const auto& spins = s.spins[static_cast<std::size_t>(seat)];
    // The empty test must stay ahead of last(), which requires a non-empty list.
    if (!s.lastRound || spins.isEmpty() || spins.last().spin != s.settledSpins)
        return std::nullopt;
    // The pocket and net come from the seat's own entry, but the bankroll is the one in the state
    // at the time of the call.
    return QJsonObject{{QStringLiteral("type"), QStringLiteral("result")},
                       {QStringLiteral("pocket"), spins.last().pocket},
                       {QStringLiteral("colour"), colourWord(rules::pocketColour(spins.last().pocket.toStdString()))},
                       {QStringLiteral("net"), spins.last().net},
                       {QStringLiteral("bankroll"), s.bankrolls[static_cast<std::size_t>(seat)]}};
}

// Any kind other than BetsRefused goes out as "notDoubled", so a third kind would need its own
// word here. The spot is looked up without the range test that refusalView makes.
QJsonObject noticeView(const game::Notice& n)
{
    return QJsonObject{
        {QStringLiteral("type"), QStringLiteral("notice")},
        {QStringLiteral("kind"),
         n.kind == game::Notice::Kind::BetsRefused ? QStringLiteral("betsRefused") : QStringLiteral("notDoubled")},
        {QStringLiteral("spot"), code(n.spot)},
        {QStringLiteral("why"), whyWord(n.why)},
        {QStringLiteral("limit"), static_cast<qint64>(n.limit)}};
}

// Optional keys are added only when they mean something. For example, OverMaximum with re 7, a
// valid spot and limit 200 gives reason "overLimit", re 7, that spot's code, detail "maximum" and
// limit 200; NothingToUndo with no re and spot -1 gives just the type and reason.
QJsonObject refusalView(const game::Refusal& r, std::optional<int> re)
{
    QJsonObject o{{QStringLiteral("type"), QStringLiteral("refused")}, {QStringLiteral("reason"), reasonWord(r.reason)}};
    // Tests whether a number was given, not its value, so a re of 0 is sent back too.
    if (re)
        o.insert(QStringLiteral("re"), *re);
    // A spot outside the catalogue's range is left out, which also keeps code() from looking up a
    // bad index.
    if (r.spot >= 0 && r.spot < rules::kSpotCount)
        o.insert(QStringLiteral("spot"), code(r.spot));
    if (r.reason == game::Reason::OverMaximum || r.reason == game::Reason::OverBankroll) {
        o.insert(QStringLiteral("detail"),
                 r.reason == game::Reason::OverMaximum ? QStringLiteral("maximum") : QStringLiteral("bankroll"));
        o.insert(QStringLiteral("limit"), static_cast<qint64>(r.limit));
    }
    return o;
}

} // namespace seats
