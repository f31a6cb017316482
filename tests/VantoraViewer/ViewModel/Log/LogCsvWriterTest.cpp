/*
 * Tests export small tables with LogCsvWriter::write into a temporary folder and then look at the
 * result from outside: parsed again as CSV, as raw bytes, and as folder entries with their modes.
 * write() answers only true or false, so a refused or failed export is also checked for what it
 * left in the folder. Cell quoting comes first, followed by file names, permissions, planted links
 * and writes that fail. EventLogViewModel::exportCSV is checked for the same name rule and header.
 */
#include "FileSizeLimit.h"
#include "LogTestSupport.h"
#include "PlantedLink.h"

#include "ViewModel/EventLog/EventLogViewModel.h"
#include "ViewModel/Log/LogCsvWriter.h"

#include <QDir>
#include <QFile>
#include <QStandardItemModel>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace Vantora::Test {
namespace {

// Compared byte for byte with what exportCSV writes, so the two spellings must change together.
const QStringList kHeader{"Date&Time", "Device Name", "Event Type", "Decsription"};

// Each row must hold at least four cells, because they are read by index. The model takes
// ownership of its items and frees them with itself.
std::unique_ptr<QStandardItemModel> Table(const std::vector<QStringList>& rows) {
    auto model = std::make_unique<QStandardItemModel>(static_cast<int>(rows.size()), 4);
    for (int r = 0; r < static_cast<int>(rows.size()); ++r) {
        for (int c = 0; c < 4; ++c) {
            model->setItem(r, c, new QStandardItem(rows[static_cast<std::size_t>(r)][c]));
        }
    }
    return model;
}

QByteArray Bytes(const QString& file) {
    QFile f(file);
    // A file that cannot be opened gives "<missing>", which keeps it apart from an empty one.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

struct CellCase {
    const char* name;
    QString cell;
    std::string readBack; // what a CSV reader gives back
};

// A cell starting with =, +, -, @, tab or carriage return gets a leading apostrophe, since a
// spreadsheet could otherwise run it as a formula. This applies to plain values too: "-5" reads
// back as "'-5". The same characters further inside a cell stay as they are.
const CellCase kCells[] = {
    {"Plain", "Front door", "Front door"},
    {"Comma", "A=1 , B=2", "A=1 , B=2"},
    {"Quote", "say \"hi\"", "say \"hi\""},
    {"LineFeed", "two\nlines", "two\nlines"},
    {"CarriageReturn", "two\r\nlines", "two\r\nlines"},
    {"EqualsStart", "=1+2", "'=1+2"},
    {"PlusStart", "+49 30", "'+49 30"},
    {"MinusStart", "-5", "'-5"},
    {"AtStart", "@SUM(A1)", "'@SUM(A1)"},
    {"TabStart", "\tx", "'\tx"},
    {"CarriageReturnStart", "\rx", "'\rx"},
    {"FormulaWithComma", "=HYPERLINK(\"a\",\"b\")", "'=HYPERLINK(\"a\",\"b\")"},
    {"NonAscii", QString::fromUtf8("Küche 東門 ☃"), "Küche 東門 ☃"},
    {"Empty", "", ""},
};

TEST(LogCsvWriter, CellsReadBackAsWrittenWithFormulaStartsDisarmed) {
    QTemporaryDir dir;
    std::vector<QStringList> rows;
    for (const CellCase& c : kCells) {
        // The cell stands in the second and the last column, so its quoting is tested both before
        // a comma and before the line end.
        rows.push_back({QString::fromLatin1(c.name), c.cell, "x", c.cell});
    }
    const auto model = Table(rows);
    ASSERT_TRUE(LogCsvWriter::write(dir.path(), "cells.csv", kHeader, *model));

    const auto read = ReadCsv(dir.filePath("cells.csv"));
    // One record per case plus the header. A line break inside a cell that was not quoted would
    // split its record and raise this number.
    ASSERT_EQ(read.size(), std::size(kCells) + 1) << (read.empty() ? "" : read[0][0]);
    EXPECT_EQ(read[0], (std::vector<std::string>{"Date&Time", "Device Name", "Event Type", "Decsription"}));
    for (std::size_t i = 0; i < std::size(kCells); ++i) {
        SCOPED_TRACE(kCells[i].name);
        EXPECT_EQ(read[i + 1], (std::vector<std::string>{kCells[i].name, kCells[i].readBack, "x", kCells[i].readBack}));
    }
    const QByteArray bytes = Bytes(dir.filePath("cells.csv"));
    // Ordinary lines stay byte for byte as they were: no quotes, "," and "\n".
    EXPECT_TRUE(bytes.startsWith("Date&Time,Device Name,Event Type,Decsription\nPlain,Front door,x,Front door\n"));
    // Only the cells that contain a comma are quoted; the "x" between them stays bare.
    EXPECT_TRUE(bytes.contains("Comma,\"A=1 , B=2\",x,\"A=1 , B=2\"\n"));
    EXPECT_TRUE(bytes.contains(QString::fromUtf8("Küche 東門 ☃").toUtf8()));
}

TEST(LogCsvWriter, OnlyBareFileNamesAreWritten) {
    QTemporaryDir dir;
    ASSERT_TRUE(QDir(dir.path()).mkdir("sub"));
    const auto model = Table({{"a", "b", "c", "d"}});
    // Refused are the empty name, the two dot names, and names with a slash or backslash. The
    // backslash counts even where the platform allows it in a file name.
    for (const QString& name : {QString(), QString("."), QString(".."), QString("sub/x.csv"), QString("../x.csv"),
                                QString("/tmp/x.csv"), QString("a\\b.csv")}) {
        SCOPED_TRACE(name.toStdString());
        EXPECT_FALSE(LogCsvWriter::write(dir.filePath("sub"), name, kHeader, *model));
    }
    // From "sub", the name "../x.csv" would land one level up, so both folders are checked for new
    // files.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList{"sub"});
    EXPECT_TRUE(QDir(dir.filePath("sub")).isEmpty());
    EventLogViewModel eventLog;
    EXPECT_FALSE(eventLog.exportCSV(dir.path(), "../escape.csv"));
    // A model that never searched has no rows, yet the export succeeds and holds just the header
    // line.
    ASSERT_TRUE(eventLog.exportCSV(dir.path(), "empty.csv"));
    EXPECT_EQ(Bytes(dir.filePath("empty.csv")), "Date&Time,Device Name,Event Type,Decsription\n");
}

// The logs' records are the user's to share on purpose: an export is owner-only whatever the
// umask, also when it replaces an earlier file.
TEST(LogCsvWriter, ExportsAreOwnerOnlyWhateverTheUmask) {
    QTemporaryDir dir;
    const auto model = Table({{"a", "b", "c", "d"}});
    {
        QFile earlier(dir.filePath("log.csv"));
        ASSERT_TRUE(earlier.open(QIODevice::WriteOnly));
    }
    // The earlier file is readable by everyone, so the first pass shows that its mode is not
    // carried over to the new one.
    ASSERT_EQ(::chmod(QFile::encodeName(dir.filePath("log.csv")).constData(), 0644), 0);
    // A file created with the usual 0666 would end up as 0644 under the first mask and 0666 under
    // the second. Getting 0600 both times shows that the mode does not depend on the mask.
    for (const mode_t mask : {mode_t(022), mode_t(0)}) {
        SCOPED_TRACE(mask);
        // The umask belongs to the whole process, so it is put back before the first assertion
        // that could leave the test.
        const mode_t previous = ::umask(mask);
        const bool written = LogCsvWriter::write(dir.path(), "log.csv", kHeader, *model);
        ::umask(previous);
        ASSERT_TRUE(written);
        struct stat st {};
        ASSERT_EQ(::stat(QFile::encodeName(dir.filePath("log.csv")).constData(), &st), 0);
        EXPECT_EQ(st.st_mode & 07777, 0600u);
    }
}

// A link planted at the chosen name refuses the export, whatever it points at: nothing is
// written through it and it is not replaced. One at the name written first is stepped over.
TEST(LogCsvWriter, LinksPlantedAtItsNamesAreNeverFollowedOrReplaced) {
    const auto model = Table({{"a", "b", "c", "d"}});
    // The second kind of link points at nothing. A check that follows links would take its name
    // for free.
    for (const auto target : {PlantedLink::ExistingFile, PlantedLink::Nothing}) {
        QTemporaryDir dir;
        {
            const PlantedLink atName(dir.filePath("log.csv"), target);
            ASSERT_TRUE(atName.planted());
            SCOPED_TRACE(atName.Describe());
            EXPECT_FALSE(LogCsvWriter::write(dir.path(), "log.csv", kHeader, *model));
            EXPECT_TRUE(atName.Untouched());
            // Hidden and System make the listing include dot files and dangling links, so a
            // leftover part file would show up here.
            EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
                      QStringList{"log.csv"});
        }
        ASSERT_TRUE(QFile::remove(dir.filePath("log.csv"))); // the link goes; the next one is planted elsewhere
        // The name the writer tries first for its unfinished file. With a link there it has to
        // pick another name and still succeed.
        const PlantedLink atPart(dir.filePath(".log.csv.1.part"), target);
        ASSERT_TRUE(atPart.planted());
        SCOPED_TRACE(atPart.Describe());
        ASSERT_TRUE(LogCsvWriter::write(dir.path(), "log.csv", kHeader, *model));
        EXPECT_TRUE(atPart.Untouched());
        struct stat st {};
        // lstat looks at the entry itself, where stat would follow a link and report its target as
        // a regular file.
        ASSERT_EQ(::lstat(QFile::encodeName(dir.filePath("log.csv")).constData(), &st), 0);
        EXPECT_TRUE(S_ISREG(st.st_mode));
        EXPECT_EQ(ReadCsv(dir.filePath("log.csv")).size(), 2u);
        // The planted link and the finished export, and no part file besides.
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot).size(), 2);
    }
}

TEST(LogCsvWriter, AFolderThatCannotTakeTheFileAnswersFalse) {
    QTemporaryDir dir;
    QFile plain(dir.filePath("plain"));
    ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
    plain.close();
    const auto model = Table({{"a", "b", "c", "d"}});
    // A missing folder is not created, and a plain file is not accepted as a folder. The listing
    // below confirms both.
    EXPECT_FALSE(LogCsvWriter::write(dir.filePath("missing"), "x.csv", kHeader, *model));
    EXPECT_FALSE(LogCsvWriter::write(dir.filePath("plain"), "x.csv", kHeader, *model));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList{"plain"});
}

TEST(LogCsvWriter, AWriteFailingAfterOpeningAnswersFalseAndKeepsTheEarlierFile) {
    QTemporaryDir dir;
    {
        QFile earlier(dir.filePath("log.csv"));
        ASSERT_TRUE(earlier.open(QIODevice::WriteOnly));
        earlier.write("earlier\n");
    }
    // Each line takes 55 bytes with its quotes and line end, so 5000 rows make about 275000 bytes.
    // That is far over the 4096 allowed below, and the write fails after the file was opened
    // successfully.
    std::vector<QStringList> rows(5000, QStringList{"2026-01-01 10:00:00", "Front", "Motion detection", "A=1 , B=2"});
    const auto model = Table(rows);
    // Declared outside the block so that the limit is lifted again before the result and the
    // folder are checked.
    bool written = true;
    {
        FileSizeLimit limit(4096);
        ASSERT_TRUE(limit.ok());
        written = LogCsvWriter::write(dir.path(), "log.csv", kHeader, *model);
    }
    EXPECT_FALSE(written);
    // The old content survives because the new file takes the name only after it has been written
    // completely.
    EXPECT_EQ(Bytes(dir.filePath("log.csv")), "earlier\n");
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList{"log.csv"});
    // Without the limit the same export goes through and replaces the earlier file.
    ASSERT_TRUE(LogCsvWriter::write(dir.path(), "log.csv", kHeader, *model));
    EXPECT_EQ(ReadCsv(dir.filePath("log.csv")).size(), rows.size() + 1);
}

} // namespace
} // namespace Vantora::Test
