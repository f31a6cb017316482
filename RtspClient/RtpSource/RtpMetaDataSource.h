#pragma once

#include "RtpSource.h"

namespace Vantora::Rtsp {

// ONVIF metadata: the payloads of a run of packets up to the marker form one XML document.
class RtpMetaDataSource : public RtpSource {
public:
    RtpMetaDataSource();
    void Setup(MediaStreamInfo& info) override;

protected:
    bool ProcessSpecialHeader(uint8_t* payload, size_t size, size_t& skip) override;
    void CallbackData() override;
};

} // namespace Vantora::Rtsp
