#include "RtpMetaDataSource.h"

#include "Logging.h"

namespace Vantora::Rtsp {

RtpMetaDataSource::RtpMetaDataSource() { skipAnyExtension = false; }

void RtpMetaDataSource::Setup(MediaStreamInfo& info) {
    RtpSource::Setup(info);
    if (clockRate == 0) {
        VLOG_INFO(kNoTag, "[RTP-M][{}] Clockrate is 0, assume 90000, codecName={}", url, codecName);
        clockRate = 90000;
    }
}

bool RtpMetaDataSource::ProcessSpecialHeader(uint8_t*, size_t, size_t& skip) {
    unitEnd = marker;
    skip = 0;
    return true;
}

void RtpMetaDataSource::CallbackData() {
    if (!frameCallback) {
        return;
    }
    const size_t size = frameBuffer->length;
    auto frame = std::make_shared<Media::MetadataSourceFrame>(frameBuffer->TakePayload(), size);
    frame->sourceType = 1;
    frame->ptsMsec = ptsMsec;
    frame->frameSequence = frameSequence;
    frame->metadataType = Media::MetadataType::OnvifXml;
    frame->imageValue = 0;
    frameCallback(frame);
}

} // namespace Vantora::Rtsp
