// The export media control over the bridge and the scripted service: the file names it gives
// its writer, the backup stream it asks for, and the progress and the one end report that
// frames, silence, a short stream and a full disk give.
#include "LiveTestSupport.h"
#include "MediaClips.h"
#include "WaitUntil.h"

#include "MediaSourceFrameQueue.h"
#include "MediaWriter/ExportFileWriterFactory.h"
#include "Export/ExportMediaControl.h"
#include "Export/ExportMediaItem.h"

#include "DeviceRequests.h"
#include "ServiceEvents.h"

#include <QDir>
#include <QFile>
#include <QStorageInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace Vantora::Test::Live {
namespace {

using Media::ExportMediaControl;
using Media::FileWriterBase;
using Media::MediaControlBase;
using Media::VantoraMediaParam;

const std::string kDevice = "exp-dev";
constexpr int64_t kStart = 1700000000000LL;  // 10:00:00 of some day
// The span is 300000 ms, so one percent of progress is 3000 ms of video time. The cases below rely
// on this round number.
constexpr int64_t kEnd = kStart + 300000;      // 10:05:00
using FrameFunction = std::function<void(const std::shared_ptr<Media::MediaSourceFrameBase>&)>;

// Builds the state the service announces: one user and one device with a single channel. The
// device's host is the address that later appears in the export's file name.
std::shared_ptr<Core::FullInfoEvent> Snapshot(const std::string& host) {
    auto info = std::make_shared<Core::FullInfoEvent>();
    Core::User user;
    user.userID = "u";
    user.loginID = "admin";
    info->users["u"] = user;
    Device::Device device;
    device.deviceID = kDevice;
    device.connectInfo.host = host;
    Device::Device::Channel channel;
    channel.deviceID = kDevice;
    channel.channelID = "1";
    channel.name = "Dock";
    device.channels["1"] = channel;
    info->devices[kDevice] = device;
    return info;
}

class ExportTest : public ::testing::Test {
public:
    void SetUp() override { Prepare("10.0.0.7"); }
    // Kept apart from SetUp() so that a derived fixture can announce another host. The snapshot is
    // sent first, and the scripted answer and the disk probe are in place before the control
    // exists, so nothing the control does can meet the real ones.
    void Prepare(const std::string& host) {
        ASSERT_TRUE(m_folder.isValid());
        Send(Snapshot(host));
        Service().Answer("DeviceMediaOpen", [this](const std::shared_ptr<RequestBase>& request) {
            // The request is kept because it carries the handler through which the tests feed
            // frames. m_mutex guards it, as the answer need not run on the test's thread.
            std::lock_guard<std::mutex> lock(m_mutex);
            m_open = std::static_pointer_cast<Device::DeviceMediaOpenRequest>(request);
            auto answer = std::make_shared<ResponseBase>();
            answer->errorCode = m_openCode;
            return std::vector<std::shared_ptr<ResponseBase>>{answer};
        });
        // The free space comes from m_freeBytes, so a test can fill the disk between two frames.
        Media::SetAvailableBytesProbe([this](const QString&) { return m_freeBytes.load(); });
        // Marks where this test's calls begin in the service's record; Requests() skips everything
        // before it.
        m_before = Service().Calls().size();
        m_control = std::make_unique<ExportMediaControl>();
        // This connection is not direct, so the slot runs in the control's own thread and
        // m_results needs no lock, unlike the two vectors filled below.
        QObject::connect(m_control.get(), &MediaControlBase::openResult, m_control.get(),
                         [this](MediaControlBase::Error error) { m_results.push_back(error); });
        // Progress and the frame-driven end come on the stream thread.
        QObject::connect(
            m_control.get(), &Media::ExportMediaControlBase::progressChanged, m_control.get(),
            [this](int progress) {
                std::lock_guard<std::mutex> lock(m_mutex);
                m_progress.push_back(progress);
            },
            Qt::DirectConnection);
        QObject::connect(
            m_control.get(), &Media::ExportMediaControlBase::writeFinished, m_control.get(),
            [this](FileWriterBase::ErrorCode code) {
                std::lock_guard<std::mutex> lock(m_mutex);
                m_finished.push_back(code);
            },
            Qt::DirectConnection);
    }
    void TearDown() override {
        // The control goes first, while the members its slots write to still exist. Settle() then
        // lets outstanding work finish before the answer and the probe, both of which capture this
        // fixture, are taken out.
        m_control.reset();
        Settle();
        Service().Answer("DeviceMediaOpen", nullptr);
        Media::SetAvailableBytesProbe({});
    }

    // Asks for track 3 over the whole span and lets the queued work run, so the result and the
    // request can be checked on return. It sets the export parameters anew, replacing the span a
    // test may have set before.
    void Open(VantoraMediaParam::StreamType type = VantoraMediaParam::BackupHigh) {
        m_control->setExportParam(type, QString::fromStdString(kDevice), "1", 3, kStart, kEnd);
        m_control->open();
        Settle();
    }
    // Gives a copy of the stream handler, or an empty function if no open request was sent;
    // callers assert on it before they use it.
    FrameFunction Handler() {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_open ? m_open->mediaRequestInfo.mediaStreamHandler : FrameFunction();
    }
    std::vector<std::string> Requests() {
        std::vector<std::string> seen;
        const auto calls = Service().Calls();
        for (auto i = m_before; i < calls.size(); ++i) {
            // Keeps the operations whose name begins with DeviceMedia, so other traffic does not
            // disturb the exact comparisons of open and close.
            if (calls[i].operation.rfind("DeviceMedia", 0) == 0) {
                seen.push_back(calls[i].operation);
            }
        }
        return seen;
    }
    std::vector<int> Progress() {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_progress;
    }
    std::vector<int> Finished() {
        std::lock_guard<std::mutex> lock(m_mutex);
        // Converted to int so the codes compare directly with the numbers in the case tables.
        return std::vector<int>(m_finished.begin(), m_finished.end());
    }
    // Fires the silence timer once and runs its queued slot.
    void Tick() {
        QTimer* timer = m_control->receiveTimer();
        // The timer has to be running: a tick that could not happen in real use fails the test
        // instead of passing unnoticed.
        ASSERT_TRUE(timer->isActive());
        // The slot is called by its name as a string, so renaming it still compiles and shows up
        // only when the tests run.
        QMetaObject::invokeMethod(m_control.get(), "onReceiveTimerTimeout");
        Settle();
    }

    QTemporaryDir m_folder;
    std::unique_ptr<ExportMediaControl> m_control;
    std::mutex m_mutex;
    std::shared_ptr<Device::DeviceMediaOpenRequest> m_open;
    ErrorCode m_openCode = NoError;
    // Starts at 1 TiB, far above the export's limit, so the disk matters only where a case lowers
    // it. Atomic, because the probe may read it on the stream thread.
    std::atomic<int64_t> m_freeBytes{int64_t(1) << 40};
    std::vector<int> m_results;
    std::vector<int> m_progress;
    std::vector<FileWriterBase::ErrorCode> m_finished;
    size_t m_before = 0;
};

// One byte of data is enough here, since these frames are used for their kind, their time and
// whether they are queued, not for their picture.
std::shared_ptr<Media::MediaSourceFrameBase> Video(int64_t pts) {
    const uint8_t byte = 0x65;
    auto frame = std::make_shared<Media::VideoSourceFrame>(&byte, 1);
    frame->codecType = Media::VideoCodecType::H264;
    frame->ptsMsec = pts;
    return frame;
}
std::shared_ptr<Media::MediaSourceFrameBase> Audio(int64_t pts) {
    const uint8_t byte = 0x7f;
    auto frame = std::make_shared<Media::AudioSourceFrame>(&byte, 1);
    frame->codecType = Media::AudioCodecType::G711MuLaw;
    frame->ptsMsec = pts;
    return frame;
}

// ---- names -------------------------------------------------------------------------------------------

struct NameCase {
    const char* name;
    std::string host;
    QString fileName;
    QString handed;  // empty: SetupFailed
    // The number GetWriterType() must return: 1 for .mkv names and 2 for .vzm names. The cases
    // without a writer put 0, which is not checked.
    int writerType;
};

class ExportNames : public ExportTest, public ::testing::WithParamInterface<NameCase> {
public:
    // Each case announces its own device address, since the address becomes part of the file name.
    void SetUp() override { Prepare(GetParam().host); }
};

TEST_P(ExportNames, TheWriterGetsTheSanitisedNameWithTheAddress) {
    const NameCase& c = GetParam();
    // The host "missing" stands for a device that is not in the snapshot. The export is not
    // refused then; the address is just empty, which gives "clip().mkv".
    m_control->setExportParam(VantoraMediaParam::BackupHigh,
                              c.host == "missing" ? QString("no-such-device") : QString::fromStdString(kDevice), "1",
                              -1, kStart, kEnd);
    m_control->initializeFileWriter(m_folder.path(), c.fileName, false, QString());
    EXPECT_EQ(m_control->exportFileName(), c.handed);
    if (c.handed.isEmpty()) {
        EXPECT_EQ(m_control->fileWriter(), nullptr);
        // A refused name is reported during initializeFileWriter() itself, before any stream is
        // opened, and leaves no writer behind.
        EXPECT_EQ(Finished(), std::vector<int>{FileWriterBase::SetupFailed});
    } else {
        ASSERT_NE(m_control->fileWriter(), nullptr);
        EXPECT_EQ(m_control->fileWriter()->GetWriterType(), c.writerType);
        EXPECT_TRUE(Finished().empty());
    }
}

// The extension picks the writer regardless of case and is kept as typed; without a dot, with
// nothing after it or with another format there is no writer. Neither the name nor the address may
// lead out of the folder: in "../../x/clip.mkv" the slashes become underscores and the leading
// dots go, giving "_.._x_clip", and the address "../../up" becomes "_.._up" in the same way.
INSTANTIATE_TEST_SUITE_P(
    Names, ExportNames,
    ::testing::Values(NameCase{"matroska_upper", "10.0.0.7", "clip.MKV", "clip(10.0.0.7).MKV", 1},
                      NameCase{"own_format", "10.0.0.7", "clip.vzm", "clip(10.0.0.7).vzm", 2},
                      NameCase{"dots_in_name", "10.0.0.7", "Gate.1.mkv", "Gate.1(10.0.0.7).mkv", 1},
                      NameCase{"device_missing", "missing", "clip.mkv", "clip().mkv", 1},
                      NameCase{"no_dot", "10.0.0.7", "clip", "", 0},
                      NameCase{"dot_last", "10.0.0.7", "clip.", "", 0},
                      NameCase{"other_format", "10.0.0.7", "clip.avi", "", 0},
                      NameCase{"hostile_name", "10.0.0.7", "../../x/clip.mkv", "_.._x_clip(10.0.0.7).mkv", 1},
                      NameCase{"hostile_address", "../../up", "clip.mkv", "clip(_.._up).mkv", 1}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- the stream request -----------------------------------------------------------------------------

struct OpenCase {
    const char* name;
    VantoraMediaParam::StreamType type;
    ErrorCode serviceAnswer;
    // The value openResult must carry. A refusal by the service arrives as ResourceError, while a
    // stream type that is not a backup gives StreamTypeError.
    int result;
    Device::StreamType requested;  // checked when a request is sent
};

class ExportOpen : public ExportTest, public ::testing::WithParamInterface<OpenCase> {};

TEST_P(ExportOpen, OnlyABackupStreamIsAskedForWithItsEndExtended) {
    const OpenCase& c = GetParam();
    // Set before Open(), because the scripted answer reads it while the request is being served.
    m_openCode = c.serviceAnswer;
    Open(c.type);
    EXPECT_EQ(m_results, std::vector<int>{c.result});
    // A live or playback type is turned down before the service hears of it, so there is no
    // request and no timer to clean up.
    if (c.result == MediaControlBase::StreamTypeError) {
        EXPECT_TRUE(Requests().empty());
        EXPECT_FALSE(m_control->receiveTimer()->isActive());
        return;
    }
    ASSERT_NE(m_open, nullptr);
    const auto& info = m_open->mediaRequestInfo;
    EXPECT_EQ(info.streamType, c.requested);
    EXPECT_EQ(info.startTime, kStart);
    // The request asks for one second more than the export's own end, so the stream can deliver a
    // frame at or past the end and finish the export by time instead of by silence.
    EXPECT_EQ(info.endTime, kEnd + 1000);
    EXPECT_EQ(info.trackId, 3);
    EXPECT_FLOAT_EQ(info.speed, 1.0f);
    EXPECT_TRUE(info.profileId.empty());
    EXPECT_EQ(m_open->mediaID, m_control->mediaId.toStdString());
    // Holds for the refused case as well: the timer is running after the failed open, and the
    // close below still sends its request.
    EXPECT_TRUE(m_control->receiveTimer()->isActive());
    m_control->close();
    Settle();
    EXPECT_EQ(Requests(), (std::vector<std::string>{"DeviceMediaOpen", "DeviceMediaClose"}));
}

INSTANTIATE_TEST_SUITE_P(
    Open, ExportOpen,
    ::testing::Values(
        OpenCase{"backup_high", VantoraMediaParam::BackupHigh, NoError, MediaControlBase::NoError, Device::BackupHigh},
        OpenCase{"backup_low", VantoraMediaParam::BackupLow, NoError, MediaControlBase::NoError, Device::BackupLow},
        OpenCase{"refused", VantoraMediaParam::BackupHigh, PermissionDenied, MediaControlBase::ResourceError,
                 Device::BackupHigh},
        OpenCase{"playback", VantoraMediaParam::PlaybackHigh, NoError, MediaControlBase::StreamTypeError,
                 Device::BackupHigh},
        OpenCase{"live", VantoraMediaParam::LiveAuto, NoError, MediaControlBase::StreamTypeError,
                 Device::BackupHigh}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- outcomes ------------------------------------------------------------------------------------------

// One step of a stream: a frame (video or audio at an offset from the start), a change of
// the free space, or a tick of the silence timer.
struct Step {
    enum Kind { VideoAt, AudioAt, FreeBytes, Tick } kind;
    // Milliseconds from the start for a frame, bytes for the free space; a tick ignores it.
    int64_t value;
};

struct OutcomeCase {
    const char* name;
    std::vector<Step> steps;
    std::vector<int> progress;
    std::vector<int> finished;
    // What is left in the queue at the end. These cases set up no writer, so nothing takes frames
    // out, and the counts show exactly which frames were accepted.
    int queuedVideo;
    int queuedAudio;
};

class ExportOutcomes : public ExportTest, public ::testing::WithParamInterface<OutcomeCase> {};

TEST_P(ExportOutcomes, ProgressAndOneEndReport) {
    const OutcomeCase& c = GetParam();
    Open();
    const FrameFunction handler = Handler();
    ASSERT_TRUE(handler);
    for (const Step& step : c.steps) {
        switch (step.kind) {
        case Step::VideoAt:
        case Step::AudioAt: {
            auto frame = step.kind == Step::VideoAt ? Video(kStart + step.value) : Audio(kStart + step.value);
            // Each frame is handed over on a thread of its own, as the handler is not called on
            // the control's thread in use. Joining at once keeps the steps in their listed order.
            std::thread stream([&] { handler(frame); });
            stream.join();
            break;
        }
        case Step::FreeBytes: m_freeBytes = step.value; break;
        // A failed assertion inside Tick() leaves just that function; the wrapper ends the test as
        // well.
        case Step::Tick: ASSERT_NO_FATAL_FAILURE(Tick()); break;
        }
    }
    Settle();
    EXPECT_EQ(Progress(), c.progress);
    EXPECT_EQ(Finished(), c.finished);
    EXPECT_EQ(static_cast<int>(m_control->frameQueue()->videoSize()), c.queuedVideo);
    // The queue gives the total and the video count, so the audio count is the difference.
    EXPECT_EQ(static_cast<int>(m_control->frameQueue()->size() - m_control->frameQueue()->videoSize()), c.queuedAudio);
}

// Plain int copies of the codes, since the expected lists hold int.
constexpr int kNoError = FileWriterBase::NoError;
constexpr int kTimeout = FileWriterBase::Timeout;
constexpr int kDiskFull = FileWriterBase::DiskFull;

// Video time alone moves the bar: the frame at 0 reports 1, the one at 2999 adds no step, and
// 150000 of 300000 is 50. At 299200 the share is 99.7, shown as 99, and as less than a second is
// missing, silence then counts as a good end. Audio up to 299900 gives no progress and ends in a
// timeout. The space limit is 52428800 bytes, 50 MiB: exactly that much is enough, one byte less
// ends the export at the next video frame, and later frames and ticks add no second report.
INSTANTIATE_TEST_SUITE_P(
    Outcomes, ExportOutcomes,
    ::testing::Values(
        OutcomeCase{"progress_steps",
                    {{Step::VideoAt, 0}, {Step::VideoAt, 2999}, {Step::AudioAt, 3000}, {Step::VideoAt, 150000},
                     {Step::VideoAt, 300000}},
                    {1, 50, 100},
                    {kNoError},
                    4,
                    1},
        OutcomeCase{"frames_after_the_end_are_not_queued",
                    {{Step::VideoAt, 300000}, {Step::VideoAt, 300040}, {Step::AudioAt, 300050}},
                    {100},
                    {kNoError},
                    1,
                    0},
        OutcomeCase{"end_reached_within_a_second_then_silence",
                    {{Step::VideoAt, 0}, {Step::VideoAt, 299200}, {Step::Tick, 0}, {Step::Tick, 0}},
                    {1, 99, 100},
                    {kNoError},
                    2,
                    0},
        OutcomeCase{"silence_from_the_start", {{Step::Tick, 0}}, {}, {kTimeout}, 0, 0},
        OutcomeCase{"short_stream",
                    {{Step::VideoAt, 0}, {Step::VideoAt, 150000}, {Step::Tick, 0}, {Step::Tick, 0}},
                    {1, 50},
                    {kTimeout},
                    2,
                    0},
        OutcomeCase{"audio_only", {{Step::AudioAt, 0}, {Step::AudioAt, 299900}, {Step::Tick, 0}, {Step::Tick, 0}},
                    {},
                    {kTimeout},
                    0,
                    2},
        OutcomeCase{"disk_full_once",
                    {{Step::VideoAt, 0},
                     {Step::FreeBytes, 52428799},
                     {Step::AudioAt, 40},
                     {Step::VideoAt, 80},
                     {Step::VideoAt, 120},
                     {Step::Tick, 0},
                     {Step::Tick, 0}},
                    {1},
                    {kDiskFull},
                    1,
                    1},
        OutcomeCase{"enough_space_at_the_threshold",
                    {{Step::FreeBytes, 52428800}, {Step::VideoAt, 300000}},
                    {100},
                    {kNoError},
                    1,
                    0}),
    [](const auto& info) { return std::string(info.param.name); });

// The writer's failure closes the stream and becomes the control's one end report.
TEST_F(ExportTest, AWriterFailureClosesAndIsPassedOn) {
    // A plain file takes the place of the export folder, so the writer cannot create anything
    // beneath it, whatever rights the test runs with.
    const QString blocked = m_folder.path() + "/blocked";
    QFile file(blocked);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    // The device has to be set before the writer is made, because its address goes into the file's
    // name. Open() below sets the parameters again, with track 3.
    m_control->setExportParam(VantoraMediaParam::BackupHigh, QString::fromStdString(kDevice), "1", -1, kStart, kEnd);
    m_control->initializeFileWriter(blocked, "clip.vzm", false, QString());
    Open();
    const FrameFunction handler = Handler();
    ASSERT_TRUE(handler);
    const auto frames = ClipFrames("h264-small.h264");
    ASSERT_FALSE(frames.empty());
    std::thread stream([&] {
        for (size_t i = 0; i < frames.size(); ++i) {
            const auto& clip = static_cast<const Media::VideoSourceFrame&>(*frames[i]);
            // The clip's frames are copied because their times are replaced: frame i is placed 40
            // ms times i after the export's start, inside the requested span.
            auto frame = std::make_shared<Media::VideoSourceFrame>(clip.data, clip.dataSize);
            frame->codecType = clip.codecType;
            frame->frameType = clip.frameType;
            frame->ptsMsec = kStart + 40 * static_cast<int64_t>(i);
            handler(frame);
        }
    });
    stream.join();
    ASSERT_TRUE(WaitUntil([&] {
        // The failure is not reported from this thread's own calls, so each poll also runs the
        // queued work that brings the report in.
        Settle();
        return !Finished().empty();
    }));
    // One more round gives a second report the chance to arrive, so the comparison with a single
    // entry really shows there was one.
    Settle();
    EXPECT_EQ(Finished(), std::vector<int>{FileWriterBase::FileWriteFailed});
    // The test never calls close() here; the close request comes from the control's own reaction
    // to the failure.
    EXPECT_EQ(Requests(), (std::vector<std::string>{"DeviceMediaOpen", "DeviceMediaClose"}));
    EXPECT_FALSE(m_control->receiveTimer()->isActive());
}

// The frames reach the end before the writer has tried its file (the Matroska writer waits a
// second for audio first): the end is the writer's close, a failure then included.
struct WriterEndCase {
    const char* name;
    const char* fileName;
    bool intoAFile;  // the folder is a file: the writer cannot open its own
    // The one code writeFinished must carry, which also decides whether a file, a full bar and a
    // good close are expected.
    int finished;
    bool keyFrames = true;  // false: the clip's key frames are left out, so no file can start
};

class ExportWriterEnds : public ExportTest, public ::testing::WithParamInterface<WriterEndCase> {};

TEST_P(ExportWriterEnds, TheEndWaitsForTheWritersClose) {
    const WriterEndCase& c = GetParam();
    QString folder = m_folder.path();
    if (c.intoAFile) {
        folder += "/blocked";
        QFile file(folder);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    const auto frames = ClipFrames("h264-small.h264");
    ASSERT_FALSE(frames.empty());
    // The end is the time of the clip's last frame, so delivering the clip reaches the end
    // exactly: ten frames give 9 x 40 = 360 ms.
    const int64_t end = kStart + 40 * static_cast<int64_t>(frames.size() - 1);
    m_control->setExportParam(VantoraMediaParam::BackupHigh, QString::fromStdString(kDevice), "1", -1, kStart, end);
    m_control->initializeFileWriter(folder, c.fileName, false, QString());
    // Opened directly and not through Open(), which would set the end back to kEnd; the clip would
    // then stop far short of it.
    m_control->open();
    Settle();
    const FrameFunction handler = Handler();
    ASSERT_TRUE(handler);
    std::thread stream([&] {
        for (size_t i = 0; i < frames.size(); ++i) {
            const auto& clip = *frames[i];
            // Skipped frames keep their place in time, since the stamp comes from the index; the
            // remaining frames still run up to the export's end.
            if (!c.keyFrames && clip.frameType == Media::VideoFrameType::Key) {
                continue;
            }
            auto frame = std::make_shared<Media::VideoSourceFrame>(clip.data, clip.dataSize);
            frame->codecType = clip.codecType;
            frame->frameType = clip.frameType;
            frame->width = clip.width;
            frame->height = clip.height;
            frame->ptsMsec = kStart + 40 * static_cast<int64_t>(i);
            handler(frame);
        }
    });
    stream.join();
    ASSERT_TRUE(WaitUntil([&] {
        Settle();
        return !Finished().empty();
    }));
    Settle();
    EXPECT_EQ(Finished(), std::vector<int>{c.finished});
    const std::vector<int> progress = Progress();
    ASSERT_FALSE(progress.empty());
    // The address is put in after the base name, so the finished file begins with "clip(" whatever
    // follows.
    const QStringList files = QDir(m_folder.path()).entryList({"clip(*"}, QDir::Files);
    if (c.finished == FileWriterBase::NoError) {
        EXPECT_EQ(progress.back(), 100);
        ASSERT_EQ(files.size(), 1) << files.join(',').toStdString();
        // The control must name the file that is really in the folder, with its full path.
        EXPECT_EQ(m_control->writtenFiles(), QStringList{m_folder.path() + "/" + files.first()});
    } else {
        EXPECT_EQ(progress.back(), 99) << "a full bar is kept for a finished file";
        EXPECT_TRUE(files.isEmpty()) << files.join(',').toStdString();
    }
    // True just for the Matroska case without key frames. A file that could not be opened is a
    // failure of another kind, and the own format counts its file of info sections as written.
    EXPECT_EQ(m_control->nothingWritten(), !c.keyFrames && c.finished != FileWriterBase::NoError);
    // The stream's close (the item's, after a good end) tells the service whether the file was
    // made, for its audit entry.
    m_control->close();
    Settle();
    // After a failure the control has already closed the stream by itself, after a good end the
    // close() above does it. One entry in the list shows that the service is told once either way,
    // with the right flag.
    std::vector<bool> closedAsFailed;
    const auto calls = Service().Calls();
    for (auto i = m_before; i < calls.size(); ++i) {
        if (calls[i].operation == "DeviceMediaClose") {
            // The cast relies on the operation's name having been checked just before; the record
            // holds requests of several types under one base pointer.
            closedAsFailed.push_back(std::static_pointer_cast<Device::DeviceMediaCloseRequest>(calls[i].request)->exportFailed);
        }
    }
    EXPECT_EQ(closedAsFailed, std::vector<bool>{c.finished != FileWriterBase::NoError});
}

// Each format is run to a good end, into a folder that is a file, and without key frames. The
// formats part ways in the last case: Matroska ends with FileWriteFailed, the own format with
// NoError.
INSTANTIATE_TEST_SUITE_P(
    WriterEnds, ExportWriterEnds,
    ::testing::Values(WriterEndCase{"matroska", "clip.mkv", false, FileWriterBase::NoError},
                      WriterEndCase{"own_format", "clip.vzm", false, FileWriterBase::NoError},
                      WriterEndCase{"matroska_cannot_open", "clip.mkv", true, FileWriterBase::FileWriteFailed},
                      WriterEndCase{"own_format_cannot_open", "clip.vzm", true, FileWriterBase::FileWriteFailed},
                      WriterEndCase{"matroska_without_a_key_frame", "clip.mkv", false, FileWriterBase::FileWriteFailed,
                                    false},
                      // The own format's file then has its info sections alone, and is kept.
                      WriterEndCase{"own_format_without_a_key_frame", "clip.vzm", false, FileWriterBase::NoError,
                                    false}),
    [](const auto& info) { return std::string(info.param.name); });

// Without a factory set the export item makes the real control: the whole chain from the
// item to the service and into the file runs.
TEST_F(ExportTest, TheItemRunsTheRealControlIntoTheFile) {
    Media::ExportMediaRequest request;
    request.deviceId = QString::fromStdString(kDevice);
    request.channelId = "1";
    request.startTime = kStart;
    request.endTime = kStart + 360;  // the last of the clip's ten frames
    request.filePath = m_folder.path();
    request.fileName = "span.vzm";
    request.streamType = VantoraMediaParam::BackupLow;
    // The item makes a control of its own. The fixture's control stays unopened, so the request
    // caught by the scripted answer is the item's.
    Media::ExportMediaItem item;
    item.setRequest(request);
    std::vector<int> progress;
    std::vector<bool> ends;
    QObject::connect(&item, &Media::ExportMediaItem::progressChanged, [&](int value) { progress.push_back(value); });
    QObject::connect(&item, &Media::ExportMediaItem::endExport,
                     [&](Media::ExportMediaItem*, bool failed) { ends.push_back(failed); });
    QStringList written;
    QObject::connect(&item, &Media::ExportMediaItem::written, [&](const QStringList& files) { written = files; });
    item.startExport();
    ASSERT_NE(dynamic_cast<ExportMediaControl*>(item.control()), nullptr);
    Settle();
    const FrameFunction handler = Handler();
    ASSERT_TRUE(handler);
    // The stream type chosen in the request must come through the item and the control unchanged,
    // here the low backup stream and not the high one used elsewhere.
    EXPECT_EQ(m_open->mediaRequestInfo.streamType, Device::BackupLow);
    const auto frames = ClipFrames("h264-small.h264");
    ASSERT_FALSE(frames.empty());
    std::thread stream([&] {
        for (size_t i = 0; i < frames.size(); ++i) {
            const auto& clip = *frames[i];
            auto frame = std::make_shared<Media::VideoSourceFrame>(clip.data, clip.dataSize);
            frame->codecType = clip.codecType;
            frame->frameType = clip.frameType;
            frame->width = clip.width;
            frame->height = clip.height;
            frame->ptsMsec = kStart + 40 * static_cast<int64_t>(i);
            handler(frame);
        }
    });
    stream.join();
    // Waiting for endExport covers the writer's close too, so the file can be looked at right
    // afterwards.
    ASSERT_TRUE(WaitUntil([&] {
        Settle();
        return !ends.empty();
    }));
    EXPECT_EQ(ends, std::vector<bool>{false});
    ASSERT_FALSE(progress.empty());
    EXPECT_EQ(progress.back(), 100);
    EXPECT_EQ(item.control(), nullptr);  // closed and gone, which finished the file
    const QStringList files = QDir(m_folder.path()).entryList({"span(10.0.0.7)*.vzm"}, QDir::Files);
    ASSERT_EQ(files.size(), 1);
    // A name in the folder is not enough; the file has to hold data.
    EXPECT_GT(QFileInfo(m_folder.path() + "/" + files[0]).size(), 0);
    // Where the file went, for its row to say.
    EXPECT_EQ(written, QStringList{m_folder.path() + "/" + files[0]});
    // The item keeps the list it sent with the signal, so it can still be asked after its control
    // is gone.
    EXPECT_EQ(item.writtenFiles(), written);
}

// The free space of the export's volume as the file system counts it for the user, read for
// every frame: what QStorageInfo reads (others may write meanwhile: within a margin), and -1
// for a folder that is not there.
TEST(ExportFreeSpace, AvailableBytesIsWhatTheVolumeOffersTheUser) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const int64_t available = Media::AvailableBytes(folder.path());
    const int64_t reference = QStorageInfo(folder.path()).bytesAvailable();
    EXPECT_GT(available, 0);
    // The two readings are taken one after the other while other programs may write, so they have
    // to agree within 256 MiB, not exactly.
    EXPECT_LT(std::llabs(available - reference), int64_t{256} * 1048576);
    // The answer -1 keeps a folder that cannot be read apart from a full disk, which would be 0.
    EXPECT_EQ(Media::AvailableBytes(folder.path() + "/missing"), -1);
    EXPECT_EQ(Media::AvailableBytes(QString()), -1);
}

} // namespace
} // namespace Vantora::Test::Live
