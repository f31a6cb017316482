#pragma once

#include "RtpSource.h"

#include <chrono>
#include <cstdint>
#include <memory>

namespace spdlog {
class logger;
}

namespace Vantora::Rtsp {

// Base of the video depacketizers: the codec, frame type, size and rate that every video
// frame record carries, delivery of VideoSourceFrame records and the live "stat" lines.
class RtpVideoSource : public RtpSource {
public:
    void Setup(MediaStreamInfo& info) override;

    int32_t Width() const { return width; }
    int32_t Height() const { return height; }

protected:
    void CallbackData() override;
    void InitStatistics();
    void Statistics();

    Media::VideoCodecType codecType = Media::VideoCodecType::Unknown;
    Media::VideoFrameType frameType = Media::VideoFrameType::Undecided;
    int32_t width = 0;
    int32_t height = 0;
    float frameRate = 0.0f;
    std::chrono::steady_clock::time_point lastPrintTime{};
    std::chrono::steady_clock::time_point lastFrameTime{};
    uint64_t frameCount = 0;
    uint64_t maxFrameGapMs = 0;
    uint64_t minFrameGapMs = 0;
    bool firstFrame = true;
    std::shared_ptr<spdlog::logger> statLog;
};

} // namespace Vantora::Rtsp
