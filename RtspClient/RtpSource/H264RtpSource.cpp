#include "H264RtpSource.h"

#include "Logging.h"

#include <limits>
#include <vector>

namespace Vantora::Rtsp {
namespace {

constexpr uint8_t kStartCode[4] = {0, 0, 0, 1};
constexpr uint8_t kStapA = 24, kStapB = 25, kMtap16 = 26, kMtap24 = 27, kFuA = 28, kFuB = 29;

bool IsAggregation(uint8_t type) { return type >= kStapA && type <= kMtap24; }

int32_t ClampDimension(int64_t v) {
    if (v < 0) {
        return 0;
    }
    return v > std::numeric_limits<int32_t>::max() ? std::numeric_limits<int32_t>::max() : static_cast<int32_t>(v);
}

void SkipScalingList(BitStream& bits, int entries) {
    int64_t lastScale = 8;
    int64_t nextScale = 8;
    for (int j = 0; j < entries; ++j) {
        if (nextScale != 0) {
            const int64_t delta = bits.ReadSE();
            nextScale = ((lastScale + delta) % 256 + 256) % 256;
        }
        lastScale = nextScale == 0 ? lastScale : nextScale;
    }
}

} // namespace

bool is_h264_sps(uint8_t byte) { return (byte & 0x1F) == 7; }

bool is_h264_key_frame(const uint8_t* p, size_t size) {
    if (size == 0) {
        return false;
    }
    const uint8_t type = p[0] & 0x1F;
    if (type == 5) {
        return true;
    }
    return (type == kFuA || type == kFuB) && size >= 2 && (p[1] & 0x9F) == 0x85;
}

bool is_access_unit_boundary_nal(uint8_t type) { return (type >= 6 && type <= 9) || (type >= 14 && type <= 18); }

void H264RtpSource::Setup(MediaStreamInfo& info) {
    RtpVideoSource::Setup(info);
    codecType = Media::VideoCodecType::H264;
    completeOnNewTimestamp = true;
    resumeAtKeyFrame = true;
    fmtp = info.fmtp;
    auto it = fmtp.find("sprop-parameter-sets");
    if (it == fmtp.end()) {
        return;
    }
    std::vector<std::string> pieces;
    std::string piece;
    for (char c : it->second) {
        if (c == ',') {
            if (!piece.empty()) {
                pieces.push_back(piece);
            }
            piece.clear();
        } else {
            piece += c;
        }
    }
    if (!piece.empty()) {
        pieces.push_back(piece);
    }
    if (pieces.empty()) {
        return;
    }
    parameterSets.clear();
    for (const auto& text : pieces) {
        const std::string nal = Library::Base64DecodeLenient(text);
        const auto* bytes = reinterpret_cast<const uint8_t*>(nal.data());
        if (!nal.empty() && is_h264_sps(bytes[0])) {
            GetResolution(bytes, nal.size());
        }
        parameterSets.append(reinterpret_cast<const char*>(kStartCode), sizeof kStartCode);
        parameterSets += nal;
    }
}

bool H264RtpSource::ProcessSpecialHeader(uint8_t* p, size_t size, size_t& skip) {
    if (size == 0) {
        VLOG_DEBUG(kNoTag, "[H264][{}] Invalid rtp data size={}", url, size);
        return false;
    }
    nalType = p[0] & 0x1F;
    switch (nalType) {
    case kStapA:
        skip = 1;
        unitStart = unitEnd = unitWhole = true;
        return true;
    case kStapB:
    case kMtap16:
    case kMtap24:
        skip = 3;
        unitStart = unitEnd = unitWhole = true;
        return true;
    case kFuA:
    case kFuB: {
        if (size < 2 || (nalType == kFuB && size <= 3)) {
            VLOG_DEBUG(kNoTag, "[H264][{}] Invalid rtp data size={}", url, size);
            return false;
        }
        const uint8_t fuHeader = p[1];
        if ((fuHeader & 0x80) != 0) {
            unitStart = true;
            const auto header = static_cast<uint8_t>((fuHeader & 0x1F) | (p[0] & 0xE0));
            if (nalType == kFuA) {
                p[1] = header;
                skip = 1;
            } else {
                p[3] = header;
                skip = 3;
            }
        } else {
            unitStart = false;
            skip = 2;
        }
        unitEnd = unitWhole = (fuHeader & 0x40) != 0;
        return true;
    }
    default:
        unitStart = unitWhole = true;
        unitEnd = nalType != 7 && nalType != 8;
        skip = 0;
        return true;
    }
}

bool H264RtpSource::AddData(uint8_t* data, size_t size, size_t& rest) {
    rest = 0;
    if (size == 0) {
        return false;
    }
    uint8_t* unit = data;
    size_t unitSize = size;
    if (IsAggregation(nalType)) {
        size_t header = 2;
        if (nalType == kMtap16) {
            header = 5;
        } else if (nalType == kMtap24) {
            header = 6;
        }
        if (size <= header) {
            VLOG_DEBUG(kNoTag, "[H264][{}] Invalid rtp data size={}", url, size);
            return false;
        }
        const size_t declared = (static_cast<size_t>(data[0]) << 8) | data[1];
        unit = data + header;
        const size_t left = size - header;
        unitSize = left;
        if (declared != 0 && declared < left) {
            VLOG_DEBUG(kNoTag, "[H264][{}] resultNALUSize={}, writeBytes={}", url, declared, left);
            unitSize = declared;
            rest = left - declared;
        }
    }

    const bool frameBegins = frameBuffer->Empty();
    if (frameBegins) {
        frameType = Media::VideoFrameType::Other;
        frameBroughtSets = false;
        frameHasParameterSets = false;
    }
    if (unitStart) {
        unitType = unit[0] & 0x1F;
        if (is_h264_sps(unit[0])) {
            GetResolution(unit, unitSize);
            frameType = Media::VideoFrameType::Key;
        } else if (is_h264_key_frame(unit, unitSize)) {
            frameType = Media::VideoFrameType::Key;
            // Once per access unit, before its first slice: the later slices of the same
            // picture must not restart it.
            if (!frameBroughtSets && !frameHasParameterSets && !parameterSets.empty()) {
                AppendToFrame(reinterpret_cast<const uint8_t*>(parameterSets.data()), parameterSets.size());
                frameHasParameterSets = true;
            }
        }
        AppendToFrame(kStartCode, sizeof kStartCode);
        unitOffset = frameBuffer->length;
    }
    if (frameBuffer->Empty()) {
        AppendToFrame(kStartCode, sizeof kStartCode);
        unitOffset = frameBuffer->length;
    }
    AppendToFrame(unit, unitSize);
    if (unitWhole && (unitType == 7 || unitType == 8) && frameBuffer->length > unitOffset) {
        // The stream's own sets replace the known ones, the first of an access unit all of them.
        if (!frameBroughtSets) {
            parameterSets.clear();
            frameBroughtSets = true;
        }
        parameterSets.append(reinterpret_cast<const char*>(kStartCode), sizeof kStartCode);
        parameterSets.append(reinterpret_cast<const char*>(frameBuffer->data + unitOffset),
                             frameBuffer->length - unitOffset);
    }

    // A frame ends with the marker bit on the packet that carries the end of its last unit;
    // several slices of one picture therefore stay one frame. Parameter sets, SEI and the
    // other boundary units never end a frame on their own.
    if (!unitEnd || !marker || rest != 0) {
        return false;
    }
    if (unitStart && is_access_unit_boundary_nal(unitType)) {
        return false;
    }
    unitStart = true;
    return true;
}

bool H264RtpSource::GetResolution(const uint8_t* nal, size_t size) {
    if (size == 0 || !is_h264_sps(nal[0])) {
        return false;
    }
    std::vector<uint8_t> rbsp(size);
    const size_t length = RemoveEmulationPrevention(nal, size, 1, rbsp.data());
    BitStream& bits = bitReader;
    bits.Reset(rbsp.data(), length);
    bits.ReadBits(8);
    const uint32_t profile = bits.ReadBits(8);
    bits.ReadBits(8);
    bits.ReadBits(8);
    bits.ReadExponentialGolombCode();
    uint32_t chromaFormat = 1;
    uint32_t separateColourPlane = 0;
    if (profile == 100 || profile == 110 || profile == 122 || profile == 244 || profile == 44 || profile == 83 ||
        profile == 86 || profile == 118) {
        chromaFormat = bits.ReadExponentialGolombCode();
        if (chromaFormat == 3) {
            separateColourPlane = static_cast<uint32_t>(bits.ReadBit());
        }
        bits.ReadExponentialGolombCode();
        bits.ReadExponentialGolombCode();
        bits.ReadBit();
        if (bits.ReadBit() != 0) {
            const int lists = chromaFormat == 3 ? 12 : 8;
            for (int i = 0; i < lists && !bits.Overrun(); ++i) {
                if (bits.ReadBit() != 0) {
                    SkipScalingList(bits, i < 6 ? 16 : 64);
                }
            }
        }
    }
    bits.ReadExponentialGolombCode();
    const uint32_t pocType = bits.ReadExponentialGolombCode();
    if (pocType == 0) {
        bits.ReadExponentialGolombCode();
    } else if (pocType == 1) {
        bits.ReadBit();
        bits.ReadSE();
        bits.ReadSE();
        const uint32_t cycle = bits.ReadExponentialGolombCode();
        for (uint32_t i = 0; i < cycle && !bits.Overrun(); ++i) {
            bits.ReadSE();
        }
    }
    bits.ReadExponentialGolombCode();
    bits.ReadBit();
    const uint64_t widthMbs = static_cast<uint64_t>(bits.ReadExponentialGolombCode()) + 1;
    const uint64_t heightUnits = static_cast<uint64_t>(bits.ReadExponentialGolombCode()) + 1;
    const uint32_t frameMbsOnly = static_cast<uint32_t>(bits.ReadBit());
    if (frameMbsOnly == 0) {
        bits.ReadBit();
    }
    bits.ReadBit();
    uint64_t left = 0, right = 0, top = 0, bottom = 0;
    if (bits.ReadBit() != 0) {
        left = bits.ReadExponentialGolombCode();
        right = bits.ReadExponentialGolombCode();
        top = bits.ReadExponentialGolombCode();
        bottom = bits.ReadExponentialGolombCode();
    }
    bits.ReadBit();
    if (bits.Overrun()) {
        VLOG_DEBUG(kNoTag, "[H264][{}] SPS of {} bytes is truncated, size kept", url, size);
        return false;
    }
    int64_t cropX = 1;
    int64_t cropY = 2 - frameMbsOnly;
    if (!(chromaFormat == 0 || (chromaFormat == 3 && separateColourPlane != 0))) {
        const int64_t subWidth = chromaFormat == 3 ? 1 : 2;
        const int64_t subHeight = chromaFormat == 1 ? 2 : 1;
        cropX = subWidth;
        cropY = subHeight * (2 - frameMbsOnly);
    }
    width = ClampDimension(static_cast<int64_t>(widthMbs * 16) - cropX * static_cast<int64_t>(left + right));
    height = ClampDimension(static_cast<int64_t>((2 - frameMbsOnly) * heightUnits * 16) -
                            cropY * static_cast<int64_t>(top + bottom));
    return true;
}

} // namespace Vantora::Rtsp
