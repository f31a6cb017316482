#pragma once

#include "AudioOutput/AudioSink.h"
#include "Decoder/MediaOutputFrame.h"
#include "MediaRunnable.h"
#include "ThreadSafeQueue.h"

#include <QAudioFormat>
#include <QObject>
#include <QString>

#include <atomic>
#include <memory>

namespace Vantora::Media {

// The one process-wide sound output: tiles hand it decoded PCM, its loop writes it to a sink
// made for the frames' format and tile, and re-made whenever either changes.
class AudioOutputManager : public QObject, public MediaRunnable {
    Q_OBJECT
    Q_PROPERTY(bool enable READ enable WRITE setEnable NOTIFY enableChanged)
    Q_PROPERTY(int volume READ volume WRITE setVolume NOTIFY volumeChanged)
public:
    // The process-wide instance, made on first use; null while the application is closing
    // down and none exists.
    static AudioOutputManager* Instance();
    static AudioOutputManager* Initialize();

    // Starts the loop; `sinkFactory` makes each output (the default: QAudioOutput).
    explicit AudioOutputManager(AudioSinkFactory sinkFactory = MakeQAudioOutputSink);
    ~AudioOutputManager() override;

    // Any thread.
    void onNewAudioFrame(const std::shared_ptr<AudioOutputFrame>& frame);
    // The tile of that frame source plays no more sound: once the frames it handed in before
    // are written, the output is dropped when it still plays that source. Any thread.
    void endSource(const QString& sourceUuid);

    size_t queuedFrames() const { return m_queue.size(); }

    bool enable() const { return m_enable.load(); }
    int volume() const { return m_volume.load(); }
    // Applies enable and volume to the output now; loop thread only.
    void updateVolume();
    // Drops the output; loop thread only, or once the loop has stopped.
    void release();
    // Ends the loop and drops the output for good: at the program's end, once its windows are
    // gone and before the sound back-end tears itself down, which a loop still inside it
    // would hang.
    void shutDown();

    // enable false: 0; otherwise volume / 100 on Qt's logarithmic scale, made linear.
    static double LinearVolume(bool enable, int volume);

public slots:
    void setEnable(bool onOff);
    void setVolume(int volume);

signals:
    void volumeChanged();
    void enableChanged();

protected:
    void loopTask() override;

private:
    Common::ThreadSafeQueue<std::shared_ptr<AudioOutputFrame>> m_queue;
    AudioSinkFactory m_sinkFactory;
    std::unique_ptr<AudioSink> m_output;
    bool m_deviceAlive = false;
    QAudioFormat m_format;
    QString m_sourceId;
    std::atomic<bool> m_enable{false};
    std::atomic<int> m_volume{100};
    bool m_appliedEnable = false;
    int m_appliedVolume = 100;
};

} // namespace Vantora::Media
