#pragma once

#include "SimConfig.h"

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace RecorderSim {

// What one PLAY asked for, as the recorder read it.
struct RtspPlayRecord {
    std::string streamPath;
    std::string kind;  // "live", "playback", "backup"
    std::string range;
    std::string scale;
    std::string rateControl;
    std::string immediate;
};

// The recorder's RTSP side (RTSP 1.0, RTP interleaved in the RTSP connection): digest
// authentication, the stream URL grammar, media session keys, the session limits and the
// playback headers, serving one H.264 clip (and a mu-law tone when asked). Packets of
// playback and backup streams carry the ONVIF replay header extension: the frame's NTP time,
// from the PLAY's Range on and advancing by one frame period per frame, and the low byte of
// that PLAY's CSeq. A recorded stream ends after its Range's end; with "Rate-Control: no" it
// sends as fast as the connection takes it, dropping nothing. Runs on a thread of its own; every public
// operation may be called from any thread.
//
// Statuses of its own: 560 more live sessions than it takes, 561 more playback sessions
// than MaxPlaybackChannels, 562 a session key missing, not issued by the recorder, or in
// use by a stream of another kind.
class RecorderRtspServer {
public:
    struct Settings {
        std::string bindAddress = "127.0.0.1";
        unsigned short port = 0;
        std::string user;
        std::string password;
        std::string realm;
        DigestAlgorithm algorithm = DigestAlgorithm::Md5;
        int channels = 1;
        bool sessionKeys = true;     // the recorder hands out keys: every stream needs one
        int maxLiveSessions = 32;
        int maxPlaybackSessions = 16;
        int frameRate = 25;
        std::string clipFile;
        bool audio = false;  // a G.711 mu-law track beside the video, 8000 Hz mono
        std::function<std::vector<std::string>()> issuedKeys;  // the keys handed out so far
    };

    explicit RecorderRtspServer(Settings settings);
    ~RecorderRtspServer();
    RecorderRtspServer(const RecorderRtspServer&) = delete;
    RecorderRtspServer& operator=(const RecorderRtspServer&) = delete;

    bool Start(std::string& error);
    void Stop();
    unsigned short port() const;

    // RTSP sessions open now (made by SETUP, ended by TEARDOWN or the connection's end).
    std::size_t sessionCount() const;
    bool waitForSessionCount(std::size_t count, std::chrono::milliseconds timeout) const;
    std::size_t connectionCount() const;
    // "#<connection> <METHOD> <url> <status>" per request, keys masked.
    std::vector<std::string> requestLines() const;
    std::vector<RtspPlayRecord> plays() const;

    // Answers every request of `method` with `status` from now on (0 clears it).
    void setStatus(const std::string& method, int status);
    // Resets every RTSP connection.
    void dropConnections();
    // The account's password changed on the device: requests from the moment this returns are
    // checked against the new one.
    void setPassword(const std::string& password);
    // Backup streams played from now on stop sending after this much media time from their
    // start (0: they send nothing); a negative value lets them run to their range's end.
    void setBackupStopAfter(std::int64_t msec);

    struct Impl;

private:
    std::unique_ptr<Impl> m_impl;
};

} // namespace RecorderSim
