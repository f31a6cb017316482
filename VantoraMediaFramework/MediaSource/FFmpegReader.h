#pragma once

#include "MediaClock.h"
#include "Base/MediaControlBase.h"
#include "MediaRunnable.h"

#include <QObject>
#include <QString>

#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

extern "C" {
#include <libavcodec/codec_id.h>
}

struct AVFormatContext;
struct AVPacket;
struct AVStream;

namespace Vantora::Media {

class MediaSourceFrameQueue;

// True for the video codecs a file tile decodes: HEVC, H.264, MJPEG, MPEG-4 Visual, VP8, VP9.
bool isSupportedVideoCodec(AVCodecID codecId);

// Reads a local media file on a media thread into a frame queue: one video and one audio
// stream, codec parameters first, then one record per packet. The GUI thread only latches
// commands; the loop applies them at the start of its next pass. Fast and reverse play seek
// after every video frame; the file plays in a loop.
class FFmpegReader : public QObject, public MediaRunnable {
    Q_OBJECT
public:
    // Records waiting ahead of the consumer before the reader stops reading.
    static constexpr uint64_t kReadAheadRecords = 100;

    explicit FFmpegReader(QObject* parent = nullptr,
                          std::shared_ptr<const MediaClock> clock = MediaClock::System());
    ~FFmpegReader() override;

    void open(const QString& path);
    void close();
    void setSpeed(float speed, long long timeMsec, unsigned char cSeq);
    void seek(long long timeMsec, unsigned char cSeq);
    void play(long long timeMsec, float speed, unsigned char cSeq);
    void pause(unsigned char cSeq);
    void step(bool isForward, long long timeMsec, unsigned char cSeq);
    void sleep(bool isOn);

    std::shared_ptr<MediaSourceFrameQueue> getMediaSourceQueue() const { return m_queue; }
    long long duration() const { return m_durationMsec; }
    std::string localResource() const { return m_localResource; }
    int width() const { return m_width; }
    int height() const { return m_height; }
    float frameRate() const { return m_frameRate; }

    static bool isAudioPlay(float speed) { return speed == 1.0f; }
    static bool isFullFramePlay(float speed) { return speed >= 0.0f && speed <= 2.0f; }
    static bool needToResetPlay(float oldSpeed, float newSpeed) {
        return oldSpeed * newSpeed < 0.0f || isFullFramePlay(oldSpeed) != isFullFramePlay(newSpeed);
    }

    // A video record's payload. With `prependExtradata` the stream's extradata stands in
    // front of the packet's bytes from offset 3 on; a packet too short for that is taken
    // as it is rather than read past its end.
    static std::vector<uint8_t> videoPayload(const uint8_t* extradata, int extradataSize, const uint8_t* packet,
                                             int packetSize, bool prependExtradata);

    // One pass of the loop, for a caller that drives the reader without the pool.
    void runPass() { loopTask(); }

signals:
    void openResult(Vantora::Media::MediaControlBase::Error error);

protected:
    void loopTask() override;

private:
    void commandStepLocked();
    void openLocked();
    void releaseLocked();
    void resetPlayLocked();
    void queueCodecParamsLocked();
    bool seekLocked(long long timestampMsec, bool isBackward);
    void pushVideo();
    void pushAudio();

    std::shared_ptr<MediaSourceFrameQueue> m_queue;
    std::shared_ptr<const MediaClock> m_clock;
    std::string m_localResource;
    std::mutex m_commandMutex;

    AVPacket* m_packet = nullptr;
    AVFormatContext* m_format = nullptr;
    AVStream* m_videoStream = nullptr;
    AVStream* m_audioStream = nullptr;
    int m_videoIndex = -1;
    int m_audioIndex = -1;
    float m_frameRate = 0.0f;
    int m_width = 0;
    int m_height = 0;
    long long m_durationMsec = 0;
    uint32_t m_videoFrameCount = 0;
    uint32_t m_audioFrameCount = 0;
    bool m_prependExtradata = false;
    bool m_loop = true;
    bool m_firstVideoFrame = true;
    long long m_firstVideoTime = 0;
    bool m_hold = false;
    bool m_sleeping = false;

    bool m_openLatched = false;
    bool m_closeLatched = false;
    bool m_speedLatched = false;
    bool m_seekLatched = false;
    bool m_playLatched = false;
    bool m_pauseLatched = false;
    bool m_stepLatched = false;
    bool m_sleepLatched = false;
    uint8_t m_requestedCSeq = 0;
    float m_requestedSpeed = 1.0f;
    long long m_requestedTime = 0;
    bool m_stepForward = false;
    bool m_requestedSleep = false;

    uint8_t m_appliedCSeq = 0;
    float m_appliedSpeed = 1.0f;
    long long m_lastVideoTime = 0;
    long long m_timeBeforeSleep = 0;
};

} // namespace Vantora::Media
