#pragma once
// The history of the table: it learns what happened from the table's
// events, keeps the record, and shows it in a window of its own on demand.

#include <QObject>
#include <QPointer>

#include "game/Table.h"
#include "history/Record.h"

class QWidget;

namespace history {

class HistoryWindow;

class History : public QObject {
    Q_OBJECT
public:
    // Watches the game from the start; the window, once made, is a child
    // window of the table.
    History(game::Table& game, QWidget* table);
    ~History() override;

    const Record& record() const { return record_; }
    // Null until the window is first asked for.
    HistoryWindow* window() const { return window_; }

    // Shows the one window beside the table, or brings it to the front.
    void showWindow();

public slots:
    // A spin ended at its end check with this pocket shown.
    void spinEnded(const QString& pocket, game::WheelChoice wheel);
    // A settlement left these bankrolls, paid on this display text.
    void settled(const QString& result, const game::Seats& seats);
    // A new game set these bankrolls.
    void gameBegun(const game::Seats& seats);

signals:
    void resultsChanged();
    void bankrollsChanged();

private:
    QWidget* table_;
    Record record_;
    QPointer<HistoryWindow> window_;
};

} // namespace history
