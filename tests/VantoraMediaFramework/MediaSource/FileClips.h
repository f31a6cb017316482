#pragma once

#include "MediaClock.h"

#include <atomic>
#include <cstdint>
#include <string>
#include <vector>

namespace Vantora::Test {

// Files that ffmpeg makes on first use in this process's temporary folder: one second of
// testsrc2 at 25 fps with a key frame every 5 frames, and a sine tone where audio is asked.
struct FileClip {
    std::string name;  // the extension picks the container
    std::vector<std::string> args;  // ffmpeg's arguments after the inputs
    bool audio = false;
    bool video = true;
};
const std::vector<FileClip>& FileClips();
// Empty when the encoder is missing or ffmpeg failed.
std::string FileClipPath(const std::string& name);

// A Matroska file of 25 MJPEG pictures, 40 ms apart, in one cluster whose time stamp is
// `clusterTicks` ticks of `tickNsec` nanoseconds: hostile times as a damaged or crafted
// file carries them (the demuxer takes them as they stand). Made once per name; empty when
// ffmpeg cannot make the pictures.
std::string HostileMatroskaPath(const std::string& name, std::uint64_t clusterTicks, std::uint64_t tickNsec);

// One packet of ffprobe's list, of the streams the reader picks.
struct ProbedPacket {
    int kind = 0;  // 1 video, 2 audio
    long long ptsMsec = 0;
    bool key = false;
    int size = 0;
};
std::vector<ProbedPacket> ProbePackets(const std::string& path);

// A clock that moves only when a loop pauses on it, by the pause asked for.
class SteppedClock : public Media::MediaClock {
public:
    TimePoint now() const override { return TimePoint(std::chrono::microseconds(m_usec.load())); }
    void sleepFor(std::chrono::milliseconds duration) const override {
        m_usec += std::chrono::duration_cast<std::chrono::microseconds>(duration).count();
    }
    long long msec() const { return m_usec.load() / 1000; }

private:
    mutable std::atomic<long long> m_usec{1000000000};
};

} // namespace Vantora::Test
