/*
 * Builds the extra header lines of the session's requests and turns the DESCRIBE and SETUP replies
 * into configured tracks. The builders return header text without the request line, CSeq or
 * Authorization, which RtspSocket::MakeRequest adds. Control runs in protocol order:
 * ParseDescribeResponse stores contentBase and fills rtpSessions, ParseSetupResponse picks a track
 * from that list by index and stores sessionId, and the PLAY, PAUSE and TEARDOWN builders send
 * that id back. This shared state has no lock, so the calls have to stay on the session's strand.
 */
#include "Logging.h"
#include "RtpSession.h"
#include "RtspSession.h"
#include "TextCodec.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>
#include <ctime>
#include <sstream>

namespace Vantora::Rtsp {
namespace {

constexpr const char* kLog = "[RTSP-SESS] ";

// Takes a whole decimal number or nothing: "60" and " +60 " give 60, while "60s" and "" fail. On
// failure `out` keeps its old value, so a caller that ignores the result still has its own
// default.
bool ParseInt(const std::string& text, int64_t& out) {
    std::string t(Library::Trim(text));
    // from_chars accepts a minus sign but not a plus, so a leading plus is removed first.
    if (!t.empty() && t.front() == '+') {
        t.erase(0, 1);
    }
    if (t.empty()) {
        return false;
    }
    int64_t value = 0;
    const auto [ptr, ec] = std::from_chars(t.data(), t.data() + t.size(), value);
    // Both checks are needed: `ec` reports a missing or overflowing number, and `ptr` short of the
    // end reports text left over behind the digits.
    if (ec != std::errc() || ptr != t.data() + t.size()) {
        return false;
    }
    out = value;
    return true;
}

// Keeps empty pieces, so "a;;b" gives three parts and an empty text gives one empty part. The
// result therefore has at least one element, and parts[0] may be read without a check.
std::vector<std::string> SplitEvery(const std::string& s, char sep) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    while (true) {
        const auto pos = s.find(sep, start);
        if (pos == std::string::npos) {
            parts.push_back(s.substr(start));
            return parts;
        }
        parts.push_back(s.substr(start, pos - start));
        start = pos + 1;
    }
}

using Library::StartsWith;

std::string Line(const std::string& name, const std::string& value) { return name + ": " + value + "\r\n"; }

std::string PlainScale(float speed) { return Line("Scale", fmt::format("{:.3f}", speed)); }

} // namespace

std::string GetAbsTimeString(int64_t seconds, bool withSeparators) {
    const std::time_t t = static_cast<std::time_t>(seconds);
    std::tm tm{};
    // gmtime_r fills the caller's own struct instead of a shared static one, and it converts to
    // UTC whatever the local time zone. Its years count from 1900 and its months from 0, hence the
    // offsets below.
    gmtime_r(&t, &tm);
    if (withSeparators) {
        return fmt::format("{:04d}{:02d}{:02d}T{:02d}{:02d}{:02d}Z", tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday,
                           tm.tm_hour, tm.tm_min, tm.tm_sec);
    }
    return fmt::format("{:04d}{:02d}{:02d}{:02d}{:02d}{:02d}", tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday,
                       tm.tm_hour, tm.tm_min, tm.tm_sec);
}

// The tolerance is absolute. Near 100000, the speed MakeRtspPlayMessage tests for, neighbouring
// floats lie about 0.008 apart, so there the comparison amounts to exact equality; near 1.0 it
// does absorb rounding.
bool float_compare_same(float a, float b) { return std::fabs(static_cast<double>(a - b)) < 1e-5; }

void GetPortFromTransportParams(const std::string& text, uint16_t& first, uint16_t& second) {
    if (text.empty()) {
        return;
    }
    const auto dash = text.find('-');
    // Without a dash, `dash` is npos and substr takes the whole text.
    const std::string a(Library::Trim(text.substr(0, dash)));
    int64_t value = 0;
    if (!a.empty() && ParseInt(a, value)) {
        first = static_cast<uint16_t>(value);
    }
    // Set before the second half is looked at, so "5000" and "5000-" both give 5000 and 5000. With
    // "-5001" the first half is empty: `first` keeps the caller's value and `second` becomes 5001.
    second = first;
    if (dash == std::string::npos) {
        return;
    }
    // A second dash ends the second number, so "5000-5001-7" is read as 5000 and 5001.
    const auto next = text.find('-', dash + 1);
    const std::string b(
        Library::Trim(text.substr(dash + 1, next == std::string::npos ? std::string::npos : next - dash - 1)));
    if (!b.empty() && ParseInt(b, value)) {
        second = static_cast<uint16_t>(value);
    }
}

// The Accept line is sent for every kind; just the Require line varies. A null item or setupParam
// is allowed and means that no best-shot support is asked for.
std::string RtspSession::MakeRtspDescribeMessage(const std::shared_ptr<RtspCommandItem>& item) {
    VLOG_TRACE(kLog, "MakeRtspDescribeMessage(), url={}", logUrl);
    std::string out;
    switch (playControlType) {
    case Live:
    case RecorderPlayback:
        if (item && item->setupParam && item->setupParam->bestShot) {
            out += Line("Require", kRequireBestshot);
        }
        break;
    case BackChannel:
        out += Line("Require", kRequireBackChannel);
        break;
    case QzfReplay:
        out += Line("Require", kRequireQzfReplay);
        break;
    default:
        break;
    }
    out += "Accept: application/sdp\r\n";
    return out;
}

// Proposes the channels or local ports the track already holds, so ParseDescribeResponse must have
// run SetupTcpInterleaved or CreateUDPSocket on it before. The second interleaved track, for
// instance, proposes "interleaved=2-3".
std::string RtspSession::MakeRtspSetupMessage(const std::shared_ptr<RtpSession>& track,
                                              const std::shared_ptr<RtspCommandItem>& item) {
    (void)item;
    VLOG_TRACE(kLog, "MakeRtspSetupMessage(), url={}", logUrl);
    std::string out;
    if (IsInterleaved(transportMethod)) {
        out += fmt::format("Transport: RTP/AVP/TCP;unicast;interleaved={}-{}\r\n", track->rtpChannel,
                           track->rtcpChannel);
    } else {
        out += fmt::format("Transport: RTP/AVP;{}client_port={}-{}\r\n",
                           transportMethod == TransportMethod::UdpMulticast ? "multicast;" : "unicast;",
                           track->RtpLocalPort(), track->RtcpLocalPort());
    }
    switch (playControlType) {
    case BackChannel:
        out += Line("Require", kRequireBackChannel);
        break;
    case CameraPlayback:
    case CameraPlaybackByUrl:
        out += Line("Require", kRequireReplayTimezone);
        break;
    case RecorderPlayback:
    case OnvifReplay:
        out += Line("Require", kRequireOnvifReplay);
        break;
    case QzfReplay:
        out += Line("Require", kRequireQzfReplay);
        break;
    default:
        break;
    }
    // The first SETUP has no id yet. Its reply brings one, and sending it with the SETUPs of the
    // further tracks puts them into the same session.
    if (!sessionId.empty()) {
        out += Line("Session", sessionId);
    }
    return out;
}

// Returns the header lines and sets `requestUrl` as a second result, because the playback kinds
// may have to play a different URL from the one that was described. Live and the talk channel
// return early and ignore playbackParam.
std::string RtspSession::MakeRtspPlayMessage(const std::shared_ptr<RtspCommandItem>& item, std::string& requestUrl) {
    VLOG_TRACE(kLog, "MakeRtspPlayMessage(), url={}", logUrl);
    std::string out;
    if (!sessionId.empty()) {
        out += Line("Session", sessionId);
    }
    if (playControlType == Live) {
        out += "Range: npt=0.000-\r\n";
        requestUrl = GetBaseUrl(baseUrl, contentBase);
        return out;
    }
    if (playControlType == BackChannel) {
        out += Line("Require", kRequireBackChannel);
        requestUrl = GetBaseUrl(baseUrl, contentBase);
        return out;
    }

    // The playback kinds need the caller's record; without one, play on from where the
    // stream stands at normal speed.
    RtspPlaybackParam param;
    // `resume` matters for CameraPlaybackByUrl: it keeps the stored playback URL from being
    // rebuilt.
    param.rateControl = true;
    param.resume = true;
    param.speed = 1.0f;
    if (item && item->playbackParam) {
        param = *item->playbackParam;
    }

    std::string range = "Range: npt=0.000-\r\n";
    // A start of 1614591005 gives "Range: clock=20210301T093005Z-". An end time of 0 leaves the
    // range open behind the dash, and a start time of 0 keeps the npt range, even when an end time
    // is set.
    if (param.startTime != 0) {
        range = "Range: clock=" + GetAbsTimeString(param.startTime, true) + "-" +
                (param.endTime != 0 ? GetAbsTimeString(param.endTime, true) : std::string()) + "\r\n";
    }
    std::string frames;
    switch (param.framesType) {
    case 1:
        frames = "Frames: all\r\n";
        break;
    case 2:
        frames = "Frames: intra\r\n";
        break;
    case 3:
        frames = "Frames: predicted\r\n";
        break;
    default:
        break;
    }
    std::string rate;
    if (param.rateControl) {
        rate += "Rate-Control: yes\r\n";
        // For these two kinds the speeds 100000 and -100000 are markers rather than factors: they
        // become a scale of zero whose sign still tells the direction. For the other kinds the
        // same value is formatted as an ordinary number.
        const bool steps = playControlType == RecorderPlayback || playControlType == QzfReplay;
        if (steps && float_compare_same(param.speed, 100000.0f)) {
            rate += "Scale: +0.0\r\n";
        } else if (steps && float_compare_same(param.speed, -100000.0f)) {
            rate += "Scale: -0.0\r\n";
        } else {
            rate += PlainScale(param.speed);
        }
    } else {
        rate += "Rate-Control: no\r\n";
        // Without rate control just the sign of the speed counts: 4.0 is sent as 1.0 and -4.0 as
        // -1.0. A speed of 0 writes no Scale line here.
        if (param.speed > 0) {
            rate += "Scale: 1.0\r\n";
        } else if (param.speed < 0) {
            rate += "Scale: -1.0\r\n";
        }
    }
    if (param.immediate) {
        rate += "Immediate: yes\r\n";
    }

    switch (playControlType) {
    case CameraPlayback:
        out += Line("Require", kRequireOnvifReplay) + range + PlainScale(param.speed) + rate;
        requestUrl = playbackUrlInfo.playbackUrl;
        break;
    case CameraPlaybackByUrl:
        out += Line("Require", kRequireReplayTimezone) + "Range: npt=0.000-\r\n" + PlainScale(param.speed) + rate;
        // This kind carries its time span in the URL, not in the Range line, so a jump to another
        // time needs a new URL: prefix, "/recording/20210301093005-20210301100000", the overlapped
        // part and "/play.smp". It is stored back in playbackUrlInfo so that a later PLAY that
        // resumes asks for the same recording.
        if (!param.resume && param.startTime != 0) {
            std::string rebuilt = playbackUrlInfo.urlPrefix + "/recording/" + GetAbsTimeString(param.startTime, false);
            if (param.endTime != 0) {
                rebuilt += "-" + GetAbsTimeString(param.endTime, false);
            }
            rebuilt += playbackUrlInfo.overlappedPart + "/play.smp";
            playbackUrlInfo.playbackUrl = rebuilt;
        }
        requestUrl = playbackUrlInfo.playbackUrl;
        break;
    case RecorderPlayback:
    case OnvifReplay:
        out += Line("Require", kRequireOnvifReplay) + range + frames + rate;
        requestUrl = GetBaseUrl(baseUrl, contentBase);
        break;
    // A kind that has no case of its own is sent with the same headers as QzfReplay.
    case QzfReplay:
    default:
        out += Line("Require", kRequireQzfReplay) + range + frames + rate;
        requestUrl = GetBaseUrl(baseUrl, contentBase);
        break;
    }
    return out;
}

std::string RtspSession::MakeRtspPauseMessage() {
    VLOG_TRACE(kLog, "MakeRtspPauseMessage()");
    std::string out;
    if (!sessionId.empty()) {
        out += Line("Session", sessionId);
    }
    if (playControlType == BackChannel) {
        out += Line("Require", kRequireBackChannel);
    }
    return out;
}

std::string RtspSession::MakeRtspTeardownMessage() {
    VLOG_TRACE(kLog, "MakeRtspTeardownMessage()");
    std::string out;
    if (!sessionId.empty()) {
        out += Line("Session", sessionId);
    }
    if (playControlType == BackChannel) {
        out += Line("Require", kRequireBackChannel);
    }
    return out;
}

// Uses the device's Content-Base when there is one, except for RecorderPlayback, which stays with
// the URL it was given. One trailing slash is removed, so a base ending in "/media/" is requested
// as "/media".
std::string RtspSession::GetBaseUrl(const std::string& requestUrl, const std::string& base) const {
    if (base.empty() || playControlType == RecorderPlayback) {
        return requestUrl;
    }
    if (base.back() == '/') {
        return base.substr(0, base.size() - 1);
    }
    return base;
}

// Turns the SDP into tracks in three steps per media: filter by what the caller asked for, resolve
// the control URL, then give the track its transport and its source or sink. A track reaches
// rtpSessions only after all of that worked, and its position there is the index
// ParseSetupResponse expects.
bool RtspSession::ParseDescribeResponse(const std::shared_ptr<RtspCommandItem>& item,
                                        const std::shared_ptr<RtspSocketResponse>& response) {
    const auto base = response->headers.find("content-base");
    if (base != response->headers.end()) {
        contentBase = base->second;
    }
    sdpParser.Parse(response->content);

    uint32_t channel = 0;
    for (const auto& info : sdpParser.mediaStreams) {
        if (info.kind == "unknown") {
            VLOG_DEBUG(kLog, "ParseDescribeResponse() media {} not set up, url={}", info.mediaType, logUrl);
            continue;
        }
        // Setting up the talk channel wants just the audio media that this side sends; everything
        // else in the SDP is skipped.
        if (item && item->commandType == RtspCommandType::SetupBackChannel) {
            if (info.mediaType != "audio" || !info.sendOnly) {
                continue;
            }
        } else {
            // Without a setupParam nothing says which media are wanted, so each one is skipped.
            if (!item || !item->setupParam) {
                VLOG_WARN(kLog, "ParseDescribeResponse() SetupParam is nullptr, url={}", logUrl);
                continue;
            }
            const auto& param = *item->setupParam;
            // Video marked metaImage gets through even when video is off.
            if (info.mediaType == "video" && !param.video && !info.metaImage) {
                VLOG_DEBUG(kLog, "ParseDescribeResponse() Video is off, url={}", logUrl);
                continue;
            }
            if (info.mediaType == "audio" && !param.audio) {
                VLOG_DEBUG(kLog, "ParseDescribeResponse() Audio is off, url={}", logUrl);
                continue;
            }
            if (info.mediaType == "application" && !param.metadata) {
                VLOG_DEBUG(kLog, "ParseDescribeResponse() Metadata is off, url={}", logUrl);
                continue;
            }
        }

        std::string trackUrl;
        const std::string& root = contentBase.empty() ? baseUrl : contentBase;
        // A colon marks an absolute control URL, which is used as it stands. A relative one is
        // joined to the Content-Base, or to baseUrl if the reply had none, with exactly one slash
        // added if the root lacks it.
        if (info.control.find(':') != std::string::npos) {
            trackUrl = info.control;
        } else if (info.control.empty() || info.control == "*") {
            // No control of its own: the track is the stream itself (RFC 2326 C.1.1).
            trackUrl = root;
        } else if (!root.empty() && root.back() == '/') {
            trackUrl = root + info.control;
        } else {
            trackUrl = root + "/" + info.control;
        }

        auto track = std::make_shared<RtpSession>(ioContext);
        track->Initialize(trackUrl, playControlType, info, frameCallback);
        if (IsInterleaved(transportMethod)) {
            // Pairs start at an even number, RTP first, because RtspSocket::HandleRtpData tells
            // RTP from RTCP by parity. The pair is used up even if the track is dropped below: if
            // the first track fails with 0 and 1, the next one still gets 2 and 3.
            track->SetupTcpInterleaved(channel, channel + 1);
            channel += 2;
        } else {
            track->CreateUDPSocket(info.rtcpMux, info.port);
        }
        if (info.sendOnly) {
            backChannelSession = track;
            track->CreateRtpSink();
        } else if (!track->CreateRtpSource(createdTime)) {
            VLOG_INFO(kLog, "Create RTP Source failed, Skip this rtsp source... codec={}, url={}", info.codecName,
                      logUrl);
            // By now the track may own UDP sockets, so it is closed before it is let go.
            track->Close();
            continue;
        }
        rtpSessions.push_back(track);
    }
    // The device may have answered 200, yet there is nothing to set up, so the response itself is
    // turned into a failure for the caller to see.
    if (rtpSessions.empty()) {
        response->isSuccess = false;
        response->message = "Create RTP Source failed";
        return false;
    }
    return true;
}

// `index` is the position in rtpSessions, and at() throws if it is out of range. The reply has the
// last word: its channels, ports and addresses replace what the request proposed.
bool RtspSession::ParseSetupResponse(int index, const std::shared_ptr<RtspCommandItem>& item,
                                     const std::shared_ptr<RtspSocketResponse>& response) {
    (void)item;
    const auto& track = rtpSessions.at(static_cast<std::size_t>(index));

    const auto session = response->headers.find("session");
    if (session != response->headers.end()) {
        const auto parts = SplitEvery(session->second, ';');
        // "12345678;timeout=30" gives the id "12345678" and a time-out of 30 seconds. A header
        // without parameters is one piece and is the id as a whole.
        if (parts.size() == 2) {
            sessionId = parts[0];
            const std::string option(Library::Trim(parts[1]));
            int64_t timeout = 0;
            // The time-out can only go down: starting from 60, a reply with 30 lowers it and one
            // with 90 is ignored. With several tracks the shortest one holds.
            if (StartsWith(option, "timeout=") && ParseInt(option.substr(8), timeout) &&
                static_cast<uint32_t>(timeout) < keepAliveTimeoutSec) {
                keepAliveTimeoutSec = static_cast<uint32_t>(timeout);
            }
        } else {
            sessionId = session->second;
        }
        track->sessionId = sessionId;
    }

    const auto transport = response->headers.find("transport");
    if (transport == response->headers.end()) {
        VLOG_WARN(kLog, "Can not find Transport field in setup response, url={}", logUrl);
        response->isSuccess = false;
        response->message = "Can not find Transport field";
        return false;
    }
    bool multicast = false;
    std::string serverPort, multicastPort, clientPort, interleaved, destination;
    for (const auto& part : SplitEvery(transport->second, ';')) {
        if (part == "unicast") {
            multicast = false;
        } else if (part == "multicast") {
            multicast = true;
        } else if (StartsWith(part, "server_port=")) {
            serverPort = part.substr(12);
        } else if (StartsWith(part, "port=")) {
            multicastPort = part.substr(5);
        } else if (StartsWith(part, "client_port=")) {
            clientPort = part.substr(12);
        } else if (StartsWith(part, "interleaved=")) {
            interleaved = part.substr(12);
        } else if (StartsWith(part, "destination=")) {
            destination = part.substr(12);
        }
    }

    if (!interleaved.empty()) {
        const auto numbers = SplitEvery(interleaved, '-');
        if (numbers.size() >= 2) {
            int64_t rtp = 0;
            int64_t rtcp = 0;
            ParseInt(numbers[0], rtp);
            ParseInt(numbers[1], rtcp);
            // The track has to take the device's channels before the socket is told, because
            // SetInterleavedRtpSessionPtr reads the channel numbers from the track at that moment.
            track->SetupTcpInterleaved(static_cast<uint32_t>(rtp), static_cast<uint32_t>(rtcp));
            socket->SetInterleavedRtpSessionPtr(track);
        }
        return true;
    }
    if (IsInterleaved(transportMethod) || track->isInterleaved) {
        // A reply that names no channels keeps the ones the request proposed.
        socket->SetInterleavedRtpSessionPtr(track);
        return true;
    }

    // All four ports start from the track's local ones, so whatever the reply leaves out falls
    // back to a usable pair.
    uint16_t clientRtp = track->RtpLocalPort();
    uint16_t clientRtcp = track->RtcpLocalPort();
    uint16_t serverRtp = clientRtp;
    uint16_t serverRtcp = clientRtcp;
    GetPortFromTransportParams(clientPort, clientRtp, clientRtcp);
    std::string serverAddress;
    // Multicast needs the group address. A multicast reply without a destination takes the other
    // branch and uses the socket's host.
    if (multicast && !destination.empty()) {
        serverAddress = destination;
        GetPortFromTransportParams(multicastPort, serverRtp, serverRtcp);
        // The group's traffic goes to the ports the reply names: the track receives there.
        if (!multicastPort.empty()) {
            clientRtp = serverRtp;
            clientRtcp = serverRtcp;
        }
    } else {
        serverAddress = socket->GetHost();
        if (!serverPort.empty()) {
            GetPortFromTransportParams(serverPort, serverRtp, serverRtcp);
        } else {
            serverRtp = clientRtp;
            serverRtcp = clientRtcp;
        }
    }
    // Equal client ports, as from "client_port=5000", tell the track that RTP and RTCP share one
    // port.
    track->SetupUDPSocket(multicast, clientRtp == clientRtcp, serverAddress, clientRtp, clientRtcp, serverRtp,
                          serverRtcp);
    return true;
}

} // namespace Vantora::Rtsp
