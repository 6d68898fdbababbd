#include "journal/Schema.h"

#include <QSqlError>
#include <QSqlQuery>

#include <map>

#include "journal/Journal.h"

namespace journal::schema {

const QStringList& tables()
{
    static const QStringList statements = {
        // One row per game: its whole state after its last step kept.
        QStringLiteral("CREATE TABLE games ("
                       " id INTEGER PRIMARY KEY,"
                       " started INTEGER NOT NULL,"  // ms since 1970, UTC
                       " updated INTEGER NOT NULL,"  // the same, of the last step kept
                       " touched INTEGER NOT NULL,"  // the journal's write count then: which game was played last
                       " steps INTEGER NOT NULL,"    // the game's finished steps as of state
                       " state BLOB NOT NULL)"),     // game::encode() of the table after that step
        // What the observers heard: spins, settlements and new games, in
        // the order they happened across every game.
        QStringLiteral("CREATE TABLE events ("
                       " id INTEGER PRIMARY KEY,"
                       " game INTEGER NOT NULL REFERENCES games(id),"
                       " step INTEGER NOT NULL,"
                       " at INTEGER NOT NULL,"
                       " kind INTEGER NOT NULL,"  // game::Happening::Kind
                       " result TEXT NOT NULL,"   // the pocket, or the text a settlement paid on
                       " wheel INTEGER,"          // rules::Wheel; NULL while the selector held typed text
                       " draw INTEGER)"),         // a spin's draw state after it
        QStringLiteral("CREATE INDEX events_by_game ON events(game, id)"),
        // Every member's bankroll text before and after a settlement or a
        // new game, and whether the member's box showed.
        QStringLiteral("CREATE TABLE seats ("
                       " event INTEGER NOT NULL REFERENCES events(id),"
                       " member INTEGER NOT NULL,"
                       " shown INTEGER NOT NULL,"
                       " name TEXT NOT NULL,"
                       " before TEXT NOT NULL,"
                       " after TEXT NOT NULL,"
                       " PRIMARY KEY (event, member)) WITHOUT ROWID"),
    };
    return statements;
}

bool migrate(QSqlDatabase& db, int from, QString* why)
{
    // The statements that take a journal of version v to v + 1. Every
    // version this table has written is the current one so far; a change
    // of the tables adds its step here and raises kSchemaVersion.
    static const std::map<int, QStringList> steps = {};
    for (int v = from; v < kSchemaVersion; ++v) {
        const auto step = steps.find(v);
        if (step == steps.end()) {
            *why = QStringLiteral("no way from version %1").arg(v);
            return false;
        }
        for (const QString& statement : step->second) {
            QSqlQuery q(db);
            if (!q.exec(statement)) {
                *why = q.lastError().text();
                return false;
            }
        }
    }
    QSqlQuery q(db);
    if (!q.exec(QStringLiteral("PRAGMA user_version = %1").arg(kSchemaVersion))) {
        *why = q.lastError().text();
        return false;
    }
    return true;
}

} // namespace journal::schema
