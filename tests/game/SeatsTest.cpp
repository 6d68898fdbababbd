// The steps as functions of the state, with commands that name their seat:
// several members acting on one table at once, each touching only what is
// theirs, and the two rule sets paying alike on the same bets.

#include <gtest/gtest.h>

#include <QStringList>

#include <algorithm>
#include <functional>
#include <random>

#include "game/Encoding.h"
#include "game/Steps.h"
#include "game/Table.h"
#include "rules/Catalogue.h"
#include "table_support.h"

namespace {

using game::Command;
using game::Reason;
using game::State;
using table_support::spotOf;
namespace cmd = game::cmd;

// Runs a command that must be taken.
void take(State& s, const Command& c)
{
    State next;
    game::Outcome o;
    std::tie(next, o) = game::next(s, c);
    ASSERT_FALSE(o.refusal) << "step " << int(o.step) << " refused: " << int(o.refusal->reason);
    ASSERT_FALSE(o.fault);
    s = std::move(next);
}

// A casino table with three seats: member 0 at the layout, and a spin
// already settled so that each seat has a row to put back.
State threeSeats()
{
    State s;
    take(s, Command{game::kWholeTable, cmd::CasinoFlow{true, 1797465600000}});
    take(s, Command{game::kWholeTable, cmd::ApplyMemberCount{QStringLiteral("3")}});
    for (int seat = 0; seat < 3; ++seat)
        take(s, Command{seat, cmd::AddChip{3 + seat}});
    take(s, Command{0, cmd::Start{}});
    for (int i = 0; i < 100 && s.spinning; ++i)
        take(s, Command{game::kWholeTable, cmd::Tick{}});
    EXPECT_EQ(s.round, game::Round::Betting);
    // Each seat then places two chips of its own.
    for (int seat = 0; seat < 3; ++seat) {
        take(s, Command{seat, cmd::AddChip{20 + seat}});
        take(s, Command{seat, cmd::AddChip{30 + seat}});
    }
    return s;
}

// What a seat has: its chips on the layout or kept aside, its booked row,
// what undo would take back.
struct Own {
    std::vector<game::Chips> chips;
    rules::BetBook::Row row;
    std::vector<game::PlacedChips> placed;
    bool operator==(const Own&) const = default;
};

Own ownOf(const State& s, int seat)
{
    Own o;
    for (int spot = 0; spot < rules::kSpotCount; ++spot)
        o.chips.push_back(game::chipsOf(s, seat, spot));
    o.row = s.book.row(seat);
    o.placed = s.placed[static_cast<std::size_t>(seat)];
    return o;
}

TEST(Seats, EachSeatsCommandsTouchThatSeatOnly)
{
    struct Case {
        const char* name;
        std::function<Command(int seat)> make;
        std::function<void(const State& before, const State& after, int seat)> check;
        // What the seat does first, when the command needs it.
        std::function<void(State& s, int seat)> prepare = nullptr;
    };
    const Case cases[] = {
        {"a chip", [](int seat) { return Command{seat, cmd::AddChip{100}}; },
         [](const State&, const State& after, int seat) { EXPECT_EQ(game::chipsOf(after, seat, 100).count, 1); }},
        {"confirm", [](int seat) { return Command{seat, cmd::Confirm{}}; },
         [](const State&, const State& after, int seat) {
             EXPECT_EQ(after.book.entry(seat, 20 + seat), 1);
             EXPECT_EQ(after.book.entry(seat, 30 + seat), 1);
         }},
        {"undo", [](int seat) { return Command{seat, cmd::Undo{}}; },
         [](const State&, const State& after, int seat) {
             EXPECT_EQ(game::chipsOf(after, seat, 30 + seat).count, 0);
             EXPECT_EQ(game::chipsOf(after, seat, 20 + seat).count, 1);
         }},
        {"clear", [](int seat) { return Command{seat, cmd::ClearBets{}}; },
         [](const State&, const State& after, int seat) {
             for (int spot = 0; spot < rules::kSpotCount; ++spot)
                 EXPECT_EQ(game::chipsOf(after, seat, spot), game::Chips{}) << spot;
         }},
        // On an empty layout only: chips down are never thrown away.
        {"rebet", [](int seat) { return Command{seat, cmd::Rebet{}}; },
         [](const State&, const State& after, int seat) {
             EXPECT_EQ(game::chipsOf(after, seat, 3 + seat).count, 1);
             EXPECT_EQ(game::chipsOf(after, seat, 20 + seat).count, 0);
         },
         [](State& s, int seat) { take(s, Command{seat, cmd::ClearBets{}}); }},
    };
    for (const Case& c : cases) {
        for (int seat = 0; seat < 3; ++seat) {
            SCOPED_TRACE(std::string(c.name) + ", seat " + std::to_string(seat));
            State before = threeSeats();
            if (c.prepare)
                c.prepare(before, seat);
            auto [after, outcome] = game::next(before, c.make(seat));
            ASSERT_FALSE(outcome.refusal) << int(outcome.refusal->reason);
            c.check(before, after, seat);
            for (int other = 0; other < rules::kMembers; ++other)
                if (other != seat)
                    EXPECT_EQ(ownOf(after, other), ownOf(before, other)) << "seat " << other << " was touched";
            // The layout stays with the member at it.
            EXPECT_EQ(after.current, 0);
        }
    }
}

// A chip one seat places for itself is told as that seat's, not the layout's.
TEST(Seats, AnotherSeatsChipIsToldAsItsOwn)
{
    State s = threeSeats();
    auto [after, outcome] = game::next(s, Command{2, cmd::AddChip{7}});
    ASSERT_EQ(outcome.events.size(), 1u);
    const game::Event& e = outcome.events.front();
    EXPECT_EQ(e.change, game::Change::SeatChips);
    EXPECT_EQ(e.member, 2);
    EXPECT_EQ(e.index, 7);
}

TEST(Seats, CommandsForASeatNotAtTheTableAreRefusedAndChangeNothing)
{
    const std::function<Command(int)> chipCommands[] = {
        [](int seat) { return Command{seat, cmd::AddChip{5}}; },   [](int seat) { return Command{seat, cmd::Confirm{}}; },
        [](int seat) { return Command{seat, cmd::Undo{}}; },         [](int seat) { return Command{seat, cmd::ClearBets{}}; },
        [](int seat) { return Command{seat, cmd::Rebet{}}; },        [](int seat) { return Command{seat, cmd::SelectSpot{5}}; },
        [](int seat) { return Command{seat, cmd::PickCount{3}}; },
    };
    struct Case {
        const char* name;
        bool casino;
        int seat;
        Reason why;
    };
    const Case cases[] = {
        {"casino, a seat past the members shown", true, 3, Reason::NotSeated},
        {"casino, the last seat with three shown", true, 4, Reason::NotSeated},
        {"classic, a member away from the layout", false, 1, Reason::NotAtLayout},
    };
    for (const Case& c : cases) {
        State s;
        if (c.casino)
            s = threeSeats();
        else
            take(s, Command{game::kWholeTable, cmd::ApplyMemberCount{QStringLiteral("3")}});
        for (const auto& make : chipCommands) {
            const Command command = make(c.seat);
            // Off the casino flow these three are no commands of the table.
            const game::Step step = game::stepOf(command);
            if (!c.casino && (step == game::Step::Undo || step == game::Step::ClearBets || step == game::Step::Rebet))
                continue;
            SCOPED_TRACE(std::string(c.name) + ", step " + std::to_string(int(game::stepOf(command))));
            auto [after, outcome] = game::next(s, command);
            ASSERT_TRUE(outcome.refusal);
            EXPECT_EQ(outcome.refusal->reason, c.why);
            EXPECT_TRUE(outcome.events.empty());
            EXPECT_TRUE(after == s);
        }
    }
}

// A draw on which the next spin ends on `pocket`.
std::uint32_t drawEndingOn(State s, const QString& pocket)
{
    for (std::uint64_t reading = 1; reading < 100000; ++reading) {
        rules::Draw d;
        d.seed(reading);
        s.draw = d.state();
        s.shown.clear();
        s.ticks = 0;
        if (game::forecast(s)->result == pocket)
            return d.state();
    }
    ADD_FAILURE() << "no draw ends on " << pocket.toStdString();
    return 0;
}

// The classic table settled by 掛金精算 on a typed pocket and the casino flow
// settled at the end of its own spin pay the same on the same bets.
TEST(Seats, BothRuleSetsPayAlikeOnRandomBooks)
{
    std::mt19937 rng(20261217);
    for (int trial = 0; trial < 60; ++trial) {
        const rules::Wheel wheel = rng() % 2 ? rules::Wheel::European : rules::Wheel::American;
        const auto pockets = rules::pockets(wheel);
        const QString pocket = QString::fromLatin1(pockets[rng() % pockets.size()].data());
        const int members = 1 + static_cast<int>(rng() % 5);
        std::vector<std::vector<int>> bets(static_cast<std::size_t>(members));
        // The casino flow takes no chip where the wheel pays nothing.
        const auto pays = [wheel, pockets](int spot) {
            return std::any_of(pockets.begin(), pockets.end(),
                               [&](std::string_view p) { return rules::multiplier(spot, p, wheel) > 0; });
        };
        for (auto& b : bets)
            for (int n = static_cast<int>(rng() % 12); n > 0;)
                if (const int spot = static_cast<int>(rng() % rules::kSpotCount); pays(spot)) {
                    b.push_back(spot);
                    --n;
                }
        SCOPED_TRACE("trial " + std::to_string(trial) + " on " + pocket.toStdString());

        State classic;
        take(classic, Command{0, cmd::SwitchWheel{wheel}});
        take(classic, Command{0, cmd::ApplyMemberCount{QString::number(members)}});
        // No zero in the display when the bets are confirmed: no stake halves.
        take(classic, Command{0, cmd::TypeShown{QStringLiteral("7")}});
        for (int k = 0; k < members; ++k) {
            take(classic, Command{0, cmd::ChangeMember{k}});
            for (int spot : bets[static_cast<std::size_t>(k)])
                take(classic, Command{k, cmd::AddChip{spot}});
            take(classic, Command{k, cmd::Confirm{}});
        }
        take(classic, Command{game::kNobody, cmd::TypeShown{pocket}});
        take(classic, Command{0, cmd::Settle{}});

        State casino;
        take(casino, Command{0, cmd::SwitchWheel{wheel}});
        take(casino, Command{0, cmd::CasinoFlow{true, 1}});
        take(casino, Command{0, cmd::ApplyMemberCount{QString::number(members)}});
        for (int k = 0; k < members; ++k)
            for (int spot : bets[static_cast<std::size_t>(k)])
                take(casino, Command{k, cmd::AddChip{spot}});
        casino.draw = drawEndingOn(casino, pocket);
        take(casino, Command{0, cmd::Start{}});
        for (int i = 0; i < 100 && casino.spinning; ++i)
            take(casino, Command{game::kWholeTable, cmd::Tick{}});
        ASSERT_EQ(casino.drawn, pocket);

        for (int k = 0; k < members; ++k)
            EXPECT_EQ(casino.bankrolls[static_cast<std::size_t>(k)], classic.bankrolls[static_cast<std::size_t>(k)])
                << "member " << k;
    }
}

} // namespace

namespace mixed {

const QString kKey2 = QString(64, QLatin1Char('b'));
const QString kKey3 = QString(64, QLatin1Char('c'));

// A casino table with members 0 and 1 at the table (0 at the layout) and
// phones at seats 2 and 3, after a settled spin that every seat bet on,
// each seat then with two chips of its own down.
game::Table& room(game::Table& t)
{
    t.setClock([] { return std::uint64_t{1797465600000}; });
    t.setCasinoFlow(true);
    t.applyMemberCount(QStringLiteral("2"));
    EXPECT_TRUE(t.seatPhone(2, kKey2, QStringLiteral("Aiko")).done());
    EXPECT_TRUE(t.seatPhone(3, kKey3, QStringLiteral("Ben")).done());
    t.addChip(3);
    t.changeMember(1);
    t.addChip(4);
    t.changeMember(0);
    t.play(2, cmd::PlaceChips{5, 1});
    t.play(3, cmd::PlaceChips{6, 1});
    t.start();
    for (int i = 0; i < 100 && t.spinning(); ++i)
        t.tick();
    for (int seat = 0; seat < 4; ++seat) {
        const auto put = [&](int spot) {
            if (seat < 2) {
                t.changeMember(seat);
                t.addChip(spot);
            } else {
                t.play(seat, cmd::PlaceChips{spot, 1});
            }
        };
        put(20 + seat);
        put(30 + seat);
    }
    t.changeMember(0);
    return t;
}

} // namespace mixed

// The mouse plays only for the members at the table, never with a phone's
// money; a phone's command changes its own seat and nothing else.
TEST(Seats, TheMouseAndThePhonesEachPlayTheirOwn)
{
    struct Case {
        const char* name;
        int seat;  // the phone's, or the mouse's (-2 for every member at the table)
        game::By by;
        game::Act act;
        std::optional<Reason> why;
    };
    using game::By;
    const Case cases[] = {
        // The mouse, for the member at the layout.
        {"mouse chip", 0, By::Table, cmd::AddChip{100}, std::nullopt},
        {"mouse popup pick", 0, By::Table, cmd::PickCount{3}, std::nullopt},
        {"mouse undo", 0, By::Table, cmd::Undo{}, std::nullopt},
        {"mouse clear", 0, By::Table, cmd::ClearBets{}, std::nullopt},
        {"mouse double", 0, By::Table, cmd::Double{}, std::nullopt},
        {"mouse confirm", 0, By::Table, cmd::Confirm{}, std::nullopt},
        {"the window's rebet, chips down everywhere", game::kWholeTable, By::Table, cmd::Rebet{}, Reason::ChipsDown},
        // The mouse, were it at a phone's seat.
        {"mouse chip on a phone's seat", 2, By::Table, cmd::AddChip{100}, Reason::PhoneSeat},
        {"mouse undo on a phone's seat", 2, By::Table, cmd::Undo{}, Reason::PhoneSeat},
        {"mouse clear on a phone's seat", 3, By::Table, cmd::ClearBets{}, Reason::PhoneSeat},
        {"mouse double on a phone's seat", 3, By::Table, cmd::Double{}, Reason::PhoneSeat},
        {"the selector onto a phone's seat", 0, By::Table, cmd::ChangeMember{2}, Reason::PhoneSeat},
        {"a phone seated where the mouse plays", game::kWholeTable, By::Table,
         cmd::SeatPhone{0, QString(64, QLatin1Char('d')), QStringLiteral("Cy")}, Reason::SeatTaken},
        // Each phone, for its own seat.
        {"phone chips", 2, By::Phone, cmd::PlaceChips{100, 3}, std::nullopt},
        {"phone chips off a spot", 2, By::Phone, cmd::TakeOff{22}, std::nullopt},
        {"phone undo", 3, By::Phone, cmd::Undo{}, std::nullopt},
        {"phone clear", 3, By::Phone, cmd::ClearBets{}, std::nullopt},
        {"phone double", 2, By::Phone, cmd::Double{}, std::nullopt},
        {"phone rebet, chips down", 2, By::Phone, cmd::Rebet{}, Reason::ChipsDown},
        // A phone for a seat that is not its own.
        {"phone for a member at the table", 1, By::Phone, cmd::PlaceChips{100, 1}, Reason::NotSeated},
        {"phone for an empty seat", 4, By::Phone, cmd::ClearBets{}, Reason::NotSeated},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        game::Table t;
        mixed::room(t);
        const State before = t.state();
        const game::Result r = t.apply({c.seat, c.act, c.by});
        if (c.why) {
            ASSERT_TRUE(r.refusal);
            EXPECT_EQ(r.refusal->reason, *c.why);
            EXPECT_EQ(game::differences(t.state(), before), QStringList());
            continue;
        }
        ASSERT_FALSE(r.refusal) << int(r.refusal->reason);
        EXPECT_NE(t.state(), before);
        const int actor = c.by == By::Phone ? c.seat : 0;
        for (int other = 0; other < rules::kMembers; ++other)
            if (other != actor)
                EXPECT_EQ(ownOf(t.state(), other), ownOf(before, other)) << "seat " << other << " was touched";
        EXPECT_EQ(t.state().current, 0);
        EXPECT_EQ(t.state().bankrolls, before.bankrolls);
    }
}

// A phone's seat, freed, is emptied for the next player; the player who
// left is kept with their bankroll and their night.
TEST(Seats, AFreedSeatStartsAfreshAndItsPlayerIsKept)
{
    game::Table t;
    mixed::room(t);
    t.play(2, cmd::ClearBets{});
    const QString left = t.bankroll(2);
    const game::Tally night = t.state().tallies[2];
    ASSERT_EQ(night.spins, 1);
    ASSERT_TRUE(t.freeSeat(2).done());
    const State& s = t.state();
    ASSERT_EQ(s.leavers.size(), 1);
    EXPECT_EQ(s.leavers[0], (game::Leaver{2, QStringLiteral("Aiko"), true, left, night}));
    EXPECT_EQ(s.bankrolls[2], QString::number(rules::kStartingBankroll));
    EXPECT_TRUE(s.spins[2].isEmpty());
    EXPECT_EQ(s.tallies[2], game::Tally{});
    EXPECT_EQ(s.lastRows[2], rules::BetBook::Row{});
    EXPECT_TRUE(s.phoneKeys[2].isEmpty());
    EXPECT_FALSE(game::atTable(s, 2));
    // Nobody's seat takes no chip, and a new phone there starts afresh.
    EXPECT_EQ(t.play(2, cmd::PlaceChips{100, 1}).refusal->reason, Reason::NotSeated);
    ASSERT_TRUE(t.seatPhone(2, QString(64, QLatin1Char('e')), QStringLiteral("Cy")).done());
    EXPECT_EQ(t.bankroll(2), QString::number(rules::kStartingBankroll));
    EXPECT_EQ(t.play(2, cmd::Rebet{}).refusal->reason, Reason::NothingToRebet);
    // Freeing waits for the spin to be settled.
    t.play(3, cmd::ClearBets{});
    t.play(3, cmd::PlaceChips{100, 1});
    t.start();
    EXPECT_EQ(t.freeSeat(3).refusal->reason, Reason::SpinUnderWay);
}
