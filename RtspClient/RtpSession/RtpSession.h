#pragma once

#include "BackChannelRtpSink.h"
#include "RtspSharedTypes.h"

#include <boost/asio/io_context.hpp>

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>

namespace Vantora::Rtsp {

class RtpSource;
class RtpUdpSocket;

// One media track of an RTSP session: its SDP description, its depacketizer (or, for the
// talk track, its packetizer) and the transport its packets come through, either its own
// UDP sockets or interleaved channels of the RTSP connection.
class RtpSession : public std::enable_shared_from_this<RtpSession> {
public:
    explicit RtpSession(boost::asio::io_context& ioContext);
    ~RtpSession();
    RtpSession(const RtpSession&) = delete;
    RtpSession& operator=(const RtpSession&) = delete;

    void Initialize(const std::string& url, RtspPlayControlType type, MediaStreamInfo info,
                    const MediaSourceFrameHandler& callback);

    void SetupTcpInterleaved(uint32_t rtpChannel, uint32_t rtcpChannel);

    // Makes the local sockets before SETUP. Throws boost::system::system_error when no port
    // can be bound; the RTSP session's set-up turns that into a failed set-up.
    void CreateUDPSocket(bool rtcpMux, uint16_t port);

    // Applies a SETUP reply. Throws boost::system::system_error when a multicast group
    // cannot be parsed or joined.
    void SetupUDPSocket(bool multicast, bool rtcpMux, const std::string& serverAddress, uint16_t clientRtpPort,
                        uint16_t clientRtcpPort, uint16_t serverRtpPort, uint16_t serverRtcpPort);

    bool CreateRtpSource(const std::chrono::steady_clock::time_point& requestStart);
    bool CreateRtpSink();
    void StartPlaying();

    // One RTP packet / one RTCP compound packet, from a UDP socket or an interleaved frame.
    void ReadRawRtpData(const uint8_t* data, size_t size);
    // The same for a packet in the caller's own buffer, which the depacketizer may rewrite.
    void ReadRtpPacketInPlace(uint8_t* data, size_t size);
    void ReadRawRtcpData(const uint8_t* data, size_t size);

    void ProcessSenderReport(uint32_t ssrc, uint32_t ntpSeconds, uint32_t ntpFraction, uint32_t rtpTimestamp);
    void SetStartTimeWithPlayResponse(const std::string& date);
    void Close();

    // Local ports of the RTP and RTCP sockets; 0 for a socket the track does not have.
    uint16_t RtpLocalPort() const;
    uint16_t RtcpLocalPort() const;

    // NTP time of a sender report in milliseconds since 1970-01-01 UTC.
    static int64_t NtpToUnixMsec(uint32_t ntpSeconds, uint32_t ntpFraction);
    // A PLAY reply's Date value in milliseconds since 1970, or false when no known form fits.
    static bool ParseHttpDate(const std::string& date, int64_t& msec);

    boost::asio::io_context& ioContext;
    MediaSourceFrameHandler frameCallback;
    std::string url;
    // The URL as log lines show it: a recorder URL carries its media session key.
    std::string logUrl;
    std::string sessionId;
    RtspPlayControlType playControlType = Live;
    bool isInterleaved = false;
    bool rtcpMux = false;
    bool isMulticast = false;
    uint32_t rtpChannel = 0;
    uint32_t rtcpChannel = 0;
    std::shared_ptr<RtpUdpSocket> rtpSocket;
    std::shared_ptr<RtpUdpSocket> rtcpSocket;
    std::shared_ptr<RtpSource> rtpSource;
    MediaStreamInfo mediaStreamInfo;
    std::shared_ptr<BackChannelRtpSink> backChannelSink;
};

} // namespace Vantora::Rtsp
