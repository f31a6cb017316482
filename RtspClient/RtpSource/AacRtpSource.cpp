/*
 * Splits AAC RTP payloads into access units, using the header lengths that the SDP fmtp parameters
 * give. Setup reads those lengths first. For each packet ProcessSpecialHeader then measures the
 * header section and fills unitSizes, and AddData cuts the payload by that list, one unit per
 * call. An empty list hands the payload to the base class, which covers single units and
 * fragments.
 */
#include "AacRtpSource.h"

#include "BitStream.h"
#include "Logging.h"

#include <climits>
#include <cstdlib>
#include <map>
#include <string>

namespace Vantora::Rtsp {
namespace {

// A trimmed decimal integer with an optional sign; text that is not one counts as absent.
bool ParseInteger(const std::string& text, int32_t& value) {
    const std::string trimmed(Library::Trim(text));
    if (trimmed.empty()) {
        return false;
    }
    char* end = nullptr;
    const long v = std::strtol(trimmed.c_str(), &end, 10);
    if (end == nullptr || *end != '\0' || v < INT32_MIN || v > INT32_MAX) {
        return false;
    }
    value = static_cast<int32_t>(v);
    return true;
}

// A missing or malformed parameter leaves value untouched, so the caller's earlier setting stays
// in force.
void ReadParameter(const std::map<std::string, std::string>& fmtp, const char* key, int32_t& value) {
    auto it = fmtp.find(key);
    if (it != fmtp.end()) {
        ParseInteger(it->second, value);
    }
}

} // namespace

void AacRtpSource::Setup(MediaStreamInfo& info) {
    RtpAudioSource::Setup(info);
    ReadParameter(info.fmtp, "sizelength", sizeLength);
    ReadParameter(info.fmtp, "bitrate", bitRate);
    ReadParameter(info.fmtp, "indexlength", indexLength);
    ReadParameter(info.fmtp, "indexdeltalength", indexDeltaLength);
    ReadParameter(info.fmtp, "constantduration", constantDuration);
    // A size length out of range becomes 0, which makes ProcessSpecialHeader treat the payload as
    // having no header section.
    if (sizeLength < 0 || sizeLength > 32 || indexLength < 0 || indexLength > 32 || indexDeltaLength < 0 ||
        indexDeltaLength > 32) {
        VLOG_DEBUG(kNoTag,
                   "[AAC][{}] AU header lengths out of range: sizelength={}, indexlength={}, indexdeltalength={}", url,
                   sizeLength, indexLength, indexDeltaLength);
        indexLength = indexDeltaLength = 0;
        sizeLength = sizeLength > 32 || sizeLength < 0 ? 0 : sizeLength;
    }
    if (constantDuration <= 0) {
        constantDuration = 1024;
    }
}

bool AacRtpSource::ProcessSpecialHeader(uint8_t* p, size_t length, size_t& skip) {
    // A packet starts a unit when the one before it ended one, so unitEnd must be read before this
    // packet's marker overwrites it.
    unitStart = unitEnd;
    unitEnd = marker;
    unitSizes.clear();
    nextUnit = 0;
    packetTimestamp = timestamp;
    if (sizeLength == 0) {
        skip = 0;
        return true;
    }
    if (length < 2) {
        VLOG_DEBUG(kNoTag, "[AAC][{}] Invalid rtp data size={}", url, length);
        return false;
    }
    // The first two bytes count header bits, not bytes: 00 20 means 32 bits, so 4 header bytes and
    // a skip of 6.
    const size_t headerBits = (static_cast<size_t>(p[0]) << 8) | p[1];
    const size_t headerBytes = (headerBits + 7) / 8;
    skip = 2 + headerBytes;
    if (skip >= length) {
        return true;  // the base drops the packet
    }

    // The AU headers give each access unit's size. Several units in one packet are each a
    // frame; a single unit may be a fragment of one spread over several packets.
    BitStream bits;
    bits.Reset(p + 2, headerBytes);
    size_t used = 0;
    size_t total = 0;
    bool first = true;
    for (;;) {
        const size_t headerSize =
            static_cast<size_t>(sizeLength) + static_cast<size_t>(first ? indexLength : indexDeltaLength);
        // With lengths 13, 3 and 3, those 32 bits give two headers; leftover bits too few for
        // another are ignored.
        if (headerSize == 0 || used + headerSize > headerBits) {
            break;
        }
        const uint32_t size = bits.ReadBits(sizeLength);
        bits.ReadBits(first ? indexLength : indexDeltaLength);
        used += headerSize;
        unitSizes.push_back(size);
        total += size;
        first = false;
    }
    if (unitSizes.size() < 2 || total > length - skip) {
        unitSizes.clear();
        return true;
    }
    // Whole units follow, so a fragment left from earlier packets would otherwise be joined to the
    // first of them.
    if (!frameBuffer->Empty()) {
        VLOG_DEBUG(kNoTag, "[AAC][{}] Incomplete access unit dropped", url);
        ResetFrame();
    }
    unitStart = true;
    return true;
}

bool AacRtpSource::AddData(uint8_t* data, size_t size, size_t& rest) {
    if (unitSizes.empty()) {
        return RtpAudioSource::AddData(data, size, rest);
    }
    // Bytes beyond the last listed unit are discarded by reporting no rest.
    if (nextUnit >= unitSizes.size()) {
        rest = 0;
        return false;
    }
    const size_t unit = unitSizes[nextUnit];
    const size_t taken = unit < size ? unit : size;
    AppendToFrame(data, taken);
    rest = size - taken;
    // Units share one RTP timestamp, so each is offset by its index: at 1024 per unit, the third
    // gets packetTimestamp + 2048.
    timestamp = packetTimestamp + static_cast<uint32_t>(nextUnit) * static_cast<uint32_t>(constantDuration);
    ++nextUnit;
    return true;
}

} // namespace Vantora::Rtsp
