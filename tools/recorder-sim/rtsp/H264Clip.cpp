/*
 * Turns an H.264 byte stream into access units and those into RTP packets. Load reads a file and
 * passes its bytes to LoadBytes, which splits them into NAL units, groups these by picture and
 * keeps the first parameter sets for the SDP strings. PacketizeH264 then takes one access unit at
 * a time and carries the sequence number on through its reference argument, so a stream's packets
 * number on from frame to frame. Base64 serves the SDP text.
 */
#include "H264Clip.h"

#include <algorithm>
#include <fstream>
#include <sstream>

namespace RecorderSim {

namespace {

constexpr std::size_t kMaxClipBytes = 64u * 1024 * 1024;

// The low five bits of the first byte hold the type: 0x67 gives 7 (SPS), 0x65 gives 5 (IDR slice).
// An empty unit gives 0, which LoadBytes skips.
int NalType(const std::string& nal) { return nal.empty() ? 0 : static_cast<unsigned char>(nal[0]) & 0x1f; }

bool IsVcl(int type) { return type >= 1 && type <= 5; }

// first_mb_in_slice is 0 exactly when the first bit of its Exp-Golomb code is 1.
bool StartsPicture(const std::string& nal) { return nal.size() > 1 && (static_cast<unsigned char>(nal[1]) & 0x80); }

// The NAL units of an Annex B byte stream, split at 3- and 4-byte start codes.
std::vector<std::string> SplitNalUnits(const std::string& bytes) {
    std::vector<std::string> units;
    // npos means no start code has been seen yet; bytes before the first one belong to no unit and
    // are dropped.
    std::size_t start = std::string::npos;
    std::size_t i = 0;
    while (i + 2 < bytes.size()) {
        if (bytes[i] == 0 && bytes[i + 1] == 0 && bytes[i + 2] == 1) {
            if (start != std::string::npos) {
                std::size_t end = i;
                // For 00 00 01 67 AA 00 00 00 01 the second code matches at index 6; stepping back
                // over the zero at index 5 leaves the unit 67 AA. Two codes in a row give an empty
                // unit.
                while (end > start && bytes[end - 1] == 0) {
                    --end;  // the zero of a 4-byte start code, or trailing zeros
                }
                units.push_back(bytes.substr(start, end - start));
            }
            i += 3;
            start = i;
            continue;
        }
        ++i;
    }
    if (start != std::string::npos && start < bytes.size()) {
        units.push_back(bytes.substr(start));
    }
    return units;
}

} // namespace

bool H264Clip::Load(const std::string& path, std::string& error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = "cannot read the clip " + path;
        return false;
    }
    std::ostringstream bytes;
    bytes << in.rdbuf();
    if (bytes.str().size() > kMaxClipBytes) {
        error = "the clip is larger than 64 MiB";
        return false;
    }
    return LoadBytes(bytes.str(), error);
}

bool H264Clip::LoadBytes(const std::string& bytes, std::string& error) {
    // A failed load also leaves no units, so units() does not show frames of an earlier clip.
    m_units.clear();
    AccessUnit current;
    bool hasPicture = false;
    for (auto& nal : SplitNalUnits(bytes)) {
        const int type = NalType(nal);
        if (nal.empty() || type == 0) {
            continue;
        }
        // A new access unit begins once the current one has a picture and then comes SEI, SPS, PPS
        // or a delimiter (6 to 9), or a slice that starts a picture. SPS, PPS, IDR slice, second
        // IDR slice, P slice gives two units: the first four together, then the P slice alone.
        const bool boundary = hasPicture && ((!IsVcl(type) && type >= 6 && type <= 9) || (IsVcl(type) && StartsPicture(nal)));
        if (boundary) {
            m_units.push_back(std::move(current));
            current = AccessUnit();
            hasPicture = false;
        }
        // Later parameter sets still travel inside their access units; just the first pair goes
        // into the SDP.
        if (type == 7 && m_sps.empty()) {
            m_sps = nal;
        } else if (type == 8 && m_pps.empty()) {
            m_pps = nal;
        }
        // Stands after the boundary test, so a delimiter still closes the picture before it.
        if (type == 9) {
            continue;  // access unit delimiters are not sent
        }
        hasPicture = hasPicture || IsVcl(type);
        current.keyFrame = current.keyFrame || type == 5;
        // The move empties nal, so it has to come after the parameter-set copies above.
        current.nalUnits.push_back(std::move(nal));
    }
    // Units left over without a slice, such as parameter sets at the very end, are dropped.
    if (hasPicture) {
        m_units.push_back(std::move(current));
    }
    // Four SPS bytes are the header and the three that ProfileLevelId prints.
    if (m_units.empty() || m_sps.size() < 4 || m_pps.empty()) {
        error = "the clip holds no H.264 picture with its parameter sets";
        m_units.clear();
        return false;
    }
    return true;
}

std::string H264Clip::ParameterSets() const { return Base64(m_sps) + "," + Base64(m_pps); }

std::string H264Clip::ProfileLevelId() const {
    static const char* digits = "0123456789ABCDEF";
    std::string out;
    // An SPS starting 67 42 E0 1F gives "42E01F".
    for (std::size_t i = 1; i < 4 && i < m_sps.size(); ++i) {
        const auto b = static_cast<unsigned char>(m_sps[i]);
        out += digits[b >> 4];
        out += digits[b & 0x0f];
    }
    return out;
}

std::vector<std::string> PacketizeH264(const H264Clip::AccessUnit& unit, std::uint16_t& sequence,
                                       std::uint32_t timestamp, std::uint32_t ssrc, std::uint8_t payloadType,
                                       std::size_t mtu) {
    std::vector<std::string> packets;
    // Builds the 12-byte RTP header and advances the sequence number, so it must be called once
    // per packet and in sending order. The 16-bit number wraps from 65535 to 0.
    auto header = [&](bool marker) {
        std::string h(12, '\0');
        h[0] = static_cast<char>(0x80);
        h[1] = static_cast<char>((marker ? 0x80 : 0) | (payloadType & 0x7f));
        h[2] = static_cast<char>(sequence >> 8);
        h[3] = static_cast<char>(sequence & 0xff);
        for (int i = 0; i < 4; ++i) {
            h[4 + i] = static_cast<char>(timestamp >> (24 - 8 * i));
            h[8 + i] = static_cast<char>(ssrc >> (24 - 8 * i));
        }
        ++sequence;
        return h;
    };
    for (std::size_t n = 0; n < unit.nalUnits.size(); ++n) {
        const std::string& nal = unit.nalUnits[n];
        const bool lastNal = n + 1 == unit.nalUnits.size();
        if (nal.size() <= mtu) {
            packets.push_back(header(lastNal) + nal);
            continue;
        }
        const auto nalHeader = static_cast<unsigned char>(nal[0]);
        // Keeps the top three bits of the NAL header and puts type 28 (FU-A) in place of its own:
        // 0x65 becomes 0x7C.
        const char indicator = static_cast<char>((nalHeader & 0xe0) | 28);
        // The NAL header byte itself is not sent in fragments; the receiver rebuilds it from the
        // indicator and the FU header.
        std::size_t offset = 1;
        while (offset < nal.size()) {
            // Two bytes of each payload go to the indicator and FU header, so mtu must be above 2
            // for the loop to advance. A 3000-byte NAL at 1400 has 2999 bytes to send, in chunks
            // of 1398, 1398 and 203.
            const std::size_t chunk = std::min(mtu - 2, nal.size() - offset);
            const bool first = offset == 1;
            const bool last = offset + chunk == nal.size();
            // Start bit, end bit and the original type: an IDR slice in three fragments gets 0x85,
            // 0x05 and 0x45.
            const char fuHeader =
                static_cast<char>((first ? 0x80 : 0) | (last ? 0x40 : 0) | (nalHeader & 0x1f));
            packets.push_back(header(lastNal && last) + indicator + fuHeader + nal.substr(offset, chunk));
            offset += chunk;
        }
    }
    return packets;
}

std::string Base64(const std::string& bytes) {
    static const char* table = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string out;
    std::size_t i = 0;
    while (i + 2 < bytes.size()) {
        const unsigned v = (static_cast<unsigned char>(bytes[i]) << 16) | (static_cast<unsigned char>(bytes[i + 1]) << 8) |
                           static_cast<unsigned char>(bytes[i + 2]);
        out += table[(v >> 18) & 63];
        out += table[(v >> 12) & 63];
        out += table[(v >> 6) & 63];
        out += table[v & 63];
        i += 3;
    }
    // One or two bytes left over are padded to four characters: "M" gives "TQ==" and "Ma" gives
    // "TWE=".
    if (i + 1 == bytes.size()) {
        const unsigned v = static_cast<unsigned char>(bytes[i]) << 16;
        out += table[(v >> 18) & 63];
        out += table[(v >> 12) & 63];
        out += "==";
    } else if (i + 2 == bytes.size()) {
        const unsigned v = (static_cast<unsigned char>(bytes[i]) << 16) | (static_cast<unsigned char>(bytes[i + 1]) << 8);
        out += table[(v >> 18) & 63];
        out += table[(v >> 12) & 63];
        out += table[(v >> 6) & 63];
        out += '=';
    }
    return out;
}

} // namespace RecorderSim
