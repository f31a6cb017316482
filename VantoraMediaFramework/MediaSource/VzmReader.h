#pragma once

#include "MediaControl/MediaControlBase.h"
#include "MediaRunnable.h"
#include "MediaSource/FFmpegReader.h"

#include <QMap>
#include <QObject>
#include <QString>

#include <memory>

namespace Vantora::Media {

class MediaSourceFrameQueue;

// The reader of the program's own recordings, as its controls see it: a media runnable that
// fills its own frame queue, with the same latched commands and command-sequence rules as
// the local file reader, and a password check for protected files.
class VzmReader : public QObject, public MediaRunnable {
    Q_OBJECT
public:
    explicit VzmReader(QObject* parent = nullptr) : QObject(parent) {}
    ~VzmReader() override = default;

    virtual void open(const QString& path) = 0;
    virtual void close() = 0;
    virtual void setSpeed(float speed, long long timeMsec, unsigned char cSeq) = 0;
    virtual void seek(long long timeMsec, unsigned char cSeq) = 0;
    virtual void play(long long timeMsec, float speed, unsigned char cSeq) = 0;
    virtual void pause(unsigned char cSeq) = 0;
    virtual void step(bool isForward, long long timeMsec, unsigned char cSeq) = 0;
    virtual void sleep(bool isOn) = 0;
    virtual void checkPassword(const QString& password) = 0;

    virtual std::shared_ptr<MediaSourceFrameQueue> getSourceFrameQueue() const = 0;
    // Recorded time ranges, start to end in milliseconds; empty before an open.
    virtual QMap<qint64, qint64> getTimeline() const = 0;
    virtual QString getChannelName() const = 0;

    static bool needToResetPlay(float oldSpeed, float newSpeed) {
        return FFmpegReader::needToResetPlay(oldSpeed, newSpeed);
    }

signals:
    void openResult(Vantora::Media::MediaControlBase::Error error);
};

} // namespace Vantora::Media
