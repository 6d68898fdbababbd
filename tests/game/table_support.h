#pragma once
// Helpers for the tests that play the game with no window: spots by their
// codes, chips placed as clicks would, and every member's bankroll text.

#include <gtest/gtest.h>

#include <QStringList>

#include "game/Table.h"
#include "rules/Catalogue.h"

namespace table_support {

inline int spotOf(const char* code)
{
    const rules::Spot* s = rules::spotByCode(code);
    EXPECT_TRUE(s) << code;
    return s ? s->index : 0;
}

// `n` chips on the spot, one click each.
inline void chips(game::Table& t, const char* code, int n)
{
    for (int i = 0; i < n; ++i)
        t.addChip(spotOf(code));
}

inline QStringList bankrolls(const game::Table& t)
{
    QStringList out;
    for (int k = 0; k < rules::kMembers; ++k)
        out << t.bankroll(k);
    return out;
}

} // namespace table_support
