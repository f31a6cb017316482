// RTP JPEG: main, restart and quantisation table headers, and the SOF0/SOS/best-shot
// header extensions, on the video and on the best-shot source.
#include "MjpegRtpSource.h"
#include "rtp_fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    RtpFuzz::Quiet();
    if (size < 1) {
        return 0;
    }
    using namespace Vantora::Rtsp;
    std::shared_ptr<MjpegRtpSource> source;
    if (data[0] & 1) {
        source = std::make_shared<RtpMetaImageSource>();
    } else {
        source = std::make_shared<MjpegRtpSource>();
    }
    MediaStreamInfo info;
    info.payloadType = 26;
    source->Initialize("fuzz", static_cast<RtspPlayControlType>((data[0] >> 1) % 7), RtpFuzz::CheckingHandler(), 1024);
    source->Setup(info);
    RtpFuzz::ForEachPacket(data + 1, size - 1, [&](const uint8_t* p, size_t n) { source->ReadData(p, n); });
    return 0;
}
