#include "RtpUdpSocket.h"

#include "Logging.h"
#include "RtpSession.h"

#include <boost/asio/bind_executor.hpp>
#include <boost/asio/dispatch.hpp>
#include <boost/asio/ip/multicast.hpp>
#include <boost/asio/post.hpp>

#include <algorithm>
#include <cstring>

namespace Vantora::Rtsp {
namespace {

constexpr const char* kTag = "[RTP-UDP] ";

using boost::asio::ip::udp;

// RTP sequence order with wrap-around: true when a is later than b.
bool SequenceLater(uint16_t a, uint16_t b) {
    const int d = static_cast<int>(a) - static_cast<int>(b);
    return (d > 0 && d < 32768) || d < -32768;
}

// Datagrams read per readiness before yielding the thread to other connections.
constexpr int kReadsPerWakeup = 64;
// Buffers kept for reuse beyond those the window holds.
constexpr size_t kMaxSparePackets = 64;
// The least a packet buffer is given, so that one buffer fits any usual datagram.
constexpr size_t kPacketRoom = 2048;

struct EarliestOnTop {
    bool operator()(const std::unique_ptr<ReorderingBuffer>& a, const std::unique_ptr<ReorderingBuffer>& b) const {
        return SequenceLater(a->sequenceNumber, b->sequenceNumber);
    }
};

uint64_t WholeMs(std::chrono::steady_clock::duration d) {
    const auto ns = std::chrono::duration_cast<std::chrono::nanoseconds>(d).count();
    return ns > 0 ? static_cast<uint64_t>(ns / 1000000) : 0;
}

} // namespace

RtpUdpSocket::RtpUdpSocket(RtpSession& owner, boost::asio::io_context& context, uint16_t port)
    : ioContext(context),
      strand(boost::asio::make_strand(context)),
      session(owner.weak_from_this()),
      bufferingTimer(context) {
    socket = std::make_shared<udp::socket>(context);
    if (port != 0) {
        boost::system::error_code ec;
        socket->open(udp::v4(), ec);
        if (!ec) {
            socket->set_option(udp::socket::reuse_address(true), ec);
        }
        if (!ec) {
            socket->bind(udp::endpoint(udp::v4(), port), ec);
        }
        if (ec) {
            VLOG_WARN(kTag, "RtpUdpSocket::RtpUdpSocket() exception...use anoymous port:{}", port);
        }
    } else {
        socket->open(udp::v4());
        socket->bind(udp::endpoint(udp::v4(), 0));
        socket->set_option(udp::socket::reuse_address(true));
    }
    boost::system::error_code ec;
    // Datagrams are taken without blocking until none is left; see HandleReadable.
    socket->non_blocking(true, ec);
    socket->set_option(boost::asio::socket_base::receive_buffer_size(1024000), ec);
    if (!ec) {
        boost::asio::socket_base::receive_buffer_size size;
        socket->get_option(size, ec);
        if (!ec) {
            VLOG_DEBUG(kTag, "RtpUdpSocket::RtpUdpSocket(), bufferSize={}", size.value());
        }
    }
    VLOG_DEBUG(kTag, "RtpUdpSocket::RtpUdpSocket()");
}

RtpUdpSocket::~RtpUdpSocket() { VLOG_DEBUG(kTag, "RtpUdpSocket::~RtpUdpSocket()"); }

uint16_t RtpUdpSocket::LocalPort() const {
    boost::system::error_code ec;
    const auto endpoint = socket->local_endpoint(ec);
    return ec ? 0 : endpoint.port();
}

void RtpUdpSocket::SetDestination(const std::string& serverAddress, uint16_t port, bool multicast) {
    destinationAddress = serverAddress;
    destinationPort = port;
    isMulticast = multicast;
    if (multicast) {
        const auto group = boost::asio::ip::make_address(serverAddress);
        if (group.is_v6()) {
            socket->set_option(boost::asio::ip::multicast::join_group(group.to_v6(), group.to_v6().scope_id()));
        } else {
            socket->set_option(boost::asio::ip::multicast::join_group(group.to_v4()));
        }
    }
    // A numeric address needs no look-up (and must not fail on a host whose only
    // configured address is the loopback one).
    boost::system::error_code ec;
    const auto numeric = boost::asio::ip::make_address_v4(serverAddress, ec);
    if (!ec) {
        destinationEndpoint = udp::endpoint(numeric, port);
        return;
    }
    udp::resolver resolver(ioContext);
    const auto results = resolver.resolve(udp::v4(), serverAddress, std::to_string(port),
                                          udp::resolver::address_configured, ec);
    if (ec || results.empty()) {
        VLOG_ERROR(kTag, "can not resolve server ip::{}, port::{}", destinationAddress, destinationPort);
        return;
    }
    destinationEndpoint = results.begin()->endpoint();
}

void RtpUdpSocket::StartPlaying() {
    boost::asio::dispatch(strand, [weak = weak_from_this()] {
        auto self = weak.lock();
        if (!self) {
            return;
        }
        self->bufferingStart = self->lastPacketTime = self->now();
        self->isReleasing = false;
        self->continuePlaying();
    });
}

void RtpUdpSocket::startBufferingTimer() {
    if (isRtcp || timerArmed) {
        return;
    }
    timerArmed = true;
    bufferingTimer.expires_after(std::chrono::milliseconds(reorderDelayMs));
    bufferingTimer.async_wait(boost::asio::bind_executor(strand, [weak = weak_from_this()](const boost::system::error_code& ec) {
        auto self = weak.lock();
        if (!self) {
            return;
        }
        self->timerArmed = false;
        if (!ec) {
            self->HandleBufferingTimer();
        }
    }));
}

void RtpUdpSocket::continuePlaying() {
    socket->async_wait(udp::socket::wait_read,
                       boost::asio::bind_executor(strand, [weak = weak_from_this()](const boost::system::error_code& ec) {
                           if (auto self = weak.lock()) {
                               self->HandleReadable(ec);
                           }
                       }));
}

bool RtpUdpSocket::SenderAccepted() const {
    if (isMulticast) {
        return true;
    }
    return senderEndpoint.address() == destinationEndpoint.address() &&
           senderEndpoint.port() == destinationEndpoint.port() && destinationEndpoint.port() != 0;
}

std::unique_ptr<ReorderingBuffer> RtpUdpSocket::SparePacket(size_t room) {
    std::unique_ptr<ReorderingBuffer> packet;
    if (!sparePackets.empty()) {
        packet = std::move(sparePackets.back());
        sparePackets.pop_back();
    } else {
        packet = std::make_unique<ReorderingBuffer>();
    }
    if (packet->data.size() < room) {
        packet->data.resize(room);
    }
    return packet;
}

void RtpUdpSocket::Recycle(std::unique_ptr<ReorderingBuffer> packet) {
    // An outsized buffer (a rare large datagram) is not kept.
    if (sparePackets.size() < kMaxSparePackets && packet->data.size() <= 4 * kPacketRoom) {
        sparePackets.push_back(std::move(packet));
    }
}

void RtpUdpSocket::HandleReadable(const boost::system::error_code& error) {
    if (error) {
        VLOG_INFO(kTag, "Read error! error={}, message={}", error.value(), error.message());
        return;
    }
    for (int i = 0; i < kReadsPerWakeup; ++i) {
        boost::system::error_code ec;
        // The size of the next datagram (of all queued bytes on some systems: at least as much).
        const size_t pending = socket->available(ec);
        if (ec) {
            VLOG_INFO(kTag, "Read error! error={}, message={}", ec.value(), ec.message());
            return;
        }
        if (pending == 0 && i > 0) {
            break;  // nothing more queued; only a first read takes an empty datagram off
        }
        auto packet = SparePacket(std::min(std::max(pending, kPacketRoom), kDatagramSize));
        const size_t bytes =
            socket->receive_from(boost::asio::buffer(packet->data.data(), packet->data.size()), senderEndpoint, 0, ec);
        if (ec == boost::asio::error::would_block || ec == boost::asio::error::try_again) {
            Recycle(std::move(packet));
            break;
        }
        if (ec) {
            VLOG_INFO(kTag, "Read error! error={}, message={}", ec.value(), ec.message());
            if (ec == boost::asio::error::eof) {
                VLOG_ERROR(kTag, "Disconnected by host...");
            }
            return;
        }
        packet->size = bytes;
        HandleReadPacket(std::move(packet));
        if (!socket->is_open()) {
            return;
        }
    }
    continuePlaying();
}

void RtpUdpSocket::HandleReadPacket(std::unique_ptr<ReorderingBuffer> packet) {
    const uint8_t* data = packet->data.data();
    const size_t bytes = packet->size;
    if (bytes <= 11) {
        VLOG_ERROR(kTag, "RTP size is too small, size={}", bytes);
    } else if (!SenderAccepted()) {
        VLOG_DEBUG(kTag, "datagram from {}:{} is not from the server {}:{}, dropped",
                   senderEndpoint.address().to_string(), senderEndpoint.port(), destinationAddress, destinationPort);
    } else if (isRtcp || (rtcpMuxed && (data[1] & 0x60) == 0x40)) {
        if (auto owner = session.lock()) {
            owner->ReadRawRtcpData(data, bytes);
        }
    } else {
        BufferingRtpData(std::move(packet));
        return;
    }
    Recycle(std::move(packet));
}

void RtpUdpSocket::ReleaseEarliest() {
    std::pop_heap(reorderQueue.begin(), reorderQueue.end(), EarliestOnTop{});
    auto packet = std::move(reorderQueue.back());
    reorderQueue.pop_back();
    heldBytes -= packet->size;
    if (auto owner = session.lock()) {
        owner->ReadRtpPacketInPlace(packet->data.data(), packet->size);
    }
    Recycle(std::move(packet));
}

void RtpUdpSocket::BufferingRtpData(std::unique_ptr<ReorderingBuffer> packet) {
    const auto arrival = now();
    if (!timerArmed && WholeMs(arrival - lastPacketTime) > reorderDelayMs) {
        // What the window's timer does after a quiet spell, done now since it was not
        // running while nothing was held: the next packets open a new window.
        bufferingStart = arrival;
        isReleasing = false;
    }
    lastPacketTime = arrival;
    const uint8_t* data = packet->data.data();
    packet->sequenceNumber = static_cast<uint16_t>((data[2] << 8) | data[3]);
    const size_t size = packet->size;
    reorderQueue.push_back(std::move(packet));
    std::push_heap(reorderQueue.begin(), reorderQueue.end(), EarliestOnTop{});
    heldBytes += size;

    // The window is bounded: a burst larger than it releases its earliest packets early.
    while (reorderQueue.size() > kMaxHeldPackets || heldBytes > kMaxHeldBytes) {
        ReleaseEarliest();
    }
    if (!isReleasing) {
        if (WholeMs(lastPacketTime - bufferingStart) <= reorderDelayMs) {
            startBufferingTimer();
            return;
        }
        isReleasing = true;
    }
    if (!reorderQueue.empty()) {
        ReleaseEarliest();
    }
    if (!reorderQueue.empty()) {
        startBufferingTimer();
    }
}

void RtpUdpSocket::HandleBufferingTimer() {
    const auto current = now();
    if (WholeMs(current - lastPacketTime) > reorderDelayMs) {
        while (!reorderQueue.empty()) {
            ReleaseEarliest();
        }
        bufferingStart = lastPacketTime = current;
        isReleasing = false;
    }
    if (!reorderQueue.empty()) {
        startBufferingTimer();
    }
}

void RtpUdpSocket::WriteBackChannelData(const uint8_t* data, size_t size) {
    auto bytes = std::make_shared<std::vector<uint8_t>>(data, data + size);
    // Sends start on the strand: the receive loop uses the same socket object there.
    boost::asio::dispatch(strand, [weak = weak_from_this(), bytes] {
        auto self = weak.lock();
        if (!self) {
            return;
        }
        self->socket->async_send_to(
            boost::asio::buffer(*bytes), self->destinationEndpoint,
            boost::asio::bind_executor(self->strand, [weak, bytes](const boost::system::error_code& ec, size_t) {
                auto owner = weak.lock();
                if (owner && ec) {
                    VLOG_INFO(kTag, "RtpUdpSocket::WriteBackChannelData() error! error={}, message={}",
                              ec.value(), ec.message());
                }
            }));
    });
}

void RtpUdpSocket::Close() {
    auto self = shared_from_this();
    boost::asio::dispatch(strand, [weak = std::weak_ptr<RtpUdpSocket>(self)] {
        auto socketOwner = weak.lock();
        if (!socketOwner) {
            return;
        }
        if (socketOwner->socket->is_open()) {
            boost::system::error_code ec;
            socketOwner->socket->cancel(ec);
            socketOwner->socket->shutdown(udp::socket::shutdown_both, ec);
            socketOwner->socket->close(ec);
        }
        socketOwner->bufferingTimer.cancel();
    });
}

} // namespace Vantora::Rtsp
