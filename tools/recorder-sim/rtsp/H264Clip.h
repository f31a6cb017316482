#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace RecorderSim {

// An H.264 elementary stream (Annex B byte stream) cut into access units, which the
// recorder sends one per frame period, round and round.
class H264Clip {
public:
    struct AccessUnit {
        std::vector<std::string> nalUnits;  // without start codes
        bool keyFrame = false;               // holds an IDR slice
    };

    // False (with `error`) when the file cannot be read or holds no picture.
    bool Load(const std::string& path, std::string& error);
    // Reads the units out of a byte stream held in memory.
    bool LoadBytes(const std::string& bytes, std::string& error);

    const std::vector<AccessUnit>& units() const { return m_units; }
    // "sprop-parameter-sets" of the SDP: the first SPS and PPS, base64, comma-separated.
    std::string ParameterSets() const;
    // "profile-level-id": the first three bytes after the SPS header, in hex.
    std::string ProfileLevelId() const;

private:
    std::vector<AccessUnit> m_units;
    std::string m_sps;
    std::string m_pps;
};

// RTP packets (RFC 6184: single NAL unit packets, FU-A above `mtu` payload bytes) of one
// access unit; the marker bit is set on the last. `sequence` advances by the packets made.
std::vector<std::string> PacketizeH264(const H264Clip::AccessUnit& unit, std::uint16_t& sequence,
                                       std::uint32_t timestamp, std::uint32_t ssrc, std::uint8_t payloadType,
                                       std::size_t mtu = 1400);

std::string Base64(const std::string& bytes);

} // namespace RecorderSim
