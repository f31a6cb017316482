#pragma once

#include "Decoder/BaseDecoder.h"
#include "Decoder/MediaOutputFrame.h"
#include "MediaSourceFrame.h"

#include <QAudioFormat>

extern "C" {
#include <libavutil/channel_layout.h>
#include <libavutil/samplefmt.h>
}

#include <cstdint>
#include <memory>
#include <vector>

struct AVCodecContext;
struct AVFrame;
struct AVPacket;
struct SwrContext;

namespace Vantora::Media {

class FFmpegCodecParam;

// Compressed audio (G.711 mu-law and A-law, G.726, AAC) to interleaved PCM for Qt's audio
// output. Used by one frame source on its media thread only.
class AudioDecoder final : public BaseDecoder {
    Q_OBJECT
public:
    explicit AudioDecoder(QObject* parent = nullptr);
    ~AudioDecoder() override;

    int mediaKind() const override { return MediaTypeAudio; }
    void flushBuffers() override;

    // 0 on success, 3 on failure.
    int openWithFFmpegCodecParam(const std::shared_ptr<FFmpegCodecParam>& param);
    // 0 with `out` set when PCM came out (every frame the packet decoded to, joined), else 2
    // with `out` untouched. A frame-fed decoder opens itself from the frame and reopens when
    // the codec, channel count, sample rate or bit rate changes.
    int decodeStart(const std::shared_ptr<AudioSourceFrame>& frame, std::shared_ptr<AudioOutputFrame>& out);
    void release();

    const QAudioFormat& outputFormat() const { return m_outputFormat; }

private:
    int openInternal(const std::shared_ptr<AudioSourceFrame>& frame, const std::shared_ptr<FFmpegCodecParam>& param);
    int setupAudioFormat();
    bool checkFrame(const std::shared_ptr<AudioSourceFrame>& frame) const;
    // Appends the converted samples of `decoded` to `pcm`; false (nothing appended) when the
    // conversion failed.
    bool getResampledData(AVFrame* decoded, std::vector<uint8_t>& pcm);

    AVCodecContext* m_codecContext = nullptr;
    SwrContext* m_resampler = nullptr;
    AVFrame* m_decodedFrame = nullptr;
    AVPacket* m_packet = nullptr;
    int m_lastCodec = 0;
    int m_lastChannels = 0;
    int m_lastSampleRate = 0;
    int m_lastBitRate = 0;
    bool m_openedFromParam = false;
    QAudioFormat m_outputFormat;
    AVSampleFormat m_targetSampleFormat = AV_SAMPLE_FMT_NONE;
    int m_targetSampleRate = 0;
    AVChannelLayout m_targetChannelLayout{};  // mono until opened
    int m_targetChannels = 1;
};

} // namespace Vantora::Media
