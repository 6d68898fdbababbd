/*
 * Keeps two records of the table's spins: the current game's, built from the table's signals, and
 * one of every game, read from the archive on first request and then extended spin by spin. Each
 * change goes into the record first and is then announced by a signal, so that a listener reads
 * the new state. Replaying a game rebuilds the first record and drops the second.
 */
#include "history/History.h"

#include <QSaveFile>
#include <QWidget>

#include "history/Csv.h"
#include "rooms/Rooms.h"
#include "ui/SideWindow.h"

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
    // The window comes from the rooms' module, loaded the first time.
    if (!window_) {
        // A null factory drops this request without a word; window_ stays null, so the next call
        // tries again.
        rooms::RoomsFactory* rooms = rooms::factory();
        if (!rooms)
            return;
        window_ = rooms->historyWindow(*this, table_);
    }
    window_->showBesideTable();
}

const Record* History::lifetime()
{
    // A failed read leaves lifetime_ empty, so the next call asks the archive again.
    if (!lifetime_ && archive_) {
        if (const std::optional<game::Happenings> all = archive_(game::Range::AllGames)) {
            // Only the spins: settlements and charts belong to one game.
            Record r;
            for (const game::Happening& h : *all)
                if (h.kind == game::Happening::Kind::Spin)
                    r.addResult(h.result, h.wheel);
            lifetime_ = std::move(r);
        }
    }
    return lifetime_ ? &*lifetime_ : nullptr;
}

bool History::exportCsv(game::Range range, const QString& path, QString* why)
{
    const std::optional<game::Happenings> happened = archive_ ? archive_(range) : std::nullopt;
    if (!happened) {
        *why = tr("記録ファイルが使えないため、書き出すものがありません。");
        return false;
    }
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        *why = file.errorString();
        return false;
    }
    // The result of write() needs no check here: QSaveFile remembers a write error and commit()
    // then fails, leaving a file already at path as it was.
    file.write(csv(*happened));
    if (!file.commit()) {
        *why = file.errorString();
        return false;
    }
    return true;
}

void History::spinEnded(const QString& pocket, game::WheelChoice wheel)
{
    record_.addResult(pocket, wheel);
    if (lifetime_)
        lifetime_->addResult(pocket, wheel);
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

void History::replay(const game::Happenings& happenings)
{
    record_ = Record();
    record_.replay(happenings);
    lifetime_.reset();
    emit resultsChanged();
    emit bankrollsChanged();
}

} // namespace history
