// Local recording and export through the real service and the recorder simulator: a live
// tile's control records Matroska and .vzm files that ffprobe and the Python .vzm reader read,
// a dropped connection ends a recording, and exports through the queue run their backup
// stream to the end, stop short with Timeout, or meet a full disk on a small tmpfs.
#include "LogCapture.h"
#include "RecorderSimProcess.h"
#include "RecorderSimSetup.h"
#include "TestPaths.h"
#include "WaitUntil.h"

#include "MediaControl/CoreServiceMediaControl.h"
#include "MediaSource/CoreServiceFrameSource.h"
#include "Export/ExportMediaItem.h"
#include "Export/FileWriteManager.h"

#include "QCoreServiceDatabase.h"
#include "QCoreServiceManager.h"
#include "QLocalSettings.h"
#include "ServiceRequests.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QSettings>
#include <QStandardPaths>
#include <QStorageInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace Vantora::Test {
namespace {

using Media::CoreServiceMediaControl;
using Media::ExportMediaItem;
using Media::FileWriteManager;
using Media::MediaControlBase;

// Set in the child that runs inside its own mount namespace: the tmpfs folder.
const char* kTmpfsVariable = "VANTORA_TEST_TMPFS_DIR";

bool RunUntil(const std::function<bool()>& done, std::chrono::milliseconds bound = std::chrono::seconds(30)) {
    return WaitUntil(
        [&] {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
            return done();
        },
        bound);
}

// Runs the GUI thread's events for a span of stream time (the recording's length).
void RunFor(int msec) {
    // May run a little over, since a handler that has started is not cut short. Callers that need
    // the true length measure it themselves.
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < msec) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
}

// A code of -1 stands for a program that did not start, did not end in time or crashed; the output
// is only filled for a program that ended.
struct Output {
    int code = -1;
    QByteArray out;
};
Output RunProgram(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.start(program, arguments);
    Output result;
    // Also false when the program could not be started. The second wait after kill() lets the
    // process end before the QProcess is destroyed. This thread's events are not handled while it
    // blocks.
    if (!process.waitForFinished(60000)) {
        process.kill();
        process.waitForFinished();
        return result;
    }
    result.code = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    result.out = process.readAllStandardOutput();
    return result;
}

// The simulator with four channels, every stream with a mu-law tone, registered with the
// service; short reconnects, so a dropped stream reopens within the test.
class World : public ::testing::Environment {
public:
    void SetUp() override {
        std::string error;
        RecorderSimSetup::Options options;
        options.simOptions = {"--rtsp-audio"};
        ASSERT_TRUE(RecorderSimSetup::StartRecorder(recorder, dir, options, error)) << error;
        const QString data = QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation);
        ASSERT_TRUE(QDir().mkpath(data));
        {
            // Closed before loadSetting() below, so that the short reconnect period is in the file
            // when it is read.
            QSettings ini(data + "/viewer_settings.ini", QSettings::IniFormat);
            ini.setValue("Main/MediaReconnectPeriod", 1);
        }
        QCoreServiceManager* bridge = QCoreServiceManager::Instance();
        ASSERT_NE(bridge, nullptr);
        bridge->Settings()->loadSetting();
        bridge->Start();
        // One request is outstanding at a time, so the index of a reply tells which request it
        // answers: 0 setup, 1 login, 2 the device.
        std::vector<QCoreServiceReplyPtr> replies;
        const auto keep = [&](const QCoreServiceReplyPtr& reply) { replies.push_back(reply); };
        bridge->RequestToCoreService(&Core::ICoreService::SetupService, &m_receiver, RecorderSimSetup::SetupRequest(),
                                     keep);
        ASSERT_TRUE(RunUntil([&] { return replies.size() == 1; }));
        ASSERT_EQ(replies[0]->responseData->errorCode, NoError);
        bridge->Login(QString::fromStdString(RecorderSimSetup::kAdminID),
                      QString::fromStdString(RecorderSimSetup::kAdminPassword), &m_receiver, keep);
        ASSERT_TRUE(RunUntil([&] { return replies.size() == 2; }));
        ASSERT_EQ(replies[1]->responseData->errorCode, NoError);
        auto add = RecorderSimSetup::AddRecorderRequest(recorder);
        bridge->RequestToCoreService(&Core::ICoreService::AddDevice, &m_receiver, add, keep);
        deviceID = add->deviceID;
        // Waits for the reply and for a stored status of channel "1", as a test that opens a
        // stream needs a channel the service already knows.
        ASSERT_TRUE(RunUntil(
            [&] {
                Device::ChannelStatus status;
                return replies.size() == 3 && bridge->DB()->FindChannelStatus(deviceID, "1", status) &&
                       (status.status == 2 || status.status == 4);
            },
            std::chrono::seconds(60)));
        ASSERT_EQ(replies[2]->responseData->errorCode, NoError);
        // The address is read back from the service's own record, because the tests expect it in
        // the name of each written file, as in "Lobby(address)*.mkv".
        Device::Device device;
        ASSERT_TRUE(bridge->DB()->FindDevice(deviceID, device));
        address = QString::fromStdString(device.connectInfo.host);
    }

    // Events left by Stop() are handled before Release() removes the instance, and the simulator
    // ends only after the service that talks to it.
    void TearDown() override {
        if (QCoreServiceManager* bridge = QCoreServiceManager::Instance()) {
            bridge->Stop();
            QCoreApplication::processEvents();
            QCoreServiceManager::Release();
        }
        recorder.Stop();
    }

    RecorderSimProcess recorder;
    TempDir dir;
    std::string deviceID;
    QString address;

private:
    QObject m_receiver;
};

// Registered during static initialisation, so each process of this program gets its own world,
// also the child that the full-disk test starts. gtest owns and deletes it.
World* g_world = static_cast<World*>(::testing::AddGlobalTestEnvironment(new World));

// An open live control of the channel whose stream already delivers frames.
std::unique_ptr<CoreServiceMediaControl> OpenLive(const std::string& channel) {
    auto control = std::make_unique<CoreServiceMediaControl>();
    control->mediaParam.streamType = Media::VantoraMediaParam::LiveHigh;
    control->mediaParam.deviceId = QString::fromStdString(g_world->deviceID);
    control->mediaParam.channelId = QString::fromStdString(channel);
    control->open();
    Media::CoreServiceFrameSource* source = control->frameSource();
    // EXPECT, not ASSERT, since a function that returns a value can't use the fatal form. After a
    // timeout the test is marked as failed, but the caller still gets the control.
    EXPECT_TRUE(RunUntil([&] { return source->status.load() == Media::FrameSourceBase::Loaded; }));
    return control;
}

QStringList FilesLike(const QString& folder, const QString& pattern) {
    // Returns bare names sorted by name, without the folder. The pattern is a wildcard, not a
    // regular expression, so the brackets and dots in "Lobby(address)*.mkv" stand for themselves.
    return QDir(folder).entryList({pattern}, QDir::Files, QDir::Name);
}

QJsonObject Probe(const QString& file) {
    const Output probe = RunProgram("ffprobe", {"-v", "error", "-show_entries", "stream=codec_type,codec_name:format=duration",
                                         "-of", "json", file});
    // On failure the object is empty. Lookups in it give empty lists and a duration of 0, so the
    // callers' checks fail instead of crashing.
    return probe.code == 0 ? QJsonDocument::fromJson(probe.out).object() : QJsonObject();
}

QJsonObject ReadVzm(const QString& file) {
    // The reader is a separate script that prints JSON, so the file is checked without the code
    // that wrote it. An error gives an empty object here too.
    const Output read =
        RunProgram("/usr/bin/python3", {QStringLiteral(VANTORA_SOURCE_DIR "/tests/VantoraMediaFramework/MediaWriter/vzm_read.py"), file});
    return read.code == 0 ? QJsonDocument::fromJson(read.out).object() : QJsonObject();
}

// Times of the video records of a .vzm file.
std::vector<qint64> VzmVideoTimes(const QJsonObject& doc) {
    // Times stay in the order of the file, so front() and back() are its first and last video
    // records. No document or no video gives an empty list, which is why callers check the size
    // first.
    std::vector<qint64> times;
    for (const auto& record : doc["records"].toArray()) {
        if (record.toObject()["kind"].toInt() == 1) {
            // JSON numbers are doubles. A time in milliseconds since 1970 has 13 digits, well
            // below 2^53, so the cast back to an integer is exact.
            times.push_back(static_cast<qint64>(record.toObject()["time"].toDouble()));
        }
    }
    return times;
}

TEST(RecordingEndToEnd, ALiveTileRecordsMatroskaAndOwnFormat) {
    if (std::getenv(kTmpfsVariable) != nullptr) {
        GTEST_SKIP() << "the tmpfs child runs only its own case";
    }
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    auto mkv = OpenLive("1");
    auto vzm = OpenLive("2");
    // Both controls share one counter, so 2 means that each recording has signalled its end.
    // Despite its name, the signal is also expected when a recording is stopped by hand.
    int ends = 0;
    QObject::connect(mkv.get(), &MediaControlBase::localRecordingTimeout, [&] { ++ends; });
    QObject::connect(vzm.get(), &MediaControlBase::localRecordingTimeout, [&] { ++ends; });
    // The file name alone tells the two calls apart in format. "Gate.1.vzm" has a dot inside its
    // base name: the search below expects "Gate.1(address)", so only the last suffix may be taken
    // off.
    ASSERT_TRUE(mkv->setLocalRecording(true, folder.path(), "Lobby.mkv", 5));
    ASSERT_TRUE(vzm->setLocalRecording(true, folder.path(), "Gate.1.vzm", 5));
    // The count is shared by the whole process, so it must be back at 0 after each test for the
    // next one to start from a known value.
    EXPECT_EQ(FileWriteManager::getInstance()->runningLocalRecordings.load(), 2);
    // Started once both recordings run and read after both are stopped, so the durations are
    // compared with the measured time and not with the nominal 3 s.
    QElapsedTimer recorded;
    recorded.start();
    RunFor(3000);
    mkv->setLocalRecording(false, folder.path(), "Lobby.mkv", 5);
    vzm->setLocalRecording(false, folder.path(), "Gate.1.vzm", 5);
    const double seconds = recorded.elapsed() / 1000.0;
    // The test runs no events between the stops and this check, so each end has to be signalled
    // before setLocalRecording() returns.
    EXPECT_EQ(ends, 2);
    EXPECT_EQ(FileWriteManager::getInstance()->runningLocalRecordings.load(), 0);

    const QStringList mkvFiles = FilesLike(folder.path(), "Lobby(" + g_world->address + ")*.mkv");
    ASSERT_EQ(mkvFiles.size(), 1) << QDir(folder.path()).entryList().join(',').toStdString();
    const QJsonObject probe = Probe(folder.filePath(mkvFiles[0]));
    QStringList codecs;
    for (const auto& stream : probe["streams"].toArray()) {
        codecs << stream.toObject()["codec_type"].toString() + ":" + stream.toObject()["codec_name"].toString();
    }
    EXPECT_TRUE(codecs.contains("video:h264")) << codecs.join(',').toStdString();
    EXPECT_TRUE(codecs.contains("audio:pcm_mulaw")) << codecs.join(',').toStdString();
    // ffprobe prints the duration as a JSON string, hence the detour through toString(). If 3.1 s
    // were recorded, the check below accepts 1.6 to 3.6 s.
    const double duration = probe["format"].toObject()["duration"].toString().toDouble();
    // A file starts at a key frame: up to one interval (1 s) of the stream comes before it.
    EXPECT_NEAR(duration, seconds - 0.5, 1.0);

    const QStringList vzmFiles = FilesLike(folder.path(), "Gate.1(" + g_world->address + ")*.vzm");
    ASSERT_EQ(vzmFiles.size(), 1) << QDir(folder.path()).entryList().join(',').toStdString();
    const QJsonObject doc = ReadVzm(folder.filePath(vzmFiles[0]));
    ASSERT_FALSE(doc.isEmpty());
    const std::vector<qint64> times = VzmVideoTimes(doc);
    // With fewer than two records, front() and back() would be invalid or give no span.
    ASSERT_GE(times.size(), 2u);
    EXPECT_NEAR((times.back() - times.front()) / 1000.0, seconds - 0.5, 1.0);
    bool audio = false;
    // One record of kind 2 is enough; VzmVideoTimes() picks kind 1, so the two checks don't
    // overlap.
    for (const auto& record : doc["records"].toArray()) {
        audio = audio || record.toObject()["kind"].toInt() == 2;
    }
    EXPECT_TRUE(audio);
}

TEST(RecordingEndToEnd, ADroppedConnectionEndsTheRecordingAndTheReopenIsNotRecorded) {
    if (std::getenv(kTmpfsVariable) != nullptr) {
        GTEST_SKIP() << "the tmpfs child runs only its own case";
    }
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    auto control = OpenLive("3");
    int ends = 0;
    QObject::connect(control.get(), &MediaControlBase::localRecordingTimeout, [&] { ++ends; });
    ASSERT_TRUE(control->setLocalRecording(true, folder.path(), "Drop.mkv", 0));
    // Gives the recording some material before the drop, so that a file is there to be counted at
    // the end.
    RunFor(1500);
    // A copy of the id from before the drop. The later wait compares against it, as Loaded alone
    // could still be the old stream's status.
    const QString firstMedia = control->mediaId;
    ASSERT_EQ(g_world->recorder.Control("drop-rtsp"), "OK");
    ASSERT_TRUE(RunUntil([&] { return !control->isLocalRecording(); }));
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(FileWriteManager::getInstance()->runningLocalRecordings.load(), 0);
    // The stream comes back, unrecorded.
    ASSERT_TRUE(RunUntil([&] {
        return control->mediaId != firstMedia &&
               control->frameSource()->status.load() == Media::FrameSourceBase::Loaded;
    }));
    // Leaves time for a recording that wrongly starts again to show itself, either as a running
    // recording, a second end or a second file.
    RunFor(500);
    EXPECT_FALSE(control->isLocalRecording());
    EXPECT_EQ(ends, 1);
    // The pattern leaves the extension open, so any further file with this base name would be
    // counted.
    EXPECT_EQ(FilesLike(folder.path(), "Drop(*").size(), 1);
}

// One export through the queue, followed to its end.
struct ExportRun {
    // Every value in the order it came, so a test can check both the last one and that progress
    // never goes back.
    std::vector<int> progress;
    // Set by the item's own endExport signal; `failed` has no meaning before it.
    bool ended = false;
    bool failed = false;
    int lastCode = -1;  // the code the item was told, as it logs it; -1 for NoError
    int failure = ExportMediaItem::NoFailure;
    QStringList written;  // the files the item says it wrote
    QStringList folders;  // the folders the queue tells the resource tree to reload
};

ExportRun Export(const QString& folder, const QString& fileName, qint64 start, qint64 end,
                 std::chrono::milliseconds bound = std::chrono::seconds(30)) {
    // The lambdas below write into `run` by reference. `context` is declared after it and so
    // destroyed first, which cuts all the connections to the long-lived manager before `run` goes
    // out of reach.
    ExportRun run;
    LogCapture log;
    FileWriteManager* manager = FileWriteManager::getInstance();
    QObject context;
    // The manager creates the item itself, so its signals can only be connected once it is
    // announced. This connection has to exist before requestVideoExport(), or the item would be
    // missed.
    QObject::connect(manager, &FileWriteManager::exportMediaItemAdded, &context, [&](ExportMediaItem* item) {
        QObject::connect(item, &ExportMediaItem::progressChanged, &context,
                         [&](int value) { run.progress.push_back(value); });
        QObject::connect(item, &ExportMediaItem::failed, &context, [&](int why) { run.failure = why; });
        QObject::connect(item, &ExportMediaItem::written, &context,
                         [&](const QStringList& files) { run.written = files; });
        QObject::connect(item, &ExportMediaItem::endExport, &context, [&](ExportMediaItem*, bool failed) {
            run.ended = true;
            run.failed = failed;
        });
    });
    // Not the item's signal of the same name: this one comes from the manager and carries the
    // folder.
    QObject::connect(manager, &FileWriteManager::endExport, &context,
                     [&](const QString& folder) { run.folders.append(folder); });
    Media::ExportMediaRequest request;
    request.deviceId = QString::fromStdString(g_world->deviceID);
    request.channelId = "4";
    request.startTime = start;
    request.endTime = end;
    request.filePath = folder;
    request.fileName = fileName;
    request.streamType = Media::VantoraMediaParam::BackupHigh;
    manager->requestVideoExport(request);
    EXPECT_TRUE(RunUntil([&] { return run.ended; }, bound));
    // The item goes on the next turn; its control's writer finishes the file as it goes.
    EXPECT_TRUE(RunUntil([&] { return manager->getAllExportMediaList().isEmpty(); }));
    // A last turn for signals and log lines still on their way, before the log is read.
    RunFor(100);
    // The code is not part of any signal, so it is taken from the item's log line. A line with
    // "error=4" gives 4, one with "error=0" leaves -1. If several codes were logged, the highest
    // one wins, as the outer loop goes through the codes.
    for (int code = 1; code <= 4; ++code) {
        for (const std::string& line : log.Lines()) {
            if (line.find("ExportMediaItem::onWriteFinished()") != std::string::npos &&
                line.find("error=" + std::to_string(code)) != std::string::npos) {
                run.lastCode = code;
            }
        }
    }
    return run;
}

// A whole second some days ago: the simulator replays any span of its recording.
qint64 SpanStart() {
    // The integer division drops the milliseconds: 1700000000789 becomes 1700000000 s, three days
    // (259200 s) less is 1699740800, and the result is 1699740800000 ms.
    return (QDateTime::currentMSecsSinceEpoch() / 1000 - 3 * 86400) * 1000;
}

TEST(ExportEndToEnd, AnExportThroughTheQueueCoversItsSpan) {
    if (std::getenv(kTmpfsVariable) != nullptr) {
        GTEST_SKIP() << "the tmpfs child runs only its own case";
    }
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const qint64 start = SpanStart();
    const qint64 end = start + 4000;
    const ExportRun run = Export(folder.path(), "span.vzm", start, end);
    ASSERT_TRUE(run.ended);
    EXPECT_FALSE(run.failed);
    // No error code from 1 to 4 was found in the item's log line.
    EXPECT_EQ(run.lastCode, -1);
    ASSERT_FALSE(run.progress.empty());
    EXPECT_EQ(run.progress.back(), 100);
    // Equal neighbours are allowed, a step back is not.
    EXPECT_TRUE(std::is_sorted(run.progress.begin(), run.progress.end()));
    const QStringList files = FilesLike(folder.path(), "span(" + g_world->address + ")*.vzm");
    ASSERT_EQ(files.size(), 1) << QDir(folder.path()).entryList().join(',').toStdString();
    const std::vector<qint64> times = VzmVideoTimes(ReadVzm(folder.filePath(files[0])));
    ASSERT_GE(times.size(), 2u);
    // A stream can only be cut at a key frame, so the first and last times may each be off by up
    // to this much: for a span from 0 to 4000 ms, the last record may lie between 3000 and 5000.
    constexpr qint64 kKeyFrameInterval = 1000;  // the simulator's clip: a key frame every 25 frames
    EXPECT_NEAR(times.front(), start, kKeyFrameInterval);
    EXPECT_NEAR(times.back(), end, kKeyFrameInterval);
    // Compared as whole lists, so a file named twice or a second reload of the folder would fail
    // too.
    EXPECT_EQ(run.written, QStringList{folder.filePath(files[0])});
    EXPECT_EQ(run.folders, QStringList{folder.path()});
}

TEST(ExportEndToEnd, AStreamStoppedMidwayEndsWithTimeoutAndAPartialFile) {
    if (std::getenv(kTmpfsVariable) != nullptr) {
        GTEST_SKIP() << "the tmpfs child runs only its own case";
    }
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    // Has to be set before the export starts. It is a state of the simulator shared by all tests,
    // not of this one export.
    ASSERT_EQ(g_world->recorder.Control("backup-stop-after 1500"), "OK");
    const qint64 start = SpanStart();
    const ExportRun run = Export(folder.path(), "part.mkv", start, start + 4000, std::chrono::seconds(20));
    // Switched off before the result of the export is checked: a fatal assertion leaves the test
    // at once and would leave the limit on for the tests after it.
    ASSERT_EQ(g_world->recorder.Control("backup-stop-after off"), "OK");
    ASSERT_TRUE(run.ended);
    EXPECT_TRUE(run.failed);
    // The stream just stops without an error of its own, so the export ends through its own
    // waiting time, which must fit into the 20 s bound above.
    EXPECT_EQ(run.lastCode, Media::FileWriterBase::Timeout);
    ASSERT_FALSE(run.progress.empty());
    EXPECT_LT(run.progress.back(), 100);
    // 1500 of 4000 ms is 37.5 percent, so 30 leaves some room below. The duration check that
    // follows uses the same 1.5 s with 1 s to either side.
    EXPECT_GE(run.progress.back(), 30);
    const QStringList files = FilesLike(folder.path(), "part(" + g_world->address + ")*.mkv");
    ASSERT_EQ(files.size(), 1) << QDir(folder.path()).entryList().join(',').toStdString();
    const double duration = Probe(folder.filePath(files[0]))["format"].toObject()["duration"].toString().toDouble();
    EXPECT_GT(duration, 0.5);
    EXPECT_LT(duration, 2.5);
    // Still a failure, but the file it left is named, and the folder's tree shows it.
    EXPECT_EQ(run.failure, ExportMediaItem::PartlyWritten);
    EXPECT_EQ(run.written, QStringList{folder.filePath(files[0])});
    EXPECT_EQ(run.folders, QStringList{folder.path()});
}

// Runs inside the mount namespace the parent made: the tmpfs there is nearly full.
TEST(ExportEndToEnd, DISABLED_InsideTheTmpfs) {
    // The DISABLED_ prefix keeps this case out of normal runs. If it is started by hand without
    // the variable, it stops here, before it begins to fill a real disk.
    const char* dir = std::getenv(kTmpfsVariable);
    ASSERT_NE(dir, nullptr);
    const QString folder = QString::fromLocal8Bit(dir);
    // Leave 512 KiB above the 50 MiB an export needs to start.
    const qint64 keep = Media::ExportMediaItem::kMinimumFreeBytes + 512 * 1024;
    {
        QFile filler(folder + "/filler");
        ASSERT_TRUE(filler.open(QIODevice::WriteOnly));
        const QByteArray block(1 << 20, 'x');
        // Writes 1 MiB at a time as long as the space left stays above `keep`. With 60 MiB free
        // and 50.5 to keep, nine blocks go in and 51 MiB remain; the tenth would leave only 50.
        while (QStorageInfo(folder).bytesAvailable() - block.size() > keep) {
            ASSERT_EQ(filler.write(block), block.size());
            // QFile buffers its writes. Without the flush, the free space read in the next round
            // would not yet include this block.
            filler.flush();
        }
        // The part smaller than a block, 0.5 MiB in the example. It can be zero or less if other
        // use of the disk has already taken the space, and then nothing is written.
        const qint64 rest = QStorageInfo(folder).bytesAvailable() - keep;
        if (rest > 0) {
            ASSERT_EQ(filler.write(block.left(static_cast<int>(rest))), rest);
        }
    }
    // The filler is closed by now, so its last bytes count. With less than the minimum free, the
    // export would not start, and the test would not reach a disk that fills up during the
    // writing.
    ASSERT_GE(QStorageInfo(folder).bytesAvailable(), Media::ExportMediaItem::kMinimumFreeBytes);
    const qint64 start = SpanStart();
    // Ten minutes of video, chosen against the little space left: the disk has to run out long
    // before the span ends.
    const ExportRun run = Export(folder, "full.mkv", start, start + 600000, std::chrono::seconds(60));
    ASSERT_TRUE(run.ended);
    EXPECT_TRUE(run.failed);
    EXPECT_EQ(run.lastCode, Media::FileWriterBase::DiskFull);
    ASSERT_FALSE(run.progress.empty());
    EXPECT_LT(run.progress.back(), 100);
    // The device's slot is free again.
    EXPECT_TRUE(FileWriteManager::getInstance()->getAllExportMediaList().isEmpty());
    // The frames delivered before the disk filled are in the file.
    const QStringList files = FilesLike(folder, "full(*.mkv");
    ASSERT_EQ(files.size(), 1) << QDir(folder).entryList().join(',').toStdString();
    const double duration = Probe(folder + "/" + files[0])["format"].toObject()["duration"].toString().toDouble();
    // One percent of 600 s is 6 s of video, and 2 s are allowed for what was not yet written. At a
    // progress of 25, the file must be longer than 148 s.
    EXPECT_GT(duration, 0.01 * run.progress.back() * 600 - 2);
    // The parent test searches the child's output for the start of this line, so its wording and
    // the order of the values must match there.
    std::printf("tmpfs export ended failed=%d code=%d progress=%d\n", run.failed, run.lastCode, run.progress.back());
}

// A small tmpfs in a mount namespace of its own: the same program runs the case above there,
// with its own simulator and service.
TEST(ExportEndToEnd, AFullDiskEndsWithDiskFullAndFreesTheDevice) {
    if (std::getenv(kTmpfsVariable) != nullptr) {
        GTEST_SKIP() << "the tmpfs child runs only its own case";
    }
    // Tries the same namespaces with a command that does nothing. A refusal and a missing
    // `unshare` both give a code other than 0, and the test is skipped instead of failing.
    const Output probe = RunProgram("unshare", {"--user", "--map-root-user", "--mount", "true"});
    if (probe.code != 0) {
        GTEST_SKIP() << "no user and mount namespace here: the full-disk case is not run";
    }
    // The tmpfs is mounted over this folder only inside the child's namespace. The parent still
    // sees an empty folder it can remove, and the mount disappears with the last process of the
    // namespace.
    QTemporaryDir mountPoint;
    ASSERT_TRUE(mountPoint.isValid());
    QProcess child;
    // Starts from the full system environment, because setProcessEnvironment() replaces everything
    // the child would otherwise inherit.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(kTmpfsVariable, mountPoint.path());
    child.setProcessEnvironment(environment);
    // Brings the child's error output into the same text, so a failure below shows all that it
    // printed.
    child.setProcessChannelMode(QProcess::MergedChannels);
    const QString self = QCoreApplication::applicationFilePath();
    // After `sh -c script`, the next argument becomes $0, so the extra "sh" is a filler that makes
    // the mount point $1 and this program $2. The quotes keep paths with spaces whole. Through
    // `exec` the exit code is that of the test program.
    const QString script = QStringLiteral("mount -t tmpfs -o size=60m tmpfs \"$1\" && exec \"$2\" "
                                          "--gtest_also_run_disabled_tests --gtest_filter=*DISABLED_InsideTheTmpfs");
    child.start("unshare", {"--user", "--map-root-user", "--mount", "sh", "-c", script, "sh", mountPoint.path(), self});
    // Far above the 60 s the inner export may take, since the child also has to start its own
    // simulator and service first.
    ASSERT_TRUE(child.waitForFinished(240000));
    const QString out = QString::fromLocal8Bit(child.readAll());
    EXPECT_EQ(child.exitCode(), 0) << out.toStdString();
    // The exit code is not enough: a filter that matches no test also ends with 0. This line and
    // the next show that the case really ran and that the export failed with code 4, which the
    // child has compared with DiskFull.
    EXPECT_TRUE(out.contains("[  PASSED  ] 1 test")) << out.toStdString();
    EXPECT_TRUE(out.contains("tmpfs export ended failed=1 code=4")) << out.toStdString();
}

} // namespace
} // namespace Vantora::Test
