/*
 * Checks what the .vzm writer leaves on disk. Made frames go through WriteVzm(), a VzmFileWriter
 * or a bare VzmFileOutContext, and a separate Python reader then parses the files into JSON that
 * is compared with the source frames. A WriterCase row carries the input together with the files
 * expected from it, and the small helpers turn JSON and frame times into values that compare
 * directly. The call order is parameters first, then frames, then the stop or close; the contents
 * are read only once the write has ended.
 */
#include "VzmTestSupport.h"

#include "ElementaryStreamFeeder.h"
#include "LogCapture.h"
#include "MediaWriter/VzmFileOutContext.h"
#include "MediaWriter/VzmFileWriter.h"
#include "PlantedLink.h"
#include "TestPaths.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <atomic>

#include <sys/stat.h>

namespace Vantora::Test::Vzm {
namespace {

using namespace Vantora::Media;

// The day comes from the first time alone and the last adds just its time of day, so a clip
// running past midnight would still carry one date. Both are taken in local time, so the expected
// names follow the zone the test runs in.
QString Stamp(qint64 first, qint64 last) {
    const QDateTime f = QDateTime::fromMSecsSinceEpoch(first).toLocalTime();
    const QDateTime l = QDateTime::fromMSecsSinceEpoch(last).toLocalTime();
    return f.toString("yyyyMMdd") + "_" + f.toString("hhmmss") + "_" + l.toString("hhmmss");
}

// The order of the directory entries is kept, so a comparison with {1, 2, 4, 5} checks the order
// of the sections as well as their presence.
std::vector<int> Ids(const QJsonObject& doc) {
    std::vector<int> ids;
    for (const auto& entry : doc["directory"].toArray()) {
        ids.push_back(entry.toArray()[0].toInt());
    }
    return ids;
}

// Serves the timeline as well as the key frame index, since both arrive as arrays of two numbers.
// The detour through QVariant keeps 64 bits; toInt() would give 0 for a time beyond the int range.
std::vector<std::pair<qint64, qint64>> Pairs(const QJsonValue& value) {
    std::vector<std::pair<qint64, qint64>> out;
    for (const auto& p : value.toArray()) {
        out.emplace_back(p.toArray()[0].toVariant().toLongLong(), p.toArray()[1].toVariant().toLongLong());
    }
    return out;
}

// Hex text, so that it compares directly with the digest string the reader reports for a record.
QString Md5(const std::shared_ptr<MediaSourceFrameBase>& frame) {
    return QString::fromLatin1(
        QCryptographicHash::hash(QByteArray(reinterpret_cast<const char*>(frame->data), int(frame->dataSize)),
                                 QCryptographicHash::Md5)
            .toHex());
}

// What one written file must hold, as the independent reader sees it.
struct FileExpect {
    QString name;                       // final name; "%" stands for the time stamp
    // Taken in the order written: the second value is the time of the last video frame, not the
    // largest one. {0, 0} when no video was written.
    std::pair<qint64, qint64> stamp;    // first and last video time of the name
    // Section ids in directory order. A 6 among them marks a protected file, and the test then
    // expects padded payloads.
    std::vector<int> sections;
    std::vector<qint64> times;          // record times in file order
    // Start and end of each unbroken run of video. The end can lie before the start when times run
    // backwards.
    std::vector<std::pair<qint64, qint64>> ranges;
    int keyFrames;
};

// One row: what is fed to the writer and what must lie in the folder afterwards. Frame times have
// to differ within a row, since the test looks up the source payload by its time.
struct WriterCase {
    const char* name;
    // The stem and the extension reappear in the final name with the time stamp between them, and
    // the extension keeps its case.
    QString fileName;
    QString password;  // null: no protection asked
    QString acceptedWith;  // what the reader decrypts with (the password when null)
    QString channelName;
    std::vector<F> frames;
    qint64 sizeLimit;
    QStringList existing;  // names already in the folder
    // In the order written, with more than one entry where the size limit forces a split.
    std::vector<FileExpect> files;
};

// The context's own default. Rows that use it expect a single file.
const qint64 kNoLimit = VzmFileOutContext::kDefaultSizeLimit;
// 40 characters, eight more than the 32 bytes that count as key material; the row that uses it
// reads the file back with the first 32 alone.
const QString kLongPassword = QStringLiteral("0123456789abcdefghijklmnopqrstuvwxyzABCD");

class WriterTableTest : public ::testing::TestWithParam<WriterCase> {};

// A row is judged twice: by the names in the folder, then file by file through the Python reader,
// whose paths are built from the same expected names.
TEST_P(WriterTableTest, IndependentReaderFindsEveryFrameWhereTheLayoutPutsIt) {
    const WriterCase& c = GetParam();
    TempDir dir;
    const QString folder = QString::fromStdString(dir.path());
    // Created empty, because just the names matter: the writer has to step over them.
    for (const QString& name : c.existing) {
        QFile f(folder + "/" + name);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    VzmInitalizeParameter parameter;
    parameter.channelName = c.channelName;
    // A null password and an empty one part here. The empty one still asks for protection, and the
    // writer is expected to leave the file plain.
    parameter.usePassword = !c.password.isNull();
    parameter.password = c.password;
    auto context = std::make_unique<VzmFileOutContext>();
    // Set before the context is handed over: ownership moves into WriteVzm() and the test cannot
    // reach it afterwards.
    context->setSizeLimit(c.sizeLimit);
    const auto frames = MakeFrames(c.frames);
    const WriteResult result = WriteVzm(folder, c.fileName, parameter, frames, std::move(context));
    ASSERT_TRUE(result.done);
    EXPECT_TRUE(result.finished.empty()) << "a complete write reports no failure";

    QStringList expectedNames = c.existing;
    for (const FileExpect& e : c.files) {
        // replace() changes its string in place, so it works on a copy and the const row keeps its
        // "%".
        expectedNames << QString(e.name).replace("%", Stamp(e.stamp.first, e.stamp.second));
    }
    // Brings the names into name order, so the comparison does not depend on the order in which a
    // row lists existing and written files.
    expectedNames.sort();
    EXPECT_EQ(VzmFiles(folder), expectedNames);

    // A time that is not in this map yields an empty string later, which matches no digest.
    std::map<qint64, QString> sourceMd5;
    for (const auto& frame : frames) {
        sourceMd5[frame->ptsMsec] = Md5(frame);
    }
    for (const FileExpect& e : c.files) {
        SCOPED_TRACE(e.name.toStdString());
        const QString path = folder + "/" + QString(e.name).replace("%", Stamp(e.stamp.first, e.stamp.second));
        const QString key = c.acceptedWith.isNull() ? c.password : c.acceptedWith;
        const QJsonObject doc = ReadWithPython(path, key);
        ASSERT_FALSE(doc.contains("broken")) << doc["broken"].toString().toStdString();
        EXPECT_EQ(Ids(doc), e.sections);
        // At most 256 bytes of the name are kept, counted in UTF-8 and not in characters: the name
        // of 300 letters must come back as 256 bytes.
        EXPECT_EQ(doc["info"].toObject()["channelNameBytes"].toString(),
                  QString::fromLatin1(c.channelName.toUtf8().left(256).toHex()));
        // Goes by the expected sections and not by the password, because a row can ask for
        // protection with an empty password and get none.
        const bool protectedFile = std::count(e.sections.begin(), e.sections.end(), 6) == 1;
        if (protectedFile) {
            EXPECT_EQ(doc["passwordBlockLength"].toInt(), 48);
            EXPECT_TRUE(doc["passwordAccepted"].toBool());
        }
        std::vector<qint64> times;
        const QJsonArray records = doc["records"].toArray();
        for (const auto& r : records) {
            const QJsonObject rec = r.toObject();
            const qint64 t = rec["time"].toVariant().toLongLong();
            times.push_back(t);
            const int p = rec["P"].toInt();
            // The formula goes up to the next multiple of 16 and adds a whole 16 when p already is
            // one, as padding in 16-byte blocks does: 16 gives 32, 33 gives 48, 1 gives 16 and 100
            // gives 112. Without protection both numbers agree.
            EXPECT_EQ(rec["S"].toInt(), protectedFile ? (p / 16 + 1) * 16 : p);
            // The digest on the source side is that of the plain payload, so for a protected file
            // this also shows that decryption gave back the same bytes.
            EXPECT_EQ(rec["md5"].toString(), sourceMd5[t]) << "payload of the frame at " << t;
        }
        EXPECT_EQ(times, e.times);
        // Rows without a key frame expect no records, so there is no first one to look at.
        if (!records.isEmpty()) {
            const QJsonObject first = records.first().toObject();
            EXPECT_EQ(first["kind"].toInt(), 1);
            EXPECT_EQ(first["frameType"].toInt(), 1) << "every file starts with a key frame";
        }
        EXPECT_EQ(Pairs(doc["timeline"]), e.ranges);
        EXPECT_EQ(static_cast<int>(Pairs(doc["keyFrames"]).size()), e.keyFrames);
    }
}

const std::string kLongName(300, 'n');

// In RangesCountWholeSeconds the step of 3999 ms from 10000 to 13999 stays in one run, while the
// 4001 ms from 14999 to 19000 start a new one: in whole seconds that is 10 to 13 against 14 to 19.
// The 18000 after 19000 stays in the second run and ends it, giving {19000, 18000}, and it ends
// the name's stamp too. In Plain the P and the A before the first key frame are dropped, so the
// file starts at 10000.
INSTANTIATE_TEST_SUITE_P(
    Files, WriterTableTest,
    ::testing::Values(
        WriterCase{"Plain", "clip.vzm", QString(), QString(), "Gate 3",
                   {{'P', 9000}, {'A', 9500}, {'K', 10000}, {'P', 10040}, {'A', 10050}, {'P', 12000}, {'K', 17000}},
                   kNoLimit, {},
                   {{"clip_%.vzm", {10000, 17000}, {1, 2, 4, 5}, {10000, 10040, 10050, 12000, 17000},
                     {{10000, 12000}, {17000, 17000}}, 2}}},
        WriterCase{"Protected", "clip.vzm", "s3cret", QString(), "Gate 3",
                   {{'K', 10000, 100}, {'P', 10040, 16}, {'A', 10050, 33}, {'P', 10080, 1}},
                   kNoLimit, {},
                   {{"clip_%.vzm", {10000, 10080}, {1, 2, 4, 5, 6}, {10000, 10040, 10050, 10080}, {{10000, 10080}}, 1}}},
        WriterCase{"LongPasswordKeysWithItsFirst32Bytes", "clip.vzm", kLongPassword, kLongPassword.left(32), "Gate 3",
                   {{'K', 10000}, {'P', 10040}}, kNoLimit, {},
                   {{"clip_%.vzm", {10000, 10040}, {1, 2, 4, 5, 6}, {10000, 10040}, {{10000, 10040}}, 1}}},
        WriterCase{"EmptyPasswordLeavesTheFilePlain", "clip.vzm", "", QString(), "Gate 3",
                   {{'K', 10000}}, kNoLimit, {},
                   {{"clip_%.vzm", {10000, 10000}, {1, 2, 4, 5}, {10000}, {{10000, 10000}}, 1}}},
        WriterCase{"NoKeyFrame", "clip.vzm", QString(), QString(), "Gate 3",
                   {{'P', 10000}, {'A', 10010}}, kNoLimit, {},
                   {{"clip_%.vzm", {0, 0}, {1}, {}, {}, 0}}},
        WriterCase{"NoKeyFrameProtected", "clip.vzm", "pw", QString(), "Gate 3",
                   {{'P', 10000}}, kNoLimit, {},
                   {{"clip_%.vzm", {0, 0}, {1, 6}, {}, {}, 0}}},
        WriterCase{"UpperCaseExtensionAndLongChannelName", "clip.VZM", QString(), QString(),
                   QString::fromStdString(kLongName), {{'K', 10000}}, kNoLimit, {},
                   {{"clip_%.VZM", {10000, 10000}, {1, 2, 4, 5}, {10000}, {{10000, 10000}}, 1}}},
        WriterCase{"MultiByteChannelName", "clip.vzm", QString(), QString(), QString::fromUtf8("정문 카메라 ü"),
                   {{'K', 10000}}, kNoLimit, {},
                   {{"clip_%.vzm", {10000, 10000}, {1, 2, 4, 5}, {10000}, {{10000, 10000}}, 1}}},
        WriterCase{"RangesCountWholeSeconds", "clip.vzm", QString(), QString(), "c",
                   {{'K', 10000}, {'P', 13999}, {'P', 14999}, {'P', 19000}, {'P', 18000}}, kNoLimit, {},
                   {{"clip_%.vzm", {10000, 18000}, {1, 2, 4, 5}, {10000, 13999, 14999, 19000, 18000},
                     {{10000, 14999}, {19000, 18000}}, 1}}},
        WriterCase{"FinalNameTakenGetsANumber", "clip.vzm", QString(), QString(), "c",
                   {{'K', 10000}}, kNoLimit, {"clip_" + Stamp(10000, 10000) + ".vzm"},
                   {{"clip_% (2).vzm", {10000, 10000}, {1, 2, 4, 5}, {10000}, {{10000, 10000}}, 1}}},
        // Over the limit after the second record; the file goes on until the next key frame,
        // which opens the next file: nothing between the split and that key frame is lost.
        WriterCase{"SplitWaitsForTheNextKeyFrame", "clip.vzm", "s3cret", QString(), "c",
                   {{'K', 10000, 500}, {'P', 11000, 500}, {'A', 11500, 500}, {'P', 12000, 500},
                    {'K', 13000, 500}, {'P', 14000, 500}},
                   1900, {},
                   {{"clip_%.vzm", {10000, 12000}, {1, 2, 4, 5, 6}, {10000, 11000, 11500, 12000}, {{10000, 12000}}, 1},
                    {"clip_%.vzm", {13000, 14000}, {1, 2, 4, 5, 6}, {13000, 14000}, {{13000, 14000}}, 1}}},
        WriterCase{"SplitNamesSkipTakenWorkingNames", "clip.vzm", QString(), QString(), "c",
                   {{'K', 10000, 400}, {'K', 20000, 400}, {'K', 30000, 400}},
                   1000, {"clip (2).vzm"},
                   {{"clip_%.vzm", {10000, 10000}, {1, 2, 4, 5}, {10000}, {{10000, 10000}}, 1},
                    {"clip_%.vzm", {20000, 20000}, {1, 2, 4, 5}, {20000}, {{20000, 20000}}, 1},
                    {"clip_%.vzm", {30000, 30000}, {1, 2, 4, 5}, {30000}, {{30000, 30000}}, 1}}}),
    [](const ::testing::TestParamInfo<WriterCase>& info) { return std::string(info.param.name); });

// The second frame has codec 9 and frame type 5, the third 6 channels, the fourth codec 7, and
// each of these must come back as 0. Their neighbours within range, audio codec 5 and 2 channels,
// must come back unchanged, so zeroing a whole record would not pass.
TEST(VzmFileWriterTest, CodesOutsideTheTablesAreWrittenAsZero) {
    TempDir dir;
    const QString folder = QString::fromStdString(dir.path());
    auto frames = MakeFrames({{'K', 10000, 64, 2}, {'P', 10040, 64, 9}, {'A', 10050, 64, 5, 6}, {'A', 10060, 64, 7, 2}});
    // The cast needs a video frame, which the 'P' row gives.
    static_cast<VideoSourceFrame&>(*frames[1]).frameType = static_cast<VideoFrameType>(5);
    const WriteResult result = WriteVzm(folder, "clip.vzm", {}, frames);
    ASSERT_TRUE(result.done);
    ASSERT_EQ(VzmFiles(folder).size(), 1);
    const QJsonObject doc = ReadWithPython(folder + "/" + VzmFiles(folder).first());
    ASSERT_FALSE(doc.contains("broken")) << doc["broken"].toString().toStdString();
    const QJsonArray r = doc["records"].toArray();
    ASSERT_EQ(r.size(), 4);
    EXPECT_EQ(r[1].toObject()["codec"].toInt(), 0);
    EXPECT_EQ(r[1].toObject()["frameType"].toInt(), 0);
    EXPECT_EQ(r[2].toObject()["channels"].toInt(), 0);
    EXPECT_EQ(r[2].toObject()["codec"].toInt(), 5);
    EXPECT_EQ(r[3].toObject()["codec"].toInt(), 0);
    EXPECT_EQ(r[3].toObject()["channels"].toInt(), 2);
}

// The user shares an export on purpose, not by default: created owner-only whatever the umask,
// while it is written and once it is named.
TEST(VzmFileWriterTest, ExportsAreOwnerOnlyWhateverTheUmask) {
    // With a mask of 0 nothing is taken away, so the mode on disk is exactly the one the writer
    // asked for.
    for (const mode_t mask : {mode_t(022), mode_t(0)}) {
        SCOPED_TRACE(mask);
        TempDir dir;
        const QString folder = QString::fromStdString(dir.path());
        // The umask belongs to the whole process. It covers just the opening and is put back
        // before the first ASSERT, which could leave the test early.
        const mode_t previous = ::umask(mask);
        VzmFileOutContext context;
        context.SetInitializeParameter(folder, "clip.vzm", {});
        const bool opened = context.InitializeFile();
        ::umask(previous);
        ASSERT_TRUE(opened);
        // A failed stat gives 0, which differs from 0600, so a missing file fails the check. The
        // 07777 mask drops the bits for the file type.
        auto mode = [](const QString& path) {
            struct stat st {};
            return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? st.st_mode & 07777 : 0u;
        };
        EXPECT_EQ(mode(context.currentPath()), 0600u);
        context.WriteFrame(MakeFrame({'K', 10000}));
        context.CloseFile();
        ASSERT_EQ(VzmFiles(folder).size(), 1);
        // Closing renames the file, so the mode is checked again under its final name.
        EXPECT_EQ(mode(folder + "/" + VzmFiles(folder).first()), 0600u);
    }
}

// Links planted at the name being written and at the finished file's name are neither
// followed nor replaced: the export takes the next free numbers.
TEST(VzmFileWriterTest, LinksPlantedAtItsNamesAreNeverFollowedOrReplaced) {
    // A single key frame at 10000 is both the first and the last video, hence the same time twice
    // in the stem. The name has to be known beforehand to plant a link on it.
    const QDateTime first = QDateTime::fromMSecsSinceEpoch(10000).toLocalTime();
    const QString stem = "clip_" + first.toString("yyyyMMdd") + "_" + first.toString("hhmmss") + "_" + first.toString("hhmmss");
    // The link to nothing is the harder case: a check that follows links finds no file there and
    // would take the name as free.
    for (const auto target : {PlantedLink::ExistingFile, PlantedLink::Nothing}) {
        TempDir dir;
        const QString folder = QString::fromStdString(dir.path());
        const PlantedLink atWorking(folder + "/clip.vzm", target);
        const PlantedLink atFinished(folder + "/" + stem + ".vzm", target);
        ASSERT_TRUE(atWorking.planted() && atFinished.planted());
        SCOPED_TRACE(atWorking.Describe());
        VzmFileOutContext context;
        context.SetInitializeParameter(folder, "clip.vzm", {});
        ASSERT_TRUE(context.InitializeFile());
        // The number while writing and the number when finished are found separately, since each
        // name has its own link in the way.
        EXPECT_EQ(context.currentPath(), folder + "/clip (2).vzm");
        context.WriteFrame(MakeFrame({'K', 10000}));
        context.CloseFile();
        EXPECT_EQ(context.currentPath(), folder + "/" + stem + " (2).vzm");
        EXPECT_TRUE(atWorking.Untouched());
        EXPECT_TRUE(atFinished.Untouched());
        struct stat st {};
        // lstat looks at the entry itself; stat would follow a link and report the regular file at
        // its end.
        ASSERT_EQ(::lstat(QFile::encodeName(context.currentPath()).constData(), &st), 0);
        EXPECT_TRUE(S_ISREG(st.st_mode));
        EXPECT_FALSE(QFile::exists(folder + "/clip (2).vzm"));
    }
}

// A foreign extension, none at all, and an empty one after the dot.
TEST(VzmFileWriterTest, BadFileNamesFailOnceAndLeaveNoFile) {
    for (const char* name : {"clip.mkv", "clip", "clip."}) {
        SCOPED_TRACE(name);
        TempDir dir;
        const QString folder = QString::fromStdString(dir.path());
        const WriteResult result = WriteVzm(folder, name, {}, MakeFrames({{'K', 10000}}));
        ASSERT_TRUE(result.done);
        EXPECT_EQ(result.finished, std::vector<int>{FileWriterBase::FileWriteFailed});
        // Lists the folder without a name filter, since a leftover need not end in .vzm.
        EXPECT_TRUE(QDir(folder).entryList(QDir::Files).isEmpty());
    }
}

// A name the file system takes while writing but not with the time stamp added: the rename
// fails once, reported once, and the complete file keeps its working name.
TEST(VzmFileWriterTest, AFinalNameTooLongFailsOnceAndKeepsTheWorkingFile) {
    TempDir dir;
    const QString folder = QString::fromStdString(dir.path());
    // 244 bytes with the extension. The stamp adds 23, an underscore with 8 digits and twice an
    // underscore with 6, which makes 267: past the 255 bytes that common file systems allow for
    // one name, while 244 still fits.
    const QString name = QString(240, QChar('n')) + ".vzm";
    const WriteResult result = WriteVzm(folder, name, {}, MakeFrames({{'K', 10000}, {'P', 10040}}));
    ASSERT_TRUE(result.done);
    EXPECT_EQ(result.finished, std::vector<int>{FileWriterBase::FileWriteFailed});
    ASSERT_EQ(VzmFiles(folder), QStringList{name});
    const QJsonObject doc = ReadWithPython(folder + "/" + name);
    ASSERT_FALSE(doc.contains("broken")) << doc["broken"].toString().toStdString();
    EXPECT_EQ(doc["records"].toArray().size(), 2);
}

// A writer stopped the moment its frames are queued still writes all of them.
TEST(VzmFileWriterTest, StopWritesEveryFrameAlreadyQueued) {
    TempDir dir;
    const QString folder = QString::fromStdString(dir.path());
    std::vector<F> stream;
    for (int i = 0; i < 300; ++i) {
        // A key frame at each multiple of 25 gives 300 / 25 = 12, the count checked at the end.
        // The payloads add up to 600000 bytes, much of which can still be queued when the stop
        // comes.
        stream.push_back({i % 25 == 0 ? 'K' : 'P', 10000 + i * 40, 2000});
    }
    const WriteResult result = WriteVzm(folder, "clip.vzm", {}, MakeFrames(stream));
    ASSERT_TRUE(result.done);
    EXPECT_TRUE(result.finished.empty());
    ASSERT_EQ(VzmFiles(folder).size(), 1);
    const QJsonObject doc = ReadWithPython(folder + "/" + VzmFiles(folder).first());
    EXPECT_EQ(doc["records"].toArray().size(), 300);
    EXPECT_EQ(Pairs(doc["keyFrames"]).size(), 12u);
}

// Stopped before any key frame came: no frame could be written, and the file it closes has its
// info sections alone; the writer lists it as a file without video and reports no failure.
TEST(VzmFileWriterTest, StopBeforeTheFirstKeyFrameListsAFileWithoutVideo) {
    TempDir dir;
    const QString folder = QString::fromStdString(dir.path());
    // Declared outside the block: the connected lambda writes to it while the writer lives, and it
    // is read after the writer is gone.
    std::vector<int> finished;
    std::shared_ptr<const WrittenFiles> written;
    {
        VzmFileWriter writer(std::make_shared<MediaSourceFrameQueue>(), nullptr);
        QObject::connect(&writer, &FileWriterBase::writeFinished,
                         [&finished](FileWriterBase::ErrorCode code) { finished.push_back(code); });
        writer.SetInitializeParameter(folder, "clip.vzm", {});
        for (const auto& frame : MakeFrames({{'P', 10000}, {'A', 10010}, {'P', 10040}})) {
            writer.PushMediaSourceFrame(frame);
        }
        // Fetched before the stop and shared, so the list can still be read once the writer is
        // destroyed.
        written = writer.writtenFilesRecord();
        writer.StopFileWrite();
    }
    // Gives events still posted to this thread their turn, so that a late failure report would
    // show.
    QCoreApplication::processEvents();
    EXPECT_TRUE(finished.empty());
    // Without a video frame both ends of the stamp fall back to time 0.
    ASSERT_EQ(VzmFiles(folder), QStringList{"clip_" + Stamp(0, 0) + ".vzm"});
    EXPECT_EQ(written->list(), QStringList{folder + "/clip_" + Stamp(0, 0) + ".vzm"});
    EXPECT_TRUE(written->withVideo().isEmpty()) << written->withVideo().join(',').toStdString();

    // A key frame makes it a file with video.
    TempDir other;
    const QString second = QString::fromStdString(other.path());
    {
        VzmFileWriter writer(std::make_shared<MediaSourceFrameQueue>(), nullptr);
        writer.SetInitializeParameter(second, "clip.vzm", {});
        for (const auto& frame : MakeFrames({{'K', 10000}, {'P', 10040}})) {
            writer.PushMediaSourceFrame(frame);
        }
        written = writer.writtenFilesRecord();
        writer.StopFileWrite();
    }
    EXPECT_EQ(written->withVideo(), QStringList{second + "/clip_" + Stamp(10000, 10040) + ".vzm"});
}

// Destroyed right after the stop, before its loop may have handled it: the file is still
// complete, named, and holds every frame queued.
TEST(VzmFileWriterTest, DestroyedRightAfterTheStopStillWritesEverythingQueued) {
    TempDir dir;
    const QString folder = QString::fromStdString(dir.path());
    std::vector<int> finished;
    {
        VzmFileWriter writer(std::make_shared<MediaSourceFrameQueue>(), nullptr);
        QObject::connect(&writer, &FileWriterBase::writeFinished,
                         [&finished](FileWriterBase::ErrorCode code) { finished.push_back(code); });
        writer.SetInitializeParameter(folder, "clip.vzm", {});
        for (const auto& frame : MakeFrames({{'K', 10000}, {'P', 10040}, {'A', 10050}, {'K', 11000}})) {
            writer.PushMediaSourceFrame(frame);
        }
        writer.StopFileWrite();
    }
    QCoreApplication::processEvents();
    EXPECT_TRUE(finished.empty());
    // The stamp ends at 11000, the time of the last frame pushed, so the name already shows that
    // the queue was written to its end.
    ASSERT_EQ(VzmFiles(folder), QStringList{"clip_" + Stamp(10000, 11000) + ".vzm"});
    const QJsonObject doc = ReadWithPython(folder + "/" + VzmFiles(folder).first());
    ASSERT_FALSE(doc.contains("broken")) << doc["broken"].toString().toStdString();
    EXPECT_EQ(doc["records"].toArray().size(), 4);
}

// Not a single frame came, so no file is left and the stop ends in a failure. With frames but no
// key frame among them, the same stop gives a file and no failure.
TEST(VzmFileWriterTest, StopBeforeAnyFrameFailsOnceAndAFinishedWriterIgnoresLaterStops) {
    TempDir dir;
    auto queue = std::make_shared<MediaSourceFrameQueue>();
    VzmFileWriter writer(queue, nullptr);
    QSignalSpy finished(&writer, &FileWriterBase::writeFinished);
    QSignalSpy closed(&writer, &FileWriterBase::fileClosed);
    writer.SetInitializeParameter(QString::fromStdString(dir.path()), "clip.vzm", {});
    writer.StopFileWrite();
    // Waits for both signals, so that the checks below do not run between the two.
    ASSERT_TRUE(WaitWithEvents([&] { return finished.count() == 1 && closed.count() == 1; }));
    EXPECT_EQ(finished.at(0).at(0).value<FileWriterBase::ErrorCode>(), FileWriterBase::FileWriteFailed);
    EXPECT_EQ(writer.status(), VzmFileWriter::Finished);
    writer.StopFileWrite();
    EXPECT_EQ(writer.status(), VzmFileWriter::Finished) << "a finished writer starts no second close";
    // A second report could still be waiting as an event, so events run once more before the
    // counts are taken.
    QCoreApplication::processEvents();
    EXPECT_EQ(finished.count(), 1);
    EXPECT_EQ(closed.count(), 1);
    EXPECT_TRUE(VzmFiles(QString::fromStdString(dir.path())).isEmpty());
}

// A cipher that gives up on the marker or on the n-th payload.
class FailingCipherContext : public VzmFileOutContext {
public:
    // Counts from 1, and the first call is the one for the password marker.
    explicit FailingCipherContext(int failAt) : m_failAt(failAt) {}

protected:
    // Fails exactly once: later calls reach the real cipher again. A writer that went on after the
    // failure would get its next frame encrypted, and the record count would give it away.
    bool encrypt(const char* data, int length, QByteArray& out) override {
        if (++m_calls == m_failAt) {
            return false;
        }
        return VzmFileOutContext::encrypt(data, length, out);
    }

private:
    int m_failAt;
    int m_calls = 0;
};

// Calls 2 and 3 encrypt the frames at 10000 and 10040, and call 4 fails at 10080. The frame at
// 10120 could be encrypted again, so two records and not three show that the file ended at the
// failure.
TEST(VzmFileWriterTest, AFrameThatCannotBeEncryptedFailsTheFileOnce) {
    TempDir dir;
    const QString folder = QString::fromStdString(dir.path());
    VzmInitalizeParameter parameter;
    parameter.usePassword = true;
    parameter.password = "s3cret";
    // Call 1 is the marker; call 4 the third payload.
    const WriteResult result = WriteVzm(folder, "clip.vzm", parameter,
                                        MakeFrames({{'K', 10000}, {'P', 10040}, {'P', 10080}, {'P', 10120}}),
                                        std::make_unique<FailingCipherContext>(4));
    ASSERT_TRUE(result.done);
    EXPECT_EQ(result.finished, std::vector<int>{FileWriterBase::FileWriteFailed});
    ASSERT_EQ(VzmFiles(folder).size(), 1);
    const QJsonObject doc = ReadWithPython(folder + "/" + VzmFiles(folder).first(), "s3cret");
    ASSERT_FALSE(doc.contains("broken")) << doc["broken"].toString().toStdString();
    EXPECT_EQ(doc["records"].toArray().size(), 2) << "the frames before the failure stay readable";
}

// The marker is encrypted ahead of the payloads, so its failure comes before any frame is stored,
// and the folder must stay empty.
TEST(VzmFileWriterTest, APasswordThatCannotBeSetUpFailsInsteadOfWritingUnprotected) {
    TempDir dir;
    const QString folder = QString::fromStdString(dir.path());
    VzmInitalizeParameter parameter;
    parameter.usePassword = true;
    parameter.password = "s3cret";
    const WriteResult result = WriteVzm(folder, "clip.vzm", parameter, MakeFrames({{'K', 10000}, {'P', 10040}}),
                                        std::make_unique<FailingCipherContext>(1));
    ASSERT_TRUE(result.done);
    EXPECT_EQ(result.finished, std::vector<int>{FileWriterBase::FileWriteFailed});
    EXPECT_TRUE(QDir(folder).entryList(QDir::Files).isEmpty());
}

TEST(VzmFileWriterTest, NoLogLineHoldsThePassword) {
    TempDir dir;
    // In place before the first write, so that setting up the password is covered as well.
    LogCapture capture;
    VzmInitalizeParameter parameter;
    parameter.usePassword = true;
    parameter.password = "Pw-9f3kQz";
    // A bad name makes the failure paths log too.
    for (const char* name : {"clip.vzm", "clip.mkv"}) {
        const WriteResult result =
            WriteVzm(QString::fromStdString(dir.path()), name, parameter, MakeFrames({{'K', 10000}}));
        ASSERT_TRUE(result.done);
    }
    // Had nothing been captured, the next check would pass without having looked at a line.
    EXPECT_FALSE(capture.Text().empty());
    EXPECT_FALSE(capture.Contains("Pw-9f3kQz"));
}

// A real H.264 stream, protected: openssl opens every payload and the decoded pictures are
// the source's.
TEST(VzmFileWriterTest, ProtectedRealStreamDecodesLikeTheSource) {
    TempDir dir;
    const std::string clip = dir.file("src.h264");
    // -bf 0 leaves out B frames, so frames are stored in the order they are shown. With -g 10 the
    // 50 frames have 50 / 10 = 5 key frames, the number of index entries expected below.
    if (!MakeTestClip(clip, 320, 240, 50, {"-c:v", "libx264", "-bf", "0", "-g", "10"}, dir.file("ffmpeg.log"))) {
        GTEST_SKIP() << "ffmpeg cannot make an H.264 clip";
    }
    FeedOptions options;
    options.codec = VideoCodecType::H264;
    std::vector<std::shared_ptr<MediaSourceFrameBase>> frames;
    for (auto& f : FeedElementaryStream(clip, options)) {
        frames.push_back(f);
    }
    ASSERT_EQ(frames.size(), 50u);
    // Neither out nor nested exists yet, so the writer has to make both folders.
    const QString folder = QString::fromStdString(dir.path()) + "/out/nested";
    VzmInitalizeParameter parameter;
    parameter.usePassword = true;
    parameter.password = "s3cret";
    const WriteResult result = WriteVzm(folder, "clip.vzm", parameter, frames);
    ASSERT_TRUE(result.done);
    ASSERT_EQ(VzmFiles(folder).size(), 1);
    // The reader puts the decrypted payloads here, which makes a plain H.264 stream again that
    // ffmpeg can decode.
    const std::string extracted = dir.file("extracted.h264");
    const QJsonObject doc =
        ReadWithPython(folder + "/" + VzmFiles(folder).first(), "s3cret", QString::fromStdString(extracted));
    ASSERT_FALSE(doc.contains("broken")) << doc["broken"].toString().toStdString();
    EXPECT_EQ(doc["records"].toArray().size(), 50);
    EXPECT_EQ(Pairs(doc["keyFrames"]).size(), 5u);
    const auto expected = FfmpegFrameMd5(clip, dir.path());
    // Guards the comparison after it, as two empty lists would be equal too.
    ASSERT_EQ(expected.size(), 50u);
    EXPECT_EQ(FfmpegFrameMd5(extracted, dir.path()), expected);
}

} // namespace
} // namespace Vantora::Test::Vzm
