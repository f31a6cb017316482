#pragma once

#include <cstddef>
#include <cstdint>

namespace Vantora::Rtsp {

// MSB-first bit reader with the Exp-Golomb codes of the H.264 and H.265 parameter sets.
// Reads past the end yield 0 bits and set Overrun(); they never touch memory beyond size.
class BitStream {
public:
    void Reset(const uint8_t* bytes, size_t length) {
        data = bytes;
        size = length;
        bitPosition = 0;
    }
    int ReadBit();
    uint32_t ReadBits(int n);
    uint32_t ReadExponentialGolombCode();
    int32_t ReadSE();
    void SkipBits(size_t n) { bitPosition += n; }
    bool Overrun() const { return bitPosition > size * 8; }

private:
    const uint8_t* data = nullptr;
    size_t size = 0;
    size_t bitPosition = 0;
};

// Copies a NAL unit without its emulation-prevention bytes (the 03 of each 00 00 03) from
// byte `headerBytes` on; returns the new length.
size_t RemoveEmulationPrevention(const uint8_t* nal, size_t size, size_t headerBytes, uint8_t* out);

} // namespace Vantora::Rtsp
