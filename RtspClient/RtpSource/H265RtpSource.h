#pragma once

#include "BitStream.h"
#include "RtpVideoSource.h"

#include <map>
#include <string>

namespace Vantora::Rtsp {

bool is_h265_sps(uint8_t byte);
bool is_access_unit_boundary_nal_h265(uint8_t type);
// IRAP pictures (BLA, IDR, CRA: NAL types 16 to 23) are where a decoder can start.
bool is_h265_irap(uint8_t type);

// H.265 payloads (single NAL units, AP, FU, with or without DONL) to Annex-B access units.
class H265RtpSource : public RtpVideoSource {
public:
    void Setup(MediaStreamInfo& info) override;
    bool GetResolution(const uint8_t* nal, size_t size);

protected:
    bool ProcessSpecialHeader(uint8_t* payload, size_t size, size_t& skip) override;
    bool AddData(uint8_t* data, size_t size, size_t& rest) override;

    std::map<std::string, std::string> fmtp;
    uint8_t nalType = 0;
    bool donlPresent = false;
    std::string vps;
    std::string sps;
    std::string pps;
    // The latest VPS, SPS and PPS in Annex-B form: the SDP's at first, the stream's own once
    // it sends them. They go before the first slice of every IRAP picture that brings none.
    std::string parameterSets;
    // Per access unit: it carried sets of its own, or the known ones went in already.
    bool frameBroughtSets = false;
    bool frameHasParameterSets = false;
    // The unit being assembled: its type and where its bytes begin in the frame.
    uint8_t unitType = 0;
    size_t unitOffset = 0;
    BitStream bitReader;

private:
    bool firstAggregationUnit = false;
    // The frame's key-frame decision has been made by one of its units.
    bool frameTypeDecided = false;
};

} // namespace Vantora::Rtsp
