#pragma once

#include <string>

namespace RecorderSim {

// The recorder's RTSP server. Off by default; when on, it listens on SimConfig::rtspPort
// (0: the kernel picks one, which network/rtsp then reports) and serves the clip on every
// channel's live, playback and backup streams.
struct RtspSimConfig {
    bool enabled = false;
    std::string clipFile;         // H.264 Annex B byte stream (ffmpeg -f h264)
    int frameRate = 25;           // frames sent per second
    int maxLiveSessions = 32;     // beyond: 560
    int maxPlaybackSessions = 0;  // playback sessions, beyond: 561; 0: MaxPlaybackChannels
    bool audio = false;           // every stream also carries a G.711 mu-law track (trackID=1)
};

} // namespace RecorderSim
