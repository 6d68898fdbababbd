#pragma once
// The history of the table: it learns what happened from the table's
// events, keeps the record, and shows it in a window of its own on demand.
// With an archive of past games (the journal) it also keeps the record of
// every game, and writes what happened to a CSV file.

#include <QObject>
#include <QPointer>

#include <optional>

#include "game/Happening.h"
#include "game/Table.h"
#include "history/Record.h"

class QWidget;

namespace ui {
class SideWindow;
}

namespace history {

class HistoryWindow;

class History : public QObject {
    Q_OBJECT
public:
    // Watches the game from the start; the window, once made, is a child
    // window of the table.
    History(game::Table& game, QWidget* table);
    ~History() override;

    // The game on the table.
    const Record& record() const { return record_; }
    // Every game the archive keeps, this one included: read from the
    // archive the first time it is asked for, then kept up to date with
    // the spins that follow. Null without an archive that answers.
    const Record* lifetime();
    // Where past games are read; none until the window's owner sets one.
    void setArchive(game::Archive archive) { archive_ = std::move(archive); }
    bool hasArchive() const { return static_cast<bool>(archive_); }
    // Writes every spin and settlement of the range to path, whole or not
    // at all; false with the reason in *why.
    bool exportCsv(game::Range range, const QString& path, QString* why);

    // Null until the window is first asked for. Defined beside the window,
    // in the rooms' code: only what links the window can call it.
    HistoryWindow* window() const;

    // Shows the one window beside the table, or brings it to the front.
    void showWindow();

public slots:
    // A spin ended at its end check with this pocket shown.
    void spinEnded(const QString& pocket, game::WheelChoice wheel);
    // A settlement left these bankrolls, paid on this display text.
    void settled(const QString& result, const game::Seats& seats);
    // A new game set these bankrolls.
    void gameBegun(const game::Seats& seats);
    // A game was brought back: the record becomes the one its happenings
    // make, and the record of every game is read again when next asked for.
    void replay(const game::Happenings& happenings);

signals:
    void resultsChanged();
    void bankrollsChanged();

private:
    QWidget* table_;
    Record record_;
    std::optional<Record> lifetime_;
    game::Archive archive_;
    // Held as the side window it is to the table: this code never needs
    // the history window's own type, which lives in the rooms' module.
    QPointer<ui::SideWindow> window_;
};

} // namespace history
