#include "LogDatabase.h"

#include "DatabaseLifecycle.h"

#include "Logging.h"

namespace Vantora::Core {

namespace {

constexpr const char* kNoPrefix = "";

const DatabaseLifecycle::Names& Names() {
    static const DatabaseLifecycle::Names names{
        QStringLiteral("LOG"), "log", "[LocalService] Failed to query a count of version table in a log database."};
    return names;
}

} // namespace

const QString LogDatabase::FILENAME = QStringLiteral("log.sqlite");

LogDatabase::LogDatabase()
    : SqliteDatabase(Names()),
      auditLogTable(m_database),
      eventLogTable(m_database),
      systemLogTable(m_database),
      deletedDeviceTable(m_database),
      deletedChannelTable(m_database) {}

bool LogDatabase::CreateTable() {
    return CreateTables([this] {
        auditLogTable.CreateTable();
        eventLogTable.CreateTable();
        systemLogTable.CreateTable();
        deletedDeviceTable.CreateTable();
        deletedChannelTable.CreateTable();
        CreateIndexes();
    });
}

void LogDatabase::CreateIndexes() {
    auditLogTable.CreateIndexes();
    eventLogTable.CreateIndexes();
    systemLogTable.CreateIndexes();
}

bool LogDatabase::OpenExisting() {
    // A file of an earlier version has its tables but not the searches' indexes; building them
    // reads each table once. Without them the searches still answer, from whole-table scans.
    InTransaction([this] { CreateIndexes(); }, "Failed to create the indexes of a log database: ");
    return true;
}

void LogDatabase::Vacuum() {
    VLOG_INFO(kNoPrefix, "[LocalService] Start vacuum.");
    DatabaseConnection::Use use(m_database);
    QSqlQuery query(use.handle());
    query.exec(QStringLiteral("vacuum"));
    if (query.isActive()) {
        VLOG_INFO(kNoPrefix, "[LocalService] Finished vacuum sucessfully.");
    } else {
        const QSqlError error = query.lastError();
        VLOG_ERROR(kNoPrefix, "[LocalService] Failed to vacuum a log database. path={} Massage={}({}).",
                   m_path.toStdString(), error.text().toStdString(), error.nativeErrorCode().toStdString());
    }
}

} // namespace Vantora::Core
