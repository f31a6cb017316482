#include "H264RtpSource.h"
#include "H265RtpSource.h"
#include "RtpTestSupport.h"

#include <gtest/gtest.h>
#include <spdlog/sinks/ostream_sink.h>
#include <spdlog/spdlog.h>

#include <functional>
#include <sstream>
#include <tuple>

using namespace Vantora;
using namespace Vantora::Rtsp;
using namespace Vantora::Test::Rtp;

namespace {

struct VideoFixture {
    FrameCollector frames;
    std::shared_ptr<H264RtpSource> source = std::make_shared<H264RtpSource>();
    uint16_t seq = 1;

    explicit VideoFixture(RtspPlayControlType type) {
        MediaStreamInfo info;
        info.codecName = "H264";
        info.width = 640;
        info.height = 360;
        info.frameRate = 12.5f;
        source->Initialize("rtsp://127.0.0.1/v", type, frames.Handler(), 4096);
        source->Setup(info);
    }
    void Frame(bool key, uint8_t cSeq = 0) {
        const Bytes payload = key ? Bytes{0x65, 0x01} : Bytes{0x41, 0x01};
        const Bytes packet = MakeRtp(seq, 3600u * seq, true, payload, ReplayExtension(0xABAC, 2208988800u, 0, cSeq));
        ++seq;
        source->ReadData(packet.data(), packet.size());
    }
};

// The "stat" logger of the media framework, writing into a string.
struct StatLog {
    std::ostringstream text;
    StatLog(spdlog::level::level_enum level) {
        auto logger = std::make_shared<spdlog::logger>("stat", std::make_shared<spdlog::sinks::ostream_sink_mt>(text));
        logger->set_level(level);
        logger->set_pattern("%v");
        spdlog::register_logger(logger);
    }
    ~StatLog() { spdlog::drop("stat"); }
};

} // namespace

TEST(RtpVideoSource, RecordsCarryTheSdpSizeAndRateUntilTheStreamTellsOtherwise) {
    VideoFixture v(OnvifReplay);
    v.Frame(false);
    auto f = v.frames.As<Media::VideoSourceFrame>().at(0);
    EXPECT_EQ(f->width, 640);
    EXPECT_EQ(f->height, 360);
    EXPECT_FLOAT_EQ(f->frameRate, 12.5f);
    EXPECT_EQ(f->dtsMsec, -1);
    EXPECT_FALSE(f->timeJump);
    EXPECT_EQ(f->rtpTimeMsec, 40u);
    EXPECT_EQ(v.source->ClockRate(), 90000u);  // no clock rate in the SDP
}

TEST(RtpVideoSource, RecorderPlaybackShowsAGapWhenANewRequestStartsWithoutAKeyFrame) {
    struct Case {
        RtspPlayControlType type;
        bool keyAfterNewRequest;
        uint32_t step;
    } cases[] = {{RecorderPlayback, false, 2}, {RecorderPlayback, true, 1}, {OnvifReplay, false, 1}};
    for (const auto& c : cases) {
        VideoFixture v(c.type);
        v.Frame(true, 0x90);
        v.Frame(false, 0x90);
        v.Frame(c.keyAfterNewRequest, 0x91);
        auto f = v.frames.As<Media::VideoSourceFrame>();
        ASSERT_EQ(f.size(), 3u);
        EXPECT_EQ(f[1]->frameSequence, f[0]->frameSequence + 1);
        EXPECT_EQ(f[2]->frameSequence, f[1]->frameSequence + c.step) << c.type << c.keyAfterNewRequest;
        EXPECT_EQ(f[2]->cSeq, 0x91);
    }
}

TEST(RtpVideoSource, LiveStatisticsFollowTheStatLoggerLevel) {
    {
        StatLog log(spdlog::level::info);
        VideoFixture v(Live);
        for (int i = 0; i < 5; ++i) {
            v.Frame(i == 0);
        }
        const std::string text = log.text.str();
        EXPECT_NE(text.find("[RTP-V LIVE] url=rtsp://127.0.0.1/v, first video time="), std::string::npos) << text;
        EXPECT_NE(text.find("H264, 640x360"), std::string::npos) << text;
        EXPECT_EQ(text.find("elasped="), std::string::npos) << text;  // the next line is due in 300 s
    }
    {
        StatLog log(spdlog::level::warn);
        VideoFixture v(Live);
        v.Frame(true);
        EXPECT_TRUE(log.text.str().empty());
    }
    {
        StatLog log(spdlog::level::info);
        VideoFixture v(RecorderPlayback);
        v.Frame(true);
        EXPECT_TRUE(log.text.str().empty());  // playback runs no statistics
    }
}

namespace {

// What the loss test needs of a codec: its depacketizer, a key and a predicted picture
// unit, and the fragmentation unit packets that carry one unit.
struct LossCodec {
    const char* name;
    std::function<std::shared_ptr<RtpSource>()> make;
    std::function<Bytes(bool key, uint8_t id)> unit;
    std::function<std::vector<Bytes>(const Bytes& unit)> fragments;
};

std::vector<Bytes> H264Fragments(const Bytes& nal) {
    std::vector<Bytes> out;
    for (size_t at = 1; at < nal.size(); at += 2) {
        const bool first = at == 1, last = at + 2 >= nal.size();
        Bytes fu = {static_cast<uint8_t>((nal[0] & 0xE0) | 28),
                    static_cast<uint8_t>((first ? 0x80 : 0) | (last ? 0x40 : 0) | (nal[0] & 0x1F))};
        fu.insert(fu.end(), nal.begin() + static_cast<long>(at),
                  nal.begin() + static_cast<long>(std::min(nal.size(), at + 2)));
        out.push_back(fu);
    }
    return out;
}

std::vector<Bytes> H265Fragments(const Bytes& nal) {
    std::vector<Bytes> out;
    for (size_t at = 2; at < nal.size(); at += 2) {
        const bool first = at == 2, last = at + 2 >= nal.size();
        Bytes fu = {static_cast<uint8_t>((nal[0] & 0x81) | (49 << 1)), nal[1],
                    static_cast<uint8_t>((first ? 0x80 : 0) | (last ? 0x40 : 0) | ((nal[0] >> 1) & 0x3F))};
        fu.insert(fu.end(), nal.begin() + static_cast<long>(at),
                  nal.begin() + static_cast<long>(std::min(nal.size(), at + 2)));
        out.push_back(fu);
    }
    return out;
}

const LossCodec kLossCodecs[] = {
    {"H264", [] { return std::make_shared<H264RtpSource>(); },
     [](bool key, uint8_t id) {
         return Bytes{static_cast<uint8_t>(key ? 0x65 : 0x41), 0x88, id, 0x10, 0x20, 0x30, 0x40};
     },
     H264Fragments},
    {"H265", [] { return std::make_shared<H265RtpSource>(); },
     [](bool key, uint8_t id) {
         return Bytes{static_cast<uint8_t>(key ? 19 << 1 : 1 << 1), 0x01, 0xAF, id, 0x10, 0x20, 0x30, 0x40};
     },
     H265Fragments},
};

// One picture as the sender sent it: its slices, each in fragmentation units, and which
// packet of the picture never arrived (-1: none).
struct LossPicture {
    bool key;
    int slices;
    int lost;
};

struct LossCase {
    const char* name;
    std::vector<LossPicture> pictures;
    std::vector<size_t> delivered;  // indexes of the pictures that must arrive, whole
    uint32_t timestampStep = 3000;
};

const LossCase kLossCases[] = {
    {"PredictedPicture", {{true, 1, -1}, {false, 1, 1}, {false, 1, -1}, {true, 1, -1}, {false, 1, -1}}, {0, 3, 4}},
    // A key picture of two slices that loses the last fragment of its first slice: its
    // second slice alone is no key frame either.
    {"KeyPictureOfTwoSlices",
     {{true, 1, -1}, {true, 2, 2}, {false, 1, -1}, {true, 2, -1}, {false, 1, -1}},
     {0, 3, 4}},
    // The same when the picture's first packet is the one lost.
    {"KeyPictureOfTwoSlicesWithoutItsStart",
     {{true, 1, -1}, {true, 2, 0}, {false, 1, -1}, {true, 2, -1}, {false, 1, -1}},
     {0, 3, 4}},
    // A sender that keeps one time stamp: the damaged picture still ends at its marker.
    {"OneTimeStampForAll", {{true, 1, -1}, {false, 1, 1}, {false, 1, -1}, {true, 1, -1}, {false, 1, -1}}, {0, 3, 4}, 0},
};

void PrintTo(const LossCodec& codec, std::ostream* out) { *out << codec.name; }
void PrintTo(const LossCase& c, std::ostream* out) { *out << c.name; }

class VideoLoss : public ::testing::TestWithParam<std::tuple<LossCodec, LossCase>> {};

} // namespace

// A picture that lost a fragment is never delivered, and nothing that predicts from it is
// delivered before the next key frame, which shows the gap in its frame sequence.
TEST_P(VideoLoss, PictureMissingAFragmentIsDroppedAndDeliveryResumesAtTheNextKeyFrame) {
    const auto& [codec, c] = GetParam();
    FrameCollector frames;
    auto source = codec.make();
    MediaStreamInfo info;
    info.codecName = codec.name;
    info.clockRate = 90000;
    source->Initialize("rtsp://127.0.0.1/v", OnvifReplay, frames.Handler(), 4096);
    source->Setup(info);

    std::vector<Bytes> sent;  // Annex-B form of each picture
    uint16_t seq = 100;
    for (size_t i = 0; i < c.pictures.size(); ++i) {
        const auto& picture = c.pictures[i];
        std::vector<Bytes> packets;
        Bytes whole;
        for (int s = 0; s < picture.slices; ++s) {
            const Bytes unit = codec.unit(picture.key, static_cast<uint8_t>(16 * i + s));
            whole.insert(whole.end(), {0, 0, 0, 1});
            whole.insert(whole.end(), unit.begin(), unit.end());
            for (auto& fu : codec.fragments(unit)) {
                packets.push_back(fu);
            }
        }
        sent.push_back(whole);
        for (size_t k = 0; k < packets.size(); ++k) {
            const uint32_t ts = 3000u + c.timestampStep * static_cast<uint32_t>(i);
            const Bytes packet = MakeRtp(seq++, ts, k + 1 == packets.size(), packets[k]);
            if (static_cast<int>(k) != picture.lost) {
                source->ReadData(packet.data(), packet.size());
            }
        }
    }

    auto got = frames.As<Media::VideoSourceFrame>();
    ASSERT_EQ(got.size(), c.delivered.size());
    for (size_t k = 0; k < got.size(); ++k) {
        const auto& picture = c.pictures[c.delivered[k]];
        EXPECT_EQ(Bytes(got[k]->data, got[k]->data + got[k]->dataSize), sent[c.delivered[k]]) << k;
        EXPECT_EQ(got[k]->frameType, picture.key ? Media::VideoFrameType::Key : Media::VideoFrameType::Other) << k;
    }
    EXPECT_GT(got[1]->frameSequence, got[0]->frameSequence + 1);
}

INSTANTIATE_TEST_SUITE_P(, VideoLoss,
                         ::testing::Combine(::testing::ValuesIn(kLossCodecs), ::testing::ValuesIn(kLossCases)),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).name) + std::get<1>(info.param).name;
                         });
