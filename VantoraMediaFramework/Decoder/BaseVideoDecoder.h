#pragma once

#include "Decoder/MediaOutputFrame.h"
#include "Decoder/VideoOutParam.h"
#include "MediaSourceFrame.h"

#include <QObject>

#include <memory>
#include <string>

namespace Vantora::Media {

class FFmpegCodecParam;

// The video decoder's interface, as the frame sources call it from their polling loop.
class BaseVideoDecoder : public QObject {
    Q_OBJECT
public:
    explicit BaseVideoDecoder(QObject* parent = nullptr) : QObject(parent) {}
    ~BaseVideoDecoder() override = default;

    // The pixel-format entry stays.
    virtual void setOutputSize(int width, int height, bool keepOriginalSize) {
        outParam.width = width;
        outParam.height = height;
        outParam.keepOriginalSize = keepOriginalSize;
    }
    virtual void setOutputParam(const VideoOutParam& param) { outParam = param; }
    // 0 on success, 3 on failure.
    virtual int openWithFFmpegCodecParam(const std::shared_ptr<FFmpegCodecParam>& params) = 0;
    // 0 on success, with or without a picture in `out`; 2 on failure, with its reason in
    // `error`, or with an empty `error` for a frame that waits for the stream's next key frame
    // (the decoder is closed, or the frame no longer fits it).
    virtual int decodeStart(const std::shared_ptr<VideoSourceFrame>& frame, std::shared_ptr<VideoOutputFrame>& out,
                            bool lowDelay, std::string& error) = 0;
    virtual void release() = 0;
    virtual void flushBuffers() {}

    std::string mediaName;
    VideoOutParam outParam;
};

} // namespace Vantora::Media
