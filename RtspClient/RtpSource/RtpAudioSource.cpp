#include "RtpAudioSource.h"

#include "Logging.h"

namespace Vantora::Rtsp {

RtpAudioSource::RtpAudioSource() { skipAnyExtension = false; }

void RtpAudioSource::Setup(MediaStreamInfo& info) {
    RtpSource::Setup(info);
    if (clockRate == 0) {
        VLOG_WARN(kNoTag, "[RTP-A][{}] Clockrate is 0, assume 8000, codecName={}", url, codecName);
        clockRate = 8000;
    }
    sampleRate = static_cast<int32_t>(clockRate);
    channels = info.channels;
    const std::string& name = info.codecName;
    auto g726 = [&](uint32_t bits) {
        codecType = Media::AudioCodecType::G726;
        bitsPerSample = static_cast<int32_t>(bits / clockRate);
        bitRate = static_cast<int32_t>(bits);
    };
    if (name == "PCMU") {
        codecType = Media::AudioCodecType::G711MuLaw;
        bitsPerSample = 8;
        bitRate = 64000;
    } else if (name == "G726-16") {
        g726(16000);
    } else if (name == "G726-24") {
        g726(24000);
    } else if (name == "G726-32") {
        g726(32000);
    } else if (name == "G726-40") {
        g726(40000);
    } else if (name == "MPEG4-GENERIC") {
        codecType = Media::AudioCodecType::AAC;
    }
}

void RtpAudioSource::CallbackData() {
    if (!frameCallback) {
        return;
    }
    const size_t size = frameBuffer->length;
    auto frame = std::make_shared<Media::AudioSourceFrame>(frameBuffer->TakePayload(), size);
    frame->sourceType = 1;
    frame->ptsMsec = ptsMsec;
    frame->frameSequence = frameSequence;
    frame->codecType = codecType;
    frame->channels = channels;
    frame->sampleRate = sampleRate;
    frame->bitsPerSample = bitsPerSample;
    frame->bitRate = bitRate;
    frameCallback(frame);
}

} // namespace Vantora::Rtsp
