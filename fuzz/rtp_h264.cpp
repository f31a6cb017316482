// H.264 payloads: single units, STAP-A/B, MTAP16/24, FU-A/B, the SPS reader and the SDP's
// parameter sets.
#include "H264RtpSource.h"
#include "rtp_fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    RtpFuzz::Quiet();
    if (size < 1) {
        return 0;
    }
    using namespace Vantora::Rtsp;
    auto source = std::make_shared<H264RtpSource>();
    MediaStreamInfo info;
    info.codecName = "H264";
    if (data[0] & 1) {
        info.fmtp["sprop-parameter-sets"] = "Z2QAKKzZQHgCJ+XARAAAAwAEAAADAMg8YMZY,aOvjyw==";
    }
    source->Initialize("fuzz", static_cast<RtspPlayControlType>((data[0] >> 1) % 7), RtpFuzz::CheckingHandler(), 1024);
    source->Setup(info);
    RtpFuzz::ForEachPacket(data + 1, size - 1, [&](const uint8_t* p, size_t n) { source->ReadData(p, n); });
    // The SPS reader on the raw input too.
    source->GetResolution(data + 1, size - 1);
    return 0;
}
