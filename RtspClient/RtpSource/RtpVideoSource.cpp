#include "RtpVideoSource.h"

#include "Logging.h"

namespace Vantora::Rtsp {
namespace {

// The media framework's statistics logger: "stat" when registered, else the default one.
std::shared_ptr<spdlog::logger> statLogger() {
    auto stat = spdlog::get("stat");
    return stat ? stat : spdlog::default_logger();
}

uint64_t MsBetween(std::chrono::steady_clock::time_point from, std::chrono::steady_clock::time_point to) {
    const auto ns = std::chrono::duration_cast<std::chrono::nanoseconds>(to - from).count();
    return ns > 0 ? static_cast<uint64_t>(ns / 1000000) : 0;
}

} // namespace

void RtpVideoSource::Setup(MediaStreamInfo& info) {
    RtpSource::Setup(info);
    if (clockRate == 0) {
        clockRate = 90000;
    }
    width = info.width;
    height = info.height;
    frameRate = info.frameRate;
    if (playControlType == Live) {
        InitStatistics();
    }
}

void RtpVideoSource::InitStatistics() {
    // Looked up here, once per stream: the registry lookup takes a lock.
    statLog = statLogger();
    firstFrame = true;
    frameCount = 0;
    maxFrameGapMs = 0;
    minFrameGapMs = 0;
}

void RtpVideoSource::Statistics() {
    if (!statLog) {
        statLog = statLogger();
    }
    spdlog::logger* logger = statLog.get();
    const auto level = logger->level();
    if (level > spdlog::level::info) {
        return;
    }
    const uint64_t interval = level == spdlog::level::info ? 300000 : 1000;
    const auto now = std::chrono::steady_clock::now();
    if (firstFrame) {
        firstFrame = false;
        VLOG_TO(logger, spdlog::level::info, kNoTag, "[RTP-V LIVE] url={}, first video time={} ms elapsed, {}, {}x{}",
                url, MsBetween(requestStart, now), codecName, width, height);
        lastPrintTime = now;
        lastFrameTime = now;
        return;
    }
    ++frameCount;
    const uint64_t gap = MsBetween(lastFrameTime, now);
    if (gap > maxFrameGapMs) {
        maxFrameGapMs = gap;
    }
    if (minFrameGapMs == 0 || gap < minFrameGapMs) {
        minFrameGapMs = gap;
    }
    lastFrameTime = now;
    const uint64_t elapsed = MsBetween(lastPrintTime, now);
    if (elapsed > interval) {
        VLOG_TO(logger, spdlog::level::info, kNoTag,
                "[RTP-V LIVE] url={}, elasped={} ms, {}, {}x{}, {} frames, max={}, min={}", url, elapsed, codecName,
                width, height, frameCount, maxFrameGapMs, minFrameGapMs);
        lastPrintTime = now;
        frameCount = 0;
        maxFrameGapMs = 0;
        minFrameGapMs = 0;
    }
}

void RtpVideoSource::CallbackData() {
    if (!frameCallback) {
        return;
    }
    if (awaitingKeyFrame) {
        if (frameType != Media::VideoFrameType::Key) {
            return;
        }
        awaitingKeyFrame = false;
    }
    if (playControlType == Live) {
        Statistics();
    }
    const size_t size = frameBuffer->length;
    auto frame = std::make_shared<Media::VideoSourceFrame>(frameBuffer->TakePayload(), size);
    frame->sourceType = 1;
    frame->ptsMsec = ptsMsec;
    frame->rtpTimeMsec = rtpTimeMsec;
    if (playControlType == RecorderPlayback && cSeq != previousCSeq && frameType != Media::VideoFrameType::Key) {
        ++frameSequence;
    }
    frame->frameSequence = frameSequence;
    frame->cSeq = cSeq;
    frame->frameType = frameType;
    frame->codecType = codecType;
    frame->width = width;
    frame->height = height;
    frame->frameRate = frameRate;
    frameCallback(frame);
}

} // namespace Vantora::Rtsp
