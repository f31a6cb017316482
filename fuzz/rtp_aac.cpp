// MPEG4-GENERIC AAC: AU header sections of any declared length and AU sizes.
#include "AacRtpSource.h"
#include "rtp_fuzz_input.h"

#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    RtpFuzz::Quiet();
    // Three bytes go to the field widths; an input of just three sets the source up and delivers
    // no packet.
    if (size < 3) {
        return 0;
    }
    using namespace Vantora::Rtsp;
    auto source = std::make_shared<AacRtpSource>();
    MediaStreamInfo info;
    info.codecName = "MPEG4-GENERIC";
    info.clockRate = 44100;
    // Widths run from 0 to 39, so zero and more than 32 bits both occur; a byte of 45 gives 5.
    info.fmtp["sizelength"] = std::to_string(data[0] % 40);
    info.fmtp["indexlength"] = std::to_string(data[1] % 40);
    info.fmtp["indexdeltalength"] = std::to_string(data[2] % 40);
    source->Initialize("fuzz", Live, RtpFuzz::CheckingHandler(), 1024);
    source->Setup(info);
    RtpFuzz::ForEachPacket(data + 3, size - 3, [&](const uint8_t* p, size_t n) { source->ReadData(p, n); });
    return 0;
}
