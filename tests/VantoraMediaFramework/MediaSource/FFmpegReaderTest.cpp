/*
 * Drives an FFmpegReader by hand and checks what it puts on its queue, using ffprobe's packet list
 * of the same clip as the reference. A harness gives the reader a clock that counts pauses, runs
 * its loop one pass at a time and turns the queued frames into small comparable records. The
 * playback tests work out the expected records from the probed list for a speed, seek and step
 * count, then compare them in order. Other tests cover open results, the read-ahead bound, sleep
 * and resume, MPEG-4 payload building and the speed rules. Tests that need a generated clip skip
 * themselves when its path comes back empty.
 */
#include "FileClips.h"

#include "Decoder/FFmpegCodecParam.h"
#include "MediaSource/FFmpegReader.h"
#include "MediaSourceFrameQueue.h"

#include "LogCapture.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

extern "C" {
#include <libavcodec/avcodec.h>
}

#include <atomic>
#include <optional>

namespace Vantora::Media {
namespace {

using Test::FileClipPath;
using Test::ProbedPacket;
using Test::ProbePackets;

// Counts the pauses instead of taking them, so that a test drives the loop pass by pass.
class CountingClock : public MediaClock {
public:
    // Pauses of 16 ms or more count as idle, shorter ones as busy. The override is const, hence
    // the mutable counters.
    void sleepFor(std::chrono::milliseconds duration) const override {
        (duration.count() >= 16 ? idle : busy)++;
    }
    mutable std::atomic<int> idle{0};
    mutable std::atomic<int> busy{0};
};

struct Record {
    int kind;
    long long ptsMsec;
    bool key;
    uint8_t cSeq;
    // Leaves cSeq out on purpose of the comparison: expected records carry 0 there, while records
    // read after a command carry that command's number. The playback test checks the stamp
    // separately.
    bool operator==(const Record& other) const {
        return kind == other.kind && ptsMsec == other.ptsMsec && key == other.key;
    }
};

std::ostream& operator<<(std::ostream& out, const Record& r) {
    return out << "{kind " << r.kind << ", " << r.ptsMsec << " ms" << (r.key ? ", key" : "") << "}";
}

// Owns the reader and its clock, and gathers what the reader reports. The clock is declared before
// the reader because the reader's initializer uses it, and members are built in declaration order.
class ReaderHarness {
public:
    ReaderHarness() : clock(std::make_shared<CountingClock>()), reader(nullptr, clock) {
        QObject::connect(&reader, &FFmpegReader::openResult, [this](MediaControlBase::Error error) {
            result = error;
            // Taken inside the signal handler, so it holds the queue size at the moment of the
            // result, not after the rest of that pass.
            queuedAtResult = reader.getMediaSourceQueue()->size();
        });
    }

    // True means that a result was signalled during the one pass, not that the open succeeded: a
    // missing file also returns true, with ResourceError in `result`. Tests assert on it before
    // dereferencing the optional.
    bool open(const std::string& path) {
        reader.open(QString::fromStdString(path));
        reader.runPass();
        return result.has_value();
    }

    // Runs passes, draining the queue, until `count` media records arrived or `passes` ran.
    std::vector<Record> collect(size_t count, int passes = 2000) {
        std::vector<Record> records;
        auto queue = reader.getMediaSourceQueue();
        for (int i = 0; i < passes && records.size() < count; ++i) {
            reader.runPass();
            std::shared_ptr<MediaSourceFrameBase> frame;
            // Empties the queue after each pass, so the returned list can be longer than `count`;
            // callers that need an exact length cut it themselves.
            while (queue->pop_front(frame)) {
                const int kind = frame->getMediaType();
                // Codec parameters are set aside in arrival order and do not count towards
                // `count`. The list is not cleared between calls.
                if (kind == MediaTypeCodecParameter || kind == MediaTypeAudioCodecParameter) {
                    params.push_back(kind);
                    continue;
                }
                // Stays false for audio, which matches how the expected records are built from the
                // probed packets.
                bool key = false;
                if (auto* video = dynamic_cast<VideoSourceFrame*>(frame.get())) {
                    key = video->frameType == VideoFrameType::Key;
                    videoCodec = video->codecType;
                }
                records.push_back({kind, frame->ptsMsec, key, frame->cSeq});
            }
        }
        return records;
    }

    std::shared_ptr<CountingClock> clock;
    FFmpegReader reader;
    std::optional<MediaControlBase::Error> result;
    uint64_t queuedAtResult = 0;
    std::vector<int> params;
    VideoCodecType videoCodec = VideoCodecType::Unknown;
};

// Does not skip by itself. GTEST_SKIP returns from the function it stands in, so each test has to
// check for the empty path in its own body.
std::string pathOrSkip(const std::string& name) {
    return FileClipPath(name);
}

// ---- open ----

struct OpenCase {
    const char* fixture;
    MediaControlBase::Error result;
    std::vector<int> params;  // codec-parameter kinds queued, in order
    int width;
    // For a clip that opens, the codec its video records must carry; for the AV1 row, which fails
    // to open, it selects the check of the log message.
    VideoCodecType codec;
};

class ReaderOpenTest : public ::testing::TestWithParam<OpenCase> {};

// One pass opens the clip and the result is read first; the collecting passes afterwards drain the
// parameters and the first media records. Comparing the parameter vectors also checks their order,
// video before audio.
TEST_P(ReaderOpenTest, ReportsResultAndQueuesCodecParametersAfterIt) {
    const OpenCase& c = GetParam();
    const std::string path = pathOrSkip(c.fixture);
    if (path.empty()) {
        GTEST_SKIP() << "ffmpeg cannot make " << c.fixture;
    }
    Vantora::Test::LogCapture log;
    ReaderHarness h;
    ASSERT_TRUE(h.open(path));
    EXPECT_EQ(*h.result, c.result);
    EXPECT_EQ(h.queuedAtResult, 0u) << "codec parameters go out after the signal";
    const std::vector<Record> records = h.collect(1, 50);
    EXPECT_EQ(h.params, c.params);
    EXPECT_EQ(h.reader.width(), c.width);
    if (c.result == MediaControlBase::NoError) {
        ASSERT_FALSE(records.empty());
        EXPECT_EQ(h.videoCodec, c.codec);
        EXPECT_NEAR(h.reader.duration(), 1000, 100);
        // Width and frame rate are both 0 for a clip with sound alone, so the width tells which
        // rate to expect.
        EXPECT_EQ(h.reader.frameRate(), c.width > 0 ? 25.0f : 0.0f);
    } else {
        EXPECT_TRUE(records.empty());
        if (c.codec == VideoCodecType::AV1) {
            EXPECT_TRUE(log.Contains("[FFMPEG-R] Not support video codec, codecID=")) << log.Text();
        }
    }
}

const std::vector<int> kVideoAudio = {MediaTypeCodecParameter, MediaTypeAudioCodecParameter};
const std::vector<int> kVideo = {MediaTypeCodecParameter};

INSTANTIATE_TEST_SUITE_P(Fixtures, ReaderOpenTest,
                         ::testing::Values(OpenCase{"h264-aac.mp4", MediaControlBase::NoError, kVideoAudio, 160, VideoCodecType::H264},
                                           OpenCase{"hevc.mkv", MediaControlBase::NoError, kVideo, 160, VideoCodecType::H265},
                                           OpenCase{"mpeg4.mp4", MediaControlBase::NoError, kVideo, 160, VideoCodecType::MPEG4},
                                           OpenCase{"vp8.webm", MediaControlBase::NoError, kVideo, 160, VideoCodecType::VP8},
                                           OpenCase{"vp9.webm", MediaControlBase::NoError, kVideo, 160, VideoCodecType::VP9},
                                           OpenCase{"mjpeg.avi", MediaControlBase::NoError, kVideo, 160, VideoCodecType::MJPEG},
                                           OpenCase{"mulaw.wav", MediaControlBase::NoError, {MediaTypeAudioCodecParameter}, 0, VideoCodecType::Unknown},
                                           OpenCase{"av1.mkv", MediaControlBase::FormatError, {}, 0, VideoCodecType::AV1}));

TEST(FFmpegReaderTest, MissingFileIsAResourceError) {
    const QTemporaryDir dir;
    ReaderHarness h;
    // The parent directory does not exist inside the fresh temporary directory, so the path cannot
    // name a file by chance.
    ASSERT_TRUE(h.open(dir.filePath("missing/clip.mp4").toStdString()));
    EXPECT_EQ(*h.result, MediaControlBase::ResourceError);
    EXPECT_TRUE(h.collect(1, 5).empty());
}

TEST(FFmpegReaderTest, CodecAcceptance) {
    const std::pair<AVCodecID, bool> cases[] = {
        {AV_CODEC_ID_HEVC, true}, {AV_CODEC_ID_H264, true},  {AV_CODEC_ID_MJPEG, true}, {AV_CODEC_ID_MPEG4, true},
        {AV_CODEC_ID_VP8, true},  {AV_CODEC_ID_VP9, true},   {AV_CODEC_ID_AV1, false},  {AV_CODEC_ID_MPEG2VIDEO, false},
        {AV_CODEC_ID_NONE, false},
    };
    for (const auto& [id, accepted] : cases) {
        EXPECT_EQ(isSupportedVideoCodec(id), accepted) << avcodec_get_name(id);
    }
}

// ---- playback: what the queue receives at a speed, after a seek and steps ----

struct PlayCase {
    const char* fixture;
    float speed;
    long long seekMsec;  // < 0: none, play from the open
    int steps;           // forward steps while paused
};

std::ostream& operator<<(std::ostream& out, const PlayCase& c) {
    return out << c.fixture << " speed " << c.speed << " seek " << c.seekMsec << " steps " << c.steps;
}

// What the design delivers, worked out from ffprobe's list of the file.
std::vector<Record> expectedRecords(const std::vector<ProbedPacket>& probed, const PlayCase& c, size_t& count) {
    std::vector<Record> all;
    std::vector<Record> keys;
    for (const auto& p : probed) {
        // The key flag is kept for video packets alone, since audio packets may be flagged as key
        // by ffprobe while the harness records them as false.
        all.push_back({p.kind, p.ptsMsec, p.kind == MediaTypeVideo && p.key, 0});
        if (p.kind == MediaTypeVideo && p.key) {
            keys.push_back(all.back());
        }
    }
    std::vector<Record> out;
    // Paused: one picture for the pause itself and one for each step, so 3 steps give 4 records.
    // They start at the file's first picture because the test pauses without seeking.
    if (c.speed == 0.0f) {
        for (const auto& r : all) {
            if (r.kind == MediaTypeVideo && out.size() < static_cast<size_t>(c.steps + 1)) {
                out.push_back(r);
            }
        }
        count = out.size();
        return out;
    }
    // Above speed 2 just the key frames from the start time on are expected. With keys at 0, 200,
    // 400, 600 and 800 ms and a start of 400, that leaves 400, 600 and 800. The list ends with the
    // file and does not cross the loop.
    if (c.speed > 2.0f) {
        for (const auto& k : keys) {
            if (k.ptsMsec >= std::max(0LL, c.seekMsec)) {
                out.push_back(k);
            }
        }
        count = out.size();
        return out;
    }
    if (c.speed < 0.0f) {
        // The first seek goes forward to the key frame at or after the time; each frame is
        // then followed by a backward seek 5 ms before it, and one that falls before the first
        // video frame read since the open (the file's first packet when that is video) goes
        // on from the end of the file.
        size_t at = 0;
        // Stops at the last key frame when none lies at or after the requested time, so the index
        // stays valid as long as there is at least one key.
        while (at + 1 < keys.size() && keys[at].ptsMsec < c.seekMsec) {
            ++at;
        }
        const long long first = all.front().kind == MediaTypeVideo ? all.front().ptsMsec : keys[at].ptsMsec;
        Record current = keys[at];
        // Eight records are enough to cross the wrap. With keys every 200 ms up to 800 and a start
        // of 600, the list is 600, 400, 200, 0, then 800, 600, 400, 200: after 0 the target is -5,
        // below the first frame, and becomes 801.
        for (int i = 0; i < 8; ++i) {
            out.push_back(current);
            long long target = current.ptsMsec - 5;
            if (target < first) {
                target = keys.back().ptsMsec + 1;
            }
            // The last match wins, so this finds the nearest key at or before the target only
            // while `keys` is in ascending time order.
            for (const auto& k : keys) {
                if (k.ptsMsec <= target) {
                    current = k;
                }
            }
        }
        count = out.size();
        return out;
    }
    // File order, twice round to cross the loop; audio only at speed 1. The loop's seek to
    // 0 ms passes over packets before 0 (the audio encoder's priming).
    for (int round = 0; round < 2; ++round) {
        for (const auto& r : all) {
            if ((r.kind == MediaTypeVideo || FFmpegReader::isAudioPlay(c.speed)) && (round == 0 || r.ptsMsec >= 0)) {
                out.push_back(r);
            }
        }
    }
    count = out.size();
    return out;
}

class ReaderPlayTest : public ::testing::TestWithParam<PlayCase> {};

TEST_P(ReaderPlayTest, QueuesTheFramesOfFfprobesListInPlayOrder) {
    const PlayCase& c = GetParam();
    const std::string path = pathOrSkip(c.fixture);
    if (path.empty()) {
        GTEST_SKIP() << "ffmpeg cannot make " << c.fixture;
    }
    const std::vector<ProbedPacket> probed = ProbePackets(path);
    ASSERT_FALSE(probed.empty());
    size_t count = 0;
    const std::vector<Record> expected = expectedRecords(probed, c, count);

    ReaderHarness h;
    ASSERT_TRUE(h.open(path));
    ASSERT_EQ(*h.result, MediaControlBase::NoError);
    constexpr uint8_t kCSeq = 7;
    // Plain playback at speed 1 without a seek sends no command at all, which checks what the
    // reader does on its own after an open. A negative seek time at another speed becomes a play
    // from 0.
    if (c.speed == 0.0f) {
        h.reader.pause(kCSeq);
    } else if (c.seekMsec >= 0 || c.speed != 1.0f) {
        h.reader.play(std::max(0LL, c.seekMsec), c.speed, kCSeq);
    }
    // While paused a single record is due but `count` is larger, so this call uses up its whole
    // pass limit before the steps begin.
    std::vector<Record> records = h.collect(count);
    for (int i = 0; i < c.steps; ++i) {
        EXPECT_TRUE(h.collect(1, 20).empty()) << "paused, the reader holds";
        h.reader.step(true, 0, kCSeq);
        const std::vector<Record> one = h.collect(count, 40);
        records.insert(records.end(), one.begin(), one.end());
    }
    if (c.speed == 0.0f) {
        EXPECT_TRUE(h.collect(1, 20).empty());
    }
    ASSERT_GE(records.size(), count);
    // Draining by whole passes can bring more than `count` records, and looping playback goes on
    // past the expected end.
    records.resize(count);
    for (size_t i = 0; i < count; ++i) {
        ASSERT_EQ(records[i], expected[i]) << "record " << i;
    }
    // Without a command the records keep the initial number 0; otherwise they must carry the
    // number given to pause or play.
    const uint8_t stamped = (c.speed == 1.0f && c.seekMsec < 0) ? 0 : kCSeq;
    for (const auto& r : records) {
        EXPECT_EQ(r.cSeq, stamped);
    }
}

INSTANTIATE_TEST_SUITE_P(Fixtures, ReaderPlayTest,
                         ::testing::Values(PlayCase{"h264-aac.mp4", 1.0f, -1, 0}, PlayCase{"mulaw.wav", 1.0f, -1, 0},
                                           PlayCase{"mjpeg.avi", 1.0f, -1, 0}, PlayCase{"h264-aac.mp4", 0.5f, -1, 0},
                                           PlayCase{"vp9.webm", 2.0f, -1, 0}, PlayCase{"h264-aac.mp4", 0.0f, -1, 3},
                                           PlayCase{"hevc.mkv", 0.0f, 400, 2}, PlayCase{"h264-aac.mp4", 2.5f, 0, 0},
                                           PlayCase{"vp8.webm", 4.0f, 400, 0}, PlayCase{"mpeg4.mp4", 2.5f, 0, 0},
                                           PlayCase{"h264-aac.mp4", -1.0f, 600, 0}, PlayCase{"hevc.mkv", -1.0f, 400, 0},
                                           PlayCase{"vp8.webm", -2.0f, 600, 0}));

TEST(FFmpegReaderTest, ReadsAheadNoMoreThanItsBoundAndThenIdles) {
    const std::string path = pathOrSkip("h264-aac.mp4");
    if (path.empty()) {
        GTEST_SKIP();
    }
    ReaderHarness h;
    ASSERT_TRUE(h.open(path));
    // Nothing takes records out here, so the queue can only fill up. Codec parameters count
    // towards its size as well.
    for (int i = 0; i < 400; ++i) {
        h.reader.runPass();
        ASSERT_LE(h.reader.getMediaSourceQueue()->size(), FFmpegReader::kReadAheadRecords + 1);
    }
    EXPECT_EQ(h.reader.getMediaSourceQueue()->size(), FFmpegReader::kReadAheadRecords + 1);
    // With the queue full, one more pass must pause exactly once for 16 ms or longer.
    const int idleBefore = h.clock->idle;
    h.reader.runPass();
    EXPECT_EQ(h.clock->idle, idleBefore + 1);
}

TEST(FFmpegReaderTest, SleepClearsAndStopsThenResumesWhereItWas) {
    const std::string path = pathOrSkip("h264-aac.mp4");
    if (path.empty()) {
        GTEST_SKIP();
    }
    const std::vector<ProbedPacket> probed = ProbePackets(path);
    ReaderHarness h;
    ASSERT_TRUE(h.open(path));
    const std::vector<Record> before = h.collect(15);
    long long lastVideo = 0;
    for (const auto& r : before) {
        if (r.kind == MediaTypeVideo) {
            lastVideo = r.ptsMsec;
        }
    }
    // Makes sure playback is well past the start, so that a reader resuming from 0 would not give
    // the expected time.
    ASSERT_GT(lastVideo, 200);
    h.reader.sleep(true);
    h.reader.runPass();
    EXPECT_TRUE(h.reader.getMediaSourceQueue()->empty());
    EXPECT_TRUE(h.collect(1, 20).empty());
    h.reader.sleep(false);
    const std::vector<Record> after = h.collect(1);
    ASSERT_EQ(after.size(), 1u);
    // The seek lands on the key frame at or after the last time queued before sleep.
    long long expected = -1;
    // Stays -1 if no key frame follows, and the comparison below then fails.
    for (const auto& p : probed) {
        if (p.kind == MediaTypeVideo && p.key && p.ptsMsec >= lastVideo) {
            expected = p.ptsMsec;
            break;
        }
    }
    EXPECT_EQ(after.front().kind, MediaTypeVideo);
    EXPECT_EQ(after.front().ptsMsec, expected);
}

// ---- payload of MPEG-4 Visual video in a header-carrying container ----

TEST(FFmpegReaderTest, VideoPayloadPrependsExtradataAndNeverReadsPastAShortPacket) {
    const uint8_t extra[] = {0xE0, 0xE1};
    const uint8_t packet[] = {0x00, 0x00, 0x01, 0xB6, 0x10};
    struct Case {
        int packetSize;
        bool prepend;
        std::vector<uint8_t> payload;
    } cases[] = {
        {5, true, {0xE0, 0xE1, 0xB6, 0x10}},
        {3, true, {0xE0, 0xE1}},
        {2, true, {0x00, 0x00}},  // too short to drop 3 bytes from: kept as it is
        {1, true, {0x00}},
        {0, true, {}},
        {5, false, {0x00, 0x00, 0x01, 0xB6, 0x10}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FFmpegReader::videoPayload(extra, 2, packet, c.packetSize, c.prepend), c.payload)
            << c.packetSize << " bytes, prepend " << c.prepend;
    }
    // With no extradata there is nothing to put in front, so the packet keeps its first 3 bytes
    // even though prepending is asked for.
    EXPECT_EQ(FFmpegReader::videoPayload(nullptr, 0, packet, 5, true), std::vector<uint8_t>(packet, packet + 5));
}

TEST(FFmpegReaderTest, Mpeg4InMp4CarriesItsHeaderOnTheFirstRecordOnly) {
    const std::string path = pathOrSkip("mpeg4.mp4");
    if (path.empty()) {
        GTEST_SKIP();
    }
    const std::vector<ProbedPacket> probed = ProbePackets(path);
    ASSERT_GE(probed.size(), 2u);
    ReaderHarness h;
    ASSERT_TRUE(h.open(path));
    auto queue = h.reader.getMediaSourceQueue();
    std::shared_ptr<MediaSourceFrameBase> frame;
    // The open pass has already queued the codec parameters, so they are taken before any further
    // pass adds video.
    ASSERT_TRUE(queue->pop_front(frame));
    auto* param = dynamic_cast<FFmpegCodecParam*>(frame.get());
    ASSERT_NE(param, nullptr);
    // Copied out now because `param` points into the record held by `frame`, and the later pops
    // reuse that pointer.
    const int extradataSize = param->codecParameters->extradata_size;
    ASSERT_GT(extradataSize, 0);
    std::vector<size_t> sizes;
    for (int i = 0; i < 20 && sizes.size() < 2; ++i) {
        h.reader.runPass();
        while (queue->pop_front(frame)) {
            sizes.push_back(frame->dataSize);
        }
    }
    ASSERT_GE(sizes.size(), 2u);
    // For example, 40 bytes of extradata and a 500-byte packet give 537. The second record must
    // have its packet's full size, which shows that the header is not repeated.
    EXPECT_EQ(sizes[0], static_cast<size_t>(extradataSize + probed[0].size - 3));
    EXPECT_EQ(sizes[1], static_cast<size_t>(probed[1].size));
}

TEST(FFmpegReaderTest, SpeedRules) {
    struct Case {
        float from, to;
        bool reset;
    } cases[] = {{1.0f, 2.0f, false}, {1.0f, 2.5f, true}, {1.0f, -1.0f, true}, {0.0f, 0.5f, false},
                 {4.0f, 8.0f, false}, {-1.0f, -2.0f, false}, {0.0f, -1.0f, true}};
    for (const auto& c : cases) {
        EXPECT_EQ(FFmpegReader::needToResetPlay(c.from, c.to), c.reset) << c.from << " -> " << c.to;
    }
    EXPECT_TRUE(FFmpegReader::isAudioPlay(1.0f));
    EXPECT_FALSE(FFmpegReader::isAudioPlay(0.5f));
}

} // namespace
} // namespace Vantora::Media
