#pragma once

#include "MediaControl/FileCommandSequence.h"
#include "Base/MediaControlBase.h"

namespace Vantora::Media {

class FFmpegFrameSource;
class FFmpegReader;

// Plays a local video file in a tile: a file reader and a frame source over its queue, each
// on its own media thread, steered by commands stamped with one command sequence.
class FFmpegMediaControl : public MediaControlBase {
    Q_OBJECT
public:
    explicit FFmpegMediaControl(QObject* parent = nullptr);
    ~FFmpegMediaControl() override;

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

private:
    void onOpenResult(Vantora::Media::MediaControlBase::Error error);

    FFmpegReader* m_reader = nullptr;
    FFmpegFrameSource* m_source = nullptr;
    FileCommandSequence m_cSeq;
    float m_lastSpeed = 1.0f;
};

} // namespace Vantora::Media
