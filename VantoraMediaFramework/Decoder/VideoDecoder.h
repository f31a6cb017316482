#pragma once

#include "Decoder/BaseVideoDecoder.h"
#include "Decoder/VideoScaler.h"

#include <cstdint>
#include <memory>
#include <string>

struct AVCodec;
struct AVCodecContext;
struct AVFrame;
struct AVPacket;

namespace Vantora::Media {

// Software decoding of compressed video frames into display pictures. Opens lazily at a key
// frame, reopens when the codec, the size or the low-delay mode changes, picks its thread
// count from the picture size, and reports its average decoding time to the "stat" logger.
// Called from its frame source's thread only; no locks.
class VideoDecoder : public BaseVideoDecoder {
    Q_OBJECT
public:
    VideoDecoder(QObject* parent, bool lowDelay);
    ~VideoDecoder() override;

    int openWithFFmpegCodecParam(const std::shared_ptr<FFmpegCodecParam>& params) override;
    int decodeStart(const std::shared_ptr<VideoSourceFrame>& frame, std::shared_ptr<VideoOutputFrame>& out,
                    bool lowDelay, std::string& error) override;
    void release() override;
    void flushBuffers() override;

    // 0 or negative (-1, or libavcodec's code where one caused the failure).
    int openInternal(const std::shared_ptr<VideoSourceFrame>& frame, const std::shared_ptr<FFmpegCodecParam>& params);
    // Whether the open decoder fits the frame's codec and size.
    bool checkFrame(const VideoSourceFrame& frame);

    // libavcodec's id for a codec type; 0 for types it does not decode.
    static int codecIdFor(VideoCodecType codec);
    // The decoding threads for a picture size (1 in low-delay mode).
    static int threadCountFor(int codecId, uint32_t pixels, bool lowDelay);
    // Whether libavcodec's decoder decodes without a hardware accelerator.
    static bool isSoftwareDecoder(const AVCodec* codec);

    bool isOpen() const { return m_context != nullptr; }
    bool lowDelay() const { return m_lowDelay; }
    int width() const { return m_width; }
    int height() const { return m_height; }
    int codecId() const { return m_codecId; }
    int reportInterval() const { return m_reportInterval; }

private:
    const AVCodec* findDecoder(int codecId);
    void addStatistics(uint64_t elapsedMsec);

    bool m_lowDelay = false;
    VideoScaler m_scaler;
    AVCodecContext* m_context = nullptr;
    AVFrame* m_picture = nullptr;
    AVPacket* m_packet = nullptr;
    bool m_openedFromParams = false;
    uint64_t m_frameCount = 0;
    uint64_t m_totalMsec = 0;
    uint64_t m_maxMsec = 0;
    int m_width = 0;
    int m_height = 0;
    int m_codecId = 0;
    std::shared_ptr<FFmpegCodecParam> m_params;
    bool m_delayedCodec = false;
    int m_reportInterval = 1800;
};

} // namespace Vantora::Media
