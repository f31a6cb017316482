#pragma once

#include "MediaClock.h"
#include "Base/MediaControlBase.h"

#include "DeviceRecords.h"
#include "DeviceRequests.h"
#include "QCoreServiceEvent.h"
#include "ServiceRecords.h"

#include <QString>

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>

class QTimer;

namespace Vantora::Media {

class CoreServiceFrameSource;
class FileWriterBase;
class MediaSourceFrameBase;
class MediaSourceFrameQueue;
class SafeMediaSourceFrameHandler;

// The media control of a camera channel of a registered device: it asks the service to open,
// steer and close the stream, queues the frames the service delivers for its frame source,
// follows the device, channel and stream events, reopens by timer, switches between the high
// and the low stream by the tile's size and drops the frames of a superseded playback request.
class CoreServiceMediaControl : public MediaControlBase {
public:
    explicit CoreServiceMediaControl(QObject* parent = nullptr);
    // The frame source paced by `clock`, its loop run by the caller when not `startSourceLoop`.
    CoreServiceMediaControl(std::shared_ptr<const MediaClock> clock, bool startSourceLoop, QObject* parent = nullptr);
    ~CoreServiceMediaControl() override;

    FrameSourceBase* source() const override;
    CoreServiceFrameSource* frameSource() const { return m_frameSource; }

    void open() override;
    void close() override;
    void setSpeed(float playbackSpeed, qint64 lastPlaybackTimeMsec) override;
    void seek(qint64 playbackTimeMsec) override;
    void play(qint64 lastPlaybackTimeMsec) override;
    void pause() override;
    void step(bool isForward, qint64 lastPlaybackTimeMsec) override;
    bool checkDualStream() override;
    bool changeStreamType(VantoraMediaParam::StreamType streamType) override;
    bool switchingOpen(const VantoraMediaParam* param) override;
    void updatePlaybackStatus(bool isPlay, float speed) override;
    void sleep(bool isOn) override;

    // Local recording of the live stream into folder: on starts (see startLocalRecording),
    // off stops; the result says whether a recording runs afterwards.
    bool setLocalRecording(bool on, QString folder, QString fileName, int minutes = 0) override;
    // Refused (false, silently) when closed, on a recorded stream, at the process-wide limit,
    // for a name without an extension or of another format than mkv or vzm, or when the name
    // would leave the folder. The device's address joins the name: base(address).extension.
    bool startLocalRecording(const QString& folder, const QString& fileName, int minutes);
    // Ends a running recording (localRecordingTimeout, once its file is closed) and closes its
    // file; always false.
    bool stopLocalRecording();
    LocalRecordingResult lastLocalRecording() const override { return m_lastRecording; }
    bool isLocalRecording() const { return m_localRecording.load(); }
    // The running recording's duration timer (null without a duration), for those who watch it.
    QTimer* writeDurationTimer() const { return m_writeDurationTimer; }
    // The running recording writer's input queue (null when none runs), for those who watch
    // its depth. Not the writer itself: an outside owner would hold up its deletion.
    std::shared_ptr<MediaSourceFrameQueue> localRecordingQueue();
    // The file name the running recording's writer was given; empty when none runs.
    const QString& localRecordingFileName() const { return m_localRecordingFileName; }

    static constexpr int kMaxLocalRecordings = 16;

    // What the tile's state is made of, for those who watch it.
    const std::shared_ptr<MediaSourceFrameQueue>& frameQueue() const { return m_frameQueue; }
    QTimer* reopenTimer() const { return m_reopenTimer; }
    bool isClosed() const { return m_closed.load(); }
    Device::StreamType deviceStreamType() const { return m_deviceStreamType; }

    Device::StreamType convertStreamType(VantoraMediaParam::StreamType type) const;
    static QString streamTypeToQString(Device::StreamType type);

    static constexpr int kVideoLossReopenMsec = 30000;
    static constexpr std::uint64_t kMaxQueuedVideoFrames = 100;

private:
    void onCoreServiceEventTriggered(const QCoreServiceEventPtr& event);
    void onVideoLossTriggered();
    void onOpenReply(const std::shared_ptr<ResponseBase>& response, const std::string& openMediaId,
                     Device::StreamType requestType);
    void newMediaFromCoreService(const std::shared_ptr<MediaSourceFrameBase>& frame);
    bool isHigh() const;
    void invalidateCseq();
    bool checkFrameCseq(unsigned short cSeq);
    void onChannelStatusChanged();
    void onChannelConfigChanged();
    void onMediaDisconnected();
    void startReopenTimer(bool disconnected);
    void stopReopenTimer();
    void reopen(bool resetSpeed);
    void onDisconnectedReopenTimerExpired();
    void onVideoLossReopenTimerExpired();
    void failChannelClosed();
    void setSourceStatus(int status);
    void sendControl(Device::ControlType type, float speed, qint64 time);
    bool isLiveParam() const { return VantoraMediaParam::IsLive(mediaParam.streamType); }
    void onWriteDurationTimerTimeout();
    void onFileWriterFinished(int generation, int errorCode);
    void handToWriter(const std::shared_ptr<MediaSourceFrameBase>& frame);

    std::shared_ptr<MediaSourceFrameQueue> m_frameQueue;
    CoreServiceFrameSource* m_frameSource = nullptr;
    std::shared_ptr<SafeMediaSourceFrameHandler> m_frameHandler;
    Device::ControlType m_lastControlType = Device::ControlType::Play;
    float m_lastSpeed = 1.0f;
    qint64 m_lastControlTime = 0;
    std::atomic<qint64> m_lastFrameTime{0};
    Device::StreamType m_deviceStreamType = Device::LiveHigh;
    Device::ChannelStatus m_channelStatus;
    std::atomic<bool> m_closed{true};
    std::atomic<bool> m_sleeping{false};
    std::atomic<bool> m_liveParam{true};  // the stream thread's copy of the parameter kind
    QTimer* m_reopenTimer = nullptr;
    std::atomic<std::uint8_t> m_lastSeq{0};
    std::atomic<std::uint8_t> m_compSeq{0};
    std::string m_deviceId;
    std::string m_channelId;
    std::string m_mediaId;
    std::string m_highProfileId;
    std::string m_lowProfileId;
    int m_reopenPeriodMsec = 10000;

    // The stream thread copies the writer's owner under this lock and pushes outside it; the
    // GUI thread takes the owner away under it and deletes the writer once no copy is left.
    std::mutex m_writerMutex;
    std::shared_ptr<FileWriterBase> m_fileWriter;
    std::atomic<bool> m_localRecording{false};
    QTimer* m_writeDurationTimer = nullptr;
    QString m_localRecordingFileName;
    int m_recordingGeneration = 0;
    std::atomic<int> m_writerErrorCode{0};
    LocalRecordingResult m_lastRecording;
};

} // namespace Vantora::Media
