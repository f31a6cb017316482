/*
 * Joins the management tables to one connection and one cipher, creates the tables a file lacks,
 * and folds a copied database's write-ahead log into its file. CreateTable looks at what the file
 * holds before it creates anything, so a damaged installation is refused rather than filled up.
 * OpenClose works on the copy through a temporary connection of its own and uses the main one just
 * for its lock.
 */
#include "ManagementDatabase.h"

#include "DatabaseLifecycle.h"

#include "Logging.h"

#include <QStringList>

#include <algorithm>

namespace Vantora::Core {

namespace {

constexpr const char* kNoPrefix = "";

// Built on the first call, so the names are ready whenever a constructor passes them to the base
// class.
const DatabaseLifecycle::Names& Names() {
    static const DatabaseLifecycle::Names names{
        QStringLiteral("MANAGEMENT"), "management",
        "[LocalService] Failed to query a count of version table in a management database"};
    return names;
}

const QString kTempConnection = QStringLiteral("MANAGEMENT_TEMP");

} // namespace

const QString ManagementDatabase::FILENAME = QStringLiteral("management.sqlite");

// Members are built in the order the header declares them, whatever the order here; the base class
// comes first, so m_database exists before a table receives it.
ManagementDatabase::ManagementDatabase(const QString& key)
    : SqliteDatabase(Names()),
      m_cipher(key),
      cloudTable(m_database, m_cipher),
      userTable(m_database, m_cipher),
      userGroupTable(m_database),
      userGroupResourceTable(m_database),
      groupTable(m_database),
      groupMappingTable(m_database),
      sequenceTable(m_database),
      sequenceItemTable(m_database),
      layoutTable(m_database),
      layoutItemTable(m_database),
      serviceTable(m_database),
      fileTable(m_database),
      deviceTable(m_database, m_cipher),
      channelTable(m_database),
      webPageTable(m_database, m_cipher),
      bookmarkTable(m_database),
      eventRuleTable(m_database),
      eventScheduleTable(m_database),
      serviceSettingsTable(m_database),
      deviceCertificateTable(m_database) {}

bool ManagementDatabase::OpenClose(const QString& folder) {
    // Under this object's lock, so that two backups of one owner cannot meet on the name.
    DatabaseConnection::Use use(m_database);
    const QString copyPath = folder + "/" + FILENAME;
    // Qt's addDatabase replaces a connection of the same name, which would break it for whoever
    // still holds it, so a name in use is refused.
    if (QSqlDatabase::contains(kTempConnection)) {
        VLOG_ERROR(kNoPrefix, "[LocalService] Failed to open a management database.path={} Massage={}({}).",
                   copyPath.toStdString(), "the connection name MANAGEMENT_TEMP is in use", "");
        return false;
    }
    {
        // The handle lives in this inner scope so that it is gone before removeDatabase below; Qt
        // warns when a connection is removed while a handle still refers to it.
        QSqlDatabase copy = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), kTempConnection);
        copy.setDatabaseName(copyPath);
        VLOG_INFO(kNoPrefix, "[LocalService] A management OpenClose database start:{}", copyPath.toStdString());
        if (!copy.open()) {
            const QSqlError error = copy.lastError();
            VLOG_ERROR(kNoPrefix, "[LocalService] Failed to open a management database.path={} Massage={}({}).",
                       copyPath.toStdString(), error.text().toStdString(), error.nativeErrorCode().toStdString());
            // Still inside the handle's scope, so it is emptied by hand before the name is
            // removed. If the name stayed registered, each later call would stop at the check
            // above.
            copy = QSqlDatabase();
            QSqlDatabase::removeDatabase(kTempConnection);
            return false;
        }
        DatabaseLifecycle::ApplyPragmas(copy);
        // sqlite moves the log's pages into the file when its last connection closes, so this
        // close does the actual work.
        copy.close();
    }
    QSqlDatabase::removeDatabase(kTempConnection);
    VLOG_INFO(kNoPrefix, "[LocalService] A management OpenClose database end:{}", copyPath.toStdString());
    return true;
}

const std::vector<const char*>& ManagementDatabase::CoreTables() {
    static const std::vector<const char*> tables = {
        "T_CLOUD",       "T_USER",         "T_USER_GROUP",     "T_USER_GROUP_RESOURCE", "T_GROUP",
        "T_GROUP_MAPPING", "T_SEQUENCE",   "T_SEQUENCE_ITEM",  "T_LAYOUT",              "T_LAYOUT_ITEM",
        "T_SERVICE",     "T_FILE",         "T_DEVICE",         "T_CHANNEL",             "T_WEBPAGE",
        "T_BOOKMARK",    "T_EVENT_SCHEDULE", "T_EVENT_RULE",   "T_SERVICE_SETTINGS",
    };
    return tables;
}

bool ManagementDatabase::CreateTable() {
    {
        DatabaseConnection::Use use(m_database);
        const QStringList present = use.handle().tables(QSql::Tables);
        // One known table is enough to count as an installation. An empty file passes on to
        // creation, a file with T_GROUP but no T_USER is refused, and one with T_USER but no
        // T_FILE gets the missing table. The names are compared case-sensitively.
        const bool installed = std::any_of(CoreTables().begin(), CoreTables().end(), [&](const char* table) {
            return present.contains(QLatin1String(table), Qt::CaseSensitive);
        });
        if (installed && !present.contains(QStringLiteral("T_USER"), Qt::CaseSensitive)) {
            VLOG_ERROR(kNoPrefix, "[LocalService] The management database lacks T_USER: its users are not made "
                                  "anew as an empty table. path={}",
                       Path().toStdString());
            return false;
        }
    }
    // Reached with the lock of the block above released. A new table needs its own call here;
    // listing it in CoreTables does not create it.
    return CreateTables([this] {
        cloudTable.CreateTable();
        userTable.CreateTable();
        userGroupTable.CreateTable();
        userGroupResourceTable.CreateTable();
        groupTable.CreateTable();
        groupMappingTable.CreateTable();
        sequenceTable.CreateTable();
        sequenceItemTable.CreateTable();
        layoutTable.CreateTable();
        layoutItemTable.CreateTable();
        serviceTable.CreateTable();
        fileTable.CreateTable();
        deviceTable.CreateTable();
        channelTable.CreateTable();
        webPageTable.CreateTable();
        bookmarkTable.CreateTable();
        eventScheduleTable.CreateTable();
        eventRuleTable.CreateTable();
        serviceSettingsTable.CreateTable();
        deviceCertificateTable.CreateTable();
    });
}

} // namespace Vantora::Core
