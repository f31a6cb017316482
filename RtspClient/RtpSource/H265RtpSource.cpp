#include "H265RtpSource.h"

#include "Logging.h"

#include <cstdlib>
#include <limits>
#include <vector>

namespace Vantora::Rtsp {
namespace {

constexpr uint8_t kStartCode[4] = {0, 0, 0, 1};
constexpr uint8_t kAp = 48, kFu = 49;

int32_t ClampDimension(int64_t v) {
    if (v < 0) {
        return 0;
    }
    return v > std::numeric_limits<int32_t>::max() ? std::numeric_limits<int32_t>::max() : static_cast<int32_t>(v);
}

// A trimmed decimal integer with an optional sign; text that is not one counts as 0.
long ParseInteger(const std::string& text) {
    const std::string trimmed(Library::Trim(text));
    char* end = nullptr;
    const long v = std::strtol(trimmed.c_str(), &end, 10);
    return (end != nullptr && *end == '\0' && !trimmed.empty()) ? v : 0;
}

} // namespace

bool is_h265_sps(uint8_t byte) { return (byte & 0x7E) == 0x42; }
bool is_access_unit_boundary_nal_h265(uint8_t type) { return type >= 32 && type <= 34; }
bool is_h265_irap(uint8_t type) { return type >= 16 && type <= 23; }

void H265RtpSource::Setup(MediaStreamInfo& info) {
    RtpVideoSource::Setup(info);
    codecType = Media::VideoCodecType::H265;
    completeOnNewTimestamp = true;
    resumeAtKeyFrame = true;
    fmtp = info.fmtp;
    for (const auto& [key, value] : fmtp) {
        if (key == "sprop-max-don-diff" || key == "sprop-depack-buf-nalus") {
            if (ParseInteger(value) != 0) {
                donlPresent = true;
            }
        } else if (key == "sprop-vps") {
            vps = Library::Base64DecodeLenient(value);
        } else if (key == "sprop-sps") {
            sps = Library::Base64DecodeLenient(value);
        } else if (key == "sprop-pps") {
            pps = Library::Base64DecodeLenient(value);
        }
    }
    parameterSets.clear();
    for (const std::string* set : {&vps, &sps, &pps}) {
        if (!set->empty()) {
            parameterSets.append(reinterpret_cast<const char*>(kStartCode), sizeof kStartCode);
            parameterSets += *set;
        }
    }
    if (!sps.empty()) {
        GetResolution(reinterpret_cast<const uint8_t*>(sps.data()), sps.size());
    }
}

bool H265RtpSource::ProcessSpecialHeader(uint8_t* p, size_t size, size_t& skip) {
    if (size <= 1) {
        VLOG_DEBUG(kNoTag, "[H265][{}] Invalid rtp data size={}", url, size);
        return false;
    }
    nalType = (p[0] >> 1) & 0x3F;
    if (nalType == kFu) {
        if (size <= 2) {
            VLOG_DEBUG(kNoTag, "[H265][{}] Invalid rtp data size={}", url, size);
            return false;
        }
        const uint8_t fuHeader = p[2];
        if ((fuHeader & 0x80) != 0) {
            unitStart = true;
            if (size <= 4 || (donlPresent && size <= 5)) {
                VLOG_DEBUG(kNoTag, "[H265][{}] Invalid rtp data size={}", url, size);
                return false;
            }
            const auto first = static_cast<uint8_t>((p[0] & 0x81) | ((fuHeader & 0x3F) << 1));
            const uint8_t second = p[1];
            if (!donlPresent) {
                p[1] = first;
                p[2] = second;
                skip = 1;
            } else {
                p[3] = first;
                p[4] = second;
                skip = 3;
            }
        } else {
            unitStart = false;
            skip = 3;
        }
        unitEnd = (fuHeader & 0x40) != 0;
        return true;
    }
    if (nalType == kAp) {
        if (size <= 3) {
            VLOG_DEBUG(kNoTag, "[H265][{}] Invalid rtp data size={}", url, size);
            return false;
        }
        skip = donlPresent ? 4 : 2;
        firstAggregationUnit = true;
        unitStart = unitEnd = true;
        return true;
    }
    unitStart = unitEnd = true;
    skip = 0;
    if (donlPresent) {
        if (size <= 4) {
            VLOG_DEBUG(kNoTag, "[H265][{}] Invalid rtp data size={}", url, size);
            return false;
        }
        p[3] = p[1];
        p[2] = p[0];
        skip = 2;
    }
    return true;
}

bool H265RtpSource::AddData(uint8_t* data, size_t size, size_t& rest) {
    rest = 0;
    if (size == 0) {
        return false;
    }
    uint8_t* unit = data;
    size_t unitSize = size;
    if (nalType == kAp) {
        const size_t header = (!firstAggregationUnit && donlPresent) ? 3 : 2;
        firstAggregationUnit = false;
        if (size <= header) {
            VLOG_DEBUG(kNoTag, "[H265][{}] Invalid rtp data size={}", url, size);
            return false;
        }
        const size_t declared = (static_cast<size_t>(data[header - 2]) << 8) | data[header - 1];
        unit = data + header;
        const size_t left = size - header;
        if (declared != 0 && declared < left) {
            unitSize = declared;
            rest = left - declared;
        } else {
            unitSize = left;
        }
    }

    if (frameBuffer->Empty()) {
        frameType = Media::VideoFrameType::Other;
        frameTypeDecided = false;
        frameBroughtSets = false;
        frameHasParameterSets = false;
    }
    if (unitStart) {
        unitType = (unit[0] >> 1) & 0x3F;
        // A decoder can start at an IRAP picture (BLA, IDR, CRA) whether or not the
        // parameter sets travel in the same frame; an SPS still counts, as it always did.
        if (is_h265_sps(unit[0])) {
            GetResolution(unit, unitSize);
            frameType = Media::VideoFrameType::Key;
            frameTypeDecided = true;
        } else if (is_h265_irap(unitType)) {
            frameType = Media::VideoFrameType::Key;
            frameTypeDecided = true;
            // Once per access unit, before its first slice, so that decoding can start at
            // any key frame.
            if (!frameBroughtSets && !frameHasParameterSets && !parameterSets.empty()) {
                AppendToFrame(reinterpret_cast<const uint8_t*>(parameterSets.data()), parameterSets.size());
                frameHasParameterSets = true;
            }
        } else if (unitType < 32 && !frameTypeDecided) {
            frameType = Media::VideoFrameType::Other;
            frameTypeDecided = true;
        }
        AppendToFrame(kStartCode, sizeof kStartCode);
        unitOffset = frameBuffer->length;
    }
    AppendToFrame(unit, unitSize);
    if (unitEnd && is_access_unit_boundary_nal_h265(unitType) && frameBuffer->length > unitOffset) {
        // The stream's own sets replace the known ones, the first of an access unit all of them.
        if (!frameBroughtSets) {
            parameterSets.clear();
            frameBroughtSets = true;
        }
        parameterSets.append(reinterpret_cast<const char*>(kStartCode), sizeof kStartCode);
        parameterSets.append(reinterpret_cast<const char*>(frameBuffer->data + unitOffset),
                             frameBuffer->length - unitOffset);
    }

    if (!unitEnd || (unitStart && is_access_unit_boundary_nal_h265(unitType)) || !marker || rest != 0) {
        return false;
    }
    unitStart = true;
    return true;
}

bool H265RtpSource::GetResolution(const uint8_t* nal, size_t size) {
    if (size < 2 || !is_h265_sps(nal[0])) {
        return false;
    }
    std::vector<uint8_t> rbsp(size + 1);
    const size_t length = RemoveEmulationPrevention(nal, size, 2, rbsp.data());
    BitStream& bits = bitReader;
    bits.Reset(rbsp.data(), length);
    bits.ReadBits(16);
    bits.ReadBits(4);
    const uint32_t subLayers = bits.ReadBits(3);
    bits.ReadBit();
    bits.SkipBits(88);
    bits.ReadBits(8);
    bool profilePresent[8] = {};
    bool levelPresent[8] = {};
    for (uint32_t i = 0; i < subLayers; ++i) {
        profilePresent[i] = bits.ReadBit() != 0;
        levelPresent[i] = bits.ReadBit() != 0;
    }
    if (subLayers > 0) {
        bits.SkipBits(2 * (8 - subLayers));
    }
    for (uint32_t i = 0; i < subLayers; ++i) {
        if (profilePresent[i]) {
            bits.SkipBits(88);
        }
        if (levelPresent[i]) {
            bits.SkipBits(8);
        }
    }
    bits.ReadExponentialGolombCode();
    const uint32_t chromaFormat = bits.ReadExponentialGolombCode();
    if (chromaFormat == 3) {
        bits.ReadBit();
    }
    const int64_t picWidth = bits.ReadExponentialGolombCode();
    const int64_t picHeight = bits.ReadExponentialGolombCode();
    int64_t left = 0, right = 0, top = 0, bottom = 0;
    if (bits.ReadBit() != 0) {
        left = bits.ReadExponentialGolombCode();
        right = bits.ReadExponentialGolombCode();
        top = bits.ReadExponentialGolombCode();
        bottom = bits.ReadExponentialGolombCode();
    }
    if (bits.Overrun()) {
        VLOG_DEBUG(kNoTag, "[H265][{}] SPS of {} bytes is truncated, size kept", url, size);
        return false;
    }
    int64_t subWidth = 1, subHeight = 1;
    if (chromaFormat == 1) {
        subWidth = subHeight = 2;
    } else if (chromaFormat == 2) {
        subWidth = 2;
    }
    width = ClampDimension(picWidth - subWidth * (left + right));
    height = ClampDimension(picHeight - subHeight * (top + bottom));
    return true;
}

} // namespace Vantora::Rtsp
