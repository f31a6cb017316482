#pragma once

#include "RtpSource.h"

namespace Vantora::Rtsp {

// One audio frame per RTP packet: PCMU, DVI4, G726-16/24/32/40.
class RtpAudioSource : public RtpSource {
public:
    RtpAudioSource();
    void Setup(MediaStreamInfo& info) override;

protected:
    void CallbackData() override;

    Media::AudioCodecType codecType = Media::AudioCodecType::None;
    int32_t channels = 1;
    int32_t sampleRate = 0;
    int32_t bitsPerSample = 0;
    int32_t bitRate = 0;
};

} // namespace Vantora::Rtsp
