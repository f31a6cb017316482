#include "H264RtpSource.h"
#include "RtpTestSupport.h"

#include <gtest/gtest.h>
#include <spdlog/sinks/ostream_sink.h>
#include <spdlog/spdlog.h>

#include <sstream>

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
