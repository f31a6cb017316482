/*
 * Runs a GStreamer pipeline as the sender and checks that an OnvifReplay source takes frame times
 * and the request byte from the header extension. The pipeline is given a fixed NTP offset and
 * CSeq, so the expected values are known before the first packet arrives.
 */
#include "PeerProcess.h"
#include "RtpTestSupport.h"
#include "TestPaths.h"

#include <gtest/gtest.h>

using namespace Vantora;
using namespace Vantora::Rtsp;
using namespace Vantora::Test::Rtp;

// GStreamer's rtponviftimestamp writes the standard replay extension (NTP time and the
// CSeq of the PLAY it answers) on every packet; frames take their time and request byte from it.
TEST(RtpSource, ReplayExtensionOfGStreamerTimesEachFrame) {
    VANTORA_REQUIRE_PROGRAM("gst-launch-1.0", "gstreamer1.0-tools");
    Vantora::Test::TempDir dir;
    MediaStreamInfo info;
    info.codecName = "JPEG";
    info.payloadType = 26;
    info.clockRate = 90000;
    constexpr int kFrames = 25;
    // Both terms are seconds; the sum is turned into nanoseconds in 64-bit arithmetic, since about
    // 3.9e18 is far beyond 32 bits.
    const uint64_t ntpOffsetNs = (1705276800ULL + 2208988800ULL) * 1000000000ULL;  // 2024-01-15 00:00:00 UTC
    const auto run = ReceiveFromPeer(
        info, OnvifReplay,
        [&](const TrackPorts& ports) {
            return std::vector<std::string>{
                "gst-launch-1.0", "-q", "videotestsrc", "num-buffers=" + std::to_string(kFrames), "!",
                "video/x-raw,width=320,height=240,framerate=25/1,format=I420", "!", "jpegenc", "!", "rtpjpegpay",
                "!", "rtponviftimestamp", "ntp-offset=" + std::to_string(ntpOffsetNs), "cseq=7", "!", "udpsink",
                "host=127.0.0.1", "port=" + std::to_string(ports.rtp), "bind-port=" + std::to_string(ports.senderRtp),
                "sync=false"};
        },
        AtLeast(kFrames), dir.path());
    ASSERT_TRUE(run.ok) << run.error
                        << " (rtponviftimestamp is in gstreamer1.0-plugins-bad, jpegenc and rtpjpegpay in "
                           "gstreamer1.0-plugins-good)";
    ASSERT_EQ(run.frames.size(), static_cast<size_t>(kFrames));
    for (size_t i = 0; i < run.frames.size(); ++i) {
        // 25 frames per second are 40 ms apart, so the last frame, index 24, lies 960 ms after the
        // start. The pipeline runs with sync=false, so arrival times could not produce this
        // spacing.
        EXPECT_EQ(run.frames[i]->ptsMsec, 1705276800000LL + 40 * static_cast<int64_t>(i)) << i;
        EXPECT_EQ(run.frames[i]->cSeq, 7);
    }
}
