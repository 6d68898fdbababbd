#include "journal/Script.h"

#include <random>

#include "rules/Catalogue.h"

namespace script {

void prepare(game::Table& table)
{
    table.setClock([] { return kClock; });
}

void play(game::Table& t, const Action& x)
{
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
        }
    } catch (const std::exception&) {
        // A step stopped by a text that does not read has still finished.
    }
}

std::vector<Action> make(std::uint64_t seed, int rounds, bool casino)
{
    std::mt19937_64 rng(seed);
    auto below = [&rng](int n) { return static_cast<int>(rng() % static_cast<std::uint64_t>(n)); };
    game::Table t;
    prepare(t);
    std::vector<Action> out;
    auto add = [&](Action a) {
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
        if (casino && below(10) == 0)
            add({Action::CasinoFlow, t.casinoFlow() ? 0 : 1, {}});
        if (t.casinoFlow() && below(3) == 0)
            add({Action::Rebet, 0, {}});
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
        add({Action::Start, 0, {}});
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
