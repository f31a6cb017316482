// Backup, restore and reset of the management database, and the backup file format.
#include "DatabaseManager.h"

#include "DatabaseConnection.h"
#include "DatabaseFile.h"
#include "ManagementDataReader.h"
#include "ManagementDatabase.h"
#include "ManagementDatabaseException.h"
#include "SecretCipher.h"

#include "Logging.h"
#include "OwnerOnly.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QVariant>

#include <openssl/crypto.h>
#include <zlib.h>

#include <array>
#include <cstdint>
#include <limits>
#include <set>

namespace Vantora::Core {
namespace {

// Turns the management database into a single compressed file and turns such a file back into a
// database that the next Open can adopt. A backup works on a private copy: the password columns
// are sealed anew under a fresh key, then the copy is deflated with that key appended. A restore
// runs the same path backwards: inflate, check, seal under this installation's key, copy into the
// staging folder. The live database file is not written on either path. The checks and the
// resealing each open a named Qt connection of their own and remove it before returning.
constexpr const char* kPrefix = "[SERVICE_DB] ";
// Size of the input and the output buffer of both directions; the two arrays live on the stack, so
// one call takes 128 KiB of it. CompressDatabase also takes a read shorter than this as the end of
// the file.
constexpr qint64 kChunk = 64 * 1024;
// Qt connection names are global to the process. IsRestorableManagementDatabase answers false
// while this one is registered, instead of replacing a connection in use.
const QString kCheckConnection = QStringLiteral("MANAGEMENT_RESTORE_CHECK");
std::string Text(const QString& text) {
    return text.toStdString();
}

const QString kResealConnection = QStringLiteral("MANAGEMENT_RESEAL");
// 32 key bytes encode to 4 * ceil(32 / 3) = 44 characters, padding included.
constexpr int kSecretKeyLength = 44; // NewSecretKey's Base64 text

// The columns that hold sealed passwords. Users' passwords are hashes (or, in files from
// before the hashes, sealed under the former pass phrase that every installation reads).
struct SealedColumn {
    // Both names are spliced into SQL text, since identifiers cannot be bound as parameters; they
    // must stay constants of the code.
    const char* table;
    const char* column;
};
// ResealColumns and CheckCandidate both walk this list. A sealed column that is not listed would
// be neither checked nor sealed anew, and a restored file would keep its values under the backup's
// key.
const SealedColumn kSealedColumns[] = {
    {"T_DEVICE", "PASSWORD"}, {"T_CLOUD", "PASSWORD"}, {"T_WEBPAGE", "PASSWORD"}};

// Expects the caller to hold a transaction: a failure can come after earlier tables were already
// updated, and only the caller's rollback undoes those. The text in reason goes to the caller's
// log line.
bool ResealColumns(QSqlDatabase& database, SecretCipher& from, SecretCipher& to, std::string& reason) {
    for (const SealedColumn& sealed : kSealedColumns) {
        const QString table = QString::fromLatin1(sealed.table);
        const QString column = QString::fromLatin1(sealed.column);
        QSqlQuery select(database);
        // The rowid addresses a row without any knowledge of the table's own key columns.
        if (!select.exec(QStringLiteral("SELECT rowid, [%1] FROM [%2]").arg(column, table))) {
            reason = Text(select.lastError().text());
            return false;
        }
        // The new values are gathered first and written after the read loop, because SQLite does
        // not define whether a running SELECT meets rows that are changed under it.
        std::vector<std::pair<QVariant, QByteArray>> updates;
        while (select.next()) {
            const QVariant value = select.value(1);
            // Only BLOBs are sealed; a text value is stored in the clear by older files.
            if (value.userType() != QMetaType::QByteArray) {
                continue;
            }
            const QByteArray stored = value.toByteArray();
            if (stored.isEmpty()) {
                // An empty BLOB holds no password and stays as it is.
                continue;
            }
            std::string plain;
            if (!from.Open(stored, plain)) {
                reason = std::string("a password of ") + sealed.table + " does not read under its key";
                return false;
            }
            updates.emplace_back(select.value(0), to.Seal(plain));
            // The plain password is needed just long enough to seal it again. OPENSSL_cleanse is
            // used because a compiler may drop an ordinary memset on memory that is about to be
            // freed.
            OPENSSL_cleanse(plain.data(), plain.size());
        }
        for (const auto& [rowid, sealedValue] : updates) {
            QSqlQuery update(database);
            // The arguments keep the order of the SELECT, hence %2 before %1: for T_CLOUD the text
            // becomes UPDATE [T_CLOUD] SET [PASSWORD]=? WHERE rowid=?. The value is bound as a
            // QByteArray and so stored as a BLOB, which is how the type test above recognises a
            // sealed value next time.
            update.prepare(QStringLiteral("UPDATE [%2] SET [%1]=? WHERE rowid=?").arg(column, table));
            update.addBindValue(sealedValue);
            update.addBindValue(rowid);
            if (!update.exec()) {
                reason = Text(update.lastError().text());
                return false;
            }
        }
    }
    return true;
}

// The table objects Load reads through, on a connection of their own.
struct CandidateTables {
    // The type is local to this file, yet ReadManagementData accepts it, so that call depends on
    // the members' names and types; renaming one can break it. The user table gets the cipher too,
    // although its column is not in kSealedColumns.
    CandidateTables(DatabaseConnection& connection, SecretCipher& cipher)
        : cloudTable(connection, cipher),
          userTable(connection, cipher),
          userGroupTable(connection),
          userGroupResourceTable(connection),
          groupTable(connection),
          groupMappingTable(connection),
          sequenceTable(connection),
          sequenceItemTable(connection),
          layoutTable(connection),
          layoutItemTable(connection),
          serviceTable(connection),
          deviceTable(connection, cipher),
          channelTable(connection),
          webPageTable(connection, cipher),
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

// The steps build on each other: first the file's structure, then its schema, then the sealed
// values, which can be selected because their tables are known to exist, and last a full read. The
// first failure ends the check and is described in reason.
bool CheckCandidate(QSqlDatabase& database, DatabaseConnection& connection, SecretCipher& cipher, std::string& reason) {
    {
        QSqlQuery query(database);
        if (!query.exec(QStringLiteral("PRAGMA integrity_check"))) {
            reason = Text(query.lastError().text());
            return false;
        }
        // SQLite answers a sound file with the single row "ok" and a damaged one with a row per
        // problem, so exactly one row is accepted.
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
        // Indexes and views pass without being counted. A view named T_DEVICE therefore does not
        // stand in for the table, which is then reported missing.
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
        // T_VER is not among them: files of this system never get one.
        for (const char* table : ManagementDatabase::CoreTables()) {
            // The names are compared exactly, including their case. Additional tables do not lead
            // to a refusal.
            if (tables.count(table) == 0) {
                reason = std::string("the table ") + table + " is missing";
                return false;
            }
        }
    }
    // Every sealed password must read: the tables read a value that does not as empty, and
    // a file sealed under another key would lose every stored password without a word.
    for (const SealedColumn& sealed : kSealedColumns) {
        QSqlQuery query(database);
        if (!query.exec(QStringLiteral("SELECT [%1] FROM [%2]").arg(QLatin1String(sealed.column), QLatin1String(sealed.table)))) {
            reason = Text(query.lastError().text());
            return false;
        }
        while (query.next()) {
            const QVariant value = query.value(0);
            std::string plain;
            // Values that are not BLOBs are passed over, as in ResealColumns.
            if (value.userType() == QMetaType::QByteArray && !cipher.Open(value.toByteArray(), plain)) {
                reason = std::string("a password of ") + sealed.table + " does not read under its key";
                return false;
            }
            OPENSSL_cleanse(plain.data(), plain.size());
        }
    }
    try {
        CandidateTables candidate(connection, cipher);
        ManagementData data;
        // The data read is thrown away; what counts is whether reading it raises an exception.
        ReadManagementData(candidate, data);
    } catch (const ManagementDatabaseException& e) {
        reason = e.what();
        return false;
    }
    return true;
}

} // namespace

// Exactly eight bytes with no terminating zero, so its length must come from sizeof and not from a
// string function. With the key's text behind it a whole trailer has 8 + 44 = 52 bytes.
const char kSecretKeyTrailer[8] = {'V', 'N', 'K', 'E', 'Y', '0', '1', '\n'};

// The file must exist beforehand, because SQLite would create an empty database at a path that has
// none. Neither cipher is kept after the call.
bool ResealSecrets(const QString& file, SecretCipher& from, SecretCipher& to) {
    if (!QFile::exists(file) || QSqlDatabase::contains(kResealConnection)) {
        return false;
    }
    std::string reason;
    bool done = false;
    {
        // The handle lives in a block of its own: QSqlDatabase::removeDatabase must not run while
        // a handle to the connection still exists.
        QSqlDatabase database = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), kResealConnection);
        database.setDatabaseName(file);
        if (database.open()) {
            // One transaction: a value that does not read leaves the file as it was.
            done = database.transaction() && ResealColumns(database, from, to, reason);
            // The comma expression rolls back and yields false, so done is true only after a
            // successful commit.
            done = done ? database.commit() : (database.rollback(), false);
            // ResealColumns reports its own failures, so an empty reason points to the transaction
            // or the commit, and the connection's last error is taken.
            if (!done && reason.empty()) {
                reason = Text(database.lastError().text());
            }
            database.close();
        } else {
            reason = Text(database.lastError().text());
        }
    }
    QSqlDatabase::removeDatabase(kResealConnection);
    if (!done) {
        VLOG_ERROR(kPrefix, "Cannot seal the stored passwords anew. path={} Error={}", Text(file), reason);
    }
    return done;
}

bool IsRestorableManagementDatabase(const QString& file, const QString& key, const QString& former) {
    if (!QFile::exists(file) || QSqlDatabase::contains(kCheckConnection)) {
        return false;
    }
    std::string reason;
    bool restorable = false;
    {
        DatabaseConnection connection;
        DatabaseConnection::Use use(connection);
        QSqlDatabase& database = use.handle();
        // Assigned through the reference that Use hands out, so that the tables built on
        // connection in CheckCandidate read the candidate file and not the live database.
        database = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), kCheckConnection);
        database.setDatabaseName(file);
        if (database.open()) {
            SecretCipher cipher(key, former);
            restorable = CheckCandidate(database, connection, cipher, reason);
            database.close();
        } else {
            reason = Text(database.lastError().text());
        }
        // Lets go of the handle held through connection, so that none is left when removeDatabase
        // runs.
        database = QSqlDatabase();
    }
    QSqlDatabase::removeDatabase(kCheckConnection);
    if (!restorable) {
        VLOG_ERROR(kPrefix, "Not a management database to restore. path={} Error={}", Text(file), reason);
    }
    return restorable;
}

bool CompressDatabase(const QString& databaseFile, const QString& backupFile, const QString& secretKey) {
    VLOG_DEBUG(kPrefix, "[DatabaseManager] CompressDatabase{} {}", Text(databaseFile), Text(backupFile));
    QFile source(databaseFile);
    if (!source.open(QIODevice::ReadOnly)) {
        VLOG_ERROR(kPrefix, "[DatabaseManager] CompressDatabase cannot read {}", Text(databaseFile));
        return false;
    }
    const qint64 size = source.size();
    // The header has 32 bits for the length, which allows at most 4294967295 bytes.
    if (size < 0 || size > static_cast<qint64>(std::numeric_limits<std::uint32_t>::max())) {
        VLOG_ERROR(kPrefix, "[DatabaseManager] CompressDatabase size out of range: {}", size);
        return false;
    }
    // QSaveFile writes to a temporary file and puts it under the final name at commit, so a
    // failure on the way leaves no partial backup and an existing file of that name stays
    // untouched.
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
    // Most significant byte first, whatever the machine's byte order: 86016 bytes is 0x00015000
    // and gives 00 01 50 00.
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
    // Starts with the four header bytes and leaves out the trailer; it is used for the log line
    // alone.
    qint64 written = 4;
    int flush = Z_NO_FLUSH;
    while (ok && flush != Z_FINISH) {
        const qint64 got = source.read(in.data(), kChunk);
        if (got < 0) {
            ok = false;
            break;
        }
        read += got;
        // The last chunk must be passed with Z_FINISH or the stream gets no proper end. A file of
        // 86016 bytes is read as 65536 and then 20480, and the short read finishes it. For one of
        // exactly 65536 bytes atEnd does so on the first read, and an empty file finishes with
        // zero bytes of input.
        flush = got < kChunk || source.atEnd() ? Z_FINISH : Z_NO_FLUSH;
        stream.next_in = reinterpret_cast<Bytef*>(in.data());
        stream.avail_in = static_cast<uInt>(got);
        // A completely filled output buffer may mean that deflate holds more, so it is called
        // again before the next read overwrites the input. A break in here leaves the inner loop
        // only; the cleared ok then ends the outer one.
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
    // Reached on every path after a successful deflateInit, since the loops are left by break and
    // not by return; an added return would leak zlib's state.
    deflateEnd(&stream);
    // The file must be what its header announces: one that grew or shrank meanwhile is no backup.
    ok = ok && read == size;
    if (ok && !secretKey.isEmpty()) {
        const QByteArray key = secretKey.toLatin1();
        // A key of the wrong length fails the whole backup before any trailer byte is written, as
        // UnCompressDatabase would refuse such a trailer.
        ok = key.size() == kSecretKeyLength && target.write(kSecretKeyTrailer, sizeof(kSecretKeyTrailer)) ==
                                                    static_cast<qint64>(sizeof(kSecretKeyTrailer)) &&
             target.write(key) == key.size();
    }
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

bool UnCompressDatabase(const QString& backupFile, const QString& folder, QString* secretKey) {
    if (secretKey != nullptr) {
        // Cleared first, so that a failure during unpacking does not leave the caller with a key
        // from an earlier call.
        secretKey->clear();
    }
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
    // Each byte is widened before the shift, because a byte promoted to int could overflow when
    // shifted by 24. The bytes 00 01 50 00 give 65536 + 20480 = 86016.
    const std::uint64_t expected = (std::uint64_t{header[0]} << 24) | (std::uint64_t{header[1]} << 16) |
                                   (std::uint64_t{header[2]} << 8) | std::uint64_t{header[3]};
    VLOG_INFO(kPrefix, "[DatabaseManager] UnCompresed= {}", expected);

    QSaveFile target(folder + "/" + ManagementDatabase::FILENAME);
    // The unpacked database holds the stored credentials: owner-only before the first byte.
    if (!target.open(QIODevice::WriteOnly) || !target.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner)) {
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
            // Z_BUF_ERROR is no damage: if the output was filled exactly as the input ran out, the
            // extra call has nothing to do, yields a chunk of zero bytes and lets the outer loop
            // read on.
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
    QByteArray trailer;
    if (ok && state == Z_STREAM_END) {
        // inflate stops right behind the stream's end, so the start of the trailer may already lie
        // in the input buffer; the rest comes from the file. One byte more than a whole trailer is
        // requested to make surplus visible: with 20 bytes buffered up to 33 are asked for, and a
        // proper file delivers 32.
        trailer = QByteArray(reinterpret_cast<const char*>(stream.next_in), static_cast<int>(stream.avail_in));
        trailer += source.read(sizeof(kSecretKeyTrailer) + kSecretKeyLength + 1 - trailer.size());
    }
    inflateEnd(&stream);
    ok = ok && state == Z_STREAM_END && produced == expected;
    // Bytes after the stream were never read by older versions; a key trailer must be whole.
    const QByteArray magic(kSecretKeyTrailer, sizeof(kSecretKeyTrailer));
    QString key;
    if (ok && trailer.startsWith(magic)) {
        const QByteArray text = trailer.mid(magic.size());
        // Both tests are needed: 44 characters without padding would decode to 33 bytes, and
        // decoding that stops at a foreign character does not give 32 either.
        ok = text.size() == kSecretKeyLength &&
             QByteArray::fromBase64Encoding(text, QByteArray::AbortOnBase64DecodingErrors).decoded.size() == 32;
        key = QString::fromLatin1(text);
    }
    if (!ok) {
        target.cancelWriting();
        VLOG_ERROR(kPrefix, "[DatabaseManager] UnCompressDatabase: not a backup file {}", Text(backupFile));
        return false;
    }
    // Handed over before the commit, so the key means something only together with a true result.
    if (secretKey != nullptr) {
        *secretKey = key;
    }
    if (!target.commit()) {
        VLOG_ERROR(kPrefix, "[DatabaseManager] UnCompressDatabase cannot write into {}", Text(folder));
        return false;
    }
    VLOG_INFO(kPrefix, "[DatabaseManager] UnCompressDatabase resultSize:{} / {}", produced, expected);
    VLOG_DEBUG(kPrefix, "[DatabaseManager] UnCompressDatabase end{}", Text(backupFile));
    return true;
}

// Fixed-width fields from year down to second make the names sort by time as plain text; hours run
// from 00 to 23. Two calls within the same second give the same name.
QString DatabaseManager::BackupFileName(const QDateTime& localTime) {
    return QStringLiteral("VantoraViewer_") + localTime.toString(QStringLiteral("yyyyMMdd")) + "_" +
           localTime.toString(QStringLiteral("hhmmss")) + ".zrk";
}

ErrorCode DatabaseManager::BackupService(const std::string& folder, std::string& fileName) {
    VLOG_DEBUG(kPrefix, "DatabaseManager::BackupService:{} ", folder);
    const QString target = QString::fromStdString(folder);
    const QString name = BackupFileName(QDateTime::currentDateTime());
    VLOG_INFO(kPrefix, "DatabaseManager::BackupService:{} ", Text(name));
    // Set in advance and cleared again below unless every step succeeded.
    fileName = folder + "/" + Text(name);

    ErrorCode result = BackupServiceError;
    if (!target.isEmpty() && !m_dataFolder.isEmpty()) {
        // A fresh private folder for the copy, removed with its content when done; a
        // folder of the operator's is never touched.
        QTemporaryDir work(target + "/VantoraViewer-XXXXXX");
        // The copy's passwords are sealed under a key of the backup's own, carried in the
        // file, so that a restore on another installation reads them and the backup never
        // reveals this installation's key.
        const QString backupKey = NewSecretKey();
        SecretCipher backupCipher(backupKey);
        const QString copy = work.path() + "/" + ManagementDatabase::FILENAME;
        // The order carries the guarantee: the passwords are sealed anew in the copy before
        // CompressDatabase reads it, so no value under the installation's key gets into the
        // backup. The first step that fails skips the others, and the temporary folder goes away
        // at the end of the block either way.
        if (work.isValid() && !backupKey.isEmpty() && CopyDBFile(m_dataFolder, work.path(), false) &&
            m_database->OpenClose(work.path()) && ResealSecrets(copy, m_database->Cipher(), backupCipher) &&
            m_database->OpenClose(work.path()) && CompressDatabase(copy, target + "/" + name, backupKey)) {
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
    // Runs before the temporary folder is created inside the data folder. The path is converted
    // with encodeName to the encoding the file system uses.
    if (!m_dataFolder.isEmpty() && Library::MakeOwnerOnlyFolder(QFile::encodeName(m_dataFolder).toStdString())) {
        // The file is unpacked and checked apart from the staging folder, so that a refused
        // file leaves an earlier staged restore and the live database as they were.
        QTemporaryDir incoming(m_dataFolder + "/RestoreCheck-XXXXXX");
        const QString file = incoming.path() + "/" + ManagementDatabase::FILENAME;
        QString backupKey;
        staged = incoming.isValid() && UnCompressDatabase(backupFile, incoming.path(), &backupKey);
        // A backup without a key of its own comes from before backups had one: its values are
        // sealed under this installation's key or the former pass phrase.
        const QString key = backupKey.isEmpty() ? m_database->Key() : backupKey;
        // Built even if unpacking failed, but used only behind the staged test below.
        SecretCipher backupCipher(key, m_database->FormerKey());
        // The check comes before resealing and shows that the listed passwords read under the
        // backup's key. Resealing then changes the unpacked file, not the operator's backup, so
        // that the next Open can read it with this installation's key. The staging folder is
        // touched only after both have succeeded.
        staged = staged && IsRestorableManagementDatabase(file, key, m_database->FormerKey()) &&
                 ResealSecrets(file, backupCipher, m_database->Cipher()) &&
                 Library::MakeOwnerOnlyFolder(QFile::encodeName(staging).toStdString()) &&
                 CopyDBFile(incoming.path(), staging, true);
    }
    if (!staged) {
        VLOG_ERROR(kPrefix, "RestoreService is failed. path={}", path);
        // Every cause ends in this one code; the details are in the log lines of the step that
        // failed.
        return RestoreServiceError;
    }
    // The live database stays in use until Close; the next Open puts the staged one in place.
    VLOG_INFO(kPrefix, "DatabaseManager::RestoreService:{} {}", path, Text(m_dataFolder));
    return NoError;
}

ErrorCode DatabaseManager::ResetService() {
    // Just a request: no file or map changes here, so calls before Close still see the full data.
    m_resetRequested = true;
    VLOG_DEBUG(kPrefix, "DatabaseManager::ResetService End");
    return NoError;
}

} // namespace Vantora::Core
