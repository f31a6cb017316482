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

struct PacketSlab;

// One held RTP packet of the reordering window. The datagram is received straight into
// it and the buffer goes back to a spare list once the packet is read, so a steady stream
// neither allocates nor copies on its way to the depacketizer. Buffers come in slabs owned
// by their socket (kept for the next socket once it closes), so that a window filling up
// costs one allocation per slab, not per packet.
struct ReorderingBuffer {
    // Room for any usual datagram; a longer one is moved into `large` whole.
    static constexpr size_t kRoom = 2048;

    uint8_t* Data() { return large ? large.get() : room; }

    uint16_t sequenceNumber = 0;
    size_t size = 0;
    // A later packet of the same sequence number, held behind this one and released right
    // after it (the depacketizer tells duplicates apart, not the window).
    ReorderingBuffer* duplicate = nullptr;
    std::unique_ptr<uint8_t[]> large;
    PacketSlab* slab = nullptr;
    uint8_t room[kRoom];  // left uninitialised: the datagram is written over it
};

// One local UDP port of a track (RTP, RTCP, or both when multiplexed). Receives until
// closed, several datagrams per system call where the platform allows, puts RTP through a
// 100 ms reordering window, and sends the talk packets. The window's timer runs only while
// it holds packets. The window is a ring indexed by sequence number: the earliest packet
// is the first occupied slot, so holding and releasing cost no ordering work.
// A unicast socket takes only datagrams from the server address and port given to
// SetDestination; a multicast socket takes what arrives for its group and port, since the
// SETUP reply names the group but not the sender.
class RtpUdpSocket : public std::enable_shared_from_this<RtpUdpSocket> {
public:
    static constexpr size_t kDatagramSize = 65535;
    // Bounds of the reordering window: beyond them the earliest packet is released early.
    static constexpr size_t kMaxHeldPackets = 2048;
    static constexpr size_t kMaxHeldBytes = 8 * 1024 * 1024;
    // Sequence numbers the ring spans (a power of two, above kMaxHeldPackets so that only a
    // stream with long gaps meets it): a packet further from the earliest held one than
    // this releases the earliest until it fits, as a full window does.
    static constexpr size_t kRingSlots = 4096;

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
    size_t HeldPackets() const { return heldPackets; }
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
    // Reads what is queued, up to a batch; the number of datagrams read, or -1 when
    // nothing was queued or reception must end (`ended` then tells which).
    int ReceiveBatch(bool& ended);
    void HandleReadPacket(ReorderingBuffer* packet);
    void BufferingRtpData(ReorderingBuffer* packet);
    ReorderingBuffer* SparePacket();
    void Recycle(ReorderingBuffer* packet);
    void HandleBufferingTimer();
    void ReleaseEarliest();
    void Deliver(ReorderingBuffer* packet);
    bool SenderAccepted() const;

    std::weak_ptr<RtpSession> session;
    boost::asio::steady_timer bufferingTimer;
    uint32_t reorderDelayMs = 100;
    bool isReleasing = false;
    std::chrono::steady_clock::time_point bufferingStart{};
    std::chrono::steady_clock::time_point lastPacketTime{};
    bool timerArmed = false;
    // Every packet buffer of the socket; the pointers below all point into them.
    std::vector<std::unique_ptr<PacketSlab>> slabs;
    // The window: slot (sequence number % kRingSlots), allocated with the first RTP packet.
    std::vector<ReorderingBuffer*> ring;
    uint16_t firstHeld = 0;  // the earliest sequence number held, when heldPackets > 0
    uint16_t lastHeld = 0;   // the latest
    size_t heldPackets = 0;  // duplicates included
    std::vector<ReorderingBuffer*> sparePackets;
    // The buffers the next batch is received into, and the senders of the last batch read.
    std::vector<ReorderingBuffer*> receiveBuffers;
    std::vector<boost::asio::ip::udp::endpoint> receiveSenders;
    size_t heldBytes = 0;
    Clock now = [] { return std::chrono::steady_clock::now(); };
};

} // namespace Vantora::Rtsp
