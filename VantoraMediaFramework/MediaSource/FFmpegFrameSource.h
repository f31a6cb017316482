#pragma once

#include "MediaClock.h"
#include "MediaRunnable.h"
#include "Base/FrameSourceBase.h"
#include "Decoder/DecodeFailureLog.h"

#include <QSize>
#include <QString>

#include <cstdint>
#include <limits>
#include <memory>
#include <mutex>
#include <string>

namespace Vantora::Media {

class AudioDecoder;
class MediaSourceFrameQueue;
class VideoDecoder;

// The frame source of a file tile: drains a file reader's queue, opens its decoders from the
// codec-parameter records, paces video by its time stamps at the current speed (reverse
// included), decodes and hands pictures and sound on. Records stamped with another command
// sequence number than the source's own are stale. The GUI thread only latches commands;
// the loop applies them and publishes what it measures through queued calls.
class FFmpegFrameSource : public FrameSourceBase, public MediaRunnable {
    Q_OBJECT
public:
    // The owner starts the loop (start()), or drives it pass by pass through runPass().
    explicit FFmpegFrameSource(std::shared_ptr<MediaSourceFrameQueue> queue, QObject* parent = nullptr,
                               std::shared_ptr<const MediaClock> clock = MediaClock::System());
    ~FFmpegFrameSource() override;

    void setAttributes(const QString& name);

    void setPlaySpeed(float speed, unsigned char cSeq);
    void seek(long long timeMsec, unsigned char cSeq);
    void play(float speed, unsigned char cSeq);
    void pause(unsigned char cSeq);
    void step(bool isForward, unsigned char cSeq);
    void sleep(bool isOn);

    void requestLastVideoFrame() override;
    void setOutputSize(QSize size) override;
    void setKeepOriginalSize(bool keep) override;

    void runPass() { loopTask(); }


protected:
    void loopTask() override;

private:
    using TimePoint = MediaClock::TimePoint;
    static constexpr int64_t kUnset = std::numeric_limits<int64_t>::min();

    void checkCommands(TimePoint now);
    void resetPlay();
    bool calcPlayTime(long long timeMsec, TimePoint now);
    void checkVideo(TimePoint now);
    void checkAudio(TimePoint now);
    void checkFrameStat(TimePoint now);

    void publishStatistics(float fps, float kbps);

    std::shared_ptr<MediaSourceFrameQueue> m_frameQueue;
    std::shared_ptr<const MediaClock> m_clock;
    VideoDecoder* m_videoDecoder = nullptr;
    AudioDecoder* m_audioDecoder = nullptr;

    // ---- the loop's own ----------------------------------------------------------------------
    int64_t m_playRefTime = kUnset;
    TimePoint m_playRefClock;
    int64_t m_carriedPlayUsec = 0;
    int m_lastVideoCodec = 0;
    int m_lastAudioCodec = 0;
    TimePoint m_statStart;
    int64_t m_statFrames = 0;
    int64_t m_statBytes = 0;
    bool m_sleeping = false;
    float m_appliedSpeed = 1.0f;
    uint8_t m_appliedCSeq = 0;
    bool m_forwardStepMode = false;
    bool m_audioEnabled = false;
    QSize m_outputSize{-1, -1};
    bool m_keepOriginalSize = false;
    DecodeFailureLog m_decodeFailures;
    // A file without video paces its sound by its own time stamps, as video would be.
    bool m_videoParamSeen = false;
    bool m_audioOnly = false;
    QSize m_loopVideoSize{-1, -1};
    QString m_loopVideoCodec = QStringLiteral("None");
    QString m_loopAudioCodec = QStringLiteral("None");
    float m_loopFps = 0;
    float m_loopKbps = 0;

    // ---- latched by the GUI thread, under the command lock ------------------------------------
    std::mutex m_commandMutex;
    float m_requestedSpeed = 1.0f;
    uint8_t m_requestedCSeq = 0;
    bool m_stepForward = false;
    bool m_requestedSleep = false;
    bool m_speedLatched = false;
    bool m_seekLatched = false;
    bool m_playLatched = false;
    bool m_pauseLatched = false;
    bool m_stepLatched = false;
    bool m_sleepLatched = false;
    bool m_lastFrameLatched = false;
    QSize m_requestedOutputSize{-1, -1};
    bool m_requestedKeepOriginalSize = false;
    std::string m_requestedLogName;  // the decoder is the loop's: it takes the name there
};

} // namespace Vantora::Media
