#include "MjpegRtpSource.h"

#include "Logging.h"

#include <algorithm>
#include <cstring>

namespace Vantora::Rtsp {
namespace {

// RFC 2435 Appendix A base tables, zig-zag order.
constexpr uint8_t kLumQ[64] = {16, 11, 12, 14, 12, 10, 16, 14, 13, 14, 18, 17, 16, 19, 24, 40,
                               26, 24, 22, 22, 24, 49, 35, 37, 29, 40, 58, 51, 61, 60, 57, 51,
                               56, 55, 64, 72, 92, 78, 64, 68, 87, 69, 55, 56, 80, 109, 81, 87,
                               95, 98, 103, 104, 103, 62, 77, 113, 121, 112, 100, 120, 92, 101, 103, 99};
constexpr uint8_t kChmQ[64] = {17, 18, 18, 24, 21, 24, 47, 26, 26, 47, 99, 66, 56, 66, 99, 99,
                               99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99,
                               99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99,
                               99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99};

// ITU-T T.81 Annex K.3 Huffman tables.
constexpr uint8_t kDcLumBits[16] = {0, 1, 5, 1, 1, 1, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0};
constexpr uint8_t kDcLumVals[12] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11};
constexpr uint8_t kDcChmBits[16] = {0, 3, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0, 0, 0, 0};
constexpr uint8_t kDcChmVals[12] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11};
constexpr uint8_t kAcLumBits[16] = {0, 2, 1, 3, 3, 2, 4, 3, 5, 5, 4, 4, 0, 0, 1, 0x7d};
constexpr uint8_t kAcLumVals[162] = {
    0x01, 0x02, 0x03, 0x00, 0x04, 0x11, 0x05, 0x12, 0x21, 0x31, 0x41, 0x06, 0x13, 0x51, 0x61, 0x07, 0x22, 0x71,
    0x14, 0x32, 0x81, 0x91, 0xa1, 0x08, 0x23, 0x42, 0xb1, 0xc1, 0x15, 0x52, 0xd1, 0xf0, 0x24, 0x33, 0x62, 0x72,
    0x82, 0x09, 0x0a, 0x16, 0x17, 0x18, 0x19, 0x1a, 0x25, 0x26, 0x27, 0x28, 0x29, 0x2a, 0x34, 0x35, 0x36, 0x37,
    0x38, 0x39, 0x3a, 0x43, 0x44, 0x45, 0x46, 0x47, 0x48, 0x49, 0x4a, 0x53, 0x54, 0x55, 0x56, 0x57, 0x58, 0x59,
    0x5a, 0x63, 0x64, 0x65, 0x66, 0x67, 0x68, 0x69, 0x6a, 0x73, 0x74, 0x75, 0x76, 0x77, 0x78, 0x79, 0x7a, 0x83,
    0x84, 0x85, 0x86, 0x87, 0x88, 0x89, 0x8a, 0x92, 0x93, 0x94, 0x95, 0x96, 0x97, 0x98, 0x99, 0x9a, 0xa2, 0xa3,
    0xa4, 0xa5, 0xa6, 0xa7, 0xa8, 0xa9, 0xaa, 0xb2, 0xb3, 0xb4, 0xb5, 0xb6, 0xb7, 0xb8, 0xb9, 0xba, 0xc2, 0xc3,
    0xc4, 0xc5, 0xc6, 0xc7, 0xc8, 0xc9, 0xca, 0xd2, 0xd3, 0xd4, 0xd5, 0xd6, 0xd7, 0xd8, 0xd9, 0xda, 0xe1, 0xe2,
    0xe3, 0xe4, 0xe5, 0xe6, 0xe7, 0xe8, 0xe9, 0xea, 0xf1, 0xf2, 0xf3, 0xf4, 0xf5, 0xf6, 0xf7, 0xf8, 0xf9, 0xfa};
constexpr uint8_t kAcChmBits[16] = {0, 2, 1, 2, 4, 4, 3, 4, 7, 5, 4, 4, 0, 1, 2, 0x77};
constexpr uint8_t kAcChmVals[162] = {
    0x00, 0x01, 0x02, 0x03, 0x11, 0x04, 0x05, 0x21, 0x31, 0x06, 0x12, 0x41, 0x51, 0x07, 0x61, 0x71, 0x13, 0x22,
    0x32, 0x81, 0x08, 0x14, 0x42, 0x91, 0xa1, 0xb1, 0xc1, 0x09, 0x23, 0x33, 0x52, 0xf0, 0x15, 0x62, 0x72, 0xd1,
    0x0a, 0x16, 0x24, 0x34, 0xe1, 0x25, 0xf1, 0x17, 0x18, 0x19, 0x1a, 0x26, 0x27, 0x28, 0x29, 0x2a, 0x35, 0x36,
    0x37, 0x38, 0x39, 0x3a, 0x43, 0x44, 0x45, 0x46, 0x47, 0x48, 0x49, 0x4a, 0x53, 0x54, 0x55, 0x56, 0x57, 0x58,
    0x59, 0x5a, 0x63, 0x64, 0x65, 0x66, 0x67, 0x68, 0x69, 0x6a, 0x73, 0x74, 0x75, 0x76, 0x77, 0x78, 0x79, 0x7a,
    0x82, 0x83, 0x84, 0x85, 0x86, 0x87, 0x88, 0x89, 0x8a, 0x92, 0x93, 0x94, 0x95, 0x96, 0x97, 0x98, 0x99, 0x9a,
    0xa2, 0xa3, 0xa4, 0xa5, 0xa6, 0xa7, 0xa8, 0xa9, 0xaa, 0xb2, 0xb3, 0xb4, 0xb5, 0xb6, 0xb7, 0xb8, 0xb9, 0xba,
    0xc2, 0xc3, 0xc4, 0xc5, 0xc6, 0xc7, 0xc8, 0xc9, 0xca, 0xd2, 0xd3, 0xd4, 0xd5, 0xd6, 0xd7, 0xd8, 0xd9, 0xda,
    0xe2, 0xe3, 0xe4, 0xe5, 0xe6, 0xe7, 0xe8, 0xe9, 0xea, 0xf2, 0xf3, 0xf4, 0xf5, 0xf6, 0xf7, 0xf8, 0xf9, 0xfa};

constexpr uint8_t kSoiApp0[20] = {0xFF, 0xD8, 0xFF, 0xE0, 0x00, 0x10, 0x4A, 0x46, 0x49, 0x46,
                                  0x00, 0x01, 0x01, 0x00, 0x00, 0x01, 0x00, 0x01, 0x00, 0x00};
constexpr uint8_t kDefaultSos[14] = {0xFF, 0xDA, 0x00, 0x0C, 0x03, 0x01, 0x00, 0x02, 0x11, 0x03, 0x11, 0x00, 0x3F, 0x00};
constexpr uint8_t kEoi[2] = {0xFF, 0xD9};

// Everything but the quantisation tables: SOI/APP0, DRI, two DQT headers, SOF0, DHT, SOS.
constexpr size_t kFixedHeaderBytes = 20 + 6 + 5 + 5 + 19 + 432 + 14;
constexpr size_t kMaxTableBytes = MjpegRtpSource::kHeaderAreaSize - kFixedHeaderBytes;

uint16_t Read16(const uint8_t* p) { return static_cast<uint16_t>((p[0] << 8) | p[1]); }

size_t PutHuffman(uint8_t* out, uint8_t tableClassId, const uint8_t* bits, const uint8_t* vals, size_t count) {
    size_t o = 0;
    const size_t length = 3 + 16 + count;
    out[o++] = 0xFF;
    out[o++] = 0xC4;
    out[o++] = static_cast<uint8_t>(length >> 8);
    out[o++] = static_cast<uint8_t>(length & 0xFF);
    out[o++] = tableClassId;
    std::memcpy(out + o, bits, 16);
    o += 16;
    std::memcpy(out + o, vals, count);
    return o + count;
}

size_t PutDqt(uint8_t* out, uint8_t id, const uint8_t* table, size_t count) {
    const size_t length = count + 3;
    out[0] = 0xFF;
    out[1] = 0xDB;
    out[2] = static_cast<uint8_t>(length >> 8);
    out[3] = static_cast<uint8_t>(length & 0xFF);
    out[4] = id;
    std::memcpy(out + 5, table, count);
    return 5 + count;
}

} // namespace

void MjpegRtpSource::MakeTables(int q, uint8_t* tables) {
    int factor = q;
    if (factor < 1) {
        factor = 1;
    } else if (factor > 99) {
        factor = 99;
    }
    const int scale = q < 50 ? 5000 / factor : 200 - factor * 2;
    for (int i = 0; i < 64; ++i) {
        tables[i] = static_cast<uint8_t>(std::clamp((kLumQ[i] * scale + 50) / 100, 1, 255));
        tables[64 + i] = static_cast<uint8_t>(std::clamp((kChmQ[i] * scale + 50) / 100, 1, 255));
    }
}

void MjpegRtpSource::Setup(MediaStreamInfo& info) {
    RtpVideoSource::Setup(info);
    codecType = Media::VideoCodecType::MJPEG;
    frameType = Media::VideoFrameType::Key;
}

void MjpegRtpSource::ReadExtension() {
    const uint8_t* ext = packetData + extensionOffset;
    const uint16_t id = Read16(ext);
    const size_t length = extensionLength;
    const uint8_t* sof = nullptr;
    const uint8_t* sos = nullptr;
    if (id == 0xABAC || id == 0xABAD) {
        if (length >= 35 && ext[16] == 0xFF && ext[17] == 0xD8) {
            sof = ext + 20;
            if (length >= 51) {
                sos = ext + 39;
            }
        }
    } else if (id == 0xFFD8) {
        if (length >= 19) {
            sof = ext + 4;
            if (length >= 35) {
                sos = ext + 23;
            }
        }
    } else if (id == 0xFFDD) {
        if (length >= 4) {
            imageValue = (static_cast<uint32_t>(ext[4]) << 24) | (static_cast<uint32_t>(ext[5]) << 16) |
                         (static_cast<uint32_t>(ext[6]) << 8) | ext[7];
        }
    }
    if (sof != nullptr) {
        std::memcpy(extensionSof, sof, sizeof extensionSof);
        sofFromExtension = true;
        height = Read16(sof + 5);
        width = Read16(sof + 7);
    }
    if (sos != nullptr) {
        std::memcpy(extensionSos, sos, sizeof extensionSos);
        sosFromExtension = true;
    }
}

size_t MjpegRtpSource::BuildHeader(int type, const uint8_t* tables, size_t tableLength, uint16_t restartInterval) {
    uint8_t* out = jpegHeader;
    size_t o = 0;
    std::memcpy(out, kSoiApp0, sizeof kSoiApp0);
    o += sizeof kSoiApp0;
    if (restartInterval != 0) {
        const uint8_t dri[6] = {0xFF, 0xDD, 0x00, 0x04, static_cast<uint8_t>(restartInterval >> 8),
                                static_cast<uint8_t>(restartInterval & 0xFF)};
        std::memcpy(out + o, dri, sizeof dri);
        o += sizeof dri;
    }
    const size_t first = tableLength > 64 ? tableLength / 2 : tableLength;
    o += PutDqt(out + o, 0, tables, first);
    if (tableLength > 64) {
        o += PutDqt(out + o, 1, tables + first, tableLength - first);
    }
    if (sofFromExtension) {
        std::memcpy(out + o, extensionSof, sizeof extensionSof);
        o += sizeof extensionSof;
    } else {
        const uint8_t t = tableLength > 64 ? 1 : 0;
        const uint8_t sof[19] = {0xFF, 0xC0, 0x00, 0x11, 0x08,
                                 static_cast<uint8_t>(height >> 8), static_cast<uint8_t>(height & 0xFF),
                                 static_cast<uint8_t>(width >> 8), static_cast<uint8_t>(width & 0xFF),
                                 0x03, 0x01, static_cast<uint8_t>((type & 1) ? 0x22 : 0x21), 0x00,
                                 0x02, 0x11, t, 0x03, 0x11, t};
        std::memcpy(out + o, sof, sizeof sof);
        o += sizeof sof;
    }
    o += PutHuffman(out + o, 0x00, kDcLumBits, kDcLumVals, sizeof kDcLumVals);
    o += PutHuffman(out + o, 0x10, kAcLumBits, kAcLumVals, sizeof kAcLumVals);
    o += PutHuffman(out + o, 0x01, kDcChmBits, kDcChmVals, sizeof kDcChmVals);
    o += PutHuffman(out + o, 0x11, kAcChmBits, kAcChmVals, sizeof kAcChmVals);
    if (sosFromExtension) {
        // The stored segment ends before the spectral end and approximation bytes that its
        // length counts; those are the baseline values.
        std::memcpy(out + o, extensionSos, sizeof extensionSos);
        o += sizeof extensionSos;
        out[o++] = 0x3F;
        out[o++] = 0x00;
    } else {
        std::memcpy(out + o, kDefaultSos, sizeof kDefaultSos);
        o += sizeof kDefaultSos;
    }
    return o;
}

bool MjpegRtpSource::ProcessSpecialHeader(uint8_t* p, size_t size, size_t& skip) {
    if (size <= 7) {
        VLOG_DEBUG(kNoTag, "[MJPEG][{}] Invalid rtp data size={}", url, size);
        return false;
    }
    const uint32_t fragmentOffset = (static_cast<uint32_t>(p[1]) << 16) | (static_cast<uint32_t>(p[2]) << 8) | p[3];
    const int type = p[4];
    const int q = p[5];
    unitStart = fragmentOffset == 0;
    if (unitStart) {
        width = p[6] == 0 ? 2048 : p[6] * 8;
        height = p[7] == 0 ? 2048 : p[7] * 8;
    }
    if (extensionLength != 0) {
        ReadExtension();
    }
    size_t h = 8;
    uint16_t restartInterval = 0;
    if (type >= 64) {
        if (size < 12) {
            VLOG_DEBUG(kNoTag, "[MJPEG][{}] Invalid rtp data size={}", url, size);
            return false;
        }
        h = 12;
        restartInterval = Read16(p + 8);
    }
    if (!unitStart) {
        skip = h;
        unitEnd = marker;
        return true;
    }

    uint8_t computed[128];
    const uint8_t* tables = computed;
    size_t tableLength = 128;
    if (q >= 128 && h + 4 <= size && p[h] == 0) {
        const size_t declared = Read16(p + h + 2);
        if (h + 4 + declared > size || declared > kMaxTableBytes) {
            VLOG_DEBUG(kNoTag, "[MJPEG][{}] Invalid quantization table length={}, size={}", url, declared, size);
            return false;
        }
        skip = h + 4 + declared;
        if (declared == 0) {
            MakeTables(99, computed);
        } else {
            tables = p + h + 4;
            tableLength = declared;
        }
    } else {
        MakeTables(q, computed);
        skip = h;
    }
    if (skip >= size) {
        VLOG_DEBUG(kNoTag, "[MJPEG][{}] Invalid rtp data size={}", url, size);
        return false;
    }
    const size_t headerLength = BuildHeader(type, tables, tableLength, restartInterval);
    AppendToFrame(jpegHeader, headerLength);
    unitEnd = marker;
    return true;
}

bool MjpegRtpSource::AddData(uint8_t* data, size_t size, size_t& rest) {
    AppendToFrame(data, size);
    rest = 0;
    if (unitEnd && frameBuffer->length >= 2 &&
        !(frameBuffer->data[frameBuffer->length - 2] == 0xFF && frameBuffer->data[frameBuffer->length - 1] == 0xD9)) {
        // Senders leave the EOI out of the scan data; a complete image ends with it.
        AppendToFrame(kEoi, sizeof kEoi);
    }
    return unitEnd;
}

void RtpMetaImageSource::CallbackData() {
    if (!frameCallback) {
        return;
    }
    const size_t size = frameBuffer->length;
    auto frame = std::make_shared<Media::MetadataSourceFrame>(frameBuffer->TakePayload(), size);
    frame->sourceType = 1;
    frame->ptsMsec = ptsMsec;
    frame->frameSequence = frameSequence;
    frame->cSeq = cSeq;
    frame->metadataType = Media::MetadataType::BestShotJpeg;
    frame->imageValue = imageValue;
    frameCallback(frame);
}

} // namespace Vantora::Rtsp
