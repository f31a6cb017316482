// RTP header, CSRC list, padding, header extensions and the replay extension, for every kind
// of stream, on a source that skips any extension and on one that reads only 12-byte ones.
#include "RtpAudioSource.h"
#include "RtpMetaDataSource.h"
#include "rtp_fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    RtpFuzz::Quiet();
    if (size < 1) {
        return 0;
    }
    using namespace Vantora::Rtsp;
    const auto type = static_cast<RtspPlayControlType>(data[0] % 7);
    std::shared_ptr<RtpSource> source;
    MediaStreamInfo info;
    info.clockRate = (data[0] & 0x80) ? 44100 : 0;
    if (data[0] & 0x08) {
        info.codecName = "PCMU";
        source = std::make_shared<RtpAudioSource>();
    } else {
        info.codecName = "VND.ONVIF.METADATA";
        source = std::make_shared<RtpMetaDataSource>();
    }
    source->Initialize("fuzz", type, RtpFuzz::CheckingHandler(), 64);
    source->Setup(info);
    if (data[0] & 0x10) {
        source->SetSynchronizedUsingRTCP(1700000000000, 12345);
    }
    RtpFuzz::ForEachPacket(data + 1, size - 1, [&](const uint8_t* p, size_t n) { source->ReadData(p, n); });
    return 0;
}
