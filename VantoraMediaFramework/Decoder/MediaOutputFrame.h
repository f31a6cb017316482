#pragma once

#include <QAudioFormat>
#include <QMetaType>

#include <cstddef>
#include <cstdint>
#include <memory>

namespace Vantora::Media {

// A decoded frame leaving a decoder; always held by shared pointer.
class MediaOutputFrameBase {
public:
    virtual ~MediaOutputFrameBase() = default;
    virtual uint8_t* data(int plane) = 0;
    virtual size_t dataSize() = 0;

    int64_t ptsMsec = 0;
};

// A picture in a display format, made only by the scaler. All planes lie in one buffer
// (rows packed, alignment 1) owned through planes[0]: the frame frees it unless a taker (the
// display's video buffer) has set planes[0] to null, taking the buffer over.
class VideoOutputFrame final : public MediaOutputFrameBase {
public:
    VideoOutputFrame() = default;
    ~VideoOutputFrame() override;
    VideoOutputFrame(const VideoOutputFrame&) = delete;
    VideoOutputFrame& operator=(const VideoOutputFrame&) = delete;

    uint8_t* data(int plane) override { return plane >= 0 && plane < 4 ? planes[plane] : nullptr; }
    size_t dataSize() override { return static_cast<size_t>(size); }

    int width = 0;
    int height = 0;
    uint8_t* planes[4] = {nullptr, nullptr, nullptr, nullptr};
    int lineSizes[4] = {0, 0, 0, 0};
    int64_t size = 0;
    uint8_t planeCount = 0;
    int pixelFormat = -1;  // libavutil's number: 0 YUV420P, 12 YUVJ420P, 23 NV12, 28 BGRA
};

// A decoded PCM block.
class AudioOutputFrame final : public MediaOutputFrameBase {
public:
    // `size` bytes, left uninitialised for the decoder to fill.
    AudioOutputFrame(const QAudioFormat& format, size_t size);
    ~AudioOutputFrame() override = default;
    AudioOutputFrame(const AudioOutputFrame&) = delete;
    AudioOutputFrame& operator=(const AudioOutputFrame&) = delete;

    uint8_t* data(int /*plane*/) override { return m_data.get(); }
    size_t dataSize() override { return m_size; }

    QString sourceUuid;
    QAudioFormat format;

private:
    size_t m_size = 0;
    std::unique_ptr<uint8_t[]> m_data;
};

using AudioOutputFrameSharedPtr = std::shared_ptr<AudioOutputFrame>;

} // namespace Vantora::Media
