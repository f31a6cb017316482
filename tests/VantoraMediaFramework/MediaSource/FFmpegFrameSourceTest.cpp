#include "FileClips.h"

#include "MediaSource/FFmpegFrameSource.h"
#include "MediaSource/FFmpegReader.h"
#include "MediaSourceFrameQueue.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <vector>

namespace Vantora::Media {
namespace {

using Test::FileClipPath;
using Test::SteppedClock;

// A reader and a frame source on one queue, the reader on a clock of its own, the source on
// a clock that moves 1 ms a pass; both driven pass by pass by the test.
class FilePipe {
public:
    // Without `takeParameters` the source has not run a pass when the test's first command comes.
    explicit FilePipe(const std::string& path, bool takeParameters = true)
        : readerClock(std::make_shared<SteppedClock>()), clock(std::make_shared<SteppedClock>()),
          reader(nullptr, readerClock), source(reader.getMediaSourceQueue(), nullptr, clock) {
        QObject::connect(&source, &FrameSourceBase::newVideoFrame,
                         [this](const QVideoFrame&, qlonglong timeMsec, bool) {
                             shownAt.push_back(clock->msec());
                             shownTimes.push_back(timeMsec);
                         });
        QObject::connect(&source, &FrameSourceBase::newAudioFrame,
                         [this](const AudioOutputFrameSharedPtr&) { soundAt.push_back(clock->msec()); });
        QObject::connect(&source, &FrameSourceBase::statusChanged, [this] { ++statusChanges; });
        QObject::connect(&reader, &FFmpegReader::openResult, [this](MediaControlBase::Error e) { openError = e; });
        reader.open(QString::fromStdString(path));
        reader.runPass();
        // The decoders take their codec parameters before any command resets the queue.
        std::shared_ptr<MediaSourceFrameBase> front;
        for (int i = 0; takeParameters && i < 4 && reader.getMediaSourceQueue()->front(front) &&
                        (front->getMediaType() == MediaTypeCodecParameter ||
                         front->getMediaType() == MediaTypeAudioCodecParameter);
             ++i) {
            source.runPass();
        }
    }

    void play(float speed, long long timeMsec, uint8_t cSeq) {
        reader.play(timeMsec, speed, cSeq);
        source.play(speed, cSeq);
    }

    // Passes of both until `pictures` pictures (or `sounds` sounds) came out, within a bound.
    void runUntil(size_t pictures, size_t sounds = 0, int bound = 20000) {
        for (int i = 0; i < bound && (shownAt.size() < pictures || soundAt.size() < sounds); ++i) {
            if (reader.getMediaSourceQueue()->size() < 20) {
                reader.runPass();
            }
            source.runPass();
        }
    }

    std::shared_ptr<SteppedClock> readerClock;
    std::shared_ptr<SteppedClock> clock;
    FFmpegReader reader;
    FFmpegFrameSource source;
    MediaControlBase::Error openError = MediaControlBase::ResourceError;
    std::vector<long long> shownAt;
    std::vector<long long> shownTimes;
    std::vector<long long> soundAt;
    int statusChanges = 0;
};

struct PaceCase {
    const char* fixture;
    float speed;
    long long startMsec;
    long long frameDistanceMsec;  // between the file times of consecutive pictures
};

std::ostream& operator<<(std::ostream& out, const PaceCase& c) {
    return out << c.fixture << " at " << c.speed;
}

class FrameSourcePaceTest : public ::testing::TestWithParam<PaceCase> {};

TEST_P(FrameSourcePaceTest, ShowsPicturesAtTheirDistanceOverTheSpeedWithoutDrift) {
    const PaceCase& c = GetParam();
    const std::string path = FileClipPath(c.fixture);
    if (path.empty()) {
        GTEST_SKIP();
    }
    FilePipe pipe(path);
    ASSERT_EQ(pipe.openError, MediaControlBase::NoError);
    pipe.play(c.speed, c.startMsec, 1);
    constexpr size_t kPictures = 5;
    pipe.runUntil(kPictures);
    ASSERT_GE(pipe.shownAt.size(), kPictures);
    const double interval = static_cast<double>(c.frameDistanceMsec) / std::fabs(c.speed);
    for (size_t i = 1; i < kPictures; ++i) {
        EXPECT_EQ(std::llabs(pipe.shownTimes[i] - pipe.shownTimes[i - 1]), c.frameDistanceMsec) << "picture " << i;
        const long long gap = pipe.shownAt[i] - pipe.shownAt[i - 1];
        EXPECT_GE(gap, static_cast<long long>(interval) - 1) << "picture " << i;
        EXPECT_LE(gap, static_cast<long long>(interval) + 2) << "picture " << i;
    }
    // The remainder carried from picture to picture keeps the whole run on time.
    const double total = static_cast<double>(pipe.shownAt[kPictures - 1] - pipe.shownAt[0]);
    EXPECT_NEAR(total, interval * (kPictures - 1), 2.0);
    EXPECT_EQ(pipe.source.status.load(), FrameSourceBase::Loaded);
    EXPECT_EQ(pipe.statusChanges, 1);
}

INSTANTIATE_TEST_SUITE_P(Speeds, FrameSourcePaceTest,
                         ::testing::Values(PaceCase{"h264-aac.mp4", 1.0f, 0, 40}, PaceCase{"vp9.webm", 2.0f, 0, 40},
                                           PaceCase{"h264-aac.mp4", 0.5f, 0, 40}, PaceCase{"mjpeg.avi", 0.3f, 0, 40},
                                           PaceCase{"hevc.mkv", -1.0f, 800, 200}, PaceCase{"vp8.webm", -2.0f, 800, 200}));

// A command right after open clears the queue before the source took the codec parameters;
// the reader queues them again, so the decoder still gets what these containers keep out of band.
class FrameSourceCommandAtOnceTest : public ::testing::TestWithParam<const char*> {};

TEST_P(FrameSourceCommandAtOnceTest, DecodesPicturesWhenPlayOrSeekComesBeforeTheFirstPass) {
    const std::string path = FileClipPath(GetParam());
    if (path.empty()) {
        GTEST_SKIP();
    }
    for (const bool seek : {false, true}) {
        SCOPED_TRACE(seek ? "seek" : "play");
        FilePipe pipe(path, false);
        ASSERT_EQ(pipe.openError, MediaControlBase::NoError);
        if (seek) {
            pipe.reader.seek(400, 1);
            pipe.source.seek(400, 1);
        } else {
            pipe.play(1.0f, 0, 1);
        }
        pipe.runUntil(3);
        ASSERT_GE(pipe.shownAt.size(), 3u);
        EXPECT_EQ(pipe.source.status.load(), FrameSourceBase::Loaded);
        if (seek) {
            EXPECT_GE(pipe.shownTimes.front(), 400);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(OutOfBandParameters, FrameSourceCommandAtOnceTest,
                         ::testing::Values("h264-aac.mp4", "hevc.mkv"));

TEST(FFmpegFrameSourceTest, AudioOnlyFilePacesItsSoundByItsTimeStamps) {
    const std::string path = FileClipPath("mulaw.wav");
    if (path.empty()) {
        GTEST_SKIP();
    }
    const std::vector<Vantora::Test::ProbedPacket> probed = Vantora::Test::ProbePackets(path);
    ASSERT_GE(probed.size(), 2u);
    FilePipe pipe(path);
    ASSERT_EQ(pipe.openError, MediaControlBase::NoError);
    pipe.source.audioOutEnabled = true;
    pipe.runUntil(0, 3);
    ASSERT_GE(pipe.soundAt.size(), 3u);
    const long long distance = probed[1].ptsMsec - probed[0].ptsMsec;
    ASSERT_GT(distance, 100);
    EXPECT_NEAR(pipe.soundAt[1] - pipe.soundAt[0], distance, 2);
    EXPECT_TRUE(pipe.shownAt.empty());
}

TEST(FFmpegFrameSourceTest, PausedShowsOnePictureAfterEachCommandAndDropsStaleRecords) {
    const std::string path = FileClipPath("h264-aac.mp4");
    if (path.empty()) {
        GTEST_SKIP();
    }
    FilePipe pipe(path);
    pipe.runUntil(3);
    ASSERT_GE(pipe.shownAt.size(), 3u);
    // Pause with a new cSeq: old records still queued are dropped, one picture of the new.
    pipe.reader.pause(2);
    pipe.source.pause(2);
    const size_t before = pipe.shownAt.size();
    pipe.runUntil(before + 1, 0, 2000);
    pipe.runUntil(before + 2, 0, 500);  // nothing more while paused
    ASSERT_EQ(pipe.shownAt.size(), before + 1);
    // A forward step of the same cSeq shows exactly one more.
    pipe.reader.step(true, pipe.shownTimes.back(), 2);
    pipe.source.step(true, 2);
    pipe.runUntil(before + 3, 0, 500);
    EXPECT_EQ(pipe.shownAt.size(), before + 2);
    EXPECT_GT(pipe.shownTimes.back(), pipe.shownTimes[before]);
}

// Frame times that a damaged or crafted file carries at the far end of the 64-bit range,
// played at four times the speed and backwards: every step on times saturates instead of
// overflowing (the sanitizers end the run at the first overflow), and the pictures go on.
TEST(FFmpegFrameSourceTest, HostileFrameTimesPlayAtFourTimesAndBackwardsWithoutOverflow) {
    struct File {
        const char* name;
        std::uint64_t clusterTicks;
        std::uint64_t tickNsec;
    };
    const File files[] = {
        {"far.mkv", 9000000000000000ULL, 1000000000ULL},       // 9e18 ms: its microseconds overflow
        {"beyond.mkv", 9200000000000000000ULL, 1000000000ULL}, // past what 64-bit milliseconds hold
        {"edge.mkv", 9223372036854775000ULL, 1000000ULL},      // a few ms below the largest time
    };
    for (const File& file : files) {
        const std::string path = Vantora::Test::HostileMatroskaPath(file.name, file.clusterTicks, file.tickNsec);
        if (path.empty()) {
            GTEST_SKIP() << "ffmpeg cannot make MJPEG pictures";
        }
        for (const float speed : {4.0f, -1.0f, -4.0f}) {
            for (const long long start : {0LL, std::numeric_limits<long long>::max(), std::numeric_limits<long long>::min()}) {
                SCOPED_TRACE(std::string(file.name) + " at " + std::to_string(speed) + " from " + std::to_string(start));
                FilePipe pipe(path);
                ASSERT_EQ(pipe.openError, MediaControlBase::NoError);
                pipe.play(speed, start, 1);
                pipe.runUntil(3, 0, 4000);
                EXPECT_FALSE(pipe.shownAt.empty());
            }
        }
    }
}

} // namespace
} // namespace Vantora::Media
