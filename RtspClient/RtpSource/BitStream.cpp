#include "BitStream.h"

namespace Vantora::Rtsp {

int BitStream::ReadBit() {
    const size_t byte = bitPosition >> 3;
    int bit = 0;
    if (byte < size && data != nullptr) {
        bit = (data[byte] >> (7 - (bitPosition & 7))) & 1;
    }
    ++bitPosition;
    return bit;
}

uint32_t BitStream::ReadBits(int n) {
    uint32_t value = 0;
    for (int i = 0; i < n && i < 32; ++i) {
        value = (value << 1) | static_cast<uint32_t>(ReadBit());
    }
    return value;
}

uint32_t BitStream::ReadExponentialGolombCode() {
    int zeros = 0;
    while (ReadBit() == 0) {
        if (++zeros >= 32 || Overrun()) {
            break;
        }
    }
    const uint64_t suffix = ReadBits(zeros);
    return static_cast<uint32_t>((uint64_t{1} << zeros) - 1 + suffix);
}

int32_t BitStream::ReadSE() {
    const uint32_t k = ReadExponentialGolombCode();
    if ((k & 1) != 0) {
        return static_cast<int32_t>((static_cast<uint64_t>(k) + 1) / 2);
    }
    return -static_cast<int32_t>(k / 2);
}

size_t RemoveEmulationPrevention(const uint8_t* nal, size_t size, size_t headerBytes, uint8_t* out) {
    size_t o = 0;
    size_t j = 0;
    for (; j < size && j < headerBytes; ++j) {
        out[o++] = nal[j];
    }
    while (j < size) {
        if (j + 2 < size && nal[j] == 0 && nal[j + 1] == 0 && nal[j + 2] == 3) {
            out[o++] = 0;
            out[o++] = 0;
            j += 3;
            continue;
        }
        out[o++] = nal[j++];
    }
    return o;
}

} // namespace Vantora::Rtsp
