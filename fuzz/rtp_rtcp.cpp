// The RTCP compound-packet walk of a live track, and RTP after it.
#include "RtpSession.h"
#include "rtp_fuzz_input.h"

#include <boost/asio/io_context.hpp>

// Feeds the packets drawn from one input to a fresh PCMU track by turns, the first as RTCP and the
// second as RTP, so that state left by one kind is met by the other.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    RtpFuzz::Quiet();
    using namespace Vantora::Rtsp;
    // Shared by the tracks of all runs and outlives each of them; this function never runs it.
    static boost::asio::io_context io;
    MediaStreamInfo info;
    info.codecName = "PCMU";
    info.clockRate = 8000;
    auto track = std::make_shared<RtpSession>(io);
    track->Initialize("fuzz", Live, info, RtpFuzz::CheckingHandler());
    track->CreateRtpSource(std::chrono::steady_clock::now());
    bool rtcp = true;
    RtpFuzz::ForEachPacket(data, size, [&](const uint8_t* p, size_t n) {
        if (rtcp) {
            track->ReadRawRtcpData(p, n);
        } else {
            track->ReadRawRtpData(p, n);
        }
        rtcp = !rtcp;
    });
    track->Close();
    return 0;
}
