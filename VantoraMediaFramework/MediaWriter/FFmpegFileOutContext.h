#pragma once

#include "MediaClock.h"
#include "MediaSourceFrame.h"

#include <QObject>
#include <QString>

#include <cstdint>
#include <list>
#include <memory>
#include <vector>

struct AVCodecContext;
struct AVFormatContext;
struct AVStream;

namespace Vantora::Media {

// Timestamp bookkeeping of one output stream, in ms from the file's start.
struct FFmpegStreamInfo {
    enum StreamType { None = 0, Video = 1, Audio = 2, Subtitle = 3 };

    void Reset();
    void Reset(AVStream* newStream, int type);
    void UpdateTimeStamp(int64_t t);
    int64_t UpdateDts(int64_t step);

    bool first = true;
    AVStream* stream = nullptr;
    int streamType = None;
    int64_t currentTime = 0;
    int64_t previousTime = 0;
    int64_t lastDuration = 0;
    int64_t decodingTime = 0;
};

struct AVCodecContextDeleter {
    void operator()(AVCodecContext* context) const;
};
using AVCodecContextWrapper = std::shared_ptr<AVCodecContext>;

// Writes compressed frames into a standard container (the one libavformat picks from the
// file name's extension; the program asks for "mkv") by stream copy, with a SubRip track
// showing the video's wall-clock time once a second. A new file starts when the video
// format or the audio codec changes or when the file reaches its size limit; every file
// starts with a video key frame and gets the date and times of its frames in its name.
// Runs on one thread at a time (the writer's loop); no locks of its own.
class FFmpegFileOutContext : public QObject {
    Q_OBJECT
public:
    static constexpr int64_t kDefaultSplitSize = 2147483648LL;  // 2 GiB

    explicit FFmpegFileOutContext(std::shared_ptr<const MediaClock> clock = MediaClock::System());
    ~FFmpegFileOutContext() override;

    void SetOutFileInfo(const QString& folder, const QString& fileName);
    // False: writing has failed (writeFailed was emitted where the failure has a text).
    bool DoWrite(const std::shared_ptr<MediaSourceFrameBase>& frame);
    // Writes what still waits, the trailer, and gives the file its final name.
    void CloseFile();

    // The size from which the next video key frame starts a new file.
    void setSplitSize(int64_t bytes) { m_splitSize = bytes; }
    // Final paths of the files closed so far, oldest first.
    const std::vector<QString>& finishedFiles() const { return m_finishedFiles; }

signals:
    void writeFailed(const QString& message);
    void newFileCreated(const QString& filePath);

private:
    bool intake(const std::shared_ptr<MediaSourceFrameBase>& frame);
    bool QueueSetup();
    bool SetupFirst();
    bool AllocContext();
    bool GenericSetup(const std::shared_ptr<MediaSourceFrameBase>& frame);
    bool GenericVideoSetup(const VideoSourceFrame& frame);
    bool GenericAudioSetup(const AudioSourceFrame& frame);
    bool TimedTextSetup();
    bool OpenFile();
    bool IsCodecChagned(const MediaSourceFrameBase& frame) const;
    bool WriteFile(const std::shared_ptr<MediaSourceFrameBase>& frame);
    void WriteVideo(int64_t ptsMsec);
    void WriteAudio(int64_t ptsMsec);
    void WriteSubtitle(const MediaSourceFrameBase& frame);
    void ReleaseContext();
    bool split(const std::shared_ptr<MediaSourceFrameBase>& frame);

    std::shared_ptr<const MediaClock> m_clock;
    bool m_setupDone = false;
    bool m_timedTextWanted = true;
    QString m_folder;
    QString m_fileName;
    int m_fileCounter = 1;
    QByteArray m_workingPath;
    AVFormatContext* m_avOutFormatContext = nullptr;
    int m_fd = -1; // the working file, made by OpenFile
    bool m_fileOpen = false;
    FFmpegStreamInfo m_video;
    FFmpegStreamInfo m_audio;
    FFmpegStreamInfo m_subtitle;
    AVCodecContextWrapper m_audioDecoderContext;
    AVCodecContextWrapper m_avSubripDecoderContext;
    std::list<std::shared_ptr<MediaSourceFrameBase>> m_waitingFrames;
    std::vector<uint8_t> m_timeTextBuffer;
    int64_t m_lastTimeTextSecond = 0;
    int64_t m_firstFrameTime = 0;
    int64_t m_lastFrameTime = 0;
    bool m_videoSeen = false;
    bool m_audioSeen = false;
    MediaClock::TimePoint m_firstKeyFrameTime{};
    int64_t m_firstKeyFramePts = 0;

    int64_t m_splitSize = kDefaultSplitSize;
    // A split that waits for the next video key frame; audio that the current file cannot
    // take waits with it.
    bool m_splitPending = false;
    std::vector<std::shared_ptr<MediaSourceFrameBase>> m_heldFrames;
    std::vector<QString> m_finishedFiles;
};

} // namespace Vantora::Media
