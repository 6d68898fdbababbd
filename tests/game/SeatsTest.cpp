// The steps as functions of the state, with commands that name their seat:
// several members acting on one table at once, each touching only what is
// theirs, and the two rule sets paying alike on the same bets.

#include <gtest/gtest.h>

#include <QStringList>

#include <functional>
#include <random>

#include "game/Steps.h"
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
        {"rebet", [](int seat) { return Command{seat, cmd::Rebet{}}; },
         [](const State&, const State& after, int seat) {
             EXPECT_EQ(game::chipsOf(after, seat, 3 + seat).count, 1);
             EXPECT_EQ(game::chipsOf(after, seat, 20 + seat).count, 0);
         }},
    };
    for (const Case& c : cases) {
        for (int seat = 0; seat < 3; ++seat) {
            SCOPED_TRACE(std::string(c.name) + ", seat " + std::to_string(seat));
            const State before = threeSeats();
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
        for (auto& b : bets)
            for (int n = static_cast<int>(rng() % 12); n > 0; --n)
                b.push_back(static_cast<int>(rng() % rules::kSpotCount));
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
