#pragma once

#include "RtpVideoSource.h"

#include <cstdint>

namespace Vantora::Rtsp {

// RTP JPEG payloads to complete JFIF images, with the device's SOF0/SOS from header
// extensions where it sends them.
class MjpegRtpSource : public RtpVideoSource {
public:
    static constexpr size_t kHeaderAreaSize = 1024;

    void Setup(MediaStreamInfo& info) override;

    // RFC 2435 Appendix A tables for a Q factor, luminance then chrominance (zig-zag order).
    static void MakeTables(int q, uint8_t* tables128);

protected:
    bool ProcessSpecialHeader(uint8_t* payload, size_t size, size_t& skip) override;
    bool AddData(uint8_t* data, size_t size, size_t& rest) override;

    bool sofFromExtension = false;
    bool sosFromExtension = false;
    uint8_t extensionSof[19] = {};
    uint8_t extensionSos[12] = {};
    uint8_t jpegHeader[kHeaderAreaSize] = {};
    uint32_t imageValue = 0;

private:
    void ReadExtension();
    size_t BuildHeader(int type, const uint8_t* tables, size_t tableLength, uint16_t restartInterval);
};

// Best-shot images of a meta-image track: JPEG images delivered as metadata records.
class RtpMetaImageSource : public MjpegRtpSource {
protected:
    void CallbackData() override;
};

} // namespace Vantora::Rtsp
