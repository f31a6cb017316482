#pragma once

#include "BitStream.h"
#include "RtpVideoSource.h"

#include <map>
#include <memory>
#include <string>

namespace Vantora::Rtsp {

bool is_h264_sps(uint8_t byte);
// p must hold at least 2 bytes when p[0] is an FU indicator.
bool is_h264_key_frame(const uint8_t* p, size_t size);
bool is_access_unit_boundary_nal(uint8_t type);

// H.264 payloads (single NAL units, STAP-A/B, MTAP16/24, FU-A/B) to Annex-B access units.
class H264RtpSource : public RtpVideoSource {
public:
    void Setup(MediaStreamInfo& info) override;
    bool GetResolution(const uint8_t* nal, size_t size);

protected:
    bool ProcessSpecialHeader(uint8_t* payload, size_t size, size_t& skip) override;
    bool AddData(uint8_t* data, size_t size, size_t& rest) override;

    std::map<std::string, std::string> fmtp;
    uint8_t nalType = 0;
    // The latest SPS and PPS in Annex-B form: the SDP's at first, the stream's own once it
    // sends them. They go before the first slice of every key frame that brings none.
    std::string parameterSets;
    // Per access unit: it carried sets of its own, or the known ones went in already.
    bool frameBroughtSets = false;
    bool frameHasParameterSets = false;
    // The unit being assembled: its type and where its bytes begin in the frame.
    uint8_t unitType = 0;
    size_t unitOffset = 0;
    bool unitWhole = false;  // the packet just read completes the unit
    BitStream bitReader;
};

} // namespace Vantora::Rtsp
