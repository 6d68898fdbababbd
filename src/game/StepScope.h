#pragma once
// The table's steps, counted while they run: shared by the files that
// implement Table's steps.

#include "game/Table.h"

namespace game {

// Counts the steps running; the outermost one, when it ends, tells the
// observers which step finished. The steps a step runs inside itself end
// with it.
class Table::StepScope {
public:
    StepScope(Table& table, Step step)
        : table_(table)
        , step_(step)
    {
        ++table_.depth_;
    }
    ~StepScope()
    {
        if (--table_.depth_ == 0)
            emit table_.stepFinished(step_);
    }
    StepScope(const StepScope&) = delete;
    StepScope& operator=(const StepScope&) = delete;

private:
    Table& table_;
    Step step_;
};


} // namespace game
