#pragma once

#include "RtpAudioSource.h"

#include <cstdint>
#include <vector>

namespace Vantora::Rtsp {

// MPEG4-GENERIC AAC: the AU header section is read and each access unit of a packet
// becomes a frame of its own; units fragmented over several packets are joined.
class AacRtpSource : public RtpAudioSource {
public:
    void Setup(MediaStreamInfo& info) override;

protected:
    bool ProcessSpecialHeader(uint8_t* payload, size_t size, size_t& skip) override;
    bool AddData(uint8_t* data, size_t size, size_t& rest) override;

    int32_t sizeLength = 0;

private:
    int32_t indexLength = 0;
    int32_t indexDeltaLength = 0;
    int32_t constantDuration = 1024;  // samples per access unit
    uint32_t packetTimestamp = 0;
    // Sizes of the access units of the packet being read, in order; empty when the packet
    // has no AU header section or one whose sizes do not fit the payload.
    std::vector<uint32_t> unitSizes;
    size_t nextUnit = 0;
};

} // namespace Vantora::Rtsp
