/*
 * Builds a seeded random game as a list of actions and carries out single actions on a table. make
 * draws each action, plays it at once on a private table and then records it, so later choices can
 * look at the state the earlier ones left, such as the casino flow, the seated phones or a wheel
 * still spinning. The same play function serves both the recording and a later replay, which is
 * what lets a list lead another table through the same states. That table must start fresh and go
 * through prepare first, because seeding reads the clock.
 */
#include "journal/Script.h"

#include <random>

#include "rules/CallBets.h"
#include "rules/Catalogue.h"
#include "rules/HouseRules.h"

namespace script {

void prepare(game::Table& table)
{
    // A fixed time in place of the real one: an action that seeds from the clock would otherwise
    // seed each table differently.
    table.setClock([] { return kClock; });
}

namespace {

// A phone's key as the table keeps it: any 64 hex digits will do here.
QString keyOf(int seat, const QString& name)
{
    // Seat 3 with "Aiko" gives the bytes of "3Aiko", 3341696b6f in hex, then zeros up to 64
    // digits. The true argument cuts a longer text to 64 as well, and the leading seat number
    // keeps one name at two seats from sharing a key.
    const QByteArray hex = (QByteArray::number(seat) + name.toUtf8()).toHex();
    return QString::fromLatin1(hex.leftJustified(64, '0', true));
}

game::cmd::Call callOf(const Action& x)
{
    // b holds two ranges in one number: 0 to 3 index the sectors, and from 4 on b - 4 is the
    // pocket's id, so 4 means id 0. A sector call leaves the text empty and the neighbours 0; a
    // pocket call leaves the sector unset.
    if (x.b < 4)
        return {QString(), 0, rules::kSectors[static_cast<std::size_t>(x.b)]};
    return {QString::fromLatin1(rules::pocketText(x.b - 4).data(), static_cast<qsizetype>(rules::pocketText(x.b - 4).size())),
            x.c, std::nullopt};
}

} // namespace

void play(game::Table& t, const Action& x)
{
    namespace cmd = game::cmd;
    try {
        switch (x.kind) {
        case Action::AddChip: t.addChip(x.a); break;
        case Action::Release: t.releaseOverCounter(x.a); break;
        case Action::Pick: t.pickCount(x.a); break;
        case Action::Confirm: t.confirm(); break;
        case Action::Start: t.start(); break;
        case Action::Tick: t.tick(); break;
        case Action::Settle: t.settle(); break;
        case Action::TypeBankroll: t.typeBankroll(x.a, x.text); break;
        case Action::TypeShown: t.typeShown(x.text); break;
        case Action::ChangeMember: t.changeMember(x.a); break;
        case Action::MemberCount: t.applyMemberCount(x.text); break;
        case Action::SwitchWheel: t.switchWheel(static_cast<rules::Wheel>(x.a)); break;
        case Action::NewGame: t.newGame(); break;
        case Action::LoadNames: t.loadNames(x.text.split(QLatin1Char('|'))); break;
        case Action::Seed: t.seedFromClock(); break;
        case Action::ClearBook: t.clearBook(); break;
        case Action::CasinoFlow: t.setCasinoFlow(x.a != 0); break;
        case Action::Rebet: t.rebet(); break;
        case Action::Undo: t.undo(); break;
        case Action::ClearBets: t.clearBets(); break;
        case Action::SeatPhone: t.seatPhone(x.a, keyOf(x.a, x.text), x.text); break;
        case Action::FreeSeat: t.freeSeat(x.a); break;
        case Action::PostRules: t.setHouseRules({x.b, 0, 0, x.c, rules::ZeroRule::EnPrison}); break;
        case Action::PhoneChips: t.play(x.a, cmd::PlaceChips{x.b, x.c}); break;
        case Action::PhoneOff: t.play(x.a, cmd::TakeOff{x.b}); break;
        case Action::PhoneCall: t.play(x.a, callOf(x)); break;
        case Action::PhoneUndo: t.play(x.a, cmd::Undo{}); break;
        case Action::PhoneClear: t.play(x.a, cmd::ClearBets{}); break;
        case Action::PhoneRebet: t.play(x.a, cmd::Rebet{}); break;
        case Action::PhoneDouble: t.play(x.a, cmd::Double{}); break;
        }
    } catch (const std::exception&) {
        // A step stopped by a text that does not read has still finished.
    }
}

std::vector<Action> make(std::uint64_t seed, int rounds, bool casino, bool phones)
{
    std::mt19937_64 rng(seed);
    // The engine's sequence is fixed by the C++ standard while that of the distributions is not,
    // so a plain remainder keeps a seed's list the same with every standard library. n must be
    // above 0.
    auto below = [&rng](int n) { return static_cast<int>(rng() % static_cast<std::uint64_t>(n)); };
    game::Table t;
    prepare(t);
    std::vector<Action> out;
    auto add = [&](Action a) {
        // Played before it is moved into the list, since the move may empty its text.
        play(t, a);
        out.push_back(std::move(a));
    };

    add({Action::MemberCount, 0, QStringLiteral("3")});
    add({Action::LoadNames, 0, QStringLiteral("山田|佐藤, 二郎|\"鈴木\"")});
    for (int round = 0; round < rounds; ++round) {
        if (below(8) == 0)
            add({Action::SwitchWheel, below(2), {}});
        if (below(12) == 0)
            add({Action::Seed, 0, {}});
        if (below(15) == 0)
            add({Action::NewGame, 0, {}});
        // With casino false nothing is drawn here, so the flags shift every later draw and one
        // seed gives different lists for different flags.
        if (casino && below(10) == 0)
            add({Action::CasinoFlow, t.casinoFlow() ? 0 : 1, {}});
        if (t.casinoFlow() && below(3) == 0)
            add({Action::Rebet, 0, {}});
        // Both draws sit in one braced list, which C++ evaluates left to right; as plain function
        // arguments their order would be open.
        if (phones && below(20) == 0)
            add({Action::PostRules, 0, {}, below(2) ? 1 : 5, below(2) ? 0 : 100});
        // Phones at the last two seats, seated and freed now and then.
        for (int seat : {3, 4}) {
            if (!phones)
                break;
            const bool seated = !t.phoneKeys()[static_cast<std::size_t>(seat)].isEmpty();
            if (!seated && t.casinoFlow() && below(4) == 0)
                add({Action::SeatPhone, seat, seat == 3 ? QStringLiteral("Aiko") : QStringLiteral("ベン")});
            else if (seated && below(25) == 0)
                add({Action::FreeSeat, seat, {}});
        }
        for (int m = 0; m < 3; ++m) {
            add({Action::ChangeMember, m, {}});
            if (t.casinoFlow() && below(5) == 0)
                add({Action::Undo, 0, {}});
            if (t.casinoFlow() && below(12) == 0)
                add({Action::ClearBets, 0, {}});
            for (int n = below(6); n > 0; --n)
                add({Action::AddChip, below(rules::kSpotCount), {}});
            if (below(3) == 0) {
                add({Action::Release, below(rules::kSpotCount), {}});
                add({Action::Pick, 1 + below(10), {}});
            }
            if (below(10) == 0)
                add({Action::TypeBankroll, m, QString::number(500 + below(1000))});
            add({Action::Confirm, 0, {}});
        }
        for (int seat : {3, 4}) {
            if (t.phoneKeys()[static_cast<std::size_t>(seat)].isEmpty())
                continue;
            if (below(4) == 0)
                add({Action::PhoneRebet, seat, {}});
            for (int n = below(4); n > 0; --n)
                add({Action::PhoneChips, seat, {}, below(rules::kSpotCount), 1 + below(10)});
            switch (below(8)) {
            case 0: add({Action::PhoneOff, seat, {}, below(rules::kSpotCount)}); break;
            case 1: add({Action::PhoneUndo, seat, {}}); break;
            case 2: add({Action::PhoneClear, seat, {}}); break;
            case 3: add({Action::PhoneDouble, seat, {}}); break;
            case 4: add({Action::PhoneCall, seat, {}, below(4 + rules::kPocketCount), below(4)}); break;
            default: break;
            }
        }
        add({Action::Start, 0, {}});
        // The cap of 100 ticks bounds the list even if the wheel is still turning; a Start that
        // sets nothing spinning gets no tick.
        for (int n = 0; n < 100 && t.spinning(); ++n)
            add({Action::Tick, 0, {}});
        if (below(10) == 0)
            add({Action::TypeShown, 0, QString::number(below(37))});
        add({Action::Settle, 0, {}});
        if (below(6) == 0)
            add({Action::ClearBook, 0, {}});
    }
    return out;
}

} // namespace script
