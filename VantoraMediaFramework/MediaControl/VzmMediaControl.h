#pragma once

#include "MediaControl/FileCommandSequence.h"
#include "Base/MediaControlBase.h"

#include <memory>

namespace Vantora::Media {

class FFmpegFrameSource;
class VzmReader;

// Plays the program's own recordings: their reader and a frame source over its queue, with
// the file's password check and recorded time ranges.
class VzmMediaControl : public MediaControlBase {
    Q_OBJECT
public:
    explicit VzmMediaControl(std::unique_ptr<VzmReader> reader, QObject* parent = nullptr);
    ~VzmMediaControl() override;

    FrameSourceBase* source() const override;
    uint8_t commandSequence() const { return m_cSeq.current(); }

public slots:
    void open() override;
    void close() override;
    void setSpeed(float playbackSpeed, qint64 lastPlaybackTimeMsec) override;
    void seek(qint64 playbackTimeMsec) override;
    void play(qint64 lastPlaybackTimeMsec) override;
    void pause() override;
    void step(bool isForward, qint64 lastPlaybackTimeMsec) override;
    void sleep(bool isOn) override;
    void checkPassword(QString password) override;
    QMap<qint64, qint64> getTimeline() override;

private:
    void onOpenResult(Vantora::Media::MediaControlBase::Error error);

    std::unique_ptr<VzmReader> m_reader;
    FFmpegFrameSource* m_source = nullptr;
    FileCommandSequence m_cSeq;
    float m_lastSpeed = 1.0f;
    bool m_lastStepBackward = false;
};

} // namespace Vantora::Media
