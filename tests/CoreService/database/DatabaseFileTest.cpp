/*
 * Checks on real files how a database file and its -shm and -wal companions are copied, moved and
 * removed. The fixture makes a source and a target folder, Put fills them and Content reads them
 * back, so a table can state what both folders hold before and after a CopyDBFile call. The table
 * loop empties both folders before each case, so a case sees just the files it lists itself.
 */
#include "StorageTestSupport.h"

#include "database/DatabaseFile.h"

#include <QDir>
#include <QFile>

#include <map>

namespace {

using Vantora::Core::CopyDBFile;
using Vantora::Core::RemoveDbFile;
using Vantora::Test::StorageTest;

class DatabaseFileTest : public StorageTest {
protected:
    void SetUp() override {
        StorageTest::SetUp();
        ASSERT_TRUE(QDir().mkpath(PathIn("source")));
        ASSERT_TRUE(QDir().mkpath(PathIn("target")));
    }
    // Writes the named files ("" for the database file itself) into a folder.
    void Put(const QString& folder, std::map<QString, QByteArray> files) {
        for (const auto& [suffix, content] : files) {
            QFile file(PathIn(folder) + "/management.sqlite" + suffix);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(content);
        }
    }
    QByteArray Content(const QString& folder, const QString& suffix) {
        QFile file(PathIn(folder) + "/management.sqlite" + suffix);
        // A file that cannot be opened reads as the text <missing>, so an absent file and an empty
        // one differ and a table can expect absence like any other content.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
    }
};

struct CopyCase {
    const char* name;
    std::map<QString, QByteArray> source;
    std::map<QString, QByteArray> target;
    bool move;
    bool result;
    // Expected content per file after the call, "<missing>" for an absent file.
    std::map<QString, QByteArray> sourceAfter;
    std::map<QString, QByteArray> targetAfter;
};

TEST_F(DatabaseFileTest, CopyDBFileCases) {
    const CopyCase cases[] = {
        {"all three files are copied over older ones",
         {{"", "db"}, {"-shm", "shm"}, {"-wal", "wal"}},
         {{"", "old"}, {"-shm", "old-shm"}, {"-wal", "old-wal"}},
         false,
         true,
         {{"", "db"}, {"-shm", "shm"}, {"-wal", "wal"}},
         {{"", "db"}, {"-shm", "shm"}, {"-wal", "wal"}}},
        {"a move leaves nothing at the source",
         {{"", "db"}, {"-wal", "wal"}},
         {},
         true,
         true,
         {{"", "<missing>"}, {"-shm", "<missing>"}, {"-wal", "<missing>"}},
         {{"", "db"}, {"-shm", "<missing>"}, {"-wal", "wal"}}},
        {"a stale log beside the target is removed, never replayed onto the new file",
         {{"", "db"}},
         {{"", "old"}, {"-wal", "stale-wal"}, {"-shm", "stale-shm"}},
         false,
         true,
         {{"", "db"}},
         {{"", "db"}, {"-shm", "<missing>"}, {"-wal", "<missing>"}}},
        {"a missing source leaves the target's database in place",
         {},
         {{"", "live"}, {"-wal", "live-wal"}},
         true,
         false,
         {{"", "<missing>"}},
         {{"", "live"}, {"-wal", "live-wal"}}},
    };
    for (const CopyCase& c : cases) {
        SCOPED_TRACE(c.name);
        QDir(PathIn("source")).removeRecursively();
        QDir(PathIn("target")).removeRecursively();
        QDir().mkpath(PathIn("source"));
        QDir().mkpath(PathIn("target"));
        // An empty map writes nothing, which is how the last case gets a source folder without a
        // database.
        Put("source", c.source);
        Put("target", c.target);
        EXPECT_EQ(CopyDBFile(PathIn("source"), PathIn("target"), c.move), c.result);
        // Just the files a case names are compared. The stale-log case lists only the database at
        // the source, so its companions there are not looked at.
        for (const auto& [suffix, content] : c.sourceAfter) {
            EXPECT_EQ(Content("source", suffix), content) << "source" << suffix.toStdString();
        }
        for (const auto& [suffix, content] : c.targetAfter) {
            EXPECT_EQ(Content("target", suffix), content) << "target" << suffix.toStdString();
        }
        // This holds for the failed copy as well as for the successful ones.
        EXPECT_FALSE(QFile::exists(PathIn("target") + "/management.sqlite.partial"));
    }
}

TEST_F(DatabaseFileTest, RemoveDbFileRemovesTheFileAndItsCompanions) {
    EXPECT_TRUE(RemoveDbFile(PathIn("target"))); // nothing there
    Put("target", {{"", "db"}, {"-shm", "shm"}, {"-wal", "wal"}});
    // Same file name in another folder: it must survive, which shows that the removal keeps to the
    // folder it is given.
    Put("source", {{"", "other"}});
    EXPECT_TRUE(RemoveDbFile(PathIn("target")));
    // An empty folder proves more than three absent names would, since no helper file may remain
    // either.
    EXPECT_TRUE(QDir(PathIn("target")).isEmpty());
    EXPECT_EQ(Content("source", ""), "other");
}

} // namespace
