#pragma once

// Helpers of the media tests: a log of the frames each viewer receives, an H.264 clip made
// by ffmpeg, and a scripted RTSP peer for the replies no ordinary server gives on demand.

#include "MediaSourceFrame.h"
#include "RtspTestServer.h"
#include "ScriptedTcpPeer.h"
#include "WaitUntil.h"

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace Vantora::Test {

using FramePtr = std::shared_ptr<Media::MediaSourceFrameBase>;

inline std::size_t CountOf(const std::string& text, const std::string& what) {
    std::size_t count = 0;
    for (auto pos = text.find(what); pos != std::string::npos; pos = text.find(what, pos + what.size())) {
        ++count;
    }
    return count;
}

// Every frame handed to the viewers it serves, in arrival order, with the viewer's name.
class FrameLog {
public:
    std::function<void(const FramePtr&)> Viewer(const std::string& name) {
        return [this, name](const FramePtr& frame) { Add(name, frame); };
    }
    void Add(const std::string& name, const FramePtr& frame) {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_entries.emplace_back(name, frame);
        ++m_counts[name];
        if (frame && frame->getMediaType() == Media::MediaTypeVideo &&
            static_cast<const Media::VideoSourceFrame&>(*frame).frameType == Media::VideoFrameType::Key) {
            ++m_keyFrames[name];
        }
        m_changed.notify_all();
    }
    bool WaitFor(const std::string& name, int count, std::chrono::seconds bound = std::chrono::seconds(30)) {
        std::unique_lock<std::mutex> lock(m_mutex);
        return WaitUntil(m_changed, lock, [&] { return m_counts[name] >= count; }, bound);
    }
    bool WaitForKeyFrame(const std::string& name, std::chrono::seconds bound = std::chrono::seconds(30)) {
        std::unique_lock<std::mutex> lock(m_mutex);
        return WaitUntil(m_changed, lock, [&] { return m_keyFrames[name] >= 1; }, bound);
    }
    int Count(const std::string& name) {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_counts[name];
    }
    std::vector<std::pair<std::string, FramePtr>> Entries() {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_entries;
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::vector<std::pair<std::string, FramePtr>> m_entries;
    std::map<std::string, int> m_counts;
    std::map<std::string, int> m_keyFrames;
};

// A 320x240 H.264 clip at 25 frames per second with a key frame every second: an MP4 for
// the gst-rtsp-server test server, or with `annexB` a raw byte stream.
inline bool MakeH264Clip(const std::string& path, int seconds = 4, bool annexB = false) {
    std::vector<std::string> args = {"-f", "lavfi", "-i", "testsrc=size=320x240:rate=25", "-t",
                                     std::to_string(seconds), "-c:v", "libx264", "-g", "25", "-bf", "0",
                                     "-pix_fmt", "yuv420p", "-x264-params", "slices=1"};
    if (annexB) {
        args.insert(args.end(), {"-f", "h264"});
    }
    return MakeMediaFile(path, args);
}

// The gst-launch line serving an MP4 H.264 clip as track 0.
inline std::string H264Launch(const std::string& file) {
    return "( filesrc location=" + file +
           " ! qtdemux ! queue ! h264parse ! rtph264pay name=pay0 pt=96 config-interval=-1 )";
}

// Plays the RTSP server side of one request at a time over ScriptedTcpPeer: DESCRIBE gets
// a one-track SDP, SETUP a session, and every method the status the test set for it (200
// when none). Records each request as it arrived.
class ScriptedRtspPeer {
public:
    // Called before each reply with the connection's index and the method; may change the
    // status, or block to hold the reply.
    using Hook = std::function<void(int connection, const std::string& method, int& status)>;

    explicit ScriptedRtspPeer(Hook hook = {})
        : m_hook(std::move(hook)), m_peer([this](ScriptedTcpPeer::Connection& c, int index) { Serve(c, index); }) {}

    // An SDP of one ONVIF back-channel track (PCMU, send-only) instead of the video track.
    void OfferBackChannel() {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_sdp = "v=0\r\no=- 1 1 IN IP4 127.0.0.1\r\ns=scripted\r\nt=0 0\r\nm=audio 0 RTP/AVP 0\r\n"
                "a=rtpmap:0 PCMU/8000\r\na=control:trackID=1\r\na=sendonly\r\n";
    }
    unsigned short port() const { return m_peer.port(); }

    void SetStatus(const std::string& method, int status) {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_status[method] = status;
    }
    std::string Url(const std::string& path) const {
        return "rtsp://127.0.0.1:" + std::to_string(m_peer.port()) + path;
    }
    std::vector<std::string> Requests() {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_requests;
    }
    std::vector<std::string> RequestsOf(const std::string& method) {
        std::vector<std::string> out;
        for (const auto& r : Requests()) {
            if (r.rfind(method + " ", 0) == 0) {
                out.push_back(r);
            }
        }
        return out;
    }
    bool WaitForRequests(const std::string& method, std::size_t count,
                         std::chrono::seconds bound = std::chrono::seconds(30)) {
        std::unique_lock<std::mutex> lock(m_mutex);
        return WaitUntil(m_changed, lock, [&] {
            std::size_t n = 0;
            for (const auto& r : m_requests) {
                n += r.rfind(method + " ", 0) == 0 ? 1 : 0;
            }
            return n >= count;
        }, bound);
    }

private:
    void Serve(ScriptedTcpPeer::Connection& c, int index) {
        while (true) {
            const std::string request = c.ReadRequest();
            if (request.empty()) {
                return;
            }
            const std::string method = request.substr(0, request.find(' '));
            int status = 200;
            {
                std::lock_guard<std::mutex> lock(m_mutex);
                m_requests.push_back(request);
                const auto found = m_status.find(method);
                status = found == m_status.end() ? 200 : found->second;
                m_changed.notify_all();
            }
            if (m_hook) {
                m_hook(index, method, status);
            }
            std::string reply = "RTSP/1.0 " + std::to_string(status) + (status == 200 ? " OK" : " Refused") +
                                "\r\nCSeq: " + HeaderValue(request, "CSeq") + "\r\n";
            std::string body;
            if (status == 200 && method == "DESCRIBE") {
                std::lock_guard<std::mutex> lock(m_mutex);
                body = m_sdp;
                reply += "Content-Type: application/sdp\r\nContent-Length: " + std::to_string(body.size()) + "\r\n";
            }
            if (status == 200 && method == "SETUP") {
                reply += "Session: 5A17C0DE;timeout=60\r\nTransport: RTP/AVP/TCP;unicast;interleaved=0-1\r\n";
            }
            if (method != "SETUP" && method != "DESCRIBE" && !HeaderValue(request, "Session").empty()) {
                reply += "Session: 5A17C0DE\r\n";
            }
            if (!c.Write(reply + "\r\n" + body)) {
                return;
            }
        }
    }

    std::mutex m_mutex;
    std::condition_variable m_changed;
    Hook m_hook;
    std::string m_sdp = "v=0\r\no=- 1 1 IN IP4 127.0.0.1\r\ns=scripted\r\nt=0 0\r\nm=video 0 RTP/AVP 96\r\n"
                        "a=rtpmap:96 H264/90000\r\na=fmtp:96 packetization-mode=1\r\na=control:trackID=0\r\n";
    std::map<std::string, int> m_status;
    std::vector<std::string> m_requests;
    ScriptedTcpPeer m_peer;  // last: its threads stop before the state above goes
};

} // namespace Vantora::Test
