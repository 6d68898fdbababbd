#pragma once
// The journal's tables, in one place with their version (kSchemaVersion in
// Journal.h), and the steps that bring a journal of an older version up to
// it.

#include <QSqlDatabase>
#include <QString>
#include <QStringList>

namespace journal::schema {

// The statements that make the tables of the current version in an empty
// database.
const QStringList& tables();

// Runs the steps from version `from` up to the current one on db, inside
// the transaction the caller holds; false (with the database's complaint
// in *why) when one fails, and the caller rolls back.
bool migrate(QSqlDatabase& db, int from, QString* why);

} // namespace journal::schema
