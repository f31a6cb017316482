// Local recording in the device media control: the names it gives the writer, its silent
// refusals, its duration timer, what ends it, a writer that fails, and the hand-off of frames
// on a stream thread while the GUI thread starts and stops recordings.
#include "LiveTestSupport.h"
#include "MediaClips.h"
#include "WaitUntil.h"

#include "MediaControl/CoreServiceMediaControl.h"
#include "MediaSource/SafeMediaSourceFrameHandler.h"
#include "Export/FileWriteManager.h"
#include "Player/VantoraMediaPlayer.h"

#include "DeviceEvents.h"
#include "DeviceRequests.h"
#include "DeviceStatusEvents.h"
#include "QLocalSettings.h"
#include "ServiceEvents.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace Vantora::Test::Live {
namespace {

using Media::CoreServiceMediaControl;
using Media::FileWriteManager;
using Media::MediaControlBase;
using Media::VantoraMediaParam;

// Shared by the snapshot, the opens and the injected events, so that all of them address the same
// device.
const std::string kDevice = "rec-dev";
using FrameFunction = std::function<void(const std::shared_ptr<Media::MediaSourceFrameBase>&)>;

// Builds the full state the bridge starts from: one user whose group may play back, and one
// connected device with one channel. The login ID matches the one the environment logs in with.
// Only the host varies, because it becomes part of the recorded file's name.
std::shared_ptr<Core::FullInfoEvent> Snapshot(const std::string& host) {
    auto info = std::make_shared<Core::FullInfoEvent>();
    Core::UserGroup group;
    group.userGroupID = "g";
    group.permission.playback = true;
    info->userGroups["g"] = group;
    Core::User user;
    user.userID = "u";
    user.loginID = "admin";
    user.userGroupID = "g";
    info->users["u"] = user;
    Device::Device device;
    device.deviceID = kDevice;
    device.connectInfo.host = host;
    Device::Device::Channel channel;
    channel.deviceID = kDevice;
    channel.channelID = "1";
    channel.name = "Gate.1";
    channel.highProfile = "1";
    channel.lowProfile = "2";
    channel.supportLive = true;
    channel.supportPlayback = true;
    device.channels["1"] = channel;
    Device::DeviceStatus status;
    status.deviceID = kDevice;
    status.status = Device::Connected;
    Device::ChannelStatus channelStatus;
    channelStatus.deviceID = kDevice;
    channelStatus.channelID = "1";
    // The channel_gone_bad case later sends 0 for this same channel, and that change has to end
    // the recording.
    channelStatus.status = 2;
    status.channelStatuses["1"] = channelStatus;
    info->devices[kDevice] = device;
    info->devicesStatus[kDevice] = status;
    return info;
}

// One open control of the scripted device; the frame function of its last open is kept.
class RecordingTest : public ::testing::Test {
public:
    void SetUp() override { Prepare("10.0.0.5"); }

    // Kept apart from SetUp so that a derived fixture can choose the host. The snapshot is sent
    // and settled before the control is made, so the device is already known when a test opens it.
    void Prepare(const std::string& host) {
        ASSERT_TRUE(m_folder.isValid());
        Send(Snapshot(host));
        // Each open request carries the function that takes the stream's frames. Keeping it lets a
        // test play the device's part and push frames itself; a later open replaces the earlier
        // function. The mutex covers the hand-over between the service's worker and the test
        // thread.
        Service().Answer("DeviceMediaOpen", [this](const std::shared_ptr<RequestBase>& request) {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_handler = static_cast<const Device::DeviceMediaOpenRequest&>(*request).mediaRequestInfo.mediaStreamHandler;
            return std::vector<std::shared_ptr<ResponseBase>>{std::make_shared<ResponseBase>()};
        });
        // The count belongs to a process-wide manager, so the tests measure against the value
        // found here instead of assuming zero.
        m_before = Manager().runningLocalRecordings.load();
        m_control = std::make_unique<CoreServiceMediaControl>(std::make_shared<ManualClock>(), false);
        QObject::connect(m_control.get(), &MediaControlBase::localRecordingTimeout, m_control.get(),
                         [this] { ++m_timeouts; });
    }
    void TearDown() override {
        // The order matters: the control goes first, then Settle lets what it still had under way
        // finish, and only then is the answer removed. That answer captures this fixture and must
        // not outlive it.
        m_control.reset();
        Settle();
        Service().Answer("DeviceMediaOpen", nullptr);
        // Some tests write the count directly, so it is put back for the next test.
        Manager().runningLocalRecordings = m_before;
    }

    static FileWriteManager& Manager() { return *FileWriteManager::getInstance(); }
    // Recordings started since Prepare, for instance 1 while a single one runs, whatever the count
    // was before.
    int Running() const { return Manager().runningLocalRecordings.load() - m_before; }

    // The parameters must be in place before open() reads them. Settle waits until the request has
    // been answered, so a test can fetch the frame function right afterwards.
    void Open(VantoraMediaParam::StreamType type = VantoraMediaParam::LiveHigh) {
        m_control->mediaParam.streamType = type;
        m_control->mediaParam.deviceId = QString::fromStdString(kDevice);
        m_control->mediaParam.channelId = "1";
        m_control->mediaParam.sessionId = "s";
        m_control->open();
        Settle();
    }
    // Returns a copy, so the caller can invoke it for as long as it likes without holding the
    // lock.
    FrameFunction Handler() {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_handler;
    }
    QString Folder() const { return m_folder.path(); }
    QStringList Files(const QString& folder) const {
        return QDir(folder).entryList(QDir::Files | QDir::NoDotAndDotDot, QDir::Name);
    }

    // The members are public because the functions in EndCase act on the fixture from outside the
    // class.
    QTemporaryDir m_folder;
    std::unique_ptr<CoreServiceMediaControl> m_control;
    std::mutex m_mutex;
    FrameFunction m_handler;
    int m_timeouts = 0;
    int32_t m_before = 0;
};

// Clip frames stamped 40 ms apart from `startMsec`, handed over on a stream thread of its own;
// without `keyFrames` the clip's key frames are left out.
void Stream(const FrameFunction& handler, int count, int64_t startMsec = 1700000000000LL, bool keyFrames = true) {
    const auto frames = ClipFrames("h264-small.h264");
    // A fatal assertion leaves only this function; a caller that must stop as well wraps the call
    // in ASSERT_NO_FATAL_FAILURE.
    ASSERT_FALSE(frames.empty());
    // Capturing by reference works because the thread is joined before this function returns. The
    // join also means that each frame has been handed over by the time the caller goes on.
    std::thread stream([&] {
        for (int i = 0; i < count; ++i) {
            const auto& clip = frames[static_cast<size_t>(i) % frames.size()];
            // A skipped key frame still uses up its index, so the frames after it keep their time
            // stamps and a gap stays where it was.
            if (!keyFrames && clip->frameType == Media::VideoFrameType::Key) {
                continue;
            }
            // A new frame object is made for each hand-over, because the clip repeats when count
            // exceeds its length and every pass needs its own time stamp.
            auto frame = std::make_shared<Media::VideoSourceFrame>(clip->data, clip->dataSize);
            frame->codecType = clip->codecType;
            frame->frameType = clip->frameType;
            frame->width = clip->width;
            frame->height = clip->height;
            // Five frames from start S are stamped S, S+40 and so on up to S+160, so a caller that
            // adds 200 for its next batch continues without a gap or an overlap.
            frame->ptsMsec = startMsec + 40 * i;
            handler(frame);
        }
    });
    stream.join();
}

struct NameCase {
    // Becomes the suffix of the test's name, so it must be unique in its list and use only
    // letters, digits and underscores.
    const char* name;
    std::string host;
    QString fileName;
    QString handed;  // the name the writer gets; empty: refused
};

// Overrides SetUp instead of extending it, so Prepare runs once, with the case's own host in the
// snapshot.
class RecordingNames : public RecordingTest, public ::testing::WithParamInterface<NameCase> {
public:
    void SetUp() override { Prepare(GetParam().host); }
};

TEST_P(RecordingNames, TheWriterGetsTheSanitisedNameWithTheAddress) {
    Open();
    const NameCase& c = GetParam();
    const bool started = m_control->setLocalRecording(true, Folder(), c.fileName, 0);
    // A refused name must leave no trace: no recording flag, an empty file name and no slot taken
    // in the manager's count.
    EXPECT_EQ(started, !c.handed.isEmpty());
    EXPECT_EQ(m_control->isLocalRecording(), started);
    EXPECT_EQ(m_control->localRecordingFileName(), c.handed);
    EXPECT_EQ(Running(), started ? 1 : 0);
    // Also called after a refusal, where it must not push the count below its starting value.
    m_control->setLocalRecording(false, Folder(), c.fileName, 0);
    Settle();
    // Whatever the name, nothing lands outside the folder.
    QDir parent(Folder());
    // Looks one level above the recording folder for entries whose names carry pieces of the
    // inputs, which is where a surviving "../" would lead.
    parent.cdUp();
    EXPECT_EQ(parent.entryList({"*10.0.0.5*", "*evil*", "*passwd*"}, QDir::AllEntries).size(), 0);
    EXPECT_EQ(Running(), 0);
}

// The expected names show the rules. Slashes and colons turn into underscores and leading dots are
// dropped, so the address ../evil/x becomes .._evil_x and then _evil_x. Only the part after the
// last dot counts as the suffix: Gate.1.vzm keeps its inner dot, and .MKV is accepted with its
// case kept. A missing, empty or different suffix is refused.
INSTANTIATE_TEST_SUITE_P(
    Names, RecordingNames,
    ::testing::Values(NameCase{"matroska", "10.0.0.5", "Lobby.mkv", "Lobby(10.0.0.5).mkv"},
                      NameCase{"upper_suffix", "10.0.0.5", "Lobby.MKV", "Lobby(10.0.0.5).MKV"},
                      NameCase{"own_format_with_dots", "10.0.0.5", "Gate.1.vzm", "Gate.1(10.0.0.5).vzm"},
                      NameCase{"no_dot", "10.0.0.5", "Lobby", ""},
                      NameCase{"dot_last", "10.0.0.5", "Lobby.", ""},
                      NameCase{"other_format", "10.0.0.5", "Lobby.avi", ""},
                      NameCase{"hostile_name", "10.0.0.5", "../../etc/passwd.mkv", "_.._etc_passwd(10.0.0.5).mkv"},
                      NameCase{"hostile_address", "../evil/x", "Lobby.vzm", "Lobby(_evil_x).vzm"},
                      NameCase{"ipv6_address", "fe80::1", "Lobby.mkv", "Lobby(fe80__1).mkv"}),
    [](const auto& info) { return std::string(info.param.name); });

// alreadyRunning is added to the manager's count before the start, and started is the answer
// expected from it. The last case is the one that must succeed, to pin the limit from both sides.
struct RefusalCase {
    const char* name;
    bool open;
    VantoraMediaParam::StreamType type;
    int alreadyRunning;
    bool started;
};

class RecordingRefusals : public RecordingTest, public ::testing::WithParamInterface<RefusalCase> {};

TEST_P(RecordingRefusals, RefusedSilentlyAndNothingMade) {
    const RefusalCase& c = GetParam();
    if (c.open) {
        Open(c.type);
    }
    // Writing the count stands in for that many real recordings. From a base of 0, 15 leaves one
    // slot and the start succeeds, while 16 leaves none and it is refused.
    Manager().runningLocalRecordings = m_before + c.alreadyRunning;
    // Five minutes are asked for so that the timer check below means something: a recording
    // without a duration has no timer either.
    EXPECT_EQ(m_control->setLocalRecording(true, Folder(), "Lobby.mkv", 5), c.started);
    EXPECT_EQ(m_control->isLocalRecording(), c.started);
    EXPECT_EQ(m_control->writeDurationTimer() != nullptr, c.started);
    EXPECT_EQ(Running(), c.alreadyRunning + (c.started ? 1 : 0));
    EXPECT_EQ(m_timeouts, 0);
    // The answer is false whether or not a recording was running, so the signal count below is
    // what tells the two apart: one signal for a recording that ended, none for a refusal.
    EXPECT_FALSE(m_control->stopLocalRecording());
    EXPECT_EQ(Running(), c.alreadyRunning);
    EXPECT_EQ(m_timeouts, c.started ? 1 : 0);
    // Holds for the started case too, because no frame was ever handed over.
    EXPECT_TRUE(Files(Folder()).isEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    Refusals, RecordingRefusals,
    ::testing::Values(RefusalCase{"closed", false, VantoraMediaParam::LiveHigh, 0, false},
                      RefusalCase{"playback_stream", true, VantoraMediaParam::PlaybackHigh, 0, false},
                      RefusalCase{"backup_stream", true, VantoraMediaParam::BackupHigh, 0, false},
                      RefusalCase{"limit_reached", true, VantoraMediaParam::LiveHigh, 16, false},
                      RefusalCase{"last_free_slot", true, VantoraMediaParam::LiveAuto, 15, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(RecordingTest, TheDurationTimerEndsTheRecording) {
    Open();
    ASSERT_TRUE(m_control->setLocalRecording(true, Folder(), "Lobby.mkv", 5));
    QTimer* timer = m_control->writeDurationTimer();
    ASSERT_NE(timer, nullptr);
    EXPECT_TRUE(timer->isActive());
    // The duration is given in minutes and the timer runs in milliseconds: 5 * 60 * 1000 = 300000.
    EXPECT_EQ(timer->interval(), 300000);
    // Restarting with 0 makes the timer fire at the next event processing, so the test takes the
    // real timeout path without waiting five minutes. ManualClock has no influence on a QTimer.
    timer->start(0);
    ASSERT_TRUE(WaitUntil([&] {
        // The timer belongs to this thread, so it can fire only while the thread processes events;
        // waiting without this call would never end the recording.
        RunPostedEvents();
        return !m_control->isLocalRecording();
    }));
    EXPECT_EQ(m_timeouts, 1);
    EXPECT_EQ(Running(), 0);
    // The control no longer offers the timer once the recording has ended, so the pointer taken
    // above must not be used from here on.
    EXPECT_EQ(m_control->writeDurationTimer(), nullptr);

    // Without minutes it runs until stopped.
    ASSERT_TRUE(m_control->setLocalRecording(true, Folder(), "Lobby.mkv", 0));
    // This recording is left running on purpose; TearDown destroys the control with it.
    EXPECT_EQ(m_control->writeDurationTimer(), nullptr);
}

TEST_F(RecordingTest, StartingAgainEndsTheOldFileFirst) {
    Open();
    ASSERT_TRUE(m_control->setLocalRecording(true, Folder(), "One.mkv", 0));
    // Ten frames bring a key frame, without which the first recording would leave no file to
    // check. They are all handed over before the second start.
    ASSERT_NO_FATAL_FAILURE(Stream(Handler(), 10));
    ASSERT_TRUE(m_control->setLocalRecording(true, Folder(), "Two.vzm", 0));
    // The implied end of the first recording is signalled like any other, and its slot is given
    // back: the count is 1, not 2.
    EXPECT_EQ(m_timeouts, 1);
    EXPECT_EQ(Running(), 1);
    EXPECT_EQ(m_control->localRecordingFileName(), "Two(10.0.0.5).vzm");
    // The first writer was destroyed, which closed its file.
    const QStringList files = Files(Folder());
    // Only the first recording shows up, since the second has not received a frame.
    ASSERT_EQ(files.size(), 1) << files.join(',').toStdString();
    // Start and suffix are checked separately because the writer puts something of its own between
    // the address and the suffix.
    EXPECT_TRUE(files[0].startsWith("One(10.0.0.5)")) << files[0].toStdString();
    EXPECT_TRUE(files[0].endsWith(".mkv")) << files[0].toStdString();
}

struct EndCase {
    const char* name;
    // Takes the fixture as an argument because the cases are built when the tests are registered,
    // before any fixture or control exists.
    std::function<void(RecordingTest&)> end;
};

class RecordingEnds : public RecordingTest, public ::testing::WithParamInterface<EndCase> {};

TEST_P(RecordingEnds, TheStreamEndingEndsTheRecordingAndAReopenIsNotRecorded) {
    Open();
    ASSERT_TRUE(m_control->setLocalRecording(true, Folder(), "Lobby.mkv", 0));
    GetParam().end(*this);
    Settle();
    EXPECT_FALSE(m_control->isLocalRecording());
    EXPECT_EQ(m_timeouts, 1);
    EXPECT_EQ(Running(), 0);
    // Not every way of ending schedules a reopen, so the timer may be missing or idle. Where it is
    // active, the reopened stream must not bring the recording back.
    QTimer* reopen = m_control->reopenTimer();
    if (reopen != nullptr && reopen->isActive()) {
        // Skips the reopen delay. Once the timer is idle, Settle lets the new open be answered, so
        // the checks below see the state after it.
        reopen->start(0);
        ASSERT_TRUE(WaitUntil([&] {
            RunPostedEvents();
            return !reopen->isActive();
        }));
        Settle();
    }
    EXPECT_FALSE(m_control->isLocalRecording());
    EXPECT_EQ(Running(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Ends, RecordingEnds,
    ::testing::Values(EndCase{"close", [](RecordingTest& t) { t.m_control->close(); }},
                      EndCase{"sleep", [](RecordingTest& t) { t.m_control->sleep(true); }},
                      EndCase{"stream_type_change",
                              [](RecordingTest& t) { t.m_control->changeStreamType(VantoraMediaParam::LiveLow); }},
                      EndCase{"media_disconnected",
                              [](RecordingTest& t) {
                                  auto lost = std::make_shared<Device::MediaDisconnectedEvent>();
                                  lost->deviceID = kDevice;
                                  lost->channelID = "1";
                                  // The ID is read from the open control, so that the event names
                                  // the stream that is being recorded and not some other one.
                                  lost->mediaID = t.m_control->mediaId.toStdString();
                                  Send(lost);
                              }},
                      EndCase{"channel_gone_bad",
                              [](RecordingTest& t) {
                                  auto event = std::make_shared<Device::ChannelStatusEvent>();
                                  event->deviceID = kDevice;
                                  Device::ChannelStatus entry;
                                  entry.deviceID = kDevice;
                                  entry.channelID = "1";
                                  entry.status = 0;
                                  event->channelStatuses["1"] = entry;
                                  Send(event);
                              }}),
    [](const auto& info) { return std::string(info.param.name); });

// The writer cannot make its folder (a file stands there): its failure ends the recording
// instead of a tile that shows a recording while nothing is written.
TEST_F(RecordingTest, AWriterFailureEndsTheRecording) {
    for (const QString fileName : {"Lobby.mkv", "Lobby.vzm"}) {
        SCOPED_TRACE(fileName.toStdString());
        // Both formats share one fixture, so the count of the first round has to be cleared before
        // the second.
        m_timeouts = 0;
        Open();
        const QString blocked = Folder() + "/blocked";
        QFile file(blocked);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.close();
        // The start itself succeeds although the folder cannot be made. The failure shows only
        // later, once frames reach the writer.
        ASSERT_TRUE(m_control->setLocalRecording(true, blocked, fileName, 0));
        // The Matroska writer waits a second for audio before it opens the file: frames keep
        // coming until the failure is heard.
        int64_t pts = 1700000000000LL;
        // Each pass hands over five frames on a stream thread and then processes events here,
        // because the control learns of the failure through this thread's queue. The time stamp
        // moves on by 200 per pass, which keeps the stream continuous.
        ASSERT_TRUE(WaitUntil([&] {
            Stream(Handler(), 5, pts += 200);
            RunPostedEvents();
            return !m_control->isLocalRecording();
        }));
        EXPECT_EQ(m_timeouts, 1);
        EXPECT_EQ(Running(), 0);
        EXPECT_TRUE(m_control->lastLocalRecording().failed);
        // Closes the stream so that the next format starts from a fresh open.
        m_control->close();
        Settle();
        QFile::remove(blocked);
    }
}

// Whether a stopped recording left a file: none when it stopped before its first key frame,
// and no empty file either; the file under its final name when a key frame had come.
TEST_F(RecordingTest, AStopTellsWhetherAFileWasWritten) {
    for (const QString fileName : {"Lobby.mkv", "Lobby.vzm"}) {
        for (const bool keyFrames : {false, true}) {
            SCOPED_TRACE(fileName.toStdString() + (keyFrames ? " with key frames" : " without a key frame"));
            // A folder for each combination, so the file count below speaks for this round alone.
            QTemporaryDir folder;
            ASSERT_TRUE(folder.isValid());
            Open();
            ASSERT_TRUE(m_control->setLocalRecording(true, folder.path(), fileName, 0));
            Stream(Handler(), 10, 1700000000000LL, keyFrames);
            // The return value is the recording state after the call, so false here means that the
            // stop worked. The folder and name are left empty because a stop does not need them.
            EXPECT_FALSE(m_control->setLocalRecording(false, QString(), QString(), 0));
            const MediaControlBase::LocalRecordingResult ended = m_control->lastLocalRecording();
            EXPECT_FALSE(ended.failed);
            const QStringList files = QDir(folder.path()).entryList(QDir::Files);
            if (keyFrames) {
                ASSERT_EQ(files.size(), 1);
                // Compares full paths, so the reported result must name exactly the file found on
                // disk.
                EXPECT_EQ(ended.files, QStringList{folder.path() + "/" + files.first()});
                EXPECT_TRUE(files.first().startsWith("Lobby(10.0.0.5)_")) << files.first().toStdString();
            } else {
                EXPECT_TRUE(ended.files.isEmpty()) << ended.files.join(',').toStdString();
                EXPECT_TRUE(files.isEmpty()) << files.join(',').toStdString();
            }
            m_control->close();
            Settle();
        }
    }
}

// Frames flow from a stream thread while the GUI thread starts and stops recordings, and
// while writers fail under them: the hand-off never meets a writer being destroyed.
TEST_F(RecordingTest, HandOffLifetimeWhileFramesFlow) {
    Open();
    const FrameFunction handler = Handler();
    ASSERT_TRUE(handler);
    const auto frames = ClipFrames("h264-small.h264");
    ASSERT_FALSE(frames.empty());
    std::atomic<bool> stop{false};
    std::thread stream([&] {
        int64_t pts = 1700000000000LL;
        // Runs without any pause, so that starts, stops and failures on the other thread fall at
        // many different points of a hand-over.
        for (size_t i = 0; !stop.load(); ++i) {
            const auto& clip = frames[i % frames.size()];
            auto frame = std::make_shared<Media::VideoSourceFrame>(clip->data, clip->dataSize);
            frame->codecType = clip->codecType;
            frame->frameType = clip->frameType;
            frame->width = clip->width;
            frame->height = clip->height;
            // The time is advanced before it is assigned, so it rises steadily across all
            // recordings, whichever of them is running.
            frame->ptsMsec = pts += 40;
            handler(frame);
        }
    });
    const QString blocked = Folder() + "/blocked";
    QFile file(blocked);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    for (int i = 0; i < 12; ++i) {
        // Rounds 2, 5, 8 and 11 fail. Even rounds use .mkv and odd ones .vzm, so each format fails
        // twice and is stopped normally four times.
        const bool failing = i % 3 == 2;
        const QString name = QString(i % 2 == 0 ? "Run%1.mkv" : "Run%1.vzm").arg(i);
        ASSERT_TRUE(m_control->setLocalRecording(true, failing ? blocked : Folder(), name, 0));
        if (failing) {
            // A failing round is not stopped by hand; it must end by itself before the next start,
            // or that start would be what ends it.
            ASSERT_TRUE(WaitUntil([&] {
                RunPostedEvents();
                return !m_control->isLocalRecording();
            }));
        } else {
            RunPostedEvents();
            // The stop comes while frames still flow, so the writer is taken away from a stream
            // that is in use.
            m_control->setLocalRecording(false, Folder(), name, 0);
        }
    }
    // The thread uses locals of this test and a handler that leads into the control, so it has to
    // finish before either goes away.
    stop = true;
    stream.join();
    EXPECT_EQ(Running(), 0);
    // Each round signals its end exactly once, by the stop in eight rounds and by the failure in
    // four.
    EXPECT_EQ(m_timeouts, 12);
}

// The tile's player takes the control's answer as its recording state, and a writer that
// fails clears it again instead of showing a recording while nothing is written.
TEST_F(RecordingTest, ThePlayersStateFollowsTheControlAndAWriterFailure) {
    QLocalSettings* settings = Bridge().Settings();
    ASSERT_NE(settings, nullptr);
    // The settings belong to the process-wide bridge and outlive this test, so the path is
    // remembered here and put back at the end.
    const QString savedPath = settings->localRecordingPath();
    const QString blocked = Folder() + "/blocked";
    QFile file(blocked);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    settings->setLocalRecordingPath(blocked);
    settings->setLocalRecordingFormat(0);
    settings->setLocalRecordingTime(0);

    // The player works with a control of its own; the fixture's m_control stays closed throughout
    // this test.
    Media::VantoraMediaPlayer recorded;
    recorded.setCameraType(VantoraMediaParam::PlaybackHigh, QString(), QString::fromStdString(kDevice), "1");
    recorded.open();
    Settle();
    recorded.setLocalRecording(true, "Lobby");
    EXPECT_FALSE(recorded.localRecordingStatus());  // a recorded stream is not recorded again
    recorded.close();
    Settle();

    Media::VantoraMediaPlayer player;
    int changes = 0;
    QObject::connect(&player, &Media::VantoraMediaPlayer::localRecordingStatusChanged, [&] { ++changes; });
    std::vector<int> ends;
    QObject::connect(&player, &Media::VantoraMediaPlayer::localRecordingEnded, [&](int result, QString) { ends.push_back(result); });
    player.setCameraType(VantoraMediaParam::LiveHigh, QString(), QString::fromStdString(kDevice), "1");
    player.open();
    Settle();
    player.setLocalRecording(true, "Lobby");
    EXPECT_TRUE(player.localRecordingStatus());
    EXPECT_EQ(player.localRecordingPath(), blocked);
    // The count is the manager's, so it includes a recording started through the player.
    EXPECT_EQ(Running(), 1);
    int64_t pts = 1700000000000LL;
    EXPECT_TRUE(WaitUntil([&] {
        // Handler() returns the function from the latest open request, which here is the player's,
        // so these frames reach the player's recording.
        Stream(Handler(), 5, pts += 200);
        RunPostedEvents();
        return !player.localRecordingStatus();
    }));
    // One change when the recording starts and one when the failure clears it; a repeated signal
    // would show up as a third.
    EXPECT_EQ(changes, 2);
    EXPECT_EQ(Running(), 0);
    EXPECT_EQ(ends, std::vector<int>{Media::VantoraMediaPlayer::LocalRecordingFailed});
    player.close();
    Settle();

    // A tile closed while it records: the player hears of the end once its control is gone,
    // and tells what the recording left, here a file.
    settings->setLocalRecordingPath(Folder());
    // Drops the failure noted above, so the list checked below holds only the end caused by
    // closing.
    ends.clear();
    player.setCameraType(VantoraMediaParam::LiveHigh, QString(), QString::fromStdString(kDevice), "1");
    player.open();
    Settle();
    player.setLocalRecording(true, "Lobby");
    ASSERT_TRUE(player.localRecordingStatus());
    // Enough frames for a key frame to arrive, so that closing leaves a file and the end is
    // reported as saved.
    Stream(Handler(), 10);
    player.close();
    Settle();
    EXPECT_EQ(ends, std::vector<int>{Media::VantoraMediaPlayer::LocalRecordingSaved});
    // The filter is needed because the folder also holds the plain file named blocked from the
    // first half, which would make a bare count pass without a recording.
    EXPECT_FALSE(Files(Folder()).filter("Lobby(").isEmpty()) << Files(Folder()).join(',').toStdString();
    settings->setLocalRecordingPath(savedPath);
}

} // namespace
} // namespace Vantora::Test::Live
