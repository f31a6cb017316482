#pragma once

#include "MediaClock.h"
#include "MediaControl/MediaControlBase.h"
#include "MediaRunnable.h"
#include "MediaWriter/VzmInitalizeParameter.h"

#include "CCrypto.h"

#include <QByteArray>
#include <QFile>
#include <QMap>
#include <QObject>
#include <QString>

#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

namespace Vantora::Media {

class MediaSourceFrameQueue;

// Plays a .vzm recording on a media thread: answers an open with a result, then reads frame
// records one at a time into its queue, seeking by the file's key-frame index. The GUI
// thread only latches commands; the loop applies them at the start of its next pass. The file
// comes from outside: every length and offset it states is checked against the file and its
// section before it is used, and a record that does not fit ends reading.
// The commands are virtual so that a control's tests can script the reader.
class VzmReader : public QObject, public MediaRunnable {
    Q_OBJECT
public:
    // Records waiting ahead of the consumer before the reader stops reading.
    static constexpr uint64_t kReadAheadRecords = 100;
    // No payload of a sound file comes near this; a larger one is a damaged record.
    static constexpr int32_t kMaxPayloadBytes = 64 * 1024 * 1024;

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
    virtual QString getChannelName() const { return m_info.channelName; }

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
    bool readAt(qint64 offset, char* out, qint64 size);
    bool readDirectory();
    bool loadInfos();
    bool loadPairs(int id, std::vector<std::pair<qint64, qint64>>& pairs);
    bool loadEncryption();
    bool loadDigitalSigning();
    bool section(int id, qint64& begin, qint64& end) const;
    void endOfFrames();

    std::shared_ptr<MediaSourceFrameQueue> m_queue;
    std::shared_ptr<const MediaClock> m_clock;

    QString m_path;
    QFile m_file;
    qint64 m_fileSize = 0;
    std::map<int, std::pair<qint64, qint64>> m_sections;
    VzmInitalizeParameter m_info;
    QByteArray m_passwordBlock;
    QByteArray m_signing1;
    QByteArray m_signing2;
    std::vector<std::pair<qint64, qint64>> m_keyFrames;
    std::vector<std::pair<qint64, qint64>> m_ranges;
    Vantora::Library::CCrypto m_cipher;
    QString m_enteredPassword;
    bool m_passwordAccepted = false;
    qint64 m_readPos = 0;

    // The last record read.
    int m_kind = 0;
    qint64 m_time = 0;
    int32_t m_stored = 0;
    int32_t m_plain = 0;
    int m_frameType = 0;
    int m_videoCodec = 0;
    int32_t m_width = 0;
    int32_t m_height = 0;
    bool m_timeJump = false;
    int m_audioCodec = 0;
    int m_channels = 0;
    int32_t m_sampleRate = 0;
    int32_t m_bitsPerSample = 0;
    int32_t m_bitRate = 0;
    std::vector<uint8_t> m_payload;

    qint64 m_lastVideoTime = 0;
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
