#pragma once

#include "Decoder/MediaOutputFrame.h"
#include "Decoder/VideoOutParam.h"

#include <memory>

struct AVFrame;
struct SwsContext;

namespace Vantora::Media {

// Turns a decoded picture into a VideoOutputFrame in a display format, reduced for tiles
// much smaller than the picture. One per decoder, used on its thread only; the conversion
// context is kept while input and output stay the same.
class VideoScaler {
public:
    VideoScaler() = default;
    ~VideoScaler();
    VideoScaler(const VideoScaler&) = delete;
    VideoScaler& operator=(const VideoScaler&) = delete;

    // A new frame, or empty when no conversion context can be made or no picture buffer
    // allocated. The picture is only read.
    std::shared_ptr<VideoOutputFrame> getScaledData(const AVFrame* picture, const VideoOutParam& param);
    void release();

    // What getScaledData decides for a picture; public for the tests and the benchmark.
    struct Plan {
        int outFormat = -1;
        int outWidth = 0;
        int outHeight = 0;
        bool scale = false;
        int flags = 0;  // SWS_* filter
    };
    static Plan plan(int width, int height, int format, const VideoOutParam& param);

private:
    SwsContext* m_context = nullptr;
    int m_srcWidth = 0;
    int m_srcHeight = 0;
    int m_srcFormat = -1;
    int m_outWidth = 0;
    int m_outHeight = 0;
    int m_outFormat = -1;
};

} // namespace Vantora::Media
