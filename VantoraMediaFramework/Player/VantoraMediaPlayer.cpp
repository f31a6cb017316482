#include "Player/VantoraMediaPlayer.h"

#include "AudioOutput/AudioOutputManager.h"
#include "Logging.h"
#include "OwnerOnly.h"
#include "MediaControl/CoreServiceMediaControl.h"
#include "MediaThreadPool.h"
#include "Export/FileWriteManager.h"
#include "Player/FileMediaControlFactory.h"
#include "Base/SafeFileName.h"
#include "Qml/GridQmlTypes.h"
#include "ViewModel/PtzPresetItemModel.h"
#include "ViewModel/WebTileGuard.h"
#include "VideoOutput/VideoRefreshPacer.h"

#include "QCoreServiceManager.h"
#include "QLocaleManager.h"
#include "QLocalSettings.h"

#include <QDateTime>
#include <QDebug>
#include <QLoggingCategory>
#include <QDir>
#include <QFutureWatcher>
#include <QFileInfo>
#include <QtConcurrent>
#include <QtQml>

namespace Vantora::Media {
namespace {

constexpr const char* kTag = "[MediaPlayer] ";
// The player's few lines that go to Qt's own message output instead of the logger.
Q_LOGGING_CATEGORY(lcMediaPlayer, "vantora.media.player")

template <typename T, typename Signal>
void SetParam(VantoraMediaParam* param, T VantoraMediaParam::Data::*field, const T& value, Signal signal) {
    if (param->data.*field != value) {
        param->data.*field = value;
        emit (param->*signal)();
    }
}

// Folder of local recordings and snapshots; the current directory when none is set.
QString LocalFolder(bool warnEmpty) {
    QString folder;
    if (QCoreServiceManager* bridge = QCoreServiceManager::Instance()) {
        if (QLocalSettings* settings = bridge->Settings()) {
            folder = settings->localRecordingPath();
        }
    }
    if (folder.isEmpty()) {
        folder = QDir::currentPath();
        if (warnEmpty) {
            VLOG_WARN(kTag, "setLocalRecording(), Output dir is empty, use current directory, dir={}",
                      folder.toStdString());
        }
    }
    return folder;
}

QString TwoDigits(qint64 value) { return QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0')); }

// Elapsed or total time of a file; the hours count on past a day.
QString FileTimeText(qint64 ms, bool withHours) {
    const QString minSec = TwoDigits((ms / 60000) % 60) + QLatin1Char(':') + TwoDigits((ms / 1000) % 60);
    return withHours ? TwoDigits(ms / 3600000) + QLatin1Char(':') + minSec : minSec;
}

VantoraMediaPlayer::MediaControlFactory& ControlFactory() {
    static VantoraMediaPlayer::MediaControlFactory factory;
    return factory;
}

PtzPresetItemModel* PresetAt(QQmlListProperty<PtzPresetItemModel>* list, int index) {
    auto* presets = static_cast<QList<PtzPresetItemModel*>*>(list->data);
    return index >= 0 && index < presets->size() ? presets->at(index) : nullptr;
}

} // namespace

VantoraMediaPlayer::VantoraMediaPlayer(QObject* parent)
    : QObject(parent), m_mediaParam(new VantoraMediaParam(this)) {}

VantoraMediaPlayer::~VantoraMediaPlayer() {
    endAudio();
}

void VantoraMediaPlayer::registerQml() {
    const char* uri = "VantoraMediaFramework";
    qmlRegisterType<VantoraMediaPlayer>(uri, 1, 0, "VantoraMediaPlayer");
    qmlRegisterType<VantoraMediaParam>(uri, 1, 0, "VantoraMediaParam");
    qmlRegisterType<PtzPresetItemModel>(uri, 1, 0, "PtzPresetItemModel");
    // One process-wide output: QML reaches it through gAudioManager, never makes its own.
    qmlRegisterUncreatableType<AudioOutputManager>(uri, 1, 0, "AudioOutputManager",
                                                   QStringLiteral("use gAudioManager"));

    qRegisterMetaType<VantoraMediaParam::SourceType>("VantoraMediaParam::SourceType");
    qRegisterMetaType<VantoraMediaParam::StreamType>("VantoraMediaParam::StreamType");
    qRegisterMetaType<MediaControlBase::Error>("MediaControlBase::Error");
    qRegisterMetaType<VantoraMediaPlayer::Error>("VantoraMediaPlayer::Error");
    qRegisterMetaType<VantoraMediaPlayer::PlaybackState>("VantoraMediaPlayer::PlaybackState");
    qRegisterMetaType<VantoraMediaPlayer::PlayStatus>("VantoraMediaPlayer::PlayStatus");
    qRegisterMetaType<AudioOutputFrameSharedPtr>("AudioOutputFrameSharedPtr");

    registerGridQmlTypes();

    MediaThreadPool::Initialize();
    AudioOutputManager::Initialize();
    registerWebTileQml();
}

void VantoraMediaPlayer::setMediaControlFactory(MediaControlFactory factory) {
    ControlFactory() = std::move(factory);
}

VantoraMediaParam::StreamType VantoraMediaPlayer::ResolveStreamType(VantoraMediaParam::StreamType requested,
                                                                    ItemProfile profile) {
    if (requested == VantoraMediaParam::LiveAuto) {
        return profile == High ? VantoraMediaParam::LiveHigh
                               : profile == Low ? VantoraMediaParam::LiveLow : VantoraMediaParam::LiveAuto;
    }
    if (requested == VantoraMediaParam::PlaybackAuto) {
        return profile == High ? VantoraMediaParam::PlaybackHigh
                               : profile == Low ? VantoraMediaParam::PlaybackLow : VantoraMediaParam::PlaybackAuto;
    }
    return requested;
}

void VantoraMediaPlayer::setItemProfile(ItemProfile profile) {
    if (m_itemProfile != profile) {
        m_itemProfile = profile;
        emit itemProfileChanged();
    }
}

QQmlListProperty<PtzPresetItemModel> VantoraMediaPlayer::ptzPresets() {
    // Without a source QML still gets a working list, over an empty one of the player's own.
    QList<PtzPresetItemModel*>* presets = m_source ? &m_source->ptzPresets : &m_noPresets;
    return QQmlListProperty<PtzPresetItemModel>(
        this, presets,
        [](QQmlListProperty<PtzPresetItemModel>* list, PtzPresetItemModel* item) {
            static_cast<QList<PtzPresetItemModel*>*>(list->data)->append(item);
        },
        [](QQmlListProperty<PtzPresetItemModel>* list) {
            return static_cast<QList<PtzPresetItemModel*>*>(list->data)->size();
        },
        &PresetAt,
        [](QQmlListProperty<PtzPresetItemModel>* list) {
            static_cast<QList<PtzPresetItemModel*>*>(list->data)->clear();
        },
        [](QQmlListProperty<PtzPresetItemModel>* list, int index, PtzPresetItemModel* item) {
            auto* presets = static_cast<QList<PtzPresetItemModel*>*>(list->data);
            if (index >= 0 && index < presets->size()) {
                presets->replace(index, item);
            }
        },
        [](QQmlListProperty<PtzPresetItemModel>* list) {
            auto* presets = static_cast<QList<PtzPresetItemModel*>*>(list->data);
            if (!presets->isEmpty()) {
                presets->removeLast();
            }
        });
}

void VantoraMediaPlayer::setSpeed(float speed) {
    if (m_control) {
        m_control->setSpeed(speed, m_position);
    }
}

bool VantoraMediaPlayer::seekable() const {
    const auto type = m_mediaParam->streamType();
    return type == VantoraMediaParam::PlaybackAuto || type == VantoraMediaParam::PlaybackLow ||
           type == VantoraMediaParam::PlaybackHigh;
}

void VantoraMediaPlayer::updateSeekable() {
    const bool now = seekable();
    if (now != m_seekable) {
        m_seekable = now;
        emit seekableChanged();
    }
}

VantoraMediaPlayer::PlaybackState VantoraMediaPlayer::playbackState() const {
    return m_source ? static_cast<PlaybackState>(m_source->playbackState) : PausedState;
}

void VantoraMediaPlayer::setPlaybackState(PlaybackState state) {
    if (m_source) {
        m_source->playbackState = state;
        emit m_source->playbackStateChanged();
    }
}

VantoraMediaPlayer::PlayStatus VantoraMediaPlayer::status() const {
    return m_source ? static_cast<PlayStatus>(m_source->status.load()) : NoMedia;
}

void VantoraMediaPlayer::setEnableAudioOut(bool on) {
    if (m_enableAudioOut == on) {
        return;
    }
    m_enableAudioOut = on;
    if (m_source && m_mediaParam->sourceType() != VantoraMediaParam::RefSource) {
        m_source->audioOutEnabled = on;
    }
    if (!on) {
        endAudio();
    }
    emit enableAudioOutChanged();
}

void VantoraMediaPlayer::setStreamTypeParam(VantoraMediaParam::StreamType type) {
    SetParam(m_mediaParam, &MediaParamData::streamType, type, &VantoraMediaParam::streamTypeChanged);
}

void VantoraMediaPlayer::setSourceTypeParam(VantoraMediaParam::SourceType type) {
    SetParam(m_mediaParam, &MediaParamData::sourceType, type, &VantoraMediaParam::sourceTypeChanged);
}

void VantoraMediaPlayer::setCameraType(VantoraMediaParam::StreamType streamType, QString serviceId, QString deviceId,
                                       QString channelId, QString sessionId, QString profileId, qlonglong startTime,
                                       qlonglong endTime, int trackId) {
    m_requestedStreamType = streamType;
    setSourceTypeParam(VantoraMediaParam::Camera);
    setStreamTypeParam(ResolveStreamType(streamType, m_itemProfile));
    SetParam(m_mediaParam, &MediaParamData::serviceId, serviceId, &VantoraMediaParam::serviceIdChanged);
    SetParam(m_mediaParam, &MediaParamData::deviceId, deviceId, &VantoraMediaParam::deviceIdChanged);
    SetParam(m_mediaParam, &MediaParamData::channelId, channelId, &VantoraMediaParam::channelIdChanged);
    SetParam(m_mediaParam, &MediaParamData::sessionId, sessionId, &VantoraMediaParam::sessionIdChanged);
    SetParam(m_mediaParam, &MediaParamData::profileId, profileId, &VantoraMediaParam::profileIdChanged);
    SetParam<qint64>(m_mediaParam, &MediaParamData::startTime, startTime, &VantoraMediaParam::startTimeChanged);
    SetParam<qint64>(m_mediaParam, &MediaParamData::endTime, endTime, &VantoraMediaParam::endTimeChanged);
    SetParam(m_mediaParam, &MediaParamData::trackId, trackId, &VantoraMediaParam::trackIdChanged);
    updateSeekable();
}

void VantoraMediaPlayer::setLocalResourceType(QUrl localResource) {
    setSourceTypeParam(VantoraMediaParam::LocalResource);
    setStreamTypeParam(VantoraMediaParam::PlaybackHigh);
    SetParam(m_mediaParam, &MediaParamData::localResource, localResource, &VantoraMediaParam::localResourceChanged);
    updateSeekable();
}

void VantoraMediaPlayer::setRefSourceType(FrameSourceBase* mediaSource) {
    qCDebug(lcMediaPlayer) << "setRefSourceType()" << static_cast<void*>(mediaSource);
    if (m_control) {
        VLOG_WARN(kTag, "setRefSourceType() ignored since already has it's own source!!");
        return;
    }
    if (m_source.data() == mediaSource) {
        return;
    }
    setSourceTypeParam(VantoraMediaParam::RefSource);
    if (m_source) {
        disconnect(m_source, nullptr, this, nullptr);
    }
    m_source = mediaSource;
    if (mediaSource) {
        connect(mediaSource, &QObject::destroyed, this, [this] {
            VLOG_DEBUG(kTag, "setRefSourceType():: destroyed refSource target!!");
            m_source = nullptr;
        });
        connectToSource();
    }
    emit mediaSourceChanged();
    emit mediaNameChanged();
    emit statusChanged();
    emit streamTypeChanged();
    if (m_source && m_source->playbackState == PausedState) {
        m_source->requestLastVideoFrame();
    }
}

void VantoraMediaPlayer::connectToSource() {
    FrameSourceBase* src = m_source;
    if (!src) {
        return;
    }
    const auto q = Qt::QueuedConnection;
    connect(src, &FrameSourceBase::newVideoFrame, this, &VantoraMediaPlayer::onNewVideoFrame, q);
    connect(src, &FrameSourceBase::newAudioFrame, this, &VantoraMediaPlayer::onNewAudioFrame, q);
#define VANTORA_FORWARD(name) connect(src, &FrameSourceBase::name, this, &VantoraMediaPlayer::name, q)
    VANTORA_FORWARD(statusChanged);
    VANTORA_FORWARD(mediaNameChanged);
    VANTORA_FORWARD(supportVideoInChanged);
    VANTORA_FORWARD(supportAudioInChanged);
    VANTORA_FORWARD(supportAudioOutChanged);
    VANTORA_FORWARD(supportDualStreamLiveChanged);
    VANTORA_FORWARD(supportDualStreamPlaybackChanged);
    VANTORA_FORWARD(supportPanTiltChanged);
    VANTORA_FORWARD(supportZoomChanged);
    VANTORA_FORWARD(supportZoom1xChanged);
    VANTORA_FORWARD(supportAreaZoomChanged);
    VANTORA_FORWARD(supportPtzHomeChanged);
    VANTORA_FORWARD(supportPresetChanged);
    VANTORA_FORWARD(supportDefogChanged);
    VANTORA_FORWARD(supportSimpleFocusChanged);
    VANTORA_FORWARD(supportAutoFocusChanged);
    VANTORA_FORWARD(supportResetFocusChanged);
    VANTORA_FORWARD(supportFocusChanged);
    VANTORA_FORWARD(supportIrisChanged);
    VANTORA_FORWARD(supportDurationChanged);
    VANTORA_FORWARD(supportTimelineChanged);
    VANTORA_FORWARD(durationChanged);
    VANTORA_FORWARD(ptzPresetsChanged);
    VANTORA_FORWARD(maxPtzPresetsChanged);
    VANTORA_FORWARD(enablePtzChanged);
    VANTORA_FORWARD(speedChanged);
    VANTORA_FORWARD(playbackStateChanged);
    VANTORA_FORWARD(videoSizeChanged);
    VANTORA_FORWARD(videoCodecChanged);
    VANTORA_FORWARD(audioCodecChanged);
    VANTORA_FORWARD(videoKbpsChanged);
    VANTORA_FORWARD(videoFpsChanged);
    VANTORA_FORWARD(videoProfileChanged);
    VANTORA_FORWARD(videoBufferingCountChanged);
    VANTORA_FORWARD(streamTypeChanged);
    VANTORA_FORWARD(permissionPlaybackChanged);
    VANTORA_FORWARD(permissionLocalRecordingChanged);
    VANTORA_FORWARD(permissionPtzControlChanged);
    VANTORA_FORWARD(permissionAudioInChanged);
#undef VANTORA_FORWARD
}

void VantoraMediaPlayer::open() {
    if (m_source || m_control) {
        VLOG_DEBUG(kTag, "open(), it would be refsource, do nothing!");
        return;
    }
    const auto type = m_mediaParam->sourceType();
    VLOG_DEBUG(kTag, "open(), create new media source, type={}, deviceId={}, channelId={}, outRes={}x{}, screenRatio={}",
               static_cast<int>(type), m_mediaParam->deviceId().toStdString(),
               m_mediaParam->channelId().toStdString(), m_outputSize.width(), m_outputSize.height(),
               m_screenPixelRatio);
    const QString suffix = type == VantoraMediaParam::LocalResource
                               ? QFileInfo(m_mediaParam->localResource().toLocalFile()).suffix().toLower()
                               : QString();
    MediaControlBase* control = createMediaControl(type, suffix);
    if (!control) {
        return;
    }
    // What the recording left is read as it ends: the control may be gone (a closed tile) by the
    // time the player hears of it.
    connect(
        control, &MediaControlBase::localRecordingTimeout, this,
        [this, control] {
            const MediaControlBase::LocalRecordingResult ended = control->lastLocalRecording();
            QMetaObject::invokeMethod(this, [this, ended] { onLocalRecordingTimeout(ended); }, Qt::QueuedConnection);
        },
        Qt::DirectConnection);
    m_control = control;
    m_source = control->source();
    if (m_source) {
        m_source->audioOutEnabled = m_enableAudioOut;
    }
    connectToSource();
    connect(control, &MediaControlBase::openResult, this, &VantoraMediaPlayer::onOpenResult, Qt::QueuedConnection);
    connect(control, &MediaControlBase::mediaIdChanged, this, &VantoraMediaPlayer::mediaIdChanged,
            Qt::QueuedConnection);
    control->setMediaParam(m_mediaParam);
    pushOutputParam();
    control->open();
    emit mediaSourceChanged();
}

MediaControlBase* VantoraMediaPlayer::createMediaControl(VantoraMediaParam::SourceType type, const QString& suffix) {
    if (const MediaControlFactory& factory = ControlFactory()) {
        return factory(this, type, suffix);
    }
    switch (type) {
    case VantoraMediaParam::Camera: return new CoreServiceMediaControl(this);
    case VantoraMediaParam::LocalResource: return createFileMediaControl(suffix, this);
    default: return nullptr;
    }
}

void VantoraMediaPlayer::onOpenResult(MediaControlBase::Error error) {
    VLOG_DEBUG(kTag, "onOpenResult(), error={}", static_cast<int>(error));
    emit openResult(error);
}

void VantoraMediaPlayer::close() {
    if (!m_control) {
        VLOG_DEBUG(kTag, "close(), no mediaControl");
        return;
    }
    VLOG_DEBUG(kTag, "close(), deviceId={}, channelId={}", m_mediaParam->deviceId().toStdString(),
               m_mediaParam->channelId().toStdString());
    endAudio();
    MediaControlBase* control = m_control;
    control->close();
    m_control = nullptr;
    m_source = nullptr;
    delete control;
    emit statusChanged();
    emit closed();
    if (VideoRefreshPacer* pacer = VideoRefreshPacer::instance()) {
        pacer->forget(this);
    }
    if (m_surface) {
        m_surface->stop();
    }
}

void VantoraMediaPlayer::seek(qlonglong playbackTimeMsec) {
    if (m_control) {
        m_control->seek(playbackTimeMsec);
    }
}

void VantoraMediaPlayer::pause() {
    if (m_control) {
        m_control->pause();
    }
}

void VantoraMediaPlayer::play() {
    if (m_control) {
        m_control->play(m_position);
    }
}

void VantoraMediaPlayer::step(bool isForward) {
    if (m_control) {
        m_control->step(isForward, m_position);
    }
}

void VantoraMediaPlayer::changeCameraStream(VantoraMediaParam::StreamType streamType, QString profileId,
                                            qlonglong startTime, qlonglong endTime, int trackId) {
    VLOG_DEBUG(kTag, "changeCameraStream(), streamType={}, before={}", static_cast<int>(streamType),
               static_cast<int>(m_mediaParam->streamType()));
    if (!m_control) {
        VLOG_INFO(kTag, "changeCameraStream(), invalid media control");
        return;
    }
    m_requestedStreamType = streamType;
    const auto use = ResolveStreamType(streamType, m_itemProfile);
    if (use == m_mediaParam->streamType() && trackId == m_mediaParam->trackId()) {
        VLOG_INFO(kTag, "same stream type change request, do nothing!, {}/{},{}", static_cast<int>(streamType),
                  static_cast<int>(use), static_cast<int>(m_mediaParam->streamType()));
        return;
    }
    setSourceTypeParam(VantoraMediaParam::Camera);
    setStreamTypeParam(use);
    SetParam(m_mediaParam, &MediaParamData::profileId, profileId, &VantoraMediaParam::profileIdChanged);
    SetParam<qint64>(m_mediaParam, &MediaParamData::startTime, startTime, &VantoraMediaParam::startTimeChanged);
    SetParam<qint64>(m_mediaParam, &MediaParamData::endTime, endTime, &VantoraMediaParam::endTimeChanged);
    SetParam(m_mediaParam, &MediaParamData::trackId, trackId, &VantoraMediaParam::trackIdChanged);
    m_control->switchingOpen(m_mediaParam);
    updateSeekable();
}

void VantoraMediaPlayer::checkDualStream() {
    if (!m_control || m_mediaParam->sourceType() != VantoraMediaParam::Camera) {
        return;
    }
    const auto use = ResolveStreamType(m_requestedStreamType, m_itemProfile);
    const auto before = m_mediaParam->streamType();
    if (use == before) {
        if ((use == VantoraMediaParam::LiveAuto || use == VantoraMediaParam::PlaybackAuto) &&
            m_control->checkDualStream()) {
            VLOG_DEBUG(kTag, "checkDualStream(), change auto stream, streamType={}", static_cast<int>(use));
        }
        return;
    }
    setStreamTypeParam(use);
    if (m_control->changeStreamType(use)) {
        VLOG_DEBUG(kTag, "checkDualStream(), change streamType, new:{}, before:{}", static_cast<int>(use),
                   static_cast<int>(before));
    }
}

void VantoraMediaPlayer::updatePlaybackStatus(PlaybackState state, float speed, int trackId, bool playWait) {
    SetParam(m_mediaParam, &MediaParamData::trackId, trackId, &VantoraMediaParam::trackIdChanged);
    if (m_control) {
        m_control->setMediaParam(m_mediaParam);
        m_control->updatePlaybackStatus(state == PlayingState, speed);
    }
    if (m_source) {
        m_source->playbackState = state;
        emit m_source->playbackStateChanged();
        if (m_source->speed != speed) {
            m_source->speed = speed;
            emit m_source->speedChanged();
        }
        m_source->updatePlaybackStatus(state == PlayingState, speed, playWait);
    }
}

void VantoraMediaPlayer::setLocalRecording(bool recordingStart, QString fileName) {
    if (!m_control || recordingStart == m_localRecordingStatus) {
        return;
    }
    const QString folder = LocalFolder(true);
    int duration = 0;
    int format = 0;
    if (QCoreServiceManager* bridge = QCoreServiceManager::Instance()) {
        if (QLocalSettings* settings = bridge->Settings()) {
            duration = settings->localRecordingTime();
            format = settings->localRecordingFormat();
        }
    }
    if (format == 0) {
        fileName += QStringLiteral(".mkv");
    } else if (format == 1) {
        fileName += QStringLiteral(".vzm");
    }
    const bool result = m_control->setLocalRecording(recordingStart, folder, fileName, duration);
    VLOG_DEBUG(kTag, "fileDir={}, name={}, duration={} min", folder.toStdString(), fileName.toStdString(), duration);
    if (result != m_localRecordingStatus) {
        if (result) {
            m_localRecordingPath = folder;
            emit localRecordingPathChanged();
        }
        m_localRecordingStatus = result;
        emit localRecordingStatusChanged();
        if (!result) {
            reportLocalRecordingEnd(m_control->lastLocalRecording());
        }
    }
}

void VantoraMediaPlayer::reportLocalRecordingEnd(const MediaControlBase::LocalRecordingResult& ended) {
    const LocalRecordingResult result = ended.failed           ? LocalRecordingFailed
                                        : ended.files.isEmpty() ? LocalRecordingEmpty
                                                                : LocalRecordingSaved;
    VLOG_INFO(kTag, "local recording ended, result={}, files={}", static_cast<int>(result),
              ended.files.join(QLatin1Char(',')).toStdString());
    emit localRecordingEnded(result, m_localRecordingPath);
}

void VantoraMediaPlayer::onLocalRecordingTimeout(const MediaControlBase::LocalRecordingResult& ended) {
    FileWriteManager::getInstance()->requestUpdateLocalDir();
    // A stop asked through setLocalRecording has been told already.
    const bool wasRecording = m_localRecordingStatus;
    m_localRecordingStatus = false;
    emit localRecordingStatusChanged();
    if (wasRecording) {
        reportLocalRecordingEnd(ended);
    }
}

void VantoraMediaPlayer::imageToLocalFile(QImage image) {
    VLOG_DEBUG(kTag, "imageToLocalFile() Entered");
    const QString mediaName = m_source ? m_source->mediaName : QString();
    const QString folder = LocalFolder(false);
    // The outcome is told on the player's own thread, and not at all once the player is gone.
    auto* watcher = new QFutureWatcher<bool>(this);
    connect(watcher, &QFutureWatcher<bool>::finished, this, [this, watcher, folder] {
        emit imageSaved(watcher->result(), folder);
        watcher->deleteLater();
    });
    watcher->setFuture(QtConcurrent::run([image, mediaName, folder] {
        // The device names the channel: it must not pick the directory or the file type.
        const QString name = SafeFileNameComponent(mediaName) + QLatin1Char('_') +
                             QDateTime::currentDateTime().toString(QStringLiteral("yyyy_MM_dd_hh_mm_ss_zzz")) +
                             QStringLiteral(".png");
        const QString file = PathInsideFolder(folder, name);
        VLOG_INFO(kTag, "imageToLocalFile(), file={}", file.toStdString());
        // The recording folder is made on first use, as local recording makes it, owner-only.
        const bool saved = !file.isEmpty() &&
                           Library::MakeMissingFoldersOwnerOnly(QFile::encodeName(folder).toStdString()) &&
                           SaveNewPicture(image, file);
        if (!saved) {
            VLOG_WARN(kTag, "imageToLocalFile(), failed to save, file={}", file.toStdString());
        }
        return saved;
    }));
}

#define VANTORA_SOURCE_CALL(call) \
    if (m_source) {               \
        m_source->call;           \
    }
void VantoraMediaPlayer::devicePtzContinuous(int pan, int tilt, int zoom) {
    VANTORA_SOURCE_CALL(devicePtzContinuous(pan, tilt, zoom))
}
void VantoraMediaPlayer::devicePtzStop() { VANTORA_SOURCE_CALL(devicePtzStop()) }
void VantoraMediaPlayer::devicePtzPresetGet() { VANTORA_SOURCE_CALL(devicePtzPresetGet()) }
void VantoraMediaPlayer::devicePtzPresetMove(int presetNumber) { VANTORA_SOURCE_CALL(devicePtzPresetMove(presetNumber)) }
void VantoraMediaPlayer::devicePtzPresetDelete(int presetNumber) {
    VANTORA_SOURCE_CALL(devicePtzPresetDelete(presetNumber))
}
void VantoraMediaPlayer::devicePtzPresetAdd(int presetNumber, QString presetName) {
    VANTORA_SOURCE_CALL(devicePtzPresetAdd(presetNumber, presetName))
}
void VantoraMediaPlayer::deviceFocusContinuous(int command) { VANTORA_SOURCE_CALL(deviceFocusContinuous(command)) }
void VantoraMediaPlayer::deviceFocusModeControl(int focusMode) { VANTORA_SOURCE_CALL(deviceFocusModeControl(focusMode)) }
#undef VANTORA_SOURCE_CALL

void VantoraMediaPlayer::checkPassword(QString password) {
    if (m_control) {
        m_control->checkPassword(password);
    }
}

void VantoraMediaPlayer::sleep(bool isOn) {
    if (m_control) {
        m_control->sleep(isOn);
    }
}

void VantoraMediaPlayer::onNewAudioFrame(AudioOutputFrameSharedPtr audioFrame) {
    if (!m_enableAudioOut || !m_source) {
        return;
    }
    if (AudioOutputManager* output = AudioOutputManager::Instance()) {
        m_audioSourceId = audioFrame->sourceUuid;
        output->onNewAudioFrame(audioFrame);
    }
}

void VantoraMediaPlayer::endAudio() {
    if (m_audioSourceId.isEmpty()) {
        return;
    }
    if (AudioOutputManager* output = AudioOutputManager::Instance()) {
        output->endSource(m_audioSourceId);
    }
    m_audioSourceId.clear();
}

QString VantoraMediaPlayer::getDateTime24h(qlonglong utcTimeMsec) {
    if (m_source && m_source->supportDuration) {
        const bool withHours = m_source->duration > 3600999;
        return FileTimeText(utcTimeMsec, withHours) + QStringLiteral(" / ") + FileTimeText(m_source->duration, withHours);
    }
    return QLocaleManager::Instance()->getDateTime24h(utcTimeMsec);
}

QMap<qint64, qint64> VantoraMediaPlayer::getTimeline() {
    return m_control ? m_control->getTimeline() : QMap<qint64, qint64>();
}

// --- Video output -------------------------------------------------------------------------

void VantoraMediaPlayer::setVideoSurface(QAbstractVideoSurface* surface) {
    VLOG_DEBUG(kTag, "setVideoSurface()");
    if (m_surface && m_surface != surface && m_surface->isActive()) {
        VLOG_DEBUG(kTag, "setVideoSurface(), stop surface");
        m_surface->stop();
    }
    m_surface = surface;
}

QRect VantoraMediaPlayer::viewPortPixels(const QSize& size) const {
    const double w = size.width();
    const double h = size.height();
    return QRect(static_cast<int>(w * m_viewPort.x()), static_cast<int>(h * m_viewPort.y()),
                 static_cast<int>(w * m_viewPort.width()), static_cast<int>(h * m_viewPort.height()));
}

void VantoraMediaPlayer::onNewVideoFrame(QVideoFrame frame, qlonglong playbackTimeMsec, bool jpegColorSpace) {
    if (!m_surface) {
        return;
    }
    // A tile of a Qt Quick scene shows its picture at the next refresh, with the other tiles'
    // pictures: one window frame for all of them rather than one each. The pacer calls back here.
    VideoRefreshPacer* pacer = qmlContext(this) != nullptr ? VideoRefreshPacer::instance() : nullptr;
    if (pacer != nullptr && pacer->hold(this, {frame, playbackTimeMsec, jpegColorSpace}, speed(),
                                        [this](const VideoRefreshPacer::Picture& p) {
                                            onNewVideoFrame(p.frame, p.timeMsec, p.jpegColorSpace);
                                        })) {
        return;
    }
    if (playbackTimeMsec != m_position) {
        m_position = playbackTimeMsec;
        emit positionChanged();
        const qint64 seconds = playbackTimeMsec / 1000;
        if (seconds != m_positionSeconds) {
            const qint64 old = m_positionSeconds;
            m_positionSeconds = seconds;
            emit positionSecondsChanged();
            if (m_seekable && qAbs(seconds - old) > 2) {
                emit playbackTimeChanged();
            }
        }
    }
    checkSurfaceFormat(frame, jpegColorSpace);
    m_surface->present(frame);
    if (m_mediaParam->sourceType() == VantoraMediaParam::RefSource) {
        m_lastRefFrame = frame;
    }
    if (m_firstFrame) {
        m_firstFrame = false;
        emit firstVideoFrame();
    }
}

void VantoraMediaPlayer::checkSurfaceFormat(const QVideoFrame& frame, bool jpegColorSpace) {
    const auto wanted = jpegColorSpace ? QVideoSurfaceFormat::YCbCr_JPEG : QVideoSurfaceFormat::YCbCr_Undefined;
    if (m_surface->isActive() && m_surfaceFormat.frameSize() == frame.size() &&
        m_surfaceFormat.pixelFormat() == frame.pixelFormat() && m_surfaceFormat.yCbCrColorSpace() == wanted) {
        return;
    }
    VLOG_DEBUG(kTag, "checkSurfaceFormat() change surface format!!, {}x{},{}", frame.width(), frame.height(),
               static_cast<int>(frame.pixelFormat()));
    if (m_surface->isActive()) {
        VLOG_DEBUG(kTag, "STOP SURFACE");
        m_surface->stop();
    }
    m_surfaceFormat = QVideoSurfaceFormat(frame.size(), frame.pixelFormat());
    if (jpegColorSpace) {
        m_surfaceFormat.setYCbCrColorSpace(QVideoSurfaceFormat::YCbCr_JPEG);
    }
    if (m_mediaParam->sourceType() == VantoraMediaParam::RefSource) {
        m_surfaceFormat.setViewport(viewPortPixels(frame.size()));
    }
    m_surface->start(m_surfaceFormat);
}

void VantoraMediaPlayer::setViewPort(const QRectF& rect) {
    if (qFuzzyCompare(rect.x(), m_viewPort.x()) && qFuzzyCompare(rect.y(), m_viewPort.y()) &&
        qFuzzyCompare(rect.width(), m_viewPort.width()) && qFuzzyCompare(rect.height(), m_viewPort.height())) {
        return;
    }
    m_viewPort = rect;
    emit viewPortChanged();
    // A zoom tile shows a new region at once, whoever sets it (the binding to its item's view
    // port, a merge of the stored layout), not only from the picture's next format change.
    applySurfaceViewPort();
}

void VantoraMediaPlayer::updateSurfaceViewPort(QRectF normalizedRect) {
    if (m_mediaParam->sourceType() != VantoraMediaParam::RefSource) {
        return;
    }
    setViewPort(normalizedRect);
    applySurfaceViewPort();
}

void VantoraMediaPlayer::applySurfaceViewPort() {
    if (m_mediaParam->sourceType() != VantoraMediaParam::RefSource || !m_surface || !m_surface->isActive() ||
        !m_lastRefFrame.isValid()) {
        return;
    }
    const QRect pixels = viewPortPixels(m_lastRefFrame.size());
    if (m_surfaceFormat.viewport() == pixels) {
        return;
    }
    m_surface->stop();
    m_surfaceFormat.setViewport(pixels);
    m_surface->start(m_surfaceFormat);
    m_surface->present(m_lastRefFrame);
    emit requestVideoOutputUpdate();
}

void VantoraMediaPlayer::pushOutputParam() {
    if (!m_control) {
        return;
    }
    const int width = m_outputSize.width();
    const int height = m_outputSize.height();
    m_control->outputSize = m_outputSize;
    m_control->screenPixelRatio = m_screenPixelRatio;
    if (FrameSourceBase* src = m_control->source()) {
        const double r = m_screenPixelRatio;
        src->setOutputSize(r > 1.0 ? QSize(static_cast<int>(width * r), static_cast<int>(height * r))
                                   : QSize(width, height));
    }
}

void VantoraMediaPlayer::updateOutputParam(double screenPixelRatio, int width, int height) {
    VLOG_DEBUG(kTag, "updateOutputParam()::pixelRatio={}, width={}, height={}", screenPixelRatio, width, height);
    m_outputSize = QSize(width, height);
    if (screenPixelRatio > 0) {
        m_screenPixelRatio = screenPixelRatio;
    }
    pushOutputParam();
}

void VantoraMediaPlayer::setKeepOriginalSize(bool keep) {
    if (m_keepOriginalSize == keep) {
        return;
    }
    m_keepOriginalSize = keep;
    if (m_control) {
        m_control->keepOriginalSize = keep;
        if (FrameSourceBase* src = m_control->source()) {
            src->setKeepOriginalSize(keep);
        }
    }
    emit keepOriginalSizeChanged();
}

} // namespace Vantora::Media
