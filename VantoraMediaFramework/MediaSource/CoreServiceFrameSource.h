#pragma once

#include "Decoder/DecodeFailureLog.h"
#include "MediaClock.h"
#include "MediaRunnable.h"
#include "Base/FrameSourceBase.h"

#include "DeviceRecords.h"
#include "ICoreService.h"
#include "ManagementRecords.h"

#include <QSize>
#include <QString>

#include <atomic>
#include <cstdint>
#include <limits>
#include <memory>
#include <mutex>
#include <string>

namespace Vantora::Media {

class AudioDecoder;
class MediaSourceFrameBase;
class MediaSourceFrameQueue;
class VideoDecoder;
class VideoSourceFrame;
class AudioSourceFrame;
class VideoOutputFrame;

// The frame source of a device stream: its loop takes the frames the media control queued,
// paces live video behind a small jitter buffer, decodes video and audio, declares the
// picture lost when frames stop and measures frame and bit rate once a second. It also
// carries the channel's capabilities and the user's rights, and sends the tile's PTZ, preset
// and focus requests to the service.
//
// The GUI thread only latches commands under the command lock; the loop applies them. The
// values the loop measures (size, codec texts, statistics) reach the properties on the GUI
// thread by value, through queued calls, so the GUI never reads what the loop writes.
class CoreServiceFrameSource : public FrameSourceBase, public MediaRunnable {
    Q_OBJECT
public:
    // The loop starts at once on the media thread pool.
    explicit CoreServiceFrameSource(std::shared_ptr<MediaSourceFrameQueue> queue, QObject* parent = nullptr);
    // Paced by `clock`; without `startLoop` nobody runs the loop but the caller, pass by pass
    // through runPass().
    CoreServiceFrameSource(std::shared_ptr<MediaSourceFrameQueue> queue, std::shared_ptr<const MediaClock> clock,
                           bool startLoop, QObject* parent = nullptr);
    ~CoreServiceFrameSource() override;

    void setup(Vantora::Device::StreamType streamType);
    void updateChannel(const Vantora::Device::Device::Channel& channel);
    void updateUserPermission(const Vantora::Core::UserGroup::Permission& permission);

    void open();
    void close();
    void setPlaySpeed(float speed);
    void play(float speed);
    void seek();
    void pause();
    void step(bool forward);
    void sleep(bool on);

    void requestLastVideoFrame() override;
    void updatePlaybackStatus(bool isPlay, float speed, bool updatePlayWait) override;
    void devicePtzContinuous(int pan, int tilt, int zoom) override;
    void devicePtzStop() override;
    void devicePtzPresetGet() override;
    void devicePtzPresetMove(int presetNumber) override;
    void devicePtzPresetDelete(int presetNumber) override;
    void devicePtzPresetAdd(int presetNumber, const QString& presetName) override;
    void deviceFocusContinuous(int command) override;
    void deviceFocusModeControl(int focusMode) override;
    void setOutputSize(QSize size) override;
    void setKeepOriginalSize(bool keep) override;

    // One pass of the loop (what the media thread runs over and over).
    void runPass() { loopTask(); }

    bool isClosed() const { return m_sourceClosed.load(); }


    static constexpr int kFirstFrameWaitMsec = 5000;
    static constexpr int kNextFrameWaitMsec = 3000;

signals:
    void videoLossTriggered();

protected:
    void loopTask() override;

private:
    using TimePoint = MediaClock::TimePoint;
    static constexpr int64_t kNoTimestamp = std::numeric_limits<int64_t>::min();

    void checkCommands(TimePoint now);
    void openInLoop(TimePoint now);
    void closeInLoop();
    void checkVideo(TimePoint now, const std::shared_ptr<VideoSourceFrame>& frame);
    bool calcPlayTime(uint32_t ts, uint64_t videoCount, TimePoint now);
    void checkVideoStatus(const VideoSourceFrame& frame, TimePoint now);
    void checkAudio(const std::shared_ptr<AudioSourceFrame>& frame);
    void checkVideoLoss(TimePoint now);
    void checkFrameStat(TimePoint now);
    void resetStatistics(TimePoint now);

    // Queued onto the GUI thread with the loop's values.
    void publishStatistics(float fps, float kbps, bool live, int bufferingCount);
    void onPresetList(const std::shared_ptr<Vantora::ResponseBase>& response);
    void sendRequest(void (Vantora::Core::ICoreService::*operation)(const std::shared_ptr<Vantora::RequestBase>&,
                                                                     const Vantora::ResponseHandler&),
                     const std::shared_ptr<Vantora::Device::DeviceRequestBase>& request, bool refreshPresets);

    template <typename Request>
    std::shared_ptr<Request> makeRequest() const;

    Vantora::Device::Device::Channel m_channel;  // GUI thread only
    Vantora::Core::UserGroup::Permission m_userPermission;  // GUI thread only
    std::shared_ptr<MediaSourceFrameQueue> m_frameQueue;
    std::shared_ptr<const MediaClock> m_clock;
    VideoDecoder* m_videoDecoder = nullptr;
    AudioDecoder* m_audioDecoder = nullptr;

    // ---- the loop's own ----------------------------------------------------------------------
    int m_lastVideoCodec = 0;
    int m_lastAudioCodec = 0;
    TimePoint m_statStartTime;
    int64_t m_statFrames = 0;
    int64_t m_statBytes = 0;
    std::atomic<bool> m_sourceClosed{true};
    std::atomic<int32_t> m_deviceStreamType{0};
    bool m_isLive = true;
    bool m_audioEnabled = false;
    QSize m_outputSize{-1, -1};
    bool m_keepOriginalSize = false;
    float m_currentSpeed = 1.0f;
    bool m_sleepMode = false;
    int64_t m_bufferingUsec = 0;
    int64_t m_lastTimestamp = kNoTimestamp;
    TimePoint m_loopTime;
    int64_t m_tickGapUsec = 0;
    TimePoint m_lastPresentClock;
    int64_t m_clockOffsetUsec = 0;
    DecodeFailureLog m_decodeFailures;
    bool m_bufferingEnabled = false;
    std::shared_ptr<VideoOutputFrame> m_pendingPicture;
    TimePoint m_lastFrameClock;
    int m_waitMsec = kNextFrameWaitMsec;
    QSize m_loopVideoSize{-1, -1};
    QString m_loopVideoCodec = QStringLiteral("None");
    QString m_loopAudioCodec = QStringLiteral("None");
    std::string m_logName;  // the loop's copy of the media name

    // ---- latched by the GUI thread, under the command lock ------------------------------------
    std::mutex m_commandMutex;
    bool m_closeRequested = false;
    bool m_openRequested = false;
    bool m_speedRequested = false;
    bool m_seekRequested = false;
    bool m_playRequested = false;
    bool m_pauseRequested = false;
    bool m_stepRequested = false;
    bool m_sleepRequested = false;
    bool m_playbackStatusRequested = false;
    bool m_lastFrameRequested = false;
    float m_requestedSpeed = 1.0f;
    bool m_requestedSleep = false;
    QSize m_requestedOutputSize{-1, -1};
    bool m_requestedKeepOriginalSize = false;
    bool m_updatePlayWait = false;
    int m_requestedBufferingMsec = 0;  // the live buffer setting as it stood at open()
    std::string m_requestedLogName;
};

} // namespace Vantora::Media
