#pragma once

#include "MediaClock.h"
#include "MediaSourceFrame.h"

#include <QJsonObject>
#include <QString>

#include <atomic>
#include <memory>
#include <string>
#include <vector>

namespace Vantora::Test {

// Wall-clock start of every test stream: a whole second, so that the time track's cues fall
// on the frames at 1 s, 2 s, ...
constexpr int64_t kStreamStartMsec = 1700000000000LL;

// A clock the test sets to the media time of the frame it hands over.
class SetClock : public Media::MediaClock {
public:
    TimePoint now() const override { return TimePoint(std::chrono::milliseconds(msec.load())); }
    std::atomic<long long> msec{0};
};

// H.264 at width x height, a key frame every 25 frames, frame i at `startMsec` + 40 i.
std::vector<std::shared_ptr<Media::MediaSourceFrameBase>> H264Frames(int width, int height, int frames,
                                                                    int64_t startMsec, const std::string& workDir);
// A 440 Hz tone from `startMsec` for `durationMsec`: G.711 mu-law at 8000 Hz in 40 ms
// frames, or raw AAC (ADTS headers taken off) at 16000 Hz. `sampleRate` is what the frames
// claim; 0 leaves it to the writer's default.
std::vector<std::shared_ptr<Media::MediaSourceFrameBase>> AudioFrames(Media::AudioCodecType codec, int64_t startMsec,
                                                                     int durationMsec, int sampleRate,
                                                                     const std::string& workDir);
// Both lists in time order, video first on a tie.
std::vector<std::shared_ptr<Media::MediaSourceFrameBase>> Interleave(
    std::vector<std::shared_ptr<Media::MediaSourceFrameBase>> video,
    const std::vector<std::shared_ptr<Media::MediaSourceFrameBase>>& audio);

// ffprobe -count_frames of streams and packets; an empty object when ffprobe failed.
QJsonObject Probe(const QString& path);
// The cues of `ffmpeg -f srt` on the file's subtitle stream: "start --> end|text".
std::vector<std::string> SubRipCues(const QString& path, const std::string& workDir);

} // namespace Vantora::Test
