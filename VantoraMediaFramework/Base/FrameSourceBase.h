#pragma once

#include "Decoder/MediaOutputFrame.h"
#include "Base/VantoraMediaParam.h"

#include <QList>
#include <QObject>
#include <QSize>
#include <QString>
#include <QVideoFrame>

#include <atomic>
#include <memory>
#include <string>

class PtzPresetItemModel;

Q_DECLARE_METATYPE(Vantora::Media::AudioOutputFrameSharedPtr)

namespace Vantora::Media {

class VideoOutputFrame;

// What a tile's player reads about its media: decoded frames by signal, the rest as plain
// members, each announced by its change signal. Who owns which member:
// - the GUI thread writes and reads all of them but the five below: sourceId (made with the
//   object), mediaName and mediaNameStd, the support* and permission* flags and enablePtz
//   (the media control, from the bridge's answers), duration,
//   maxPtzPresets and ptzPresets (the preset reply), speed, playbackState and streamType (the
//   player and the media control); videoSize, videoCodec, audioCodec, videoFps, videoKbps and
//   videoBufferingCount are measured by the media loop and posted to the GUI thread, which
//   alone writes them;
// - the media loop alone writes and reads lastVideoFrame, lastVideoFrameTime and
//   lastVideoFrameJpeg (deliverVideoFrame, and again on requestLastVideoFrame);
// - both threads use status (the loop and the control set it) and audioOutEnabled (the player
//   sets it, the loop reads it): they are atomic.
class FrameSourceBase : public QObject {
    Q_OBJECT
public:
    enum PlayStatus {
        NoMedia = 0,
        Loading = 1,
        Loaded = 2,
        ReadyToLoaded = 3,
        Failed_InvalidMedia = 4,
        Failed_ChannelDisconnected = 5,
        Failed_MediaDisconnected = 6,
        Failed_InvalidFormat = 7,
        Failed_NoPermission = 8,
        Failed_SessionFull = 9,
        Failed_PasswordRequired = 10,
        Failed_Timedout = 11,
        Failed_FirmwareUpdating = 12,
        EndOfMedia = 13,
    };
    Q_ENUM(PlayStatus)

    explicit FrameSourceBase(QObject* parent = nullptr);
    ~FrameSourceBase() override;

    // Requests from the GUI thread; implementations on a media thread record them under their
    // lock and carry them out in their loop.
    virtual void requestLastVideoFrame() {}
    virtual void updatePlaybackStatus(bool /*isPlay*/, float /*speed*/, bool /*playWait*/) {}
    virtual void devicePtzContinuous(int /*pan*/, int /*tilt*/, int /*zoom*/) {}
    virtual void devicePtzStop() {}
    virtual void devicePtzPresetGet() {}
    virtual void devicePtzPresetMove(int /*presetNumber*/) {}
    virtual void devicePtzPresetDelete(int /*presetNumber*/) {}
    virtual void devicePtzPresetAdd(int /*presetNumber*/, const QString& /*presetName*/) {}
    virtual void deviceFocusContinuous(int /*command*/) {}
    virtual void deviceFocusModeControl(int /*focusMode*/) {}
    virtual void setOutputSize(QSize /*size*/) {}
    virtual void setKeepOriginalSize(bool /*keep*/) {}

    // Sets mediaName and its media-thread copy together; announces a change.
    void setMediaName(const QString& name);

    QString sourceId;
    QString mediaName;
    std::string mediaNameStd;  // equal to mediaName, for the media thread's log lines
    bool supportVideoIn = true;
    bool supportAudioIn = true;
    bool supportAudioOut = false;
    bool supportDualStreamLive = false;
    bool supportDualStreamPlayback = false;
    bool supportPanTilt = false;
    bool supportZoom = false;
    bool supportZoom1x = false;
    bool supportAreaZoom = false;
    bool supportPtzHome = false;
    bool supportPreset = false;
    bool supportSimpleFocus = false;
    bool supportResetFocus = false;
    bool supportAutoFocus = false;
    bool supportDefog = false;
    bool supportFocus = false;
    bool supportIris = false;
    bool enablePtz = false;
    bool supportLive = false;
    bool supportPlayback = false;
    bool supportBackup = false;
    bool supportDuration = false;
    bool supportTimeline = false;
    bool permissionPlayback = false;
    bool permissionLocalRecording = false;
    bool permissionPtzControl = false;
    bool permissionAudioIn = false;
    qint64 duration = 0;  // msec
    int maxPtzPresets = 0;
    QList<PtzPresetItemModel*> ptzPresets;
    QSize videoSize{-1, -1};
    QString videoCodec = QStringLiteral("None");
    QString audioCodec = QStringLiteral("None");
    float videoKbps = 0;
    float videoFps = 0;
    QString videoProfile = QStringLiteral("None");
    int videoBufferingCount = 0;
    // Written by the player on the GUI thread, read by the media loop; sound is decoded only while set.
    std::atomic<bool> audioOutEnabled{false};
    float speed = 1.0f;
    int playbackState = 0;  // MediaControlBase::PlaybackState
    VantoraMediaParam::StreamType streamType = VantoraMediaParam::PlaybackHigh;
    std::atomic<PlayStatus> status{NoMedia};
    QVideoFrame lastVideoFrame;
    qint64 lastVideoFrameTime = 0;  // msec
    bool lastVideoFrameJpeg = false;

    // The texts a tile shows for the frame records' codec numbers.
    static QString VideoCodecText(int codec);
    static QString AudioCodecText(int codec);

signals:
    void newVideoFrame(QVideoFrame frame, qlonglong playbackTimeMsec, bool jpegColorSpace = false);
    void newAudioFrame(Vantora::Media::AudioOutputFrameSharedPtr audioFrame);
    void mediaNameChanged();
    void supportVideoInChanged();
    void supportAudioInChanged();
    void supportAudioOutChanged();
    void supportDualStreamLiveChanged();
    void supportDualStreamPlaybackChanged();
    void supportPanTiltChanged();
    void supportZoomChanged();
    void supportZoom1xChanged();
    void supportAreaZoomChanged();
    void supportPtzHomeChanged();
    void supportPresetChanged();
    void supportSimpleFocusChanged();
    void supportAutoFocusChanged();
    void supportResetFocusChanged();
    void supportDefogChanged();
    void supportIrisChanged();
    void supportFocusChanged();
    void supportLiveChanged();
    void supportPlaybackChanged();
    void supportBackupChanged();
    void supportDurationChanged();
    void supportTimelineChanged();
    void durationChanged();
    void maxPtzPresetsChanged();
    void ptzPresetsChanged();
    void enablePtzChanged();
    void videoSizeChanged();
    void videoCodecChanged();
    void audioCodecChanged();
    void videoKbpsChanged();
    void videoFpsChanged();
    void videoProfileChanged();
    void videoBufferingCountChanged();
    void statusChanged();
    void streamTypeChanged();
    void speedChanged();
    void playbackStateChanged();
    void permissionPlaybackChanged();
    void permissionLocalRecordingChanged();
    void permissionPtzControlChanged();
    void permissionAudioInChanged();

protected:
    // On the media thread: wraps the picture in a VantoraVideoBuffer (no copy), keeps it as
    // the last frame and emits newVideoFrame.
    void deliverVideoFrame(const std::shared_ptr<VideoOutputFrame>& picture);

    // Any thread: emits statusChanged only when the status changes.
    void setStatus(PlayStatus value);

    // On the GUI thread, queued there by a loop with the values it measured.
    void publishVideoSize(QSize size);
    void publishVideoCodec(const QString& text);
    void publishAudioCodec(const QString& text);
};

} // namespace Vantora::Media
