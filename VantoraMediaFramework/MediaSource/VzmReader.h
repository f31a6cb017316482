#pragma once

#include "MediaClock.h"
#include "Base/MediaControlBase.h"
#include "MediaRunnable.h"
#include "MediaSource/VzmFile.h"

#include <QMap>
#include <QObject>
#include <QString>

#include <cstdint>
#include <memory>
#include <mutex>

namespace Vantora::Media {

class MediaSourceFrameQueue;

// Plays a .vzm recording on a media thread: answers an open with a result, then reads frame
// records one at a time into its queue, seeking by the file's key-frame index. The GUI
// thread only latches commands; the loop applies them at the start of its next pass. The file
// work (checks of everything the file states, the recovery of an unfinished file) is
// VzmFile's. The commands are virtual so that a control's tests can script the reader.
class VzmReader : public QObject, public MediaRunnable {
    Q_OBJECT
public:
    // Records waiting ahead of the consumer before the reader stops reading.
    static constexpr uint64_t kReadAheadRecords = 100;
    static constexpr int32_t kMaxPayloadBytes = VzmFile::kMaxPayloadBytes;

    explicit VzmReader(QObject* parent = nullptr, std::shared_ptr<const MediaClock> clock = MediaClock::System());
    ~VzmReader() override;

    virtual void open(const QString& path);
    virtual void close();
    virtual void setSpeed(float speed, long long timeMsec, unsigned char cSeq);
    virtual void seek(long long timeMsec, unsigned char cSeq);
    virtual void play(long long timeMsec, float speed, unsigned char cSeq);
    virtual void pause(unsigned char cSeq);
    virtual void step(bool isForward, long long timeMsec, unsigned char cSeq);
    virtual void sleep(bool isOn);
    virtual void checkPassword(const QString& password);

    virtual std::shared_ptr<MediaSourceFrameQueue> getSourceFrameQueue() const { return m_queue; }
    // Recorded time ranges, start to end in milliseconds; empty before an open.
    virtual QMap<qint64, qint64> getTimeline() const;
    virtual QString getChannelName() const { return m_vzm.info().channelName; }
    // The open file was never finished (an export cut short): its frames were recovered.
    bool isIncomplete() const { return m_vzm.isIncomplete(); }

    static bool isAudioPlay(float speed) { return speed == 1.0f; }
    static bool isFullFramePlay(float speed) { return speed >= 0.0f && speed <= 2.0f; }
    static bool needToResetPlay(float oldSpeed, float newSpeed) {
        return oldSpeed * newSpeed < 0.0f || isFullFramePlay(oldSpeed) != isFullFramePlay(newSpeed);
    }

    // One pass of the loop, for a caller that drives the reader without the pool.
    void runPass() { loopTask(); }

signals:
    void openResult(Vantora::Media::MediaControlBase::Error error);

protected:
    void loopTask() override;

private:
    void checkCommands();
    void _open();
    void _checkPassword();
    bool readNextFrame();
    void pushVideo();
    void pushAudio();
    void _seek(long long target);
    void resetPlay();
    void release();

    std::shared_ptr<MediaSourceFrameQueue> m_queue;
    std::shared_ptr<const MediaClock> m_clock;

    QString m_path;
    VzmFile m_vzm;
    QString m_enteredPassword;

    qint64 m_timeBeforeSleep = 0;
    int32_t m_videoCount = 0;
    int32_t m_audioCount = 0;

    std::mutex m_commandMutex;
    bool m_openPending = false;
    bool m_closePending = false;
    bool m_speedPending = false;
    bool m_seekPending = false;
    bool m_playPending = false;
    bool m_pausePending = false;
    bool m_stepPending = false;
    bool m_sleepPending = false;
    bool m_passwordPending = false;
    uint8_t m_requestedCSeq = 0;
    float m_requestedSpeed = 1.0f;
    long long m_requestedTime = 0;
    bool m_stepForward = true;
    bool m_requestedSleep = false;
    QString m_requestedPath;

    uint8_t m_appliedCSeq = 0;
    float m_appliedSpeed = 1.0f;
    bool m_sleeping = false;
    bool m_hold = false;
};

} // namespace Vantora::Media
