#include "DatabaseLifecycle.h"

#include "Logging.h"
#include "OwnerOnly.h"

#include <QFile>

#include <QSqlQuery>
#include <QVariant>

namespace Vantora::Core::DatabaseLifecycle {
namespace {

// The storage lines carry their own "[LocalService] " and no component prefix.
constexpr const char* kNoPrefix = "";

std::string Text(const QString& text) { return text.toStdString(); }

} // namespace

void ApplyPragmas(QSqlDatabase& database) {
    // Results ignored: a file that is no database fails later, at the probe.
    QSqlQuery query(database);
    query.exec(QStringLiteral("pragma synchronous=NORMAL"));
    query.exec(QStringLiteral("pragma journal_mode = WAL"));
}

Probe Open(DatabaseConnection& connection, QString& path, const QString& folder, const QString& fileName,
           const Names& names) {
    DatabaseConnection::Use use(connection);
    QSqlDatabase& database = use.handle();
    if (database.isValid()) {
        // Opened before and not closed: start again on a fresh connection.
        Close(connection, path, names);
    }
    path = folder + "/" + fileName;
    if (QSqlDatabase::contains(names.connection)) {
        VLOG_ERROR(kNoPrefix, "[LocalService] Failed to open a {} database.path={} Massage={}({}).", names.kind,
                   Text(path), "the connection name " + Text(names.connection) + " is in use", "");
        return Probe::Failed;
    }
    database = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), names.connection);
    database.setDatabaseName(path);
    VLOG_INFO(kNoPrefix, "[LocalService] A {} database Path:{}", names.kind, Text(path));
    if (!database.open()) {
        const QSqlError error = database.lastError();
        VLOG_ERROR(kNoPrefix, "[LocalService] Failed to open a {} database.path={} Massage={}({}).", names.kind,
                   Text(path), Text(error.text()), Text(error.nativeErrorCode()));
        database = QSqlDatabase();
        QSqlDatabase::removeDatabase(names.connection);
        return Probe::Failed;
    }
    // SQLite creates the file 0644 whatever the umask, and gives its -wal and -shm the file's
    // mode: restricted before the first statement makes them.
    for (const char* suffix : {"", "-wal", "-shm"}) {
        Library::MakeOwnerOnlyFile(QFile::encodeName(path + QLatin1String(suffix)).toStdString());
    }
    ApplyPragmas(database);

    QSqlQuery query(database);
    if (!query.exec(QStringLiteral("select count(*) from sqlite_master Where Name='T_VER'"))) {
        const QSqlError error = query.lastError();
        VLOG_ERROR(kNoPrefix, "[LocalService] Failed to query from a {} database.path={} Massage={}({}).",
                   names.kind, Text(path), Text(error.text()), Text(error.nativeErrorCode()));
        return Probe::Failed;
    }
    if (!query.next()) {
        VLOG_ERROR(kNoPrefix, "{}", names.noCountRow);
        return Probe::Failed;
    }
    if (query.value(0).toLongLong() != 0) {
        VLOG_INFO(kNoPrefix, "[LocalService] Find all table in a {} database.", names.kind);
        return Probe::VersionTableFound;
    }
    VLOG_INFO(kNoPrefix, "[LocalService] Can't find any table in a {} database.", names.kind);
    return Probe::TablesMissing;
}

void Close(DatabaseConnection& connection, const QString& path, const Names& names) {
    DatabaseConnection::Use use(connection);
    QSqlDatabase& database = use.handle();
    if (database.isValid()) {
        database.close();
        database = QSqlDatabase();
        QSqlDatabase::removeDatabase(names.connection);
    }
    VLOG_INFO(kNoPrefix, "[LocalService] Closed a {} database. path={}", names.kind, Text(path));
}

bool Begin(DatabaseConnection& connection, QSqlError& error) {
    DatabaseConnection::Use use(connection);
    if (use.handle().transaction()) {
        return true;
    }
    error = use.handle().lastError();
    return false;
}

bool Commit(DatabaseConnection& connection, QSqlError& error) {
    DatabaseConnection::Use use(connection);
    if (use.handle().commit()) {
        return true;
    }
    error = use.handle().lastError();
    return false;
}

void Rollback(DatabaseConnection& connection, const QString& path, const Names& names) {
    DatabaseConnection::Use use(connection);
    if (!use.handle().rollback()) {
        const QSqlError error = use.handle().lastError();
        VLOG_ERROR(kNoPrefix, "[LocalService] Failed to rollback a {} database. path={} Massage={}({}).", names.kind,
                   Text(path), Text(error.text()), Text(error.nativeErrorCode()));
    }
}

} // namespace Vantora::Core::DatabaseLifecycle
