#include "journal/Journal.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QTimeZone>
#include <QVariant>
#include <QtEndian>

#include <algorithm>
#include <map>

#include "journal/Rows.h"
#include "journal/Schema.h"

namespace journal {
namespace {

QString& locationOverride()
{
    static QString path;
    return path;
}

// SQLite's primary result codes, as Qt's driver reports them (the extended
// code as text in nativeErrorCode()).
enum SqliteCode {
    kBusy = 5,
    kLocked = 6,
    kReadOnly = 8,
    kCorrupt = 11,
    kFull = 13,
    kCantOpen = 14,
    kNotADb = 26,
};

int primaryCode(const QSqlError& e)
{
    bool ok = false;
    const int code = e.nativeErrorCode().toInt(&ok);
    return ok ? code & 0xFF : -1;
}

Trouble troubleOf(const QSqlError& e)
{
    switch (primaryCode(e)) {
    case kBusy:
    case kLocked: return Trouble::Locked;
    case kReadOnly: return Trouble::ReadOnly;
    case kCorrupt:
    case kNotADb: return Trouble::NotJournal;
    case kFull: return Trouble::Full;
    default: return Trouble::Unusable;
    }
}

// What the first bytes of an SQLite file say of it, read before SQLite
// opens it, so that a file that is no journal is left exactly as it is.
// None when it looks sound.
std::optional<Trouble> lookAtHeader(const QString& path, qint64 size)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return Trouble::Unusable;
    const QByteArray head = file.read(100);
    static const QByteArray magic("SQLite format 3\0", 16);
    if (!magic.startsWith(head.left(16)) || head.size() < 16)
        return Trouble::NotJournal;
    if (head.size() < 100)
        return Trouble::Truncated;
    const auto* p = reinterpret_cast<const uchar*>(head.constData());
    const quint32 pageSize = qFromBigEndian<quint16>(p + 16) == 1 ? 65536u : qFromBigEndian<quint16>(p + 16);
    if (pageSize < 512 || (pageSize & (pageSize - 1)) != 0)
        return Trouble::NotJournal;
    if (size % pageSize != 0)
        return Trouble::Truncated;
    // The page count in the header holds while the change counter matches
    // the one stored with it. Pages still in the write-ahead log may lie
    // past the end of the file, so only a file without one is held to it.
    const quint32 pages = qFromBigEndian<quint32>(p + 28);
    const bool countValid = pages > 0 && qFromBigEndian<quint32>(p + 92) == qFromBigEndian<quint32>(p + 24);
    const QFileInfo wal(path + QStringLiteral("-wal"));
    if (countValid && (!wal.exists() || wal.size() == 0) && static_cast<quint64>(size) < quint64{pages} * pageSize)
        return Trouble::Truncated;
    return std::nullopt;
}

// The condition on a row of games (as g) that it was played: a game begun
// by New Game whose last step kept is that beginning has no step yet.
QString playedGame()
{
    return QStringLiteral("NOT EXISTS (SELECT 1 FROM events b WHERE b.game = g.id AND b.kind = %1 AND b.step = g.steps)")
        .arg(static_cast<int>(game::Happening::Kind::NewGame));
}

// A file or folder that says it is read-only is left alone, even by a user
// the system would let write it.
bool writable(const QFileInfo& f)
{
    return f.isWritable() && (f.permissions() & (QFile::WriteOwner | QFile::WriteGroup | QFile::WriteOther));
}

// Text as the tables' NOT NULL columns take it: Qt binds a null string as
// NULL.
QString text(const QString& s)
{
    return s.isNull() ? QStringLiteral("") : s;
}

qint64 msOf(const QDateTime& t)
{
    return t.toMSecsSinceEpoch();
}

} // namespace

QString location()
{
    if (!locationOverride().isEmpty())
        return locationOverride();
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/journal.sqlite");
}

void setLocation(const QString& path)
{
    locationOverride() = path.isEmpty() ? QString() : QFileInfo(path).absoluteFilePath();
}

QString troubleMessage(Trouble trouble, const QString& path, const QString& detail)
{
    const QString file = QDir::toNativeSeparators(path);
    QString what;
    switch (trouble) {
    case Trouble::None: return {};
    case Trouble::NotJournal:
        what = Journal::tr("記録ファイル %1 はこの台の記録ではないか、壊れています。").arg(file);
        break;
    case Trouble::Truncated:
        what = Journal::tr("記録ファイル %1 は途中で切れています。").arg(file);
        break;
    case Trouble::Newer:
        what = Journal::tr("記録ファイル %1 はこの台より新しい版で書かれています。").arg(file);
        break;
    case Trouble::ReadOnly:
        what = Journal::tr("記録ファイル %1 には書き込めません（読み取り専用です）。").arg(file);
        break;
    case Trouble::Full:
        what = Journal::tr("ディスクがいっぱいで、記録ファイル %1 に書き込めません。").arg(file);
        break;
    case Trouble::Locked:
        return Journal::tr("記録ファイル %1 は別の台が使っています。この台のゲームは記録されず、"
                           "「前回の続きから」も使えません。")
            .arg(file);
    case Trouble::Unusable:
        what = detail.isEmpty() ? Journal::tr("記録ファイル %1 を使えません。").arg(file)
                                : Journal::tr("記録ファイル %1 を使えません（%2）。").arg(file, detail);
        break;
    }
    return what + QLatin1Char('\n')
           + Journal::tr("ファイルには手を付けずにそのまま残します。このゲームは記録せずに続けます。");
}

// ---- the connection ------------------------------------------------------------

namespace {

// How far a commit goes before it returns: into the write-ahead log
// (NORMAL), or also onto the disk (FULL).
enum class Sync : int { Normal = 1, Full = 2 };

// Sets the level and reads it back: SQLite takes a pragma it does not know
// without a word, so only the value read back says it holds.
bool setSynchronous(QSqlDatabase& db, Sync level)
{
    QSqlQuery q(db);
    if (!q.exec(QStringLiteral("PRAGMA synchronous = %1").arg(static_cast<int>(level))))
        return false;
    return q.exec(QStringLiteral("PRAGMA synchronous")) && q.next() && q.value(0).toInt() == static_cast<int>(level);
}

} // namespace

struct Journal::Db {
    QString name;
    QSqlDatabase db;
    Sync sync = Sync::Normal;
    // Prepared once: the statements every step runs.
    std::optional<QSqlQuery> insertGame, updateGame, insertEvent, insertSeat;

    ~Db()
    {
        insertGame.reset();
        updateGame.reset();
        insertEvent.reset();
        insertSeat.reset();
        if (db.isOpen())
            db.close();
        db = QSqlDatabase();
        QSqlDatabase::removeDatabase(name);
    }
};

Journal::Journal(game::Table& game, const QString& path, QObject* parent)
    : QObject(parent)
    , game_(game)
    , path_(path)
    , clock_([] { return QDateTime::currentDateTimeUtc(); })
    , last_(game.snapshot())
{
    connect(&game_, &game::Table::spinEnded, this, [this](const QString& pocket, game::WheelChoice wheel) {
        game::Happening h;
        h.kind = game::Happening::Kind::Spin;
        h.result = pocket;
        h.wheel = wheel;
        pending_.append(h);
    });
    connect(&game_, &game::Table::settled, this, [this](const QString& result, const game::Seats& seats) {
        pending_.append({game::Happening::Kind::Settlement, 0, 0, {}, result, game_.wheel(), seats});
    });
    connect(&game_, &game::Table::gameBegun, this, [this](const game::Seats& seats) {
        pending_.append({game::Happening::Kind::NewGame, 0, 0, {}, QString(), game_.wheel(), seats});
    });
    // Every change is a step, posted rules and seated phones included: each
    // is kept when it finishes.
    connect(&game_, &game::Table::stepFinished, this, &Journal::stepFinished);
}

Journal::~Journal() = default;

bool Journal::isOpen() const
{
    return db_ && trouble_ == Trouble::None;
}

void Journal::fail(Trouble trouble, const QString& detail)
{
    if (trouble_ != Trouble::None)
        return;
    trouble_ = trouble;
    db_.reset();  // closing rolls back what was begun
    pending_.clear();
    emit troubled(troubleMessage(trouble, path_, detail));
    tellResumable();
}

bool Journal::mayResume() const
{
    if (trouble_ != Trouble::None)
        return false;
    if (resumable_)
        return *resumable_;
    const QFileInfo file(path_);
    return file.isFile() && file.size() > 0;
}

void Journal::tellResumable()
{
    const bool can = trouble_ == Trouble::None && resumable_.value_or(false);
    emit resumableChanged(can);
}

bool Journal::open()
{
    if (trouble_ != Trouble::None)
        return false;
    if (db_)
        return true;

    const QFileInfo file(path_);
    const bool fresh = !file.exists() || (file.isFile() && file.size() == 0);
    if (file.exists() && !file.isFile()) {
        fail(Trouble::Unusable, tr("ファイルではありません"));
        return false;
    }
    if (!fresh) {
        if (const auto wrong = lookAtHeader(path_, file.size())) {
            fail(*wrong);
            return false;
        }
        if (!writable(file)) {
            fail(Trouble::ReadOnly);
            return false;
        }
    } else if (!QDir().mkpath(file.absolutePath())) {
        fail(Trouble::ReadOnly);
        return false;
    }
    // The write-ahead log and its lock live beside the file.
    if (!writable(QFileInfo(file.absolutePath()))) {
        fail(Trouble::ReadOnly);
        return false;
    }

    auto db = std::make_unique<Db>();
    db->name = QStringLiteral("orvalle-journal-%1").arg(reinterpret_cast<quintptr>(this), 0, 16);
    db->db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), db->name);
    db->db.setDatabaseName(path_);
    // A second table gives up at once rather than waiting for the first.
    db->db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=0"));
    if (!db->db.open()) {
        const QSqlError e = db->db.lastError();
        fail(troubleOf(e), e.text());
        return false;
    }
    QSqlQuery q(db->db);
    auto run = [&q](const QString& sql) { return q.exec(sql); };
    // Held by this table alone until it closes: no other table writes or
    // reads it meanwhile, and the write-ahead log needs no shared memory.
    if (!run(QStringLiteral("PRAGMA locking_mode = EXCLUSIVE"))) {
        fail(troubleOf(q.lastError()), q.lastError().text());
        return false;
    }
    // A new file is made a write-ahead journal before anything is in it;
    // a file that is there is first checked, and changed only if it is one.
    if (fresh && !run(QStringLiteral("PRAGMA journal_mode = WAL"))) {
        fail(troubleOf(q.lastError()), q.lastError().text());
        return false;
    }
    if (!run(QStringLiteral("BEGIN EXCLUSIVE"))) {
        fail(troubleOf(q.lastError()), q.lastError().text());
        return false;
    }
    auto scalar = [&](const QString& sql, qint64* out) {
        if (!q.exec(sql) || !q.next())
            return false;
        *out = q.value(0).toLongLong();
        return true;
    };
    qint64 version = 0, objects = 0;
    if (!scalar(QStringLiteral("PRAGMA user_version"), &version)
        || !scalar(QStringLiteral("SELECT count(*) FROM sqlite_master"), &objects)) {
        const QSqlError e = q.lastError();
        fail(troubleOf(e), e.text());
        return false;
    }
    QString why;
    if (version > kSchemaVersion) {
        fail(Trouble::Newer);
        return false;
    }
    if (version == 0 && objects == 0) {
        for (const QString& sql : schema::tables())
            if (!run(sql)) {
                fail(troubleOf(q.lastError()), q.lastError().text());
                return false;
            }
        if (!schema::migrate(db->db, kSchemaVersion, &why)) {
            fail(Trouble::Unusable, why);
            return false;
        }
    } else if (version == 0) {
        // Another program's database: not ours to change.
        fail(Trouble::NotJournal);
        return false;
    } else if (version < kSchemaVersion && !schema::migrate(db->db, static_cast<int>(version), &why)) {
        fail(Trouble::Unusable, why);
        return false;
    }
    if (!scalar(QStringLiteral("SELECT coalesce(max(touched), 0) FROM games"), &touched_)) {
        fail(Trouble::NotJournal, q.lastError().text());
        return false;
    }
    if (!run(QStringLiteral("COMMIT"))) {
        fail(troubleOf(q.lastError()), q.lastError().text());
        return false;
    }
    if (!fresh) {
        if (!run(QStringLiteral("PRAGMA journal_mode = WAL")) || !q.next()
            || q.value(0).toString().compare(QLatin1String("wal"), Qt::CaseInsensitive) != 0) {
            fail(troubleOf(q.lastError()), q.lastError().text());
            return false;
        }
    }

    // A commit reaches the log before the step ends: a killed program
    // loses nothing it finished. Steps that told of a spin, a settlement or
    // a new game are also flushed to the disk before they end (write()), so
    // a power cut never loses one, nor any step before it; the steps in
    // between (chips, typing) are flushed with the next such step or
    // checkpoint, not each on its own, which would cost a flush a chip.
    if (!setSynchronous(db->db, Sync::Normal)) {
        fail(Trouble::Unusable, QStringLiteral("PRAGMA synchronous"));
        return false;
    }
    db->sync = Sync::Normal;

    auto prepare = [&db](std::optional<QSqlQuery>& slot, const QString& sql) {
        slot.emplace(db->db);
        return slot->prepare(sql);
    };
    if (!prepare(db->insertGame, QStringLiteral("INSERT INTO games (started, updated, touched, steps, state) "
                                                "VALUES (?, ?, ?, ?, ?)"))
        || !prepare(db->updateGame,
                    QStringLiteral("UPDATE games SET updated = ?, touched = ?, steps = ?, state = ? WHERE id = ?"))
        || !prepare(db->insertEvent, QStringLiteral("INSERT INTO events (game, step, at, kind, result, wheel, draw) "
                                                    "VALUES (?, ?, ?, ?, ?, ?, ?)"))
        || !prepare(db->insertSeat, QStringLiteral("INSERT INTO seats (event, member, shown, name, before, after) "
                                                   "VALUES (?, ?, ?, ?, ?, ?)"))) {
        fail(Trouble::NotJournal, db->insertGame->lastError().text());
        return false;
    }
    db_ = std::move(db);
    qint64 earlier = 0;
    resumable_ = earlierGame(&earlier);
    tellResumable();
    return trouble_ == Trouble::None;
}

bool Journal::earlierGame(qint64* id)
{
    if (!db_)
        return false;
    QSqlQuery q(db_->db);
    q.prepare(QStringLiteral("SELECT id FROM games g WHERE id <> ? AND %1 ORDER BY touched DESC, id DESC LIMIT 1")
                  .arg(playedGame()));
    q.addBindValue(gameId_);
    if (!q.exec()) {
        fail(troubleOf(q.lastError()), q.lastError().text());
        return false;
    }
    if (!q.next())
        return false;
    *id = q.value(0).toLongLong();
    return true;
}

bool Journal::canResume()
{
    if (trouble_ != Trouble::None)
        return false;
    if (!db_ && !mayResume())
        return false;
    return open() && resumable_.value_or(false);
}

// ---- writing -------------------------------------------------------------------

void Journal::stepFinished(game::Step step)
{
    ++steps_;
    if (trouble_ != Trouble::None)
        return;
    // The window's first show, and the ticks, hits and restores of a spin
    // under way, change only what the spin shows meanwhile: a game brought
    // back runs the spin again from its start.
    switch (step) {
    case game::Step::FirstShow:
    case game::Step::Tick:
    case game::Step::Hit:
    case game::Step::Restore:
        if (!pending_.isEmpty())
            break;
        // Before the first step kept, what these change is where the game
        // starts from, not a change to keep.
        if (gameId_ == 0)
            last_ = game_.snapshot();
        return;
    // The table's own setup at its start (the flow kept from the last run,
    // its fresh draw) is where a game starts from too: a run that plays
    // nothing keeps no game.
    case game::Step::CasinoFlow:
    case game::Step::SeedFromClock:
        if (gameId_ == 0 && pending_.isEmpty()) {
            last_ = game_.snapshot();
            return;
        }
        break;
    default: break;
    }
    write();
}

bool Journal::write()
{
    game::State now = game_.snapshot();
    QByteArray bytes = game::encode(now);
    if (pending_.isEmpty() && bytes == lastBytes_ && gameId_ != 0)
        return true;
    if (pending_.isEmpty() && gameId_ == 0 && now == last_)
        return true;  // nothing kept yet and nothing changed: no game to start
    if (!open())
        return false;

    Db& d = *db_;
    const qint64 at = msOf(clock_());
    // What the players' money and results hang on reaches the disk.
    const Sync level = pending_.isEmpty() ? Sync::Normal : Sync::Full;
    if (level != d.sync) {
        if (!setSynchronous(d.db, level)) {
            fail(Trouble::Unusable, QStringLiteral("PRAGMA synchronous"));
            return false;
        }
        d.sync = level;
    }
    if (!d.db.transaction()) {
        const QSqlError e = d.db.lastError();
        fail(troubleOf(e), e.text());
        return false;
    }
    const qint64 touched = touched_ + 1;
    // A new game is a kept game of its own; the one before stays as its
    // last step left it.
    const bool begins = std::any_of(pending_.cbegin(), pending_.cend(), [](const game::Happening& h) {
        return h.kind == game::Happening::Kind::NewGame;
    });
    const qint64 previousGame = gameId_;
    if (begins)
        gameId_ = 0;
    auto failed = [this, previousGame](const QSqlQuery& q) {
        gameId_ = previousGame;
        const QSqlError e = q.lastError();
        fail(troubleOf(e), e.text());
        return false;
    };
    if (gameId_ == 0) {
        QSqlQuery& q = *d.insertGame;
        q.addBindValue(at);
        q.addBindValue(at);
        q.addBindValue(touched);
        q.addBindValue(steps_);
        q.addBindValue(bytes);
        if (!q.exec())
            return failed(q);
        gameId_ = q.lastInsertId().toLongLong();
    } else {
        QSqlQuery& q = *d.updateGame;
        q.addBindValue(at);
        q.addBindValue(touched);
        q.addBindValue(steps_);
        q.addBindValue(bytes);
        q.addBindValue(gameId_);
        if (!q.exec())
            return failed(q);
    }
    for (const game::Happening& h : std::as_const(pending_)) {
        QSqlQuery& e = *d.insertEvent;
        e.addBindValue(gameId_);
        e.addBindValue(steps_);
        e.addBindValue(at);
        e.addBindValue(static_cast<int>(h.kind));
        e.addBindValue(text(h.result));
        e.addBindValue(h.wheel ? QVariant(static_cast<int>(*h.wheel)) : QVariant(QMetaType(QMetaType::Int)));
        e.addBindValue(h.kind == game::Happening::Kind::Spin ? QVariant(static_cast<qint64>(now.draw))
                                                              : QVariant(QMetaType(QMetaType::LongLong)));
        if (!e.exec())
            return failed(e);
        if (h.kind == game::Happening::Kind::Spin)
            continue;
        const qint64 event = e.lastInsertId().toLongLong();
        // Every member's text before and after, the shown ones marked.
        for (int k = 0; k < rules::kMembers; ++k) {
            QSqlQuery& s = *d.insertSeat;
            s.addBindValue(event);
            s.addBindValue(k);
            s.addBindValue(k < now.memberCount ? 1 : 0);
            s.addBindValue(text(game_.memberName(k)));
            s.addBindValue(text(last_.bankrolls[static_cast<std::size_t>(k)]));
            s.addBindValue(text(now.bankrolls[static_cast<std::size_t>(k)]));
            if (!s.exec())
                return failed(s);
        }
    }
    if (!d.db.commit()) {
        gameId_ = previousGame;
        const QSqlError e = d.db.lastError();
        fail(troubleOf(e), e.text());
        return false;
    }
    touched_ = touched;
    if (begins) {
        qint64 other = 0;
        resumable_ = earlierGame(&other);
        tellResumable();
    }
    stepsKept_ = steps_;
    last_ = std::move(now);
    lastBytes_ = std::move(bytes);
    pending_.clear();
    return true;
}

// ---- reading -------------------------------------------------------------------

std::optional<game::Happenings> Journal::happenings(game::Range range)
{
    if (!open())
        return std::nullopt;
    QSqlQuery q(db_->db);
    q.setForwardOnly(true);
    const QString sql = QStringLiteral(
        "SELECT e.id, e.game, e.step, e.at, e.kind, e.result, e.wheel, s.member, s.shown, s.name, s.before, s.after "
        "FROM events e LEFT JOIN seats s ON s.event = e.id %1 ORDER BY e.id, s.member");
    q.prepare(sql.arg(range == game::Range::ThisGame ? QStringLiteral("WHERE e.game = ?") : QString()));
    if (range == game::Range::ThisGame)
        q.addBindValue(gameId_);
    if (!q.exec()) {
        fail(troubleOf(q.lastError()), q.lastError().text());
        return std::nullopt;
    }
    game::Happenings out;
    std::optional<EventRow> event;
    QList<SeatRow> seats;
    auto flush = [&] {
        if (!event)
            return;
        // A row the journal never writes is passed over, not shown.
        if (auto h = happeningOf(*event, seats))
            out.append(std::move(*h));
        event.reset();
        seats.clear();
    };
    while (q.next()) {
        const qint64 id = q.value(0).toLongLong();
        if (!event || event->id != id) {
            flush();
            EventRow row;
            row.id = id;
            row.game = q.value(1).toLongLong();
            row.step = q.value(2).toLongLong();
            row.at = q.value(3).toLongLong();
            row.kind = q.value(4).toLongLong();
            row.result = q.value(5).toString();
            if (!q.value(6).isNull())
                row.wheel = q.value(6).toLongLong();
            event = row;
        }
        if (!q.value(7).isNull())
            seats.append({q.value(7).toLongLong(), q.value(8).toLongLong(), q.value(9).toString(), q.value(10).toString(),
                          q.value(11).toString()});
    }
    flush();
    return out;
}

bool Journal::resume()
{
    if (!canResume())
        return false;
    qint64 id = 0;
    if (!earlierGame(&id))
        return false;
    return resume(id);
}

bool Journal::resume(qint64 id)
{
    if (!open() || id == gameId_)
        return false;
    QSqlQuery q(db_->db);
    q.prepare(QStringLiteral("SELECT steps, state FROM games WHERE id = ?"));
    q.addBindValue(id);
    if (!q.exec()) {
        fail(troubleOf(q.lastError()), q.lastError().text());
        return false;
    }
    if (!q.next())
        return false;
    const qint64 steps = q.value(0).toLongLong();
    const QByteArray bytes = q.value(1).toByteArray();
    QString why;
    const std::optional<game::State> state = game::decode(bytes, &why);
    if (!state) {
        fail(Trouble::NotJournal, why);
        return false;
    }
    // Steps of the game on the table not yet kept are kept first: it stays
    // in the journal as the game it was. What a spin under way showed since
    // is not kept, as at any other step: a game with nothing else since New
    // Game stays one with no step.
    if (!pending_.isEmpty())
        if (!write())
            return false;

    const qint64 previous = gameId_;
    gameId_ = id;
    std::optional<game::Happenings> happened = happenings(game::Range::ThisGame);
    if (!happened) {
        gameId_ = previous;
        return false;
    }
    // The game brought back is the one played last from now on, whether or
    // not a step of it follows before the table is closed.
    {
        QSqlQuery touch(db_->db);
        touch.prepare(QStringLiteral("UPDATE games SET touched = ? WHERE id = ?"));
        touch.addBindValue(touched_ + 1);
        touch.addBindValue(gameId_);
        if (!touch.exec()) {
            fail(troubleOf(touch.lastError()), touch.lastError().text());
            return false;
        }
        ++touched_;
    }
    steps_ = stepsKept_ = steps;
    last_ = *state;
    lastBytes_ = bytes;
    pending_.clear();
    game_.restoreSnapshot(*state);
    // What the views heard of the game on the table before is gone with it.
    pending_.clear();
    emit resumed(*happened);
    qint64 other = 0;
    resumable_ = earlierGame(&other);
    tellResumable();
    return true;
}

QList<KeptGame> Journal::keptGames()
{
    QList<KeptGame> out;
    if (!canResume() && !isOpen())
        return out;
    QSqlQuery q(db_->db);
    q.setForwardOnly(true);
    q.prepare(QStringLiteral("SELECT g.id, g.updated, g.state, "
                             " (SELECT count(*) FROM events e WHERE e.game = g.id AND e.kind = %1) "
                             "FROM games g WHERE %2 ORDER BY g.touched DESC, g.id DESC")
                  .arg(static_cast<int>(game::Happening::Kind::Spin))
                  .arg(playedGame()));
    if (!q.exec()) {
        fail(troubleOf(q.lastError()), q.lastError().text());
        return {};
    }
    while (q.next()) {
        KeptGame g;
        g.id = q.value(0).toLongLong();
        g.onTable = g.id == gameId_;
        g.played = QDateTime::fromMSecsSinceEpoch(q.value(1).toLongLong(), QTimeZone::utc());
        // A game this table cannot read is not offered.
        const std::optional<game::State> state = game::decode(q.value(2).toByteArray());
        if (!state)
            continue;
        for (int k = 0; k < state->memberCount; ++k) {
            g.names << (state->names ? state->names->value(k) : QString());
            g.bankrolls << state->bankrolls[static_cast<std::size_t>(k)];
        }
        g.spins = q.value(3).toLongLong();
        out.append(std::move(g));
    }
    return out;
}

bool Journal::forget(qint64 id)
{
    if (id == gameId_ || !open())
        return false;
    if (!db_->db.transaction()) {
        const QSqlError e = db_->db.lastError();
        fail(troubleOf(e), e.text());
        return false;
    }
    const QString statements[] = {
        QStringLiteral("DELETE FROM seats WHERE event IN (SELECT id FROM events WHERE game = ?)"),
        QStringLiteral("DELETE FROM events WHERE game = ?"),
        QStringLiteral("DELETE FROM games WHERE id = ?"),
    };
    for (const QString& sql : statements) {
        QSqlQuery q(db_->db);
        q.prepare(sql);
        q.addBindValue(id);
        if (!q.exec()) {
            fail(troubleOf(q.lastError()), q.lastError().text());
            return false;
        }
    }
    if (!db_->db.commit()) {
        const QSqlError e = db_->db.lastError();
        fail(troubleOf(e), e.text());
        return false;
    }
    qint64 other = 0;
    resumable_ = earlierGame(&other);
    tellResumable();
    return true;
}

} // namespace journal
