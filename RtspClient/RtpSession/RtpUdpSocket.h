#pragma once

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/udp.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/strand.hpp>

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Vantora::Rtsp {

class RtpSession;

// One held RTP packet of the reordering window. The datagram is received straight into
// it and the buffer goes back to a spare list once the packet is read, so a steady stream
// neither allocates nor copies on its way to the depacketizer.
struct ReorderingBuffer {
    uint16_t sequenceNumber = 0;
    std::vector<uint8_t> data;
    size_t size = 0;
};

// One local UDP port of a track (RTP, RTCP, or both when multiplexed). Receives until
// closed, puts RTP through a 100 ms reordering window, and sends the talk packets. The
// window's timer runs only while it holds packets.
// A unicast socket takes only datagrams from the server address and port given to
// SetDestination; a multicast socket takes what arrives for its group and port, since the
// SETUP reply names the group but not the sender.
class RtpUdpSocket : public std::enable_shared_from_this<RtpUdpSocket> {
public:
    static constexpr size_t kDatagramSize = 65535;
    // Bounds of the reordering window: beyond them the earliest packet is released early.
    static constexpr size_t kMaxHeldPackets = 2048;
    static constexpr size_t kMaxHeldBytes = 8 * 1024 * 1024;

    RtpUdpSocket(RtpSession& session, boost::asio::io_context& ioContext, uint16_t port);
    virtual ~RtpUdpSocket();
    RtpUdpSocket(const RtpUdpSocket&) = delete;
    RtpUdpSocket& operator=(const RtpUdpSocket&) = delete;

    void SetDestination(const std::string& serverAddress, uint16_t port, bool multicast);
    void StartPlaying();
    void WriteBackChannelData(const uint8_t* data, size_t size);
    void Close();

    uint16_t LocalPort() const;
    // Read on the strand only.
    size_t HeldPackets() const { return reorderQueue.size(); }
    bool WindowTimerArmed() const { return timerArmed; }

    // The reordering window's clock: the steady clock unless a test drives its own. Set
    // before StartPlaying.
    using Clock = std::function<std::chrono::steady_clock::time_point()>;
    void SetClock(Clock clock) { now = std::move(clock); }

    bool isRtcp = false;
    bool rtcpMuxed = false;
    std::string destinationAddress;
    uint16_t destinationPort = 0;
    bool isMulticast = false;

    boost::asio::io_context& ioContext;
    boost::asio::strand<boost::asio::io_context::executor_type> strand;
    std::shared_ptr<boost::asio::ip::udp::socket> socket;
    boost::asio::ip::udp::endpoint senderEndpoint;
    boost::asio::ip::udp::endpoint destinationEndpoint;

private:
    void startBufferingTimer();
    void continuePlaying();
    void HandleReadable(const boost::system::error_code& error);
    void HandleReadPacket(std::unique_ptr<ReorderingBuffer> packet);
    void BufferingRtpData(std::unique_ptr<ReorderingBuffer> packet);
    std::unique_ptr<ReorderingBuffer> SparePacket(size_t room);
    void Recycle(std::unique_ptr<ReorderingBuffer> packet);
    void HandleBufferingTimer();
    void ReleaseEarliest();
    bool SenderAccepted() const;

    std::weak_ptr<RtpSession> session;
    boost::asio::steady_timer bufferingTimer;
    uint32_t reorderDelayMs = 100;
    bool isReleasing = false;
    std::chrono::steady_clock::time_point bufferingStart{};
    std::chrono::steady_clock::time_point lastPacketTime{};
    bool timerArmed = false;
    std::vector<std::unique_ptr<ReorderingBuffer>> reorderQueue;
    std::vector<std::unique_ptr<ReorderingBuffer>> sparePackets;
    size_t heldBytes = 0;
    Clock now = [] { return std::chrono::steady_clock::now(); };
};

} // namespace Vantora::Rtsp
