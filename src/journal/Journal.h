#pragma once
// The journal: every game the table plays, kept in an SQLite file so that a
// game cut off by a quit, a crash or a power cut can be brought back.
//
// It watches the game and writes one transaction at the end of each step
// that changed the table's state or told of a spin, a settlement or a new
// game: the game's whole state after the step, and what happened in it.
// It never touches a widget: bringing a game back puts the state into the
// game, whose views follow, and tells the history what happened in it.
//
// The file is opened at the first step worth keeping (or when asked to
// bring a game back), not when the table starts, and is held by this table
// alone while it runs. A file that cannot be used is never written: the
// table says so once, naming the file, and plays on unjournalled.

#include <QDateTime>
#include <QObject>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

#include "game/Happening.h"
#include "game/Encoding.h"
#include "game/Table.h"

namespace journal {

// The version of the file's tables (PRAGMA user_version); the schema and
// the steps from each older version live in Schema.cpp.
inline constexpr int kSchemaVersion = 1;

// Where the tables of this program keep their journal: the file named by
// setLocation (--journal, a test's own file), else journal.sqlite in the
// application's data folder.
QString location();
void setLocation(const QString& path);

// Why a journal is not used.
enum class Trouble : quint8 {
    None,
    NotJournal,  // not SQLite, damaged, or another program's database
    Truncated,   // shorter than its own header says
    Newer,       // written by a newer version of the table
    ReadOnly,    // the file or its folder cannot be written
    Full,        // the disk is full
    Locked,      // another running table holds it
    Unusable,    // any other fault of the file system or the database
};

// The one message a player reads for a trouble with the file at path.
QString troubleMessage(Trouble trouble, const QString& path, const QString& detail = {});

// A game kept in the journal, as the list of kept games shows it.
struct KeptGame {
    qint64 id = 0;
    QDateTime played;       // its last step kept, UTC
    QStringList names;      // the shown members' names (empty where none was registered)
    QStringList bankrolls;  // the shown members' bankrolls
    qint64 spins = 0;
    bool onTable = false;   // the game the table plays now
};

class Journal : public QObject {
    Q_OBJECT
public:
    // Watches the game from now on; opens nothing yet.
    Journal(game::Table& game, const QString& path, QObject* parent = nullptr);
    ~Journal() override;

    const QString& path() const { return path_; }
    Trouble trouble() const { return trouble_; }
    bool isOpen() const;

    // Opens the file now unless it is open or known to be unusable already;
    // true when the journal writes.
    bool open();

    // A guess that reads no file: whether the file is there with anything
    // in it. Until the journal opens, resuming is offered on this.
    bool mayResume() const;
    // Whether a game other than the one on the table is kept (opens the
    // journal when the file is there).
    bool canResume();
    // Brings back the game other than the one on the table that was played
    // last, as of its last step kept; the table then plays that game on.
    // False when there is none or the journal cannot be used.
    bool resume();
    // Brings back the kept game `id` the same way; false when it is the
    // game on the table, is not kept, or the journal cannot be used.
    bool resume(qint64 id);

    // The games kept, the one played last first; a game with no step after
    // its beginning is left out. Empty when the journal cannot be used.
    QList<KeptGame> keptGames();
    // Removes a kept game and what happened in it; never the game on the
    // table.
    bool forget(qint64 id);

    // What happened in the game on the table or in every game kept, oldest
    // first; none when the journal cannot be used.
    std::optional<game::Happenings> happenings(game::Range range);

    // The game's finished steps as of the last one kept.
    qint64 stepsKept() const { return stepsKept_; }

    // Where the time of each step is read; the wall clock unless a test sets
    // another.
    void setClock(std::function<QDateTime()> clock) { clock_ = std::move(clock); }

signals:
    // The journal cannot be used from now on; the message names the file.
    void troubled(const QString& message);
    // Whether there is a game to bring back changed (or became known).
    void resumableChanged(bool can);
    // A game was brought back; what happened in it, oldest first.
    void resumed(const game::Happenings& happenings);

private:
    struct Db;

    void stepFinished(game::Step step);
    bool write();
    void fail(Trouble trouble, const QString& detail = {});
    bool earlierGame(qint64* id);
    void tellResumable();

    game::Table& game_;
    QString path_;
    std::unique_ptr<Db> db_;
    Trouble trouble_ = Trouble::None;
    std::function<QDateTime()> clock_;

    qint64 gameId_ = 0;
    qint64 steps_ = 0;       // finished steps of the game on the table
    qint64 stepsKept_ = 0;   // as of the last one written
    qint64 touched_ = 0;     // the journal's count of writes, across games
    // The state as last written (or as the table started), and what the
    // observers heard since.
    game::State last_;
    QByteArray lastBytes_;
    game::Happenings pending_;
    std::optional<bool> resumable_;
};

} // namespace journal
