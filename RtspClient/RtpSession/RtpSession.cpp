/*
 * Handles one media track of an RTSP session: its transport, its RTP source or talk sink, and its
 * clock. Initialize comes first, since the create functions read the stream description it stores.
 * The transport is then either a pair of interleaved channels or UDP sockets, made by
 * CreateUDPSocket and matched to the server's answer by SetupUDPSocket. Incoming RTP goes straight
 * to the source; RTCP is parsed here, and its sender reports give a live source its wall-clock
 * time.
 */
#include "RtpSession.h"

#include "AacRtpSource.h"
#include "H264RtpSource.h"
#include "H265RtpSource.h"
#include "MjpegRtpSource.h"
#include "RtpAudioSource.h"
#include "Logging.h"
#include "RtspLogMask.h"
#include "RtpMetaDataSource.h"
#include "RtpUdpSocket.h"

#include <ctime>
#include <iomanip>
#include <locale>
#include <sstream>
#include <vector>

namespace Vantora::Rtsp {
namespace {

constexpr const char* kTag = "[RTP-SESS] ";

// The kernel hands out ports in a wide range; this many odd ones in a row means it is not.
constexpr int kMaxPortAttempts = 1000;

// Reads big-endian network order byte by byte, whatever the host's byte order and the pointer's
// alignment.
uint32_t Read32(const uint8_t* p) {
    return (static_cast<uint32_t>(p[0]) << 24) | (static_cast<uint32_t>(p[1]) << 16) |
           (static_cast<uint32_t>(p[2]) << 8) | p[3];
}

} // namespace

RtpSession::RtpSession(boost::asio::io_context& context) : ioContext(context) {
    VLOG_DEBUG(kTag, "RtpSession()");
}

RtpSession::~RtpSession() { VLOG_DEBUG(kTag, "~RtpSession(), URL={}", logUrl); }

void RtpSession::Initialize(const std::string& trackUrl, RtspPlayControlType type, MediaStreamInfo info,
                            const MediaSourceFrameHandler& callback) {
    url = trackUrl;
    // Masked once here; the log lines of this class use this copy, never `url`.
    logUrl = MaskRtspLog(trackUrl);
    playControlType = type;
    mediaStreamInfo = std::move(info);
    frameCallback = callback;
}

// Opens no socket. The flag set here also makes Close skip the socket part.
void RtpSession::SetupTcpInterleaved(uint32_t rtp, uint32_t rtcp) {
    VLOG_DEBUG(kTag, "SetupTcpInterleaved(), url={}", logUrl);
    rtpChannel = rtp;
    rtcpChannel = rtcp;
    isInterleaved = true;
}

// RTP takes an even port and RTCP the odd one above it, as is usual for RTP. A given port is
// rounded to such a pair: 5001 yields 5000 and 5001. With `mux` both pointers share one socket.
// With port 0 the kernel chooses, and the function throws if it finds no even port.
void RtpSession::CreateUDPSocket(bool mux, uint16_t port) {
    VLOG_DEBUG(kTag, "CreateUDPSocket(), url={}", logUrl);
    rtcpMux = mux;
    if (port != 0) {
        rtpSocket = std::make_shared<RtpUdpSocket>(*this, ioContext, static_cast<uint16_t>(port & ~1u));
        rtcpSocket = rtcpMux ? rtpSocket : std::make_shared<RtpUdpSocket>(*this, ioContext, static_cast<uint16_t>(port | 1u));
        return;
    }
    // Odd ports stay open until an even one is found so that the kernel does not hand
    // them out again; they close when this returns.
    std::vector<std::shared_ptr<RtpUdpSocket>> oddPorts;
    for (int attempt = 0; attempt < kMaxPortAttempts; ++attempt) {
        auto candidate = std::make_shared<RtpUdpSocket>(*this, ioContext, 0);
        const uint16_t local = candidate->LocalPort();
        // A local port of 0 means that there is no usable port, so it counts as a failed attempt
        // too.
        if ((local & 1u) != 0 || local == 0) {
            oddPorts.push_back(std::move(candidate));
            continue;
        }
        rtpSocket = std::move(candidate);
        rtcpSocket = rtcpMux ? rtpSocket : std::make_shared<RtpUdpSocket>(*this, ioContext, static_cast<uint16_t>(local + 1));
        return;
    }
    throw boost::system::system_error(boost::asio::error::address_in_use, "no even UDP port");
}

void RtpSession::SetupUDPSocket(bool multicast, bool mux, const std::string& serverAddress, uint16_t clientRtpPort,
                                uint16_t clientRtcpPort, uint16_t serverRtpPort, uint16_t serverRtcpPort) {
    VLOG_TRACE(kTag, "SetupUDPSocket(), url={}", logUrl);
    // The sockets from CreateUDPSocket are kept if the ports and the mux mode still match;
    // otherwise both are made anew.
    if (mux != rtcpMux || !rtpSocket || rtpSocket->LocalPort() != clientRtpPort || !rtcpSocket ||
        rtcpSocket->LocalPort() != clientRtcpPort) {
        VLOG_INFO(kTag, "SDP information and SETUP response have different information, remake udp socket.., url={}",
                  logUrl);
        rtcpMux = mux;
        // Both are released before the new ones are made, because a new socket may ask for the
        // same port, for instance when only the mux mode changed.
        rtpSocket.reset();
        rtcpSocket.reset();
        rtpSocket = std::make_shared<RtpUdpSocket>(*this, ioContext, clientRtpPort);
        rtcpSocket = rtcpMux ? rtpSocket
                             : std::make_shared<RtpUdpSocket>(*this, ioContext, static_cast<uint16_t>(clientRtcpPort | 1u));
    }
    isMulticast = multicast;
    rtpSocket->SetDestination(serverAddress, serverRtpPort, multicast);
    // When muxed, rtcpSocket is the same object as rtpSocket; setting the RTCP destination on it
    // would overwrite the RTP one.
    if (rtcpMux) {
        rtpSocket->rtcpMuxed = true;
    } else {
        rtcpSocket->SetDestination(serverAddress, serverRtcpPort, multicast);
        rtcpSocket->isRtcp = true;
    }
}

// Chooses the source by codec name and returns false for an unknown one, leaving rtpSource as it
// was. The metaImage flag is tested first and so wins over any codec name.
bool RtpSession::CreateRtpSource(const std::chrono::steady_clock::time_point& requestStart) {
    VLOG_DEBUG(kTag, "RtpSession::CreateRtpSource(), url={} codec={}", logUrl, mediaStreamInfo.codecName);
    const std::string& codec = mediaStreamInfo.codecName;
    std::shared_ptr<RtpSource> source;
    // The default for audio and metadata; the three video sources raise it to 512000.
    size_t capacity = 10240;
    if (mediaStreamInfo.metaImage) {
        source = std::make_shared<RtpMetaImageSource>();
    } else if (codec == "H264") {
        source = std::make_shared<H264RtpSource>();
        capacity = 512000;
    } else if (codec == "H265") {
        source = std::make_shared<H265RtpSource>();
        capacity = 512000;
    } else if (codec == "JPEG" || mediaStreamInfo.payloadType == 26) {
        source = std::make_shared<MjpegRtpSource>();
        capacity = 512000;
    } else if (codec == "MPEG4-GENERIC") {
        source = std::make_shared<AacRtpSource>();
    } else if (codec == "PCMU" || codec == "DVI4" || codec == "G726-16" || codec == "G726-24" || codec == "G726-32" ||
               codec == "G726-40") {
        source = std::make_shared<RtpAudioSource>();
    } else if (codec == "VND.ONVIF.METADATA") {
        source = std::make_shared<RtpMetaDataSource>();
    } else {
        VLOG_DEBUG(kTag, "RtpSession::CreateRtpSource() Not supported CODEC, url={}", logUrl);
        return false;
    }
    source->Initialize(logUrl, playControlType, frameCallback, capacity);
    source->Setup(mediaStreamInfo);
    source->requestStart = requestStart;
    // Published only after Initialize and Setup, so the read functions do not meet a source that
    // is half set up.
    rtpSource = std::move(source);
    return true;
}

bool RtpSession::CreateRtpSink() {
    VLOG_DEBUG(kTag, "RtpSession::CreateRtpSink(), codec={}, url={}", mediaStreamInfo.codecName, logUrl);
    // The payload type is cut to its low byte here, and the sink keeps 7 bits of it. The bits per
    // sample set the pace of the sink's time stamps.
    backChannelSink = std::make_shared<BackChannelRtpSink>(
        static_cast<uint8_t>(mediaStreamInfo.payloadType & 0xFF), static_cast<uint32_t>(mediaStreamInfo.clockRate),
        BackChannelRtpSink::BitsPerSample(mediaStreamInfo.codecName, mediaStreamInfo.channels));
    return true;
}

void RtpSession::StartPlaying() {
    if (rtpSocket) {
        rtpSocket->StartPlaying();
    }
    // A muxed socket has already been started through rtpSocket and must not be started twice.
    if (!rtcpMux && rtcpSocket) {
        rtcpSocket->StartPlaying();
    }
}

void RtpSession::ReadRawRtpData(const uint8_t* data, size_t size) {
    // Data that arrives before a source exists, or on a track that only sends, is dropped
    // silently.
    if (rtpSource) {
        rtpSource->ReadData(data, size);
    }
}

// The buffer is passed on as writable, so the caller should not count on its bytes afterwards.
void RtpSession::ReadRtpPacketInPlace(uint8_t* data, size_t size) {
    if (rtpSource) {
        rtpSource->ReadPacketInPlace(data, size);
    }
}

// Walks through a compound RTCP packet, handling sender reports and skipping other types. Reports
// handled before a malformed part stay in effect; only the rest is dropped.
void RtpSession::ReadRawRtcpData(const uint8_t* data, size_t size) {
    if (size < 4) {
        VLOG_DEBUG(kTag, "ReadRawRtcpData() rejected bad RTCP subpacket: header {}, url={}", 0, logUrl);
        return;
    }
    uint32_t header = Read32(data);
    const uint32_t firstType = (header >> 16) & 0xFF;
    // The mask asks for version 2 with the padding bit clear; the types are sender report (200),
    // receiver report (201) and application data (204). A mismatch is only logged, and the walk
    // below still runs.
    const bool firstOk = (header & 0xE0000000u) == 0x80000000u && (firstType == 200 || firstType == 201 || firstType == 204);
    if (!firstOk) {
        VLOG_DEBUG(kTag, "ReadRawRtcpData() not supported RTCP packet: header {}, url={}", header, logUrl);
    }
    size_t offset = 0;
    for (;;) {
        header = Read32(data + offset);
        if ((header >> 30) != 2) {
            break;
        }
        // The length field counts 32-bit words after the header: 6 means 24 body bytes, so the
        // next part starts 28 bytes on.
        const size_t body = 4 * static_cast<size_t>(header & 0xFFFF);
        // Cannot underflow: the checks on entry and at the end of each round leave at least 4
        // bytes for the header.
        const size_t left = size - offset - 4;
        if (body == 0 || body > left) {
            break;
        }
        const uint32_t type = (header >> 16) & 0xFF;
        if (type == 200) {
            // A sender report needs its SSRC (4 bytes) and the sender information (20 bytes); the
            // four values read below lie in the first 16.
            if (body < 24) {
                break;
            }
            const uint8_t* p = data + offset + 4;
            ProcessSenderReport(Read32(p), Read32(p + 4), Read32(p + 8), Read32(p + 12));
        }
        offset += 4 + body;
        // Ending exactly on the last byte is the normal way out; 1 to 3 leftover bytes cannot hold
        // a header and count as malformed.
        if (offset == size) {
            return;
        }
        if (size - offset < 4) {
            break;
        }
    }
    VLOG_DEBUG(kTag, "ReadRawRtcpData() rejected bad RTCP subpacket: header {}, url={}", header, logUrl);
}

int64_t RtpSession::NtpToUnixMsec(uint32_t ntpSeconds, uint32_t ntpFraction) {
    // 15625 / 67108864 is 1000000 / 2^32 in lowest terms, so this turns the binary fraction into
    // rounded microseconds: 0x80000000 gives 500000, which adds 500 ms.
    const auto us = static_cast<uint32_t>(static_cast<double>(ntpFraction) * 15625.0 / 67108864.0 + 0.5);
    // NTP counts from 1900 and Unix from 1970; the constant is the 2208988800 seconds between
    // them, in milliseconds.
    return static_cast<int64_t>(ntpSeconds) * 1000 + us / 1000 - 2208988800000LL;
}

void RtpSession::ProcessSenderReport(uint32_t ssrc, uint32_t ntpSeconds, uint32_t ntpFraction, uint32_t rtpTimestamp) {
    const int64_t msec = NtpToUnixMsec(ntpSeconds, ntpFraction);
    VLOG_TRACE(kTag, "RTCP Sender REPORT::SSRC={}, tv={}, rtpTimestamp={}", ssrc, msec, rtpTimestamp);
    // Only live streams take their clock from sender reports; for other play types the report is
    // just traced.
    if (rtpSource && playControlType == Live) {
        rtpSource->SetSynchronizedUsingRTCP(msec, rtpTimestamp);
    }
}

// Tries four date layouts in turn and leaves `msec` alone if none fits. "Sat, 01 Jan 2000 00:00:00
// GMT" gives 946684800000.
bool RtpSession::ParseHttpDate(const std::string& date, int64_t& msec) {
    static const char* const kFormats[] = {"%a, %d %b %Y %H:%M:%S GMT", "%a %b %d %H:%M:%S %Y",
                                           "%A, %d-%b-%y %H:%M:%S GMT", "%a, %b %d %Y %H:%M:%S GMT"};
    for (const char* format : kFormats) {
        // Fresh for each format, so that fields filled by a failed attempt do not leak into the
        // next one.
        std::tm tm{};
        std::istringstream in(date);
        // Day and month names are matched in English, whatever the global locale of the program.
        in.imbue(std::locale::classic());
        in >> std::get_time(&tm, format);
        if (in.fail()) {
            continue;
        }
        // timegm reads the fields as UTC; mktime would shift the result by the local time zone.
        msec = static_cast<int64_t>(timegm(&tm)) * 1000;
        return true;
    }
    return false;
}

void RtpSession::SetStartTimeWithPlayResponse(const std::string& date) {
    int64_t msec = 0;
    if (!ParseHttpDate(date, msec)) {
        VLOG_WARN(kTag, "DATE Parse failed={}", date);
        return;
    }
    // Gives a live source a start time from the server's date; sender reports set the time through
    // their own call.
    if (rtpSource && playControlType == Live) {
        rtpSource->SetCurrentTimveVal(msec);
    }
}

void RtpSession::Close() {
    VLOG_DEBUG(kTag, "RtpSession::Close(), url={}", logUrl);
    if (!isInterleaved) {
        if (rtpSocket) {
            rtpSocket->Close();
            rtpSocket.reset();
        }
        // A muxed socket has been closed through rtpSocket already, so only a separate RTCP socket
        // is closed here.
        if (rtcpSocket && !rtcpMux) {
            rtcpSocket->Close();
            rtcpSocket.reset();
        }
    }
    if (rtpSource) {
        rtpSource->Close();
    }
    // Releases whatever the callback captured; a source created later would get an empty one until
    // Initialize runs again.
    frameCallback = nullptr;
}

// Port 0 stands for "no socket".
uint16_t RtpSession::RtpLocalPort() const { return rtpSocket ? rtpSocket->LocalPort() : 0; }
uint16_t RtpSession::RtcpLocalPort() const { return rtcpSocket ? rtcpSocket->LocalPort() : 0; }

} // namespace Vantora::Rtsp
