#include "history/History.h"

#include <QWidget>

#include "history/HistoryWindow.h"

namespace history {

History::History(QWidget* table)
    : QObject(table)
    , table_(table)
{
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

void History::spinEnded(const QString& pocket, int wheelIndex)
{
    record_.addResult(pocket, wheelIndex);
    emit resultsChanged();
}

void History::settled(const QString& result, const Seats& seats)
{
    record_.settle(result, seats);
    emit bankrollsChanged();
}

void History::gameBegun(const Seats& seats)
{
    record_.beginGame(seats);
    emit bankrollsChanged();
}

} // namespace history
