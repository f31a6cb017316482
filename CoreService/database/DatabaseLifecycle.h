#pragma once

#include "DatabaseConnection.h"

#include <QSqlError>
#include <QString>

// The steps that the management and the log database share: opening a named QtSql
// connection in write-ahead-log mode, the version-table probe, closing, transactions.
namespace Vantora::Core::DatabaseLifecycle {

// The texts in which the two databases differ.
struct Names {
    QString connection;            // "MANAGEMENT" or "LOG"
    const char* kind;              // "management" or "log"
    const char* noCountRow;        // log line when the T_VER probe yields no row
};

enum class Probe { Failed, VersionTableFound, TablesMissing };

// Steps 1 to 6 of Open: sets path, adds and opens the connection, applies the pragmas and
// probes for T_VER. A connection name that another object holds is refused (QtSql
// would otherwise silently take the connection away from that object).
Probe Open(DatabaseConnection& connection, QString& path, const QString& folder, const QString& fileName,
           const Names& names);

void Close(DatabaseConnection& connection, const QString& path, const Names& names);

// False when the driver refused (the connection's last error then tells why).
bool Begin(DatabaseConnection& connection, QSqlError& error);
bool Commit(DatabaseConnection& connection, QSqlError& error);
void Rollback(DatabaseConnection& connection, const QString& path, const Names& names);

void ApplyPragmas(QSqlDatabase& database);

} // namespace Vantora::Core::DatabaseLifecycle
