#pragma once

#include "Base/VantoraMediaParam.h"

#include <QMap>
#include <QObject>
#include <QSize>
#include <QString>
#include <QStringList>

namespace Vantora::Media {

class FrameSourceBase;

// The controller of one opened media: opens, steers and closes it and owns the frame source
// that delivers it (made in the implementation's constructor, deleted in its destructor).
class MediaControlBase : public QObject {
    Q_OBJECT
public:
    enum Error {
        NoError = 0,
        FormatError = 1,
        ResourceError = 2,
        StreamTypeError = 3,
        PermissionError = 4,
        SessionFullError = 5,
        PasswordRequired = 6,
        ChannelClosedError = 7,
    };
    Q_ENUM(Error)
    enum PlaybackState { PlayingState = 0, PausedState = 1 };
    Q_ENUM(PlaybackState)

    explicit MediaControlBase(QObject* parent = nullptr);
    ~MediaControlBase() override;

    virtual FrameSourceBase* source() const = 0;
    // How the last local recording ended: the files it wrote (none when it stopped before its
    // first key frame) and whether writing them failed. Read once it has ended.
    struct LocalRecordingResult {
        QStringList files;
        bool failed = false;
    };
    virtual LocalRecordingResult lastLocalRecording() const { return {}; }

    MediaParamData mediaParam;
    QString mediaId;
    QSize outputSize{1920, 1080};
    double screenPixelRatio = 1.0;
    bool keepOriginalSize = false;

public slots:
    virtual void open() = 0;
    virtual void close() = 0;
    virtual void setSpeed(float playbackSpeed, qint64 lastPlaybackTimeMsec) = 0;
    virtual void seek(qint64 playbackTimeMsec) = 0;
    virtual void play(qint64 lastPlaybackTimeMsec) = 0;
    virtual void pause() = 0;
    virtual void step(bool isForward, qint64 lastPlaybackTimeMsec) = 0;
    virtual bool checkDualStream() { return false; }
    virtual bool changeStreamType(Vantora::Media::VantoraMediaParam::StreamType /*streamType*/) { return false; }
    virtual bool switchingOpen(const Vantora::Media::VantoraMediaParam* /*param*/) { return false; }
    virtual bool setLocalRecording(bool /*recordingStart*/, QString /*filePath*/, QString /*fileName*/,
                                   int /*duration*/ = 0) {
        return false;
    }
    virtual void checkPassword(QString /*password*/) {}
    virtual QMap<qint64, qint64> getTimeline() { return {}; }
    virtual void updatePlaybackStatus(bool /*isPlay*/, float /*speed*/) {}
    virtual void sleep(bool /*isOn*/) {}

    void setMediaParam(const Vantora::Media::VantoraMediaParam* param);
    void updateOutputParam(double screenPixelRatio, int width, int height);
    void setKeepOriginalSize(bool keep);

signals:
    void openResult(Vantora::Media::MediaControlBase::Error error);
    void localRecordingTimeout();
    void mediaIdChanged();
};

} // namespace Vantora::Media
