#pragma once

#include "MediaSourceFrame.h"

struct AVCodecParameters;

namespace Vantora::Media {

// A frame-queue record without payload carrying a copy of one stream's codec parameters
// to its decoder: kind 4 for video, 5 for audio.
class FFmpegCodecParam final : public MediaSourceFrameBase {
public:
    // Copies `source` (nothing when null or when the copy fails: codecParameters stays null).
    FFmpegCodecParam(const AVCodecParameters* source, int mediaType);
    ~FFmpegCodecParam() override;
    int getMediaType() const override { return m_mediaType; }

    AVCodecParameters* codecParameters = nullptr;

private:
    int m_mediaType;
};

} // namespace Vantora::Media
