// Backup, restore and reset of the management database, and the backup file format.
#include "DatabaseManager.h"

#include "DatabaseConnection.h"
#include "DatabaseFile.h"
#include "ManagementDataReader.h"
#include "ManagementDatabase.h"
#include "ManagementDatabaseException.h"

#include "Logging.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QVariant>

#include <zlib.h>

#include <array>
#include <cstdint>
#include <limits>
#include <set>

namespace Vantora::Core {
namespace {

constexpr const char* kPrefix = "[SERVICE_DB] ";
constexpr qint64 kChunk = 64 * 1024;
const QString kCheckConnection = QStringLiteral("MANAGEMENT_RESTORE_CHECK");

// The tables a management database holds (T_VER is not among them: files of this system
// never get one); a file without one of them is no backup of it.
const char* const kManagementTables[] = {
    "T_CLOUD",         "T_USER",          "T_USER_GROUP",       "T_USER_GROUP_RESOURCE",
    "T_GROUP",        "T_GROUP_MAPPING", "T_SEQUENCE",      "T_SEQUENCE_ITEM",    "T_LAYOUT",
    "T_LAYOUT_ITEM",  "T_SERVICE",       "T_FILE",          "T_DEVICE",           "T_CHANNEL",
    "T_WEBPAGE",      "T_BOOKMARK",      "T_EVENT_SCHEDULE", "T_EVENT_RULE",      "T_SERVICE_SETTINGS",
};

std::string Text(const QString& text) {
    return text.toStdString();
}

// The table objects Load reads through, on a connection of their own.
struct CandidateTables {
    CandidateTables(DatabaseConnection& connection, const QString& key)
        : cloudTable(connection, key),
          userTable(connection, key),
          userGroupTable(connection),
          userGroupResourceTable(connection),
          groupTable(connection),
          groupMappingTable(connection),
          sequenceTable(connection),
          sequenceItemTable(connection),
          layoutTable(connection),
          layoutItemTable(connection),
          serviceTable(connection),
          deviceTable(connection, key),
          channelTable(connection),
          webPageTable(connection, key),
          bookmarkTable(connection),
          eventRuleTable(connection),
          eventScheduleTable(connection),
          serviceSettingsTable(connection) {}

    CloudTable cloudTable;
    UserTable userTable;
    UserGroupTable userGroupTable;
    UserGroupResourceTable userGroupResourceTable;
    GroupTable groupTable;
    GroupMappingTable groupMappingTable;
    SequenceTable sequenceTable;
    SequenceItemTable sequenceItemTable;
    LayoutTable layoutTable;
    LayoutItemTable layoutItemTable;
    ServiceTable serviceTable;
    DeviceTable deviceTable;
    ChannelTable channelTable;
    WebPageTable webPageTable;
    BookmarkTable bookmarkTable;
    EventRuleTable eventRuleTable;
    EventScheduleTable eventScheduleTable;
    ServiceSettingsTable serviceSettingsTable;
};

bool CheckCandidate(QSqlDatabase& database, DatabaseConnection& connection, const QString& key, std::string& reason) {
    {
        QSqlQuery query(database);
        if (!query.exec(QStringLiteral("PRAGMA integrity_check"))) {
            reason = Text(query.lastError().text());
            return false;
        }
        const bool ok = query.next() && query.value(0).toString() == QLatin1String("ok") && !query.next();
        if (!ok) {
            reason = "the integrity check failed";
            return false;
        }
    }
    {
        QSqlQuery query(database);
        if (!query.exec(QStringLiteral("SELECT type, name FROM sqlite_master"))) {
            reason = Text(query.lastError().text());
            return false;
        }
        std::set<std::string> tables;
        while (query.next()) {
            const QString type = query.value(0).toString();
            if (type == QLatin1String("table")) {
                tables.insert(Text(query.value(1).toString()));
            } else if (type == QLatin1String("trigger")) {
                // The service's own files hold none; one in a file from outside would run
                // its own statements inside the service's writes.
                reason = "the file holds a trigger";
                return false;
            }
        }
        for (const char* table : kManagementTables) {
            if (tables.count(table) == 0) {
                reason = std::string("the table ") + table + " is missing";
                return false;
            }
        }
    }
    try {
        CandidateTables candidate(connection, key);
        ManagementData data;
        ReadManagementData(candidate, data);
    } catch (const ManagementDatabaseException& e) {
        reason = e.what();
        return false;
    }
    return true;
}

} // namespace

bool IsRestorableManagementDatabase(const QString& file, const QString& key) {
    if (!QFile::exists(file) || QSqlDatabase::contains(kCheckConnection)) {
        return false;
    }
    std::string reason;
    bool restorable = false;
    {
        DatabaseConnection connection;
        DatabaseConnection::Use use(connection);
        QSqlDatabase& database = use.handle();
        database = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), kCheckConnection);
        database.setDatabaseName(file);
        if (database.open()) {
            restorable = CheckCandidate(database, connection, key, reason);
            database.close();
        } else {
            reason = Text(database.lastError().text());
        }
        database = QSqlDatabase();
    }
    QSqlDatabase::removeDatabase(kCheckConnection);
    if (!restorable) {
        VLOG_ERROR(kPrefix, "Not a management database to restore. path={} Error={}", Text(file), reason);
    }
    return restorable;
}

bool CompressDatabase(const QString& databaseFile, const QString& backupFile) {
    VLOG_DEBUG(kPrefix, "[DatabaseManager] CompressDatabase{} {}", Text(databaseFile), Text(backupFile));
    QFile source(databaseFile);
    if (!source.open(QIODevice::ReadOnly)) {
        VLOG_ERROR(kPrefix, "[DatabaseManager] CompressDatabase cannot read {}", Text(databaseFile));
        return false;
    }
    const qint64 size = source.size();
    if (size < 0 || size > static_cast<qint64>(std::numeric_limits<std::uint32_t>::max())) {
        VLOG_ERROR(kPrefix, "[DatabaseManager] CompressDatabase size out of range: {}", size);
        return false;
    }
    QSaveFile target(backupFile);
    if (!target.open(QIODevice::WriteOnly)) {
        VLOG_ERROR(kPrefix, "[DatabaseManager] CompressDatabase cannot write {}", Text(backupFile));
        return false;
    }
    // The backup holds the stored credentials: owner-only before the first byte is written.
    if (!target.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner)) {
        VLOG_ERROR(kPrefix, "[DatabaseManager] CompressDatabase cannot restrict {}", Text(backupFile));
        target.cancelWriting();
        return false;
    }
    const auto length = static_cast<std::uint32_t>(size);
    const char header[4] = {static_cast<char>(length >> 24), static_cast<char>(length >> 16),
                            static_cast<char>(length >> 8), static_cast<char>(length)};
    bool ok = target.write(header, 4) == 4;

    z_stream stream{};
    if (deflateInit(&stream, 1) != Z_OK) {
        target.cancelWriting();
        return false;
    }
    std::array<char, kChunk> in{};
    std::array<char, kChunk> out{};
    qint64 read = 0;
    qint64 written = 4;
    int flush = Z_NO_FLUSH;
    while (ok && flush != Z_FINISH) {
        const qint64 got = source.read(in.data(), kChunk);
        if (got < 0) {
            ok = false;
            break;
        }
        read += got;
        flush = got < kChunk || source.atEnd() ? Z_FINISH : Z_NO_FLUSH;
        stream.next_in = reinterpret_cast<Bytef*>(in.data());
        stream.avail_in = static_cast<uInt>(got);
        do {
            stream.next_out = reinterpret_cast<Bytef*>(out.data());
            stream.avail_out = static_cast<uInt>(out.size());
            if (deflate(&stream, flush) == Z_STREAM_ERROR) {
                ok = false;
                break;
            }
            const qint64 produced = static_cast<qint64>(out.size() - stream.avail_out);
            if (target.write(out.data(), produced) != produced) {
                ok = false;
                break;
            }
            written += produced;
        } while (stream.avail_out == 0);
    }
    deflateEnd(&stream);
    // The file must be what its header announces: one that grew or shrank meanwhile is no backup.
    ok = ok && read == size;
    if (!ok) {
        target.cancelWriting();
        VLOG_ERROR(kPrefix, "[DatabaseManager] CompressDatabase failed for {}", Text(backupFile));
        return false;
    }
    if (!target.commit()) {
        VLOG_ERROR(kPrefix, "[DatabaseManager] CompressDatabase cannot write {}", Text(backupFile));
        return false;
    }
    VLOG_INFO(kPrefix, "[DatabaseManager] CompressDatabase= resultSize:{}", written);
    return true;
}

bool UnCompressDatabase(const QString& backupFile, const QString& folder) {
    VLOG_DEBUG(kPrefix, "[DatabaseManager] UnCompressDatabase start{}", Text(backupFile));
    QFile source(backupFile);
    if (!source.open(QIODevice::ReadOnly)) {
        VLOG_ERROR(kPrefix, "[DatabaseManager] UnCompressDatabase cannot read {}", Text(backupFile));
        return false;
    }
    unsigned char header[4] = {};
    if (source.read(reinterpret_cast<char*>(header), 4) != 4) {
        VLOG_ERROR(kPrefix, "[DatabaseManager] UnCompressDatabase: no length header in {}", Text(backupFile));
        return false;
    }
    const std::uint64_t expected = (std::uint64_t{header[0]} << 24) | (std::uint64_t{header[1]} << 16) |
                                   (std::uint64_t{header[2]} << 8) | std::uint64_t{header[3]};
    VLOG_INFO(kPrefix, "[DatabaseManager] UnCompresed= {}", expected);

    QSaveFile target(folder + "/" + ManagementDatabase::FILENAME);
    if (!target.open(QIODevice::WriteOnly)) {
        VLOG_ERROR(kPrefix, "[DatabaseManager] UnCompressDatabase cannot write into {}", Text(folder));
        return false;
    }
    z_stream stream{};
    if (inflateInit(&stream) != Z_OK) {
        target.cancelWriting();
        return false;
    }
    std::array<char, kChunk> in{};
    std::array<char, kChunk> out{};
    std::uint64_t produced = 0;
    int state = Z_OK;
    bool ok = true;
    while (ok && state != Z_STREAM_END) {
        const qint64 got = source.read(in.data(), kChunk);
        if (got <= 0) {
            ok = false; // the file ends before the stream does
            break;
        }
        stream.next_in = reinterpret_cast<Bytef*>(in.data());
        stream.avail_in = static_cast<uInt>(got);
        do {
            stream.next_out = reinterpret_cast<Bytef*>(out.data());
            stream.avail_out = static_cast<uInt>(out.size());
            state = inflate(&stream, Z_NO_FLUSH);
            if (state != Z_OK && state != Z_STREAM_END && state != Z_BUF_ERROR) {
                ok = false; // damaged data, or a dictionary that no backup uses
                break;
            }
            const qint64 chunk = static_cast<qint64>(out.size() - stream.avail_out);
            produced += static_cast<std::uint64_t>(chunk);
            // Never more than the header announced: a damaged or hostile stream cannot
            // fill the disk.
            if (produced > expected || target.write(out.data(), chunk) != chunk) {
                ok = false;
                break;
            }
        } while (stream.avail_out == 0 && state != Z_STREAM_END);
    }
    inflateEnd(&stream);
    ok = ok && state == Z_STREAM_END && produced == expected;
    if (!ok) {
        target.cancelWriting();
        VLOG_ERROR(kPrefix, "[DatabaseManager] UnCompressDatabase: not a backup file {}", Text(backupFile));
        return false;
    }
    if (!target.commit()) {
        VLOG_ERROR(kPrefix, "[DatabaseManager] UnCompressDatabase cannot write into {}", Text(folder));
        return false;
    }
    VLOG_INFO(kPrefix, "[DatabaseManager] UnCompressDatabase resultSize:{} / {}", produced, expected);
    VLOG_DEBUG(kPrefix, "[DatabaseManager] UnCompressDatabase end{}", Text(backupFile));
    return true;
}

QString DatabaseManager::BackupFileName(const QDateTime& localTime) {
    return QStringLiteral("VantoraViewer_") + localTime.toString(QStringLiteral("yyyyMMdd")) + "_" +
           localTime.toString(QStringLiteral("hhmmss")) + ".zrk";
}

ErrorCode DatabaseManager::BackupService(const std::string& folder, std::string& fileName) {
    VLOG_DEBUG(kPrefix, "DatabaseManager::BackupService:{} ", folder);
    const QString target = QString::fromStdString(folder);
    const QString name = BackupFileName(QDateTime::currentDateTime());
    VLOG_INFO(kPrefix, "DatabaseManager::BackupService:{} ", Text(name));
    fileName = folder + "/" + Text(name);

    ErrorCode result = BackupServiceError;
    if (!target.isEmpty() && !m_dataFolder.isEmpty()) {
        // A fresh private folder for the copy, removed with its content when done; a
        // folder of the operator's is never touched.
        QTemporaryDir work(target + "/VantoraViewer-XXXXXX");
        if (work.isValid() && CopyDBFile(m_dataFolder, work.path(), false) && m_database->OpenClose(work.path()) &&
            CompressDatabase(work.path() + "/" + ManagementDatabase::FILENAME, target + "/" + name)) {
            result = NoError;
        }
    }
    if (result != NoError) {
        fileName.clear();
    }
    VLOG_INFO(kPrefix, "DatabaseManager::BackupService result:{} ", static_cast<int>(result));
    return result;
}

ErrorCode DatabaseManager::RestoreService(const std::string& path) {
    const QString backupFile = QString::fromStdString(path);
    const QString staging = m_dataFolder + "/" + RESTORE_FOLDER;
    bool staged = false;
    if (!m_dataFolder.isEmpty() && QDir().mkpath(m_dataFolder)) {
        // The file is unpacked and checked apart from the staging folder, so that a refused
        // file leaves an earlier staged restore and the live database as they were.
        QTemporaryDir incoming(m_dataFolder + "/RestoreCheck-XXXXXX");
        staged = incoming.isValid() && UnCompressDatabase(backupFile, incoming.path()) &&
                 IsRestorableManagementDatabase(incoming.path() + "/" + ManagementDatabase::FILENAME, m_database->Key()) &&
                 QDir().mkpath(staging) && CopyDBFile(incoming.path(), staging, true);
    }
    if (!staged) {
        VLOG_ERROR(kPrefix, "RestoreService is failed. path={}", path);
        return RestoreServiceError;
    }
    // The live database stays in use until Close; the next Open puts the staged one in place.
    VLOG_INFO(kPrefix, "DatabaseManager::RestoreService:{} {}", path, Text(m_dataFolder));
    return NoError;
}

ErrorCode DatabaseManager::ResetService() {
    m_resetRequested = true;
    VLOG_DEBUG(kPrefix, "DatabaseManager::ResetService End");
    return NoError;
}

} // namespace Vantora::Core
