// Every change of a game is a command: the commands a table took, played
// again from a new game, make the same game, whoever started them (the
// mouse, the timer, the host, the phones) and however they were mixed.

#include <gtest/gtest.h>

#include <QStringList>

#include <vector>

#include "game/Encoding.h"
#include "game/Steps.h"
#include "game/Table.h"
#include "journal/Script.h"

namespace {

TEST(Replay, TheCommandsATableTookMakeTheSameGameAgain)
{
    for (std::uint64_t seed = 1; seed <= 12; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        const std::vector<script::Action> actions = script::make(seed, 60, true, true);
        game::Table table;
        script::prepare(table);
        std::vector<game::Command> taken;
        QObject::connect(&table, &game::Table::taken, [&](const game::Command& c) { taken.push_back(c); });
        std::size_t phones = 0;
        for (const script::Action& a : actions) {
            script::play(table, a);
            phones += a.kind >= script::Action::PhoneChips;
        }
        EXPECT_GT(phones, 0u) << "the script played no phone";

        game::State replayed;
        for (std::size_t i = 0; i < taken.size(); ++i) {
            auto [next, outcome] = game::next(replayed, taken[i]);
            ASSERT_FALSE(outcome.refusal) << "command " << i << " refused on replay";
            replayed = std::move(next);
        }
        EXPECT_EQ(game::differences(replayed, table.state()), QStringList());
        EXPECT_EQ(game::encode(replayed), game::encode(table.state()));
    }
}

} // namespace
