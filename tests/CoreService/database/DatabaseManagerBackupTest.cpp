/*
 * Checks backup, restore and reset of the management database, and the compression functions for
 * backup files. A backup holds a 4-byte big-endian length, a zlib stream of the SQLite file and a
 * key trailer, and the tests read it back with Python and with Qt. A restore or reset leaves the
 * running data as it is and takes effect when the database is closed and opened again, so the
 * tests compare the model's text before the call, after it and after a reopen. The restore tests
 * damage the file at two moments, before RestoreService and after staging, and expect the live
 * data to stay.
 */
#include "DataModelTestSupport.h"
#include "StorageTestSupport.h"

#include "PeerProcess.h"
#include "TestPaths.h"

#include "database/DatabaseManager.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <gmock/gmock.h>

#include <filesystem>
#include <functional>

namespace {

using namespace Vantora;
using namespace Vantora::Core;
using Vantora::Test::DataModelTest;
using Vantora::Test::ModelText;
using Vantora::Test::Sqlite;
using Vantora::Test::StoredModelText;
using ::testing::EndsWith;
using ::testing::StartsWith;

const char* const kPython = "/usr/bin/python3";

// An unreadable file and an empty one both give empty bytes, so a comparison proves something only
// against content known not to be empty.
QByteArray ReadBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The ASSERT macros return from the function they stand in, so this helper has to return void. A
// failure is recorded here, but the calling test runs on.
void WriteBytes(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

// Python's zlib reads the backup file on its own: the 4-byte big-endian length, then the
// zlib stream, which must inflate to exactly that length. Writes the database to `out`.
bool InflateWithPython(const QString& backup, const QString& out) {
    QProcess python;
    python.start(kPython, {"-c",
                           "import sys, zlib\n"
                           "data = open(sys.argv[1], 'rb').read()\n"
                           "size = int.from_bytes(data[:4], 'big')\n"
                           "db = zlib.decompress(data[4:])\n"
                           "assert len(db) == size, (len(db), size)\n"
                           "open(sys.argv[2], 'wb').write(db)\n",
                           backup, out});
    // waitForFinished also returns false when the program did not start or ran for more than 60
    // seconds. A failed assert in the script ends Python with a non-zero exit code, so a wrong
    // length is caught by the last condition.
    if (!python.waitForFinished(60000) || python.exitStatus() != QProcess::NormalExit || python.exitCode() != 0) {
        ADD_FAILURE() << python.readAllStandardError().toStdString();
        return false;
    }
    return true;
}

class DatabaseManagerBackupTest : public DataModelTest {
protected:
    void SetUp() override {
        DataModelTest::SetUp();
        VANTORA_REQUIRE_PROGRAM(kPython, "python3");
    }

    // A backup of the seeded data, written by the manager into a folder of the test.
    QString Backup() {
        std::string name;
        // EXPECT instead of ASSERT, because this function returns a value and ASSERT needs a void
        // function. After a failure the caller goes on with whatever name holds.
        EXPECT_EQ(m_manager->BackupService(m_target.path(), name), NoError);
        return QString::fromStdString(name);
    }

    // Folders the data folder holds besides the live files.
    QStringList DataFolderEntries() const {
        // Hidden entries are included and the names are sorted, so two lists can be compared
        // directly and even a leftover whose name starts with a dot shows up.
        return QDir(DataFolder()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDir::Name);
    }

    Vantora::Test::TempDir m_target;
};

TEST_F(DatabaseManagerBackupTest, FileNameFollowsTheLocalDateAndTime) {
    EXPECT_EQ(DatabaseManager::BackupFileName(QDateTime(QDate(2024, 1, 31), QTime(23, 59, 59))),
              "VantoraViewer_20240131_235959.zrk");
    // Single digits are padded with zero: 4 March, 05:06:07 becomes 20250304_050607. This keeps
    // the names at one length, and sorting them by name sorts them by time.
    EXPECT_EQ(DatabaseManager::BackupFileName(QDateTime(QDate(2025, 3, 4), QTime(5, 6, 7))),
              "VantoraViewer_20250304_050607.zrk");
}

// A backup that cannot be read or written whole is a failure, and leaves no file behind.
TEST_F(DatabaseManagerBackupTest, CompressionFailuresAreReportedAndLeaveNoFile) {
    const QString folder = QString::fromStdString(m_target.path());
    // These bytes are no SQLite database. CompressDatabase has to pack them all the same, since
    // the content is judged at restore and not here.
    WriteBytes(folder + "/source.sqlite", QByteArray(100000, 's'));
    // A folder under the target's name cannot be opened for writing as a file, which gives the
    // second case its failure.
    ASSERT_TRUE(QDir().mkpath(folder + "/taken.zrk"));
    struct Case {
        const char* name;
        QString source;
        QString target;
    };
    const Case cases[] = {
        {"missing source", folder + "/missing.sqlite", folder + "/a.zrk"},
        {"target is a folder", folder + "/source.sqlite", folder + "/taken.zrk"},
        {"target folder missing", folder + "/source.sqlite", folder + "/missing/b.zrk"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_FALSE(CompressDatabase(c.source, c.target));
        // isFile instead of exists, because in the second case the target is a folder that is
        // there before and after the call.
        EXPECT_FALSE(QFileInfo(c.target).isFile());
    }
    ASSERT_TRUE(CompressDatabase(folder + "/source.sqlite", folder + "/good.zrk"));
    // The second argument is a folder, and the unpacked file appears in it as management.sqlite.
    // The same archive unpacks in the next call, so the refusal here comes from the missing folder
    // alone.
    EXPECT_FALSE(UnCompressDatabase(folder + "/good.zrk", folder + "/missing"));
    ASSERT_TRUE(UnCompressDatabase(folder + "/good.zrk", folder));
    EXPECT_EQ(ReadBytes(folder + "/management.sqlite"), QByteArray(100000, 's'));
}

TEST_F(DatabaseManagerBackupTest, BackupHoldsTheChangesStillInTheWriteAheadLog) {
    Seed();
    ASSERT_EQ(m_manager->SaveWebpage(Webpage{"w3", "late", "https://127.0.0.1/late", false, "", ""}), NoError);
    // In write-ahead mode SQLite puts a commit into the -wal file first. A backup that copied only
    // the main file would lose this page, and the test would prove nothing if the log were already
    // empty.
    ASSERT_GT(QFileInfo(ManagementFile() + "-wal").size(), 0) << "the change must still be in the log";

    const QString backup = Backup();
    EXPECT_THAT(backup.toStdString(), StartsWith(m_target.path() + "/VantoraViewer_"));
    EXPECT_THAT(backup.toStdString(), EndsWith(".zrk"));
    // The private work folder is gone; only the backup file is left.
    EXPECT_EQ(QDir(QString::fromStdString(m_target.path())).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
              QStringList{QFileInfo(backup).fileName()});

    // It holds the stored credentials: owner-only.
    EXPECT_EQ(std::filesystem::status(backup.toStdString()).permissions() & std::filesystem::perms::all,
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);

    // The inflated copy goes into the backup folder only now, because the listing above expects
    // the backup to be the sole entry.
    const QString inflated = QString::fromStdString(m_target.file("inflated.sqlite"));
    ASSERT_TRUE(InflateWithPython(backup, inflated));
    EXPECT_EQ(Sqlite(inflated, "PRAGMA integrity_check"), "ok");
    EXPECT_EQ(Sqlite(inflated, "SELECT NAME FROM T_WEBPAGE WHERE WEBPAGE_ID='w3'"), "late");
    // Three channels of d1 and one of d2.
    EXPECT_EQ(Sqlite(inflated, "SELECT COUNT(*) FROM T_CHANNEL"), "4");
    // Qt's own reader takes the same layout.
    EXPECT_EQ(qUncompress(ReadBytes(backup)), ReadBytes(inflated));
}

TEST_F(DatabaseManagerBackupTest, BackupLeavesTheOperatorsFoldersAlone) {
    Seed();
    const QString own = QString::fromStdString(m_target.file("VantoraViewer"));
    // The folder has the same name as the start of the backup file names. A backup that used it as
    // its work folder, or cleared it afterwards, would destroy the notes.
    ASSERT_TRUE(QDir().mkpath(own));
    WriteBytes(own + "/notes.txt", "kept");
    Backup();
    EXPECT_EQ(ReadBytes(own + "/notes.txt"), "kept");

    // The name starts with text in it, so an empty string afterwards proves that the failed call
    // cleared it and did not just leave it alone.
    std::string name = "stale";
    EXPECT_EQ(m_manager->BackupService(m_target.file("missing"), name), BackupServiceError);
    EXPECT_TRUE(name.empty());
    EXPECT_EQ(m_manager->BackupService("", name), BackupServiceError);
}

TEST_F(DatabaseManagerBackupTest, RestoreTakesEffectAtTheNextStart) {
    Seed();
    // Text that is compared across a reopen comes from StoredModelText, while ModelText serves for
    // comparisons within one run.
    const std::string atBackup = StoredModelText(*m_manager);
    const QString backup = Backup();

    std::map<std::string, UserGroup> userGroups;
    std::map<std::string, Layout> layouts;
    std::vector<std::string> bookmarks;
    // The live data now differs from the backup in both directions: a device is gone and a page is
    // new. A restore that merged the two instead of replacing the file would fail the comparison
    // after the reopen.
    ASSERT_EQ(m_manager->RemoveDevices({"d1"}, userGroups, layouts, bookmarks), NoError);
    ASSERT_EQ(m_manager->SaveWebpage(Webpage{"w3", "later", "https://127.0.0.1/", false, "", ""}), NoError);
    const std::string changed = ModelText(*m_manager);

    ASSERT_EQ(m_manager->RestoreService(backup.toStdString()), NoError);
    EXPECT_EQ(ModelText(*m_manager), changed) << "the running service keeps its data";
    // RestoreService only stages the unpacked database here. The reopen below moves it into place
    // and removes the Restore folder.
    EXPECT_TRUE(QFileInfo::exists(DataFolder() + "/Restore/management.sqlite"));

    Reopen();
    EXPECT_EQ(StoredModelText(*m_manager), atBackup);
    EXPECT_EQ(m_manager->ServiceInformation().serviceID, "svc-1");
    EXPECT_FALSE(QFileInfo::exists(DataFolder() + "/Restore"));
    // If the next reopen applied the staged file a second time, this page would be gone.
    ASSERT_EQ(m_manager->SaveWebpage(Webpage{"w4", "after", "https://127.0.0.1/", false, "", ""}), NoError);
    Reopen();
    EXPECT_EQ(m_manager->Webpages().count("w4"), 1u) << "the restore is applied once";
}

// Every file that is not a sound management database is refused before anything is staged:
// the live data, and a restore staged before, stay as they were.
TEST_F(DatabaseManagerBackupTest, RestoreRefusesFilesWithoutASoundManagementDatabase) {
    Seed();
    const std::string seeded = StoredModelText(*m_manager);
    const QByteArray backupBytes = ReadBytes(Backup());
    const QByteArray database = qUncompress(backupBytes);
    // The edited candidates below are made from these bytes, so an empty result has to end the
    // test here.
    ASSERT_FALSE(database.isEmpty());
    // The key the backup's passwords are sealed under follows its stream; every file below
    // carries it, so that each is refused for its own fault.
    const QByteArray trailer = backupBytes.right(52);
    ASSERT_TRUE(trailer.startsWith("VNKEY01\n"));
    const QString work = QString::fromStdString(m_target.path());

    // A database changed by the sqlite3 program, compressed by Qt.
    const auto edited = [&](const char* sql) {
        const QString file = work + "/edited.sqlite";
        // Each edit starts from a fresh copy, so a table dropped for one case is present again in
        // the next.
        QFile::remove(file);
        WriteBytes(file, database);
        Sqlite(file, sql);
        return qCompress(ReadBytes(file), 1) + trailer;
    };
    const auto damagedPage = [&] {
        const QString file = work + "/probe.sqlite";
        QFile::remove(file);
        WriteBytes(file, database);
        const int pageSize = std::stoi(Sqlite(file, "PRAGMA page_size"));
        const int rootPage = std::stoi(Sqlite(file, "SELECT rootpage FROM sqlite_master WHERE name='T_DEVICE'"));
        QByteArray bytes = database;
        // SQLite numbers pages from 1, so page n starts at byte (n - 1) * pageSize; with 4096-byte
        // pages, root page 3 would start at byte 8192. A b-tree page begins with its type byte.
        // The header and the schema stay readable, so the damage shows only when the table's own
        // page is examined.
        bytes[(rootPage - 1) * pageSize] = 0x07; // no b-tree page type
        return qCompress(bytes, 1) + trailer;
    };
    // The unedited database, packed the same way as the edited ones. It is accepted below, so the
    // others are refused for their edit and not for the way they were packed.
    const QByteArray genuine = qCompress(database, 1) + trailer;
    QByteArray longer = genuine;
    // Byte 3 is the lowest byte of the big-endian length, so the announced size changes while the
    // stream stays the same.
    longer[3] = static_cast<char>(longer[3] + 1);
    QByteArray shorter = genuine;
    shorter[3] = static_cast<char>(shorter[3] - 1);

    struct Case {
        const char* name;
        std::function<QByteArray()> bytes; // empty: no such file
    };
    // In the case that is cut short, 64 bytes go from the end: the 52-byte trailer and the last 12
    // bytes of the zlib stream.
    const Case cases[] = {
        {"missing file", {}},
        {"empty file", [] { return QByteArray(); }},
        {"only three bytes", [] { return QByteArray("\0\0\1", 3); }},
        {"not a zlib stream", [] { return QByteArray("\0\0\0\x10garbage-garbage!", 20); }},
        {"stream cut short", [&] { return genuine.left(genuine.size() - 64); }},
        {"length beyond the stream", [&] { return longer; }},
        {"length short of the stream", [&] { return shorter; }},
        {"text, not a database", [&] { return qCompress(QByteArray(5000, 'x'), 1) + trailer; }},
        {"database without the management tables",
         [&] { return edited("DROP TABLE T_DEVICE"); }},
        {"table missing columns",
         [&] { return edited("DROP TABLE T_WEBPAGE; CREATE TABLE T_WEBPAGE(WEBPAGE_ID TEXT)"); }},
        {"holds a trigger",
         [&] { return edited("CREATE TRIGGER wipe AFTER INSERT ON T_USER BEGIN DELETE FROM T_DEVICE; END"); }},
        {"damaged page", damagedPage},
    };

    // A sound restore staged first must survive every refused one.
    const QString controlFile = work + "/control.zrk";
    WriteBytes(controlFile, genuine);
    ASSERT_EQ(m_manager->RestoreService(controlFile.toStdString()), NoError) << "Qt's compressor, read by ours";
    const QString staged = DataFolder() + "/Restore/management.sqlite";
    const QByteArray stagedBytes = ReadBytes(staged);
    // The same data, its passwords sealed anew under this installation's key.
    const QString original = work + "/original.sqlite";
    WriteBytes(original, database);
    const QString rows = QStringLiteral("SELECT DEVICE_ID, NAME, USERNAME FROM T_DEVICE ORDER BY 1");
    const QString secrets = QStringLiteral("SELECT hex(PASSWORD) FROM T_DEVICE ORDER BY DEVICE_ID");
    ASSERT_EQ(Sqlite(staged, rows), Sqlite(original, rows));
    EXPECT_NE(Sqlite(staged, secrets), Sqlite(original, secrets));
    // Taken after the sound restore, so the Restore folder is part of the list and a further entry
    // can only come from a refused file.
    const QStringList entries = DataFolderEntries();

    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString file = work + "/candidate.zrk";
        QFile::remove(file);
        // An empty function leaves no file at all, while a function returning no bytes makes an
        // empty file. These are two separate cases.
        if (c.bytes) {
            WriteBytes(file, c.bytes());
        }
        EXPECT_EQ(m_manager->RestoreService(file.toStdString()), RestoreServiceError);
        EXPECT_EQ(ReadBytes(staged), stagedBytes);
        EXPECT_EQ(DataFolderEntries(), entries) << "no unpacked copy is left behind";
        EXPECT_EQ(StoredModelText(*m_manager), seeded);
    }
    // The control restore is still staged and holds the seeded data, so applying it now has to
    // give the seeded text again.
    Reopen();
    EXPECT_EQ(StoredModelText(*m_manager), seeded);
}

TEST_F(DatabaseManagerBackupTest, StagedRestoreThatCannotBeCopiedKeepsTheLiveDatabase) {
    Seed();
    const std::string live = StoredModelText(*m_manager);
    // A staged "file" that cannot be copied.
    ASSERT_TRUE(QDir().mkpath(DataFolder() + "/Restore/management.sqlite"));
    Reopen();
    EXPECT_EQ(StoredModelText(*m_manager), live);
    // The unusable folder is removed as well, so a later start does not try it again.
    EXPECT_FALSE(QFileInfo::exists(DataFolder() + "/Restore"));
}

// A staged restore damaged after its check is checked again when applied: the live database
// stays and the failure is reported once.
TEST_F(DatabaseManagerBackupTest, StagedRestoreDamagedAfterItsCheckKeepsTheLiveDatabase) {
    struct Case {
        const char* name;
        std::function<void(const QString&)> damage;
    };
    // Cutting to 1000 bytes keeps the 100-byte SQLite header and loses the pages behind it, while
    // the x bytes destroy the header too. The third case is a sound SQLite file with the wrong
    // tables, so neither the header nor an integrity check is enough to accept a file.
    const Case cases[] = {
        {"truncated", [](const QString& file) { ASSERT_TRUE(QFile::resize(file, 1000)); }},
        {"overwritten", [](const QString& file) { WriteBytes(file, QByteArray(8192, 'x')); }},
        {"another kind of database",
         [](const QString& file) {
             // With the old file gone, sqlite3 creates a new database at this path instead of
             // adding a table to the staged one.
             ASSERT_TRUE(QFile::remove(file));
             Sqlite(file, "CREATE TABLE T_OTHER (A INTEGER)");
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The manager of the previous case has its database open in this folder, so it is closed
        // before the folder is deleted. The first round has no manager yet.
        if (m_manager) {
            m_manager->Close();
            m_manager.reset();
        }
        QDir(DataFolder()).removeRecursively();
        Seed();
        const QString backup = Backup();
        // Saved after the backup, so the live data and the staged data differ and only the kept
        // live file can give the text compared below.
        ASSERT_EQ(m_manager->SaveWebpage(Webpage{"w3", "later", "https://127.0.0.1/", false, "", ""}), NoError);
        const std::string live = StoredModelText(*m_manager);
        ASSERT_EQ(m_manager->RestoreService(backup.toStdString()), NoError);
        c.damage(DataFolder() + "/Restore/management.sqlite");

        Reopen();
        EXPECT_EQ(StoredModelText(*m_manager), live);
        EXPECT_FALSE(QFileInfo::exists(DataFolder() + "/Restore"));
        // Taking the failure also clears it: the first call gives true and the second false. The
        // later reopen finds nothing staged and so reports nothing new.
        EXPECT_TRUE(m_manager->TakeStagedRestoreFailure());
        EXPECT_FALSE(m_manager->TakeStagedRestoreFailure()) << "reported once";
        Reopen();
        EXPECT_FALSE(m_manager->TakeStagedRestoreFailure());
    }
}

TEST_F(DatabaseManagerBackupTest, ResetStartsTheNextStartFromANewDatabase) {
    Seed();
    const std::string before = ModelText(*m_manager);
    ASSERT_EQ(m_manager->ResetService(), NoError);
    EXPECT_EQ(ModelText(*m_manager), before) << "the running service keeps its data";
    // Until the restart the service still counts as set up, so a new setup is refused.
    EXPECT_EQ(m_manager->SetupService("long-enough"), InvalidRequest);

    // Close and Open are called separately so that the file can be checked in between: it is gone
    // once the database is closed, before the new one is made.
    m_manager->Close();
    EXPECT_FALSE(QFileInfo::exists(ManagementFile()));
    ASSERT_TRUE(m_manager->Open());
    EXPECT_EQ(m_manager->ServiceInformation().serviceID, "None");
    EXPECT_TRUE(m_manager->Users().empty());
    EXPECT_TRUE(m_manager->Devices().empty());
    // The default of 30 days: 30 * 86,400,000 ms = 2,592,000,000 ms.
    EXPECT_EQ(m_manager->LogRetentionTimeMsec(), 2592000000);
    // The reset is carried out once: what the new database gets is kept.
    ASSERT_EQ(m_manager->SetupService("long-enough"), NoError);
    m_manager->Close();
    ASSERT_TRUE(m_manager->Open());
    // Had the request for a reset outlived the first restart, this second one would start from a
    // new database again and the service ID would read None.
    EXPECT_NE(m_manager->ServiceInformation().serviceID, "None");
    EXPECT_EQ(m_manager->Users().size(), 1u);
}

} // namespace
