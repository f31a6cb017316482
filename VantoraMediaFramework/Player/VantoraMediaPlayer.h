#pragma once

#include "Decoder/MediaOutputFrame.h"
#include "Base/MediaControlBase.h"
#include "Base/VantoraMediaParam.h"
#include "Base/FrameSourceBase.h"

#include <QAbstractVideoSurface>
#include <QImage>
#include <QMap>
#include <QObject>
#include <QPointer>
#include <QQmlListProperty>
#include <QRectF>
#include <QSize>
#include <QUrl>
#include <QVideoFrame>
#include <QVideoSurfaceFormat>

#include <functional>

class PtzPresetItemModel;

namespace Vantora::Media {

// The QML type behind one video tile: owns the tile's parameters and at most one media
// control, follows one frame source (its control's, or another tile's for a zoom target),
// re-publishes that source's state and feeds its pictures to the VideoOutput's surface.
class VantoraMediaPlayer : public QObject {
    Q_OBJECT
public:
    enum Error {
        NoError = 0,
        FormatError = 1,
        ResourceError = 2,
        StreamTypeError = 3,
        PermissonError = 4,
        SessionFullError = 5,
        PasswordRequired = 6,
    };
    Q_ENUM(Error)
    enum PlaybackState { PlayingState = 0, PausedState = 1 };
    Q_ENUM(PlaybackState)
    enum PlayStatus {
        NoMedia = FrameSourceBase::NoMedia,
        Loading = FrameSourceBase::Loading,
        Loaded = FrameSourceBase::Loaded,
        Failed_InvalidMedia = FrameSourceBase::Failed_InvalidMedia,
        Failed_ChannelDisconnected = FrameSourceBase::Failed_ChannelDisconnected,
        Failed_MediaDisconnected = FrameSourceBase::Failed_MediaDisconnected,
        Failed_InvalidFormat = FrameSourceBase::Failed_InvalidFormat,
        Failed_NoPermission = FrameSourceBase::Failed_NoPermission,
        Failed_SessionFull = FrameSourceBase::Failed_SessionFull,
        Failed_PasswordRequired = FrameSourceBase::Failed_PasswordRequired,
        Failed_Timedout = FrameSourceBase::Failed_Timedout,
        Failed_FirmwareUpdating = FrameSourceBase::Failed_FirmwareUpdating,
        EndOfMedia = FrameSourceBase::EndOfMedia,
    };
    Q_ENUM(PlayStatus)
    enum ItemProfile { Auto = 0, High = 1, Low = 2 };
    Q_ENUM(ItemProfile)
    // How a local recording ended: its file saved, nothing saved because it stopped before its
    // first key frame, or its file could not be written.
    enum LocalRecordingResult { LocalRecordingSaved = 0, LocalRecordingEmpty = 1, LocalRecordingFailed = 2 };
    Q_ENUM(LocalRecordingResult)

#define VANTORA_SOURCE_BOOL(name) Q_PROPERTY(bool name READ name NOTIFY name##Changed)
    Q_PROPERTY(QAbstractVideoSurface* videoSurface READ videoSurface WRITE setVideoSurface)
    Q_PROPERTY(Vantora::Media::FrameSourceBase* mediaSource READ mediaSource NOTIFY mediaSourceChanged)
    Q_PROPERTY(Vantora::Media::VantoraMediaParam* mediaParam READ mediaParam CONSTANT)
    Q_PROPERTY(QString mediaName READ mediaName NOTIFY mediaNameChanged)
    VANTORA_SOURCE_BOOL(supportVideoIn)
    VANTORA_SOURCE_BOOL(supportAudioIn)
    VANTORA_SOURCE_BOOL(supportAudioOut)
    VANTORA_SOURCE_BOOL(supportDualStreamLive)
    VANTORA_SOURCE_BOOL(supportDualStreamPlayback)
    VANTORA_SOURCE_BOOL(supportPanTilt)
    VANTORA_SOURCE_BOOL(supportZoom)
    VANTORA_SOURCE_BOOL(supportZoom1x)
    VANTORA_SOURCE_BOOL(supportAreaZoom)
    VANTORA_SOURCE_BOOL(supportPtzHome)
    VANTORA_SOURCE_BOOL(supportPreset)
    VANTORA_SOURCE_BOOL(supportDefog)
    VANTORA_SOURCE_BOOL(supportSimpleFocus)
    VANTORA_SOURCE_BOOL(supportAutoFocus)
    VANTORA_SOURCE_BOOL(supportResetFocus)
    VANTORA_SOURCE_BOOL(supportFocus)
    VANTORA_SOURCE_BOOL(supportIris)
    VANTORA_SOURCE_BOOL(supportDuration)
    VANTORA_SOURCE_BOOL(supportTimeline)
    VANTORA_SOURCE_BOOL(enablePtz)
    VANTORA_SOURCE_BOOL(permissionPlayback)
    VANTORA_SOURCE_BOOL(permissionLocalRecording)
    VANTORA_SOURCE_BOOL(permissionPtzControl)
    VANTORA_SOURCE_BOOL(permissionAudioIn)
#undef VANTORA_SOURCE_BOOL
    Q_PROPERTY(ItemProfile itemProfile READ itemProfile WRITE setItemProfile NOTIFY itemProfileChanged)
    Q_PROPERTY(int maxPtzPresets READ maxPtzPresets NOTIFY maxPtzPresetsChanged)
    Q_PROPERTY(QQmlListProperty<PtzPresetItemModel> ptzPresets READ ptzPresets NOTIFY ptzPresetsChanged)
    Q_PROPERTY(qlonglong position READ position NOTIFY positionChanged)
    Q_PROPERTY(qlonglong positionSeconds READ positionSeconds NOTIFY positionSecondsChanged)
    Q_PROPERTY(qlonglong duration READ duration NOTIFY durationChanged)
    Q_PROPERTY(float speed READ speed WRITE setSpeed NOTIFY speedChanged)
    Q_PROPERTY(bool seekable READ seekable NOTIFY seekableChanged)
    Q_PROPERTY(bool keepOriginalSize READ keepOriginalSize WRITE setKeepOriginalSize NOTIFY keepOriginalSizeChanged)
    Q_PROPERTY(PlaybackState playbackState READ playbackState WRITE setPlaybackState NOTIFY playbackStateChanged)
    Q_PROPERTY(PlayStatus status READ status NOTIFY statusChanged)
    Q_PROPERTY(QRectF viewPort READ viewPort WRITE setViewPort NOTIFY viewPortChanged)
    Q_PROPERTY(bool enableAudioOut READ enableAudioOut WRITE setEnableAudioOut NOTIFY enableAudioOutChanged)
    Q_PROPERTY(bool localRecordingStatus READ localRecordingStatus NOTIFY localRecordingStatusChanged)
    Q_PROPERTY(QString localRecordingPath READ localRecordingPath NOTIFY localRecordingPathChanged)
    Q_PROPERTY(QSize videoSize READ videoSize NOTIFY videoSizeChanged)
    Q_PROPERTY(QString videoCodec READ videoCodec NOTIFY videoCodecChanged)
    Q_PROPERTY(QString audioCodec READ audioCodec NOTIFY audioCodecChanged)
    Q_PROPERTY(float videoKbps READ videoKbps NOTIFY videoKbpsChanged)
    Q_PROPERTY(float videoFps READ videoFps NOTIFY videoFpsChanged)
    Q_PROPERTY(QString videoProfile READ videoProfile NOTIFY videoProfileChanged)
    Q_PROPERTY(int videoBufferingCount READ videoBufferingCount NOTIFY videoBufferingCountChanged)
    Q_PROPERTY(Vantora::Media::VantoraMediaParam::StreamType streamType READ streamType NOTIFY streamTypeChanged)
    Q_PROPERTY(QString mediaId READ mediaId NOTIFY mediaIdChanged)

    explicit VantoraMediaPlayer(QObject* parent = nullptr);
    ~VantoraMediaPlayer() override;

    // Registers the QML module and starts the media thread pool and the audio output; once,
    // at start-up, before any QML is loaded.
    static void registerQml();

    // Makes the control open() uses instead of the built-in choice, for every player of the
    // process; an empty function restores the built-in one. Tests of QML tiles hand in
    // scripted controls through it, since QML creates the players.
    using MediaControlFactory =
        std::function<MediaControlBase*(VantoraMediaPlayer* player, VantoraMediaParam::SourceType type,
                                        const QString& suffix)>;
    static void setMediaControlFactory(MediaControlFactory factory);

    // Stream type to ask for, from the requested type and the tile's profile.
    static VantoraMediaParam::StreamType ResolveStreamType(VantoraMediaParam::StreamType requested,
                                                           ItemProfile profile);

    QAbstractVideoSurface* videoSurface() const { return m_surface; }
    void setVideoSurface(QAbstractVideoSurface* surface);
    FrameSourceBase* mediaSource() const { return m_source; }
    VantoraMediaParam* mediaParam() const { return m_mediaParam; }
    MediaControlBase* mediaControl() const { return m_control; }
    const QVideoSurfaceFormat& surfaceFormat() const { return m_surfaceFormat; }
    QSize outputSize() const { return m_outputSize; }
    double screenPixelRatio() const { return m_screenPixelRatio; }
    VantoraMediaParam::StreamType requestedStreamType() const { return m_requestedStreamType; }

    QString mediaName() const { return m_source ? m_source->mediaName : QString(); }
#define VANTORA_SOURCE_BOOL(name) \
    bool name() const { return m_source ? m_source->name : false; }
    VANTORA_SOURCE_BOOL(supportVideoIn)
    VANTORA_SOURCE_BOOL(supportAudioIn)
    VANTORA_SOURCE_BOOL(supportAudioOut)
    VANTORA_SOURCE_BOOL(supportDualStreamLive)
    VANTORA_SOURCE_BOOL(supportDualStreamPlayback)
    VANTORA_SOURCE_BOOL(supportPanTilt)
    VANTORA_SOURCE_BOOL(supportZoom)
    VANTORA_SOURCE_BOOL(supportZoom1x)
    VANTORA_SOURCE_BOOL(supportAreaZoom)
    VANTORA_SOURCE_BOOL(supportPtzHome)
    VANTORA_SOURCE_BOOL(supportPreset)
    VANTORA_SOURCE_BOOL(supportDefog)
    VANTORA_SOURCE_BOOL(supportSimpleFocus)
    VANTORA_SOURCE_BOOL(supportAutoFocus)
    VANTORA_SOURCE_BOOL(supportResetFocus)
    VANTORA_SOURCE_BOOL(supportFocus)
    VANTORA_SOURCE_BOOL(supportIris)
    VANTORA_SOURCE_BOOL(supportDuration)
    VANTORA_SOURCE_BOOL(supportTimeline)
    VANTORA_SOURCE_BOOL(enablePtz)
    VANTORA_SOURCE_BOOL(permissionPlayback)
    VANTORA_SOURCE_BOOL(permissionLocalRecording)
    VANTORA_SOURCE_BOOL(permissionPtzControl)
    VANTORA_SOURCE_BOOL(permissionAudioIn)
#undef VANTORA_SOURCE_BOOL
    ItemProfile itemProfile() const { return m_itemProfile; }
    void setItemProfile(ItemProfile profile);
    int maxPtzPresets() const { return m_source ? m_source->maxPtzPresets : 0; }
    QQmlListProperty<PtzPresetItemModel> ptzPresets();
    qlonglong position() const { return m_position; }
    qlonglong positionSeconds() const { return m_positionSeconds; }
    qlonglong duration() const { return m_source ? m_source->duration : 0; }
    float speed() const { return m_source ? m_source->speed : 1.0f; }
    void setSpeed(float speed);
    bool seekable() const;
    bool keepOriginalSize() const { return m_keepOriginalSize; }
    void setKeepOriginalSize(bool keep);
    PlaybackState playbackState() const;
    void setPlaybackState(PlaybackState state);
    PlayStatus status() const;
    QRectF viewPort() const { return m_viewPort; }
    void setViewPort(const QRectF& rect);
    bool enableAudioOut() const { return m_enableAudioOut; }
    void setEnableAudioOut(bool on);
    bool localRecordingStatus() const { return m_localRecordingStatus; }
    QString localRecordingPath() const { return m_localRecordingPath; }
    QSize videoSize() const { return m_source ? m_source->videoSize : QSize(0, 0); }
    QString videoCodec() const { return m_source ? m_source->videoCodec : QStringLiteral("None"); }
    QString audioCodec() const { return m_source ? m_source->audioCodec : QStringLiteral("None"); }
    float videoKbps() const { return m_source ? m_source->videoKbps : 0.0f; }
    float videoFps() const { return m_source ? m_source->videoFps : 0.0f; }
    QString videoProfile() const { return m_source ? m_source->videoProfile : QStringLiteral("None"); }
    int videoBufferingCount() const { return m_source ? m_source->videoBufferingCount : 0; }
    VantoraMediaParam::StreamType streamType() const {
        return m_source ? m_source->streamType : VantoraMediaParam::PlaybackHigh;
    }
    QString mediaId() const { return m_control ? m_control->mediaId : QString(); }

    Q_INVOKABLE QString getDateTime24h(qlonglong utcTimeMsec);
    Q_INVOKABLE bool hasControl() const { return !m_control.isNull(); }
    QMap<qint64, qint64> getTimeline();

    // The surface format for a picture; used by onNewVideoFrame.
    void checkSurfaceFormat(const QVideoFrame& frame, bool jpegColorSpace);

public slots:
    void setCameraType(Vantora::Media::VantoraMediaParam::StreamType streamType, QString serviceId,
                       QString deviceId, QString channelId, QString sessionId = QString(),
                       QString profileId = QString(), qlonglong startTime = 0, qlonglong endTime = 0,
                       int trackId = -1);
    void setLocalResourceType(QUrl localResource);
    void setRefSourceType(Vantora::Media::FrameSourceBase* mediaSource);
    void connectToSource();
    void open();
    void close();
    void seek(qlonglong playbackTimeMsec);
    void pause();
    void play();
    void step(bool isForward);
    void changeCameraStream(Vantora::Media::VantoraMediaParam::StreamType streamType, QString profileId = QString(),
                            qlonglong startTime = 0, qlonglong endTime = 0, int trackId = -1);
    void checkDualStream();
    void setLocalRecording(bool recordingStart, QString fileName);
    void imageToLocalFile(QImage image);
    void devicePtzContinuous(int pan, int tilt, int zoom);
    void devicePtzStop();
    void devicePtzPresetGet();
    void devicePtzPresetMove(int presetNumber);
    void devicePtzPresetDelete(int presetNumber);
    void devicePtzPresetAdd(int presetNumber, QString presetName);
    void deviceFocusContinuous(int command);
    void deviceFocusModeControl(int focusMode);
    void checkPassword(QString password);
    void sleep(bool isOn);
    void updatePlaybackStatus(Vantora::Media::VantoraMediaPlayer::PlaybackState state, float speed, int trackId,
                              bool playWait);
    void updateOutputParam(double screenPixelRatio, int width, int height);
    void updateSurfaceViewPort(QRectF normalizedRect);
    void onNewVideoFrame(QVideoFrame frame, qlonglong playbackTimeMsec, bool jpegColorSpace);
    void onNewAudioFrame(Vantora::Media::AudioOutputFrameSharedPtr audioFrame);
    void onOpenResult(Vantora::Media::MediaControlBase::Error error);
    // A recording ended by the control (time limit, failure, the stream's close), with what it left.
    void onLocalRecordingTimeout(const Vantora::Media::MediaControlBase::LocalRecordingResult& ended);

signals:
    void mediaSourceChanged();
    void positionChanged();
    void positionSecondsChanged();
    void playbackTimeChanged();
    void speedChanged();
    void seekableChanged();
    void keepOriginalSizeChanged();
    void openResult(Vantora::Media::MediaControlBase::Error error);
    void closed();
    void playbackStateChanged();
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
    void supportDurationChanged();
    void supportTimelineChanged();
    void enablePtzChanged();
    void durationChanged();
    void permissionPlaybackChanged();
    void permissionLocalRecordingChanged();
    void permissionPtzControlChanged();
    void permissionAudioInChanged();
    void statusChanged();
    void viewPortChanged();
    void enableAudioOutChanged();
    void localRecordingStatusChanged();
    void localRecordingPathChanged();
    // Once per recording, when it has ended and its file is closed (a LocalRecordingResult and
    // the recording folder); for a stop asked by setLocalRecording, before that call returns.
    void localRecordingEnded(int result, QString folder);
    void imageSaved(bool result, QString path);
    void videoSizeChanged();
    void videoCodecChanged();
    void audioCodecChanged();
    void videoKbpsChanged();
    void videoFpsChanged();
    void videoProfileChanged();
    void videoBufferingCountChanged();
    void itemProfileChanged();
    void ptzPresetsChanged();
    void maxPtzPresetsChanged();
    void streamTypeChanged();
    void mediaIdChanged();
    void requestVideoOutputUpdate();
    void firstVideoFrame();

protected:
    // The control open() makes for the tile's source type (the file's lower-case suffix for a
    // local file); null for none. Virtual so that tests can hand in a scripted control.
    virtual MediaControlBase* createMediaControl(VantoraMediaParam::SourceType type, const QString& suffix);

private:
    // Tells the audio output that this player's sound has ended.
    void endAudio();
    void updateSeekable();
    void setStreamTypeParam(VantoraMediaParam::StreamType type);
    void setSourceTypeParam(VantoraMediaParam::SourceType type);
    void pushOutputParam();
    QRect viewPortPixels(const QSize& frameSize) const;
    // Restarts a zoom tile's surface on the held picture when its view port changed.
    void applySurfaceViewPort();

    QPointer<QAbstractVideoSurface> m_surface;
    QVideoSurfaceFormat m_surfaceFormat{QSize(1, 1), QVideoFrame::Format_YUV420P};
    QPointer<MediaControlBase> m_control;
    QPointer<FrameSourceBase> m_source;
    VantoraMediaParam* m_mediaParam = nullptr;
    qint64 m_position = 0;
    qint64 m_positionSeconds = 0;
    bool m_seekable = false;
    QSize m_outputSize{1920, 1080};
    double m_screenPixelRatio = 1.0;
    QRectF m_viewPort{0, 0, 1, 1};
    VantoraMediaParam::StreamType m_requestedStreamType = VantoraMediaParam::LiveAuto;
    ItemProfile m_itemProfile = Auto;
    // Tells how the recording that has just ended went (localRecordingEnded).
    void reportLocalRecordingEnd(const MediaControlBase::LocalRecordingResult& ended);
    bool m_localRecordingStatus = false;
    QString m_localRecordingPath;
    bool m_enableAudioOut = false;
    // The frame source whose sound this player last handed to the audio output.
    QString m_audioSourceId;
    bool m_keepOriginalSize = false;
    QVideoFrame m_lastRefFrame;
    QList<PtzPresetItemModel*> m_noPresets;
    bool m_firstFrame = true;
};

} // namespace Vantora::Media
