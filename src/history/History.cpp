#include "history/History.h"

#include <QWidget>

#include "history/HistoryWindow.h"

namespace history {

History::History(game::Table& game, QWidget* table)
    : QObject(table)
    , table_(table)
{
    connect(&game, &game::Table::spinEnded, this, &History::spinEnded);
    connect(&game, &game::Table::settled, this, &History::settled);
    connect(&game, &game::Table::gameBegun, this, &History::gameBegun);
}

// The window shows this record: it goes first.
History::~History()
{
    delete window_;
}

void History::showWindow()
{
    if (!window_) {
        window_ = new HistoryWindow(record_, table_);
        connect(this, &History::resultsChanged, window_, &HistoryWindow::resultsChanged);
        connect(this, &History::bankrollsChanged, window_, &HistoryWindow::bankrollsChanged);
    }
    window_->showBesideTable();
}

void History::spinEnded(const QString& pocket, game::WheelChoice wheel)
{
    record_.addResult(pocket, wheel);
    emit resultsChanged();
}

void History::settled(const QString& result, const game::Seats& seats)
{
    record_.settle(result, seats);
    emit bankrollsChanged();
}

void History::gameBegun(const game::Seats& seats)
{
    record_.beginGame(seats);
    emit bankrollsChanged();
}

} // namespace history
