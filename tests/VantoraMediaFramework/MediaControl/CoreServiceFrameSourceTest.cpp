// The device stream's frame source, its loop run pass by pass on a manual clock over a
// scripted queue: jitter-buffer pacing, video loss, statistics, properties, and the PTZ,
// preset and focus requests as the scripted service receives them.
#include "LiveTestSupport.h"
#include "LogCapture.h"
#include "MediaClips.h"

#include "MediaSource/CoreServiceFrameSource.h"
#include "MediaSourceFrameQueue.h"
#include "ViewModel/PtzPresetItemModel.h"

#include "DeviceRequests.h"
#include "QLocalSettings.h"

#include <gtest/gtest.h>

extern "C" {
#include <libavutil/log.h>
}

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Vantora::Test::Live {
namespace {

using Media::CoreServiceFrameSource;
using Media::FrameSourceBase;
using Media::MediaSourceFrameBase;
using Media::MediaSourceFrameQueue;
using Media::VideoSourceFrame;

// A frame for tests of timing and counting: only the stamps, size and codec on it are meaningful.
// The payload is a repeated filler byte that no H.264 decoder accepts, and the type is not Key, so
// a test that wants a decode attempt has to change the type itself.
std::shared_ptr<VideoSourceFrame> VideoFrame(uint32_t ts, size_t bytes = 1000, int width = 320, int height = 240) {
    const std::vector<uint8_t> payload(bytes, 0x5a);
    auto frame = std::make_shared<VideoSourceFrame>(payload.data(), payload.size());
    frame->rtpTimeMsec = ts;
    frame->ptsMsec = ts;
    frame->width = width;
    frame->height = height;
    frame->codecType = Media::VideoCodecType::H264;
    frame->frameType = Media::VideoFrameType::Other;
    return frame;
}

// 160 bytes of mono 8-bit sound at 8000 Hz are 20 ms; 0xff is silence in mu-law.
std::shared_ptr<Media::AudioSourceFrame> AudioFrame() {
    const std::vector<uint8_t> payload(160, 0xff);
    auto frame = std::make_shared<Media::AudioSourceFrame>(payload.data(), payload.size());
    frame->codecType = Media::AudioCodecType::G711MuLaw;
    frame->channels = 1;
    frame->sampleRate = 8000;
    frame->bitsPerSample = 8;
    return frame;
}

struct Arrival {
    long long atMsec;  // after the open
    std::shared_ptr<MediaSourceFrameBase> frame;
};

// The test and the source share one queue and one clock. The test plays both the sender, by
// pushing frames, and the loop's thread, by calling runPass, so what a pass does and when it
// happens are the same on every run.
class FrameSourceTest : public ::testing::Test {
protected:
    void TearDown() override {
        // The source goes first, so it is no longer there when the buffer setting changes back.
        // The setting belongs to the shared bridge: left at a test's value, it would set the pace
        // of later tests too.
        m_source.reset();
        Bridge().Settings()->setLiveBufferLength(100);
        RunPostedEvents();
    }

    // A source of the stream type, opened with the live buffer at `bufferMsec`; the open
    // is applied by the first pass, and the scripted times count from there.
    void Open(Device::StreamType type, int bufferMsec) {
        Bridge().Settings()->setLiveBufferLength(bufferMsec);
        m_source = std::make_unique<CoreServiceFrameSource>(m_queue, m_clock, false);
        m_source->setup(type);
        m_source->open();
        m_source->runPass();
        // Read after the pass that applies the open, so any time that pass takes on the clock is
        // not counted in the expected values.
        m_origin = m_clock->elapsedMsec();
    }

    long long Now() const { return m_clock->elapsedMsec() - m_origin; }

    // Runs passes until `untilMsec`, queueing each arrival when its time has come; returns
    // when each video frame left the queue.
    std::vector<long long> Run(const std::vector<Arrival>& arrivals, long long untilMsec,
                               const std::function<void()>& eachPass = {}) {
        // Time moves only inside runPass; nothing here advances the clock. Arrivals must be sorted
        // by time, because next only goes forward: one placed after a later one would wait for it.
        // A departure is noted after its pass has moved the clock, which is why a frame due at 0
        // is reported at 1.
        std::vector<long long> taken;
        std::size_t next = 0;
        while (Now() < untilMsec) {
            while (next < arrivals.size() && arrivals[next].atMsec <= Now()) {
                m_queue->push(arrivals[next++].frame);
            }
            // Counted after the pushes, so the difference is what the pass alone took out. Two
            // frames taken in one pass give the same time twice.
            const auto before = m_queue->videoSize();
            m_source->runPass();
            for (auto left = before - m_queue->videoSize(); left > 0; --left) {
                taken.push_back(Now());
            }
            // Called after the pass, so a check on the source's status sees what that very pass
            // has set.
            if (eachPass) {
                eachPass();
            }
        }
        return taken;
    }

    std::shared_ptr<MediaSourceFrameQueue> m_queue = std::make_shared<MediaSourceFrameQueue>();
    std::shared_ptr<ManualClock> m_clock = std::make_shared<ManualClock>();
    std::unique_ptr<CoreServiceFrameSource> m_source;
    long long m_origin = 0;
};

// Arrivals and stamps both run at 40 ms, but the stamps start at 0 whatever firstAt is: with
// firstAt 100, frame 3 arrives at 220 and is stamped 120.
std::vector<Arrival> Every40(int count, long long firstAt = 0) {
    std::vector<Arrival> arrivals;
    for (int i = 0; i < count; ++i) {
        arrivals.push_back({firstAt + 40LL * i, VideoFrame(static_cast<uint32_t>(40 * i))});
    }
    return arrivals;
}

// The list of departures must not be empty, since its last entry sets how long the test runs. It
// may be shorter than the arrivals; the frames after it are then left out of the check.
struct PacingCase {
    const char* name;
    int bufferMsec;
    std::vector<Arrival> arrivals;
    std::vector<long long> taken;
};

class PacingTest : public FrameSourceTest, public ::testing::WithParamInterface<PacingCase> {};

TEST_P(PacingTest, FramesLeaveTheQueueWhenDue) {
    const PacingCase& c = GetParam();
    Open(Device::LiveHigh, c.bufferMsec);
    // Ends 1 ms after the last expected departure. In the first case that is 262, so the frame
    // stamped 240 is queued but not yet due, and the one arriving at 280 is never pushed. A frame
    // that left too early would still show up as an extra entry.
    const std::vector<long long> taken = Run(c.arrivals, c.taken.back() + 1);
    EXPECT_EQ(taken, c.taken);
}

// Only the arrival times are flattened; the stamps stay 40 ms apart, so the queue starts deep
// while the stream's own pace is unchanged.
std::vector<Arrival> AllAtOnce(int count) {
    std::vector<Arrival> arrivals = Every40(count);
    for (Arrival& arrival : arrivals) {
        arrival.atMsec = 0;
    }
    return arrivals;
}

// The stamps run 0, 40, 5000, 5040, 100. The step from 40 to 5000 is 4960 ms and so over the
// limit, the one to 5040 is an ordinary 40 ms, and the last goes backwards.
std::vector<Arrival> WithJumps() {
    std::vector<Arrival> arrivals = Every40(2);
    arrivals.push_back({80, VideoFrame(5000)});   // 3000 ms or more ahead
    arrivals.push_back({120, VideoFrame(5040)});
    arrivals.push_back({160, VideoFrame(100)});   // back in time
    return arrivals;
}

// The departures are easiest to read as gaps. Ten frames at once give 40, 36, 36, five times 40,
// then 44: sooner while the queue is deep, later when it runs dry. With the jumps, the frames
// stamped 5000 and 100 leave 1 ms after the frame before them, while 5040 keeps its 40 ms after
// 5000. With a 30 ms buffer the gaps are 40, 44, 44, 44.
INSTANTIATE_TEST_SUITE_P(
    FrameSource, PacingTest,
    ::testing::Values(
        // The first frame waits one buffer length, the rest follow their time stamps.
        PacingCase{"OneBufferThenByTimestamp", 100, Every40(8), {101, 141, 181, 221, 261}},
        // No buffer: every frame as soon as it is there.
        PacingCase{"NoBuffer", 0, Every40(4), {1, 41, 81, 121}},
        // A stamp 3000 ms or more ahead, or behind, is shown at once.
        PacingCase{"JumpsRestartThePacing", 100, WithJumps(), {101, 141, 142, 182, 183}},
        // Four or more above the target depth of 4: 10 % of a gap sooner; two or more
        // below: 10 % later.
        PacingCase{"DeepQueueDrainsSooner", 100, AllAtOnce(10), {101, 141, 177, 213, 253, 293, 333, 373, 413, 457}},
        // One frame left: 10 % of a gap later.
        PacingCase{"LastFrameComesLater", 30, Every40(6), {31, 71, 115, 159, 203}}),
    [](const auto& info) { return std::string(info.param.name); });

// The live buffer is set to 100 here, yet the first frame leaves at 1 and not at 101: the setting
// does not hold back a playback stream.
TEST_F(FrameSourceTest, RecordedStreamIsNotBuffered) {
    Open(Device::PlaybackHigh, 100);
    EXPECT_EQ(Run(Every40(3), 82), (std::vector<long long>{1, 41, 81}));
}

TEST_F(FrameSourceTest, LivePictureIsShownOneBufferAndOneIntervalAfterTheFirstFrame) {
    const auto clip = ClipFrames("h264-small.h264");
    ASSERT_FALSE(clip.empty()) << "ffmpeg could not make the clip";
    struct Case {
        int bufferMsec;
        long long firstPictureAt;
    };
    // With a buffer of 100 the first frame leaves the queue at 101 and its picture comes one 40 ms
    // interval later, at 141. With no buffer the picture is there at 1, without the extra
    // interval.
    for (const Case c : {Case{100, 141}, Case{0, 1}}) {
        SCOPED_TRACE(c.bufferMsec);
        Open(Device::LiveHigh, c.bufferMsec);
        std::vector<Arrival> arrivals;
        for (std::size_t i = 0; i < clip.size(); ++i) {
            // The frames are copied and stamped anew, so the schedule does not depend on the
            // clip's own times and the second round starts from the same untouched clip.
            auto frame = CopyFrame(*clip[i], clip[i]->data, clip[i]->dataSize);
            frame->rtpTimeMsec = static_cast<uint32_t>(40 * i);
            arrivals.push_back({static_cast<long long>(40 * i), frame});
        }
        std::vector<long long> shown;
        QSize size;
        // A direct connection runs the slot inside runPass, so Now() is the moment the picture was
        // emitted and not the moment an event queue got round to it.
        QObject::connect(m_source.get(), &FrameSourceBase::newVideoFrame, m_source.get(),
                         [&](const QVideoFrame& picture, qlonglong, bool) {
                             shown.push_back(Now());
                             size = picture.size();
                         },
                         Qt::DirectConnection);
        Run(arrivals, 40 * static_cast<long long>(clip.size()) + 200);
        ASSERT_FALSE(shown.empty());
        EXPECT_EQ(shown.front(), c.firstPictureAt);
        EXPECT_EQ(size, QSize(320, 240));
        // The slot writes to locals of this round, so the source must go before they do. The queue
        // belongs to the fixture and is emptied by hand, or frames of this round could be taken in
        // the next one.
        m_source.reset();
        m_queue->clear();
    }
}

struct LossCase {
    const char* name;
    std::function<void(CoreServiceFrameSource&)> command;  // after the stream is loaded; none: no frame ever
    long long lossAfter;  // msec after the command (or the open); -1 none within 20 s
    long long loadingAfter;  // msec after the command when the status drops to Loading; -1 never
};

class VideoLossTest : public FrameSourceTest, public ::testing::WithParamInterface<LossCase> {};

// A case with a command first brings the stream to Loaded with a single frame, then gives the
// command and lets the stream starve. A case without one starves from the open on, which covers
// the wait for the very first frame.
TEST_P(VideoLossTest, LossComesWhenTheWaitHasPassed) {
    const LossCase& c = GetParam();
    Open(Device::PlaybackHigh, 0);
    if (c.command) {
        Run({{0, VideoFrame(0)}}, 10);
        ASSERT_EQ(m_source->status.load(), FrameSourceBase::Loaded);
        c.command(*m_source);
    }
    // The expected values count from here, right after the command, while Run takes times counted
    // from the open; hence start + 20000 below.
    const long long start = Now();
    long long lossAt = -1;
    long long loadingAt = -1;
    int losses = 0;
    QObject::connect(m_source.get(), &CoreServiceFrameSource::videoLossTriggered, m_source.get(),
                     [&] {
                         ++losses;
                         // Only the first loss is timed; a later one must not overwrite it.
                         if (lossAt < 0) {
                             lossAt = Now() - start;
                         }
                     },
                     Qt::DirectConnection);
    Run({}, start + 20000, [&] {
        // Status is sampled after each pass and the first Loading is kept, so a short stay in
        // Loading before the timeout is not missed.
        if (loadingAt < 0 && m_source->status.load() == FrameSourceBase::Loading) {
            loadingAt = Now() - start;
        }
    });
    EXPECT_EQ(lossAt, c.lossAfter);
    if (c.command) {
        EXPECT_EQ(loadingAt, c.loadingAfter);
    }
    if (c.lossAfter >= 0) {
        EXPECT_EQ(m_source->status.load(), FrameSourceBase::Failed_Timedout);
    }
}

// The frame is taken at 1 and the commands come at 10, so at normal speed the loss after 2992 ms
// lies 3001 ms after the frame. The speed changes give 6003 and 3002 with no such 9 ms off, so
// there the wait starts at the command, and double speed does not shorten it. A seek shows Loading
// at 502 and the loss 3001 ms after that.
INSTANTIATE_TEST_SUITE_P(
    FrameSource, VideoLossTest,
    ::testing::Values(
        LossCase{"FirstFrameWaitsFiveSeconds", nullptr, 5001, -1},
        // The last frame was taken 9 ms before the start.
        LossCase{"NormalSpeed", [](CoreServiceFrameSource&) {}, 2992, -1},
        LossCase{"HalfSpeedWaitsTwice", [](CoreServiceFrameSource& s) { s.updatePlaybackStatus(true, 0.5f, false); },
                 6003, -1},
        LossCase{"DoubleSpeed", [](CoreServiceFrameSource& s) { s.updatePlaybackStatus(true, 2.0f, false); }, 3002, -1},
        LossCase{"PausedNever", [](CoreServiceFrameSource& s) { s.pause(); }, -1, -1},
        LossCase{"SeekShowsLoadingFirst", [](CoreServiceFrameSource& s) { s.seek(); }, 3503, 502}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(FrameSourceTest, StatisticsOfOneSecond) {
    LogCapture stat("stat", spdlog::level::debug);
    Open(Device::LiveHigh, 0);
    std::vector<Arrival> arrivals;
    for (int i = 0; i < 25; ++i) {
        arrivals.push_back({40LL * i, VideoFrame(static_cast<uint32_t>(40 * i), 1000)});
    }
    // The last frame arrives at 960, so all 25 fall within the second: 25 * 1000 bytes * 8 are
    // 200000 bits, or 200 kbps.
    Run(arrivals, 1000);
    // The properties checked below are taken in through posted events, so these have to run before
    // the values are read.
    RunPostedEvents();
    EXPECT_TRUE(stat.Contains(
        "Device Frame Stat::name=, tick=1.00, fps=25.00, kbps=200.00, frames=25, bytes=25000, bufferingCount=0"))
        << stat.Text();
    EXPECT_FLOAT_EQ(m_source->videoFps, 25.0f);
    EXPECT_FLOAT_EQ(m_source->videoKbps, 200.0f);
    EXPECT_EQ(m_source->videoCodec, "H.264");
    // This is the size written on the frames; their payload cannot be decoded, so it cannot come
    // from a picture.
    EXPECT_EQ(m_source->videoSize, QSize(320, 240));
}

// Frames before the first key frame are no failure; a failing frame logs libavcodec's reason
// once per cause (again after 5 s of repeats), and a second cause is not hidden by the first.
TEST_F(FrameSourceTest, DecodeFailuresLogTheirReasonOncePerCause) {
    // The level is global to libavutil, so the old one is kept and put back at the end. The checks
    // between are EXPECTs, which do not leave the test when they fail.
    const int avLevel = av_log_get_level();
    av_log_set_level(AV_LOG_QUIET);  // libavcodec's own complaints about the garbage
    const auto keyed = [](std::shared_ptr<VideoSourceFrame> frame) {
        frame->frameType = Media::VideoFrameType::Key;
        return frame;
    };
    LogCapture log;
    Open(Device::LiveHigh, 0);
    std::vector<Arrival> arrivals;
    for (int i = 0; i < 10; ++i) {  // joined between key frames
        arrivals.push_back({40LL * i, VideoFrame(static_cast<uint32_t>(40 * i))});
    }
    for (int i = 10; i < 60; ++i) {  // key frames libavcodec refuses, for two seconds
        arrivals.push_back({40LL * i, keyed(VideoFrame(static_cast<uint32_t>(40 * i)))});
    }
    arrivals.push_back({2400, keyed(std::make_shared<VideoSourceFrame>(nullptr, 0))});  // another cause
    for (int i = 61; i < 100; ++i) {
        arrivals.push_back({40LL * i, keyed(VideoFrame(static_cast<uint32_t>(40 * i)))});
    }
    // Up to 4000 the log holds two lines: the refusal from the first key frame at 400 and the
    // empty frame at 2400. The refusals that go on from 2440 add nothing, although another cause
    // came between, because 5 s have not passed since the first line.
    Run(arrivals, 4000);
    const std::string refused =
        "video decode failed, name=, msg=Error submitting a packet for decoding, err=Invalid data found when "
        "processing input";
    EXPECT_EQ(log.Count("video decode failed"), 2) << log.Text();
    EXPECT_EQ(log.Count(refused), 1) << log.Text();
    EXPECT_EQ(log.Count("video decode failed, name=, msg=empty frame"), 1) << log.Text();
    std::vector<Arrival> later;
    for (int i = 100; i < 200; ++i) {
        later.push_back({40LL * i, keyed(VideoFrame(static_cast<uint32_t>(40 * i)))});
    }
    // The same refusals go on to 8000. That passes the 5 s mark after the first line once, at
    // about 5400, and so adds exactly one line; a second repeat would need to run past 10400.
    Run(later, 8000);
    EXPECT_EQ(log.Count(refused), 2) << log.Text();
    EXPECT_EQ(log.Count("video decode failed, name=, msg="), 3) << log.Text();
    av_log_set_level(avLevel);
}

TEST_F(FrameSourceTest, AudioSoundsOnlyAtNormalSpeed) {
    Open(Device::PlaybackHigh, 0);
    // Switched on from the start, so the play speed alone decides whether a sound comes out.
    m_source->audioOutEnabled = true;
    int sounds = 0;
    QObject::connect(m_source.get(), &FrameSourceBase::newAudioFrame, m_source.get(),
                     [&](const Media::AudioOutputFrameSharedPtr& frame) {
                         ++sounds;
                         EXPECT_EQ(frame->sourceUuid, m_source->sourceId);
                     },
                     Qt::DirectConnection);
    // At double speed the frame is still taken and its codec recognised, as the audioCodec check
    // shows; only the sound is held back.
    m_source->setPlaySpeed(2.0f);
    Run({{0, AudioFrame()}}, 5);
    RunPostedEvents();
    EXPECT_EQ(m_source->audioCodec, "G.711U");
    EXPECT_EQ(sounds, 0);
    m_source->setPlaySpeed(1.0f);
    // Now() as the arrival time makes the frame due at once, since the clock has moved on from 0
    // by the first run.
    Run({{Now(), AudioFrame()}}, Now() + 5);
    EXPECT_EQ(sounds, 1);
}

TEST_F(FrameSourceTest, CloseAndOpenBeforeThePassLeaveTheLaterCommand) {
    LogCapture log;
    Open(Device::LiveHigh, 0);
    // Commands given between two passes do not queue up: the pass carries out the last one. Close
    // then open gives one _open() with a _close() before it; open then close gives one _close()
    // and no _open(). The counts below run on from the first Open, which had nothing to close.
    m_source->close();
    m_source->open();
    m_source->runPass();
    EXPECT_EQ(log.Count("_open()"), 2);  // the first open and the one that wins
    EXPECT_EQ(log.Count("_close()"), 1);  // the second open closes first
    EXPECT_FALSE(m_source->isClosed());
    m_source->open();
    m_source->close();
    m_source->runPass();
    EXPECT_EQ(log.Count("_open()"), 2);
    EXPECT_EQ(log.Count("_close()"), 2);
    EXPECT_TRUE(m_source->isClosed());
}

TEST_F(FrameSourceTest, ChannelAndPermissionBecomeProperties) {
    m_source = std::make_unique<CoreServiceFrameSource>(m_queue, m_clock, false);
    Device::Device::Channel channel;
    channel.name = "Lobby";
    channel.highProfile = "1";
    channel.lowProfile = "2";
    channel.supportZoom = true;
    channel.supportPreset = true;
    channel.supportAutoFocus = true;
    channel.supportPlayback = true;
    int names = 0;
    int zooms = 0;
    QObject::connect(m_source.get(), &FrameSourceBase::mediaNameChanged, [&] { ++names; });
    QObject::connect(m_source.get(), &FrameSourceBase::supportZoomChanged, [&] { ++zooms; });
    m_source->updateChannel(channel);
    // The same channel a second time must change nothing, so the counters below stay at one signal
    // for each property.
    m_source->updateChannel(channel);
    EXPECT_EQ(m_source->mediaName, "Lobby");
    EXPECT_EQ(names, 1);
    EXPECT_EQ(zooms, 1);
    // A reference to the source, not a copy, so the checks after the later updates read the new
    // values.
    const FrameSourceBase& s = *m_source;
    EXPECT_TRUE(s.supportDualStreamLive && s.supportZoom && s.supportZoom1x && s.supportPreset && s.supportPtzHome &&
                s.supportAutoFocus && s.supportPlayback);
    EXPECT_FALSE(s.supportPanTilt || s.enablePtz || s.supportLive || s.supportFocus);
    // Two changes at once: ptzEnable is what turns on pan, tilt and enablePtz, and with both
    // profiles now "1" there is no second stream left for dual-stream live.
    channel.ptzEnable = true;
    channel.lowProfile = "1";
    m_source->updateChannel(channel);
    EXPECT_TRUE(s.supportPanTilt && s.enablePtz);
    EXPECT_FALSE(s.supportDualStreamLive);

    Core::UserGroup::Permission permission;
    permission.playback = true;
    permission.audio = true;
    m_source->updateUserPermission(permission);
    EXPECT_TRUE(s.permissionPlayback && s.permissionAudioIn);
    EXPECT_FALSE(s.permissionPtzControl || s.permissionLocalRecording);
}

// ---- requests --------------------------------------------------------------------------------

class FrameSourceRequestTest : public FrameSourceTest {
protected:
    // The stream is never opened here: the requests need only the channel's ids. The call count is
    // taken last, so whatever the service received before the test's own call is cut off in Sent.
    void SetUp() override {
        m_source = std::make_unique<CoreServiceFrameSource>(m_queue, m_clock, false);
        Device::Device::Channel channel;
        channel.deviceID = "dev-1";
        channel.channelID = "3";
        channel.name = "Gate";
        m_source->updateChannel(channel);
        m_before = Service().Calls().size();
    }

    // The requests sent since the set-up.
    std::vector<ScriptedCoreService::Call> Sent() {
        // Lets requests that are still under way arrive first; without it the list could be read
        // too early.
        Settle();
        auto calls = Service().Calls();
        return {calls.begin() + static_cast<std::ptrdiff_t>(m_before), calls.end()};
    }

    std::size_t m_before = 0;
};

struct RequestCase {
    const char* name;
    std::function<void(CoreServiceFrameSource&)> call;
    std::string operation;
    std::function<void(const RequestBase&)> check;
};

class PtzRequestTest : public FrameSourceRequestTest, public ::testing::WithParamInterface<RequestCase> {};

// Wraps a check for one request type into one that takes the base type, so that a single table
// holds them all. The type has to be named at the call, since it cannot be deduced from a lambda.
// If the request is of another type, the ASSERT leaves the wrapper and the inner check is not run
// on a null pointer.
template <typename Request>
std::function<void(const RequestBase&)> Expect(std::function<void(const Request&)> check) {
    return [check](const RequestBase& base) {
        const auto* request = dynamic_cast<const Request*>(&base);
        ASSERT_NE(request, nullptr);
        EXPECT_EQ(request->deviceID, "dev-1");
        EXPECT_EQ(request->channelID, "3");
        EXPECT_EQ(request->userID, "admin");
        check(*request);
    };
}

TEST_P(PtzRequestTest, ReachesTheServiceForTheChannel) {
    const RequestCase& c = GetParam();
    c.call(*m_source);
    const auto sent = Sent();
    // An ASSERT, because the lines below index the first entry.
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].operation, c.operation);
    c.check(*sent[0].request);
}

using namespace Vantora::Device;

// Two of the mappings are not one to one. A focus command of 1 or 2 goes through as it is, and
// another value such as 7 becomes 3. The focus mode is shifted: 1 is sent as 2, 2 as 3, and 0
// becomes 1.
INSTANTIATE_TEST_SUITE_P(
    FrameSource, PtzRequestTest,
    ::testing::Values(
        RequestCase{"Continuous", [](auto& s) { s.devicePtzContinuous(10, -20, 30); }, "DevicePTZContinuous",
                    Expect<DevicePTZContinuousRequest>([](const auto& r) {
                        EXPECT_EQ(r.pan, 10);
                        EXPECT_EQ(r.tilt, -20);
                        EXPECT_EQ(r.zoom, 30);
                        EXPECT_EQ(r.viewModeType, 0);
                        EXPECT_EQ(r.subViewIndex, 0);
                    })},
        RequestCase{"Stop", [](auto& s) { s.devicePtzStop(); }, "DevicePTZStop",
                    Expect<DevicePTZStopRequest>([](const auto&) {})},
        RequestCase{"PresetMove", [](auto& s) { s.devicePtzPresetMove(4); }, "DeviceMovePreset",
                    Expect<DeviceMovePresetRequest>([](const auto& r) { EXPECT_EQ(r.preset, 4u); })},
        RequestCase{"FocusNear", [](auto& s) { s.deviceFocusContinuous(1); }, "DevicePTZFocus",
                    Expect<DevicePTZFocusRequest>([](const auto& r) { EXPECT_EQ(r.focusCommand, 1); })},
        RequestCase{"FocusFar", [](auto& s) { s.deviceFocusContinuous(2); }, "DevicePTZFocus",
                    Expect<DevicePTZFocusRequest>([](const auto& r) { EXPECT_EQ(r.focusCommand, 2); })},
        RequestCase{"FocusOtherStops", [](auto& s) { s.deviceFocusContinuous(7); }, "DevicePTZFocus",
                    Expect<DevicePTZFocusRequest>([](const auto& r) { EXPECT_EQ(r.focusCommand, 3); })},
        RequestCase{"FocusModeReset", [](auto& s) { s.deviceFocusModeControl(1); }, "DeviceImageFocusMode",
                    Expect<DeviceImageFocusModeRequest>([](const auto& r) { EXPECT_EQ(r.focusMode, 2); })},
        RequestCase{"FocusModeAuto", [](auto& s) { s.deviceFocusModeControl(2); }, "DeviceImageFocusMode",
                    Expect<DeviceImageFocusModeRequest>([](const auto& r) { EXPECT_EQ(r.focusMode, 3); })},
        RequestCase{"FocusModeOtherIsSimple", [](auto& s) { s.deviceFocusModeControl(0); }, "DeviceImageFocusMode",
                    Expect<DeviceImageFocusModeRequest>([](const auto& r) { EXPECT_EQ(r.focusMode, 1); })}),
    [](const auto& info) { return std::string(info.param.name); });

// The map sorts by preset number, so a list written as 7, 2 is delivered as 2, 7; the expected
// order of the models relies on that.
std::shared_ptr<DeviceGetPresetResponse> PresetList(int max, std::map<std::uint32_t, std::string> presets,
                                                    ErrorCode code = NoError) {
    auto response = std::make_shared<DeviceGetPresetResponse>();
    response->errorCode = code;
    response->maxPreset = max;
    response->presets = std::move(presets);
    return response;
}

TEST_F(FrameSourceRequestTest, PresetListReplaceTheModels) {
    Service().Answer("DeviceGetPreset", [](const auto&) {
        return std::vector<std::shared_ptr<ResponseBase>>{PresetList(128, {{7, "Door"}, {2, "Desk"}})};
    });
    int listChanges = 0;
    QObject::connect(m_source.get(), &FrameSourceBase::ptzPresetsChanged, [&] { ++listChanges; });
    // Asked twice on purpose: the second reply must replace the two models and not add to them, so
    // the size stays 2 while the change signal comes twice.
    m_source->devicePtzPresetGet();
    m_source->devicePtzPresetGet();
    Settle();
    ASSERT_EQ(m_source->ptzPresets.size(), 2);
    EXPECT_EQ(m_source->ptzPresets[0]->presetNo(), 2);
    EXPECT_EQ(m_source->ptzPresets[0]->presetName(), "Desk");
    EXPECT_EQ(m_source->ptzPresets[1]->presetNo(), 7);
    // The source is the Qt parent, so a model still in the list is deleted along with it.
    EXPECT_EQ(m_source->ptzPresets[1]->parent(), m_source.get());
    EXPECT_EQ(m_source->maxPtzPresets, 128);
    EXPECT_EQ(listChanges, 2);

    // Answer for the same operation takes the place of the earlier one, so from here on the
    // service replies with an error and an empty list.
    Service().Answer("DeviceGetPreset", [](const auto&) {
        return std::vector<std::shared_ptr<ResponseBase>>{PresetList(0, {}, NetworkError)};
    });
    m_source->devicePtzPresetGet();
    Settle();
    EXPECT_EQ(m_source->ptzPresets.size(), 2);  // a failed reply changes nothing
    EXPECT_EQ(listChanges, 2);
}

struct PresetChangeCase {
    const char* name;
    std::string operation;
    ErrorCode answer;
    std::function<void(CoreServiceFrameSource&)> call;
    bool refreshed;
};

class PresetChangeTest : public FrameSourceRequestTest, public ::testing::WithParamInterface<PresetChangeCase> {};

// The source asks for the list again only when the change was accepted: an add answered with
// NoError gives two requests, one answered with NetworkError gives one. The ASSERT on the count
// also guards the second entry, which exists only in the refreshed cases.
TEST_P(PresetChangeTest, SuccessReadsTheListAgain) {
    const PresetChangeCase& c = GetParam();
    Service().AnswerCode(c.operation, c.answer);
    Service().Answer("DeviceGetPreset", [](const auto&) {
        return std::vector<std::shared_ptr<ResponseBase>>{PresetList(16, {{1, "Home"}})};
    });
    c.call(*m_source);
    Settle();
    const auto sent = Sent();
    ASSERT_EQ(sent.size(), c.refreshed ? 2u : 1u);
    EXPECT_EQ(sent[0].operation, c.operation);
    // Only the add request carries a name; its umlaut shows that the text reaches the request as
    // UTF-8.
    if (c.operation == "DeviceAddPreset") {
        const auto& add = dynamic_cast<const DeviceAddPresetRequest&>(*sent[0].request);
        EXPECT_EQ(add.preset, 5u);
        EXPECT_EQ(add.name, "Tür");
    }
    if (c.refreshed) {
        EXPECT_EQ(sent[1].operation, "DeviceGetPreset");
        EXPECT_EQ(m_source->ptzPresets.size(), 1);
    }
    // The service is shared between tests, so the scripted answers are taken out again.
    Service().Answer(c.operation, nullptr);
    Service().Answer("DeviceGetPreset", nullptr);
}

INSTANTIATE_TEST_SUITE_P(
    FrameSource, PresetChangeTest,
    ::testing::Values(
        PresetChangeCase{"AddSucceeds", "DeviceAddPreset", NoError,
                         [](auto& s) { s.devicePtzPresetAdd(5, QString::fromUtf8("Tür")); }, true},
        PresetChangeCase{"AddFails", "DeviceAddPreset", NetworkError,
                         [](auto& s) { s.devicePtzPresetAdd(5, QString::fromUtf8("Tür")); }, false},
        PresetChangeCase{"DeleteSucceeds", "DeviceRemovePreset", NoError, [](auto& s) { s.devicePtzPresetDelete(5); },
                         true},
        PresetChangeCase{"DeleteFails", "DeviceRemovePreset", PermissionDenied,
                         [](auto& s) { s.devicePtzPresetDelete(5); }, false}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace Vantora::Test::Live
