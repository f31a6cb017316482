// H.265 payloads: single units, AP, FU, with and without DONL, and the SPS reader.
#include "H265RtpSource.h"
#include "rtp_fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    RtpFuzz::Quiet();
    if (size < 1) {
        return 0;
    }
    using namespace Vantora::Rtsp;
    // A new source for each input keeps fragments left from one run out of the next.
    auto source = std::make_shared<H265RtpSource>();
    MediaStreamInfo info;
    info.codecName = "H265";
    if (data[0] & 1) {
        info.fmtp["sprop-max-don-diff"] = "2";
    }
    if (data[0] & 2) {
        info.fmtp["sprop-sps"] = "QgEBAWAAAAMAkAAAAwAAAwB4oAPAgBEHy5ZWVKTC8BaAgAAAAwCAAAAMhA==";
    }
    // Bits 0 and 1 switch the two parameters above independently, and the rest pick the play type:
    // 0x0E sets only sprop-sps and gives type 3.
    source->Initialize("fuzz", static_cast<RtspPlayControlType>((data[0] >> 2) % 7), RtpFuzz::CheckingHandler(), 1024);
    source->Setup(info);
    RtpFuzz::ForEachPacket(data + 1, size - 1, [&](const uint8_t* p, size_t n) { source->ReadData(p, n); });
    source->GetResolution(data + 1, size - 1);
    return 0;
}
