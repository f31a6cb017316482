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

struct EarliestOnTop {
    bool operator()(const std::shared_ptr<ReorderingBuffer>& a, const std::shared_ptr<ReorderingBuffer>& b) const {
        return SequenceLater(a->sequenceNumber, b->sequenceNumber);
    }
};

uint64_t WholeMs(std::chrono::steady_clock::duration d) {
    const auto ns = std::chrono::duration_cast<std::chrono::nanoseconds>(d).count();
    return ns > 0 ? static_cast<uint64_t>(ns / 1000000) : 0;
}

} // namespace

ReorderingBuffer::ReorderingBuffer(uint16_t sequence, const uint8_t* bytes, size_t length)
    : sequenceNumber(sequence), data(new uint8_t[length]), size(length) {
    std::memcpy(data.get(), bytes, length);
}

_AsioStreamBuf::_AsioStreamBuf() : boost::asio::streambuf() { VLOG_DEBUG(kTag, "_AsioStreamBuf()"); }
_AsioStreamBuf::~_AsioStreamBuf() { VLOG_DEBUG(kTag, "~_AsioStreamBuf()"); }

RtpUdpSocket::RtpUdpSocket(RtpSession& owner, boost::asio::io_context& context, uint16_t port)
    : ioContext(context),
      strand(boost::asio::make_strand(context)),
      session(owner.weak_from_this()),
      bufferingTimer(context),
      receiveBuffer(std::make_shared<_AsioStreamBuf>()) {
    receiveBuffer->prepare(kDatagramSize);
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
        self->startBufferingTimer();
        self->continuePlaying();
    });
}

void RtpUdpSocket::startBufferingTimer() {
    if (isRtcp) {
        return;
    }
    bufferingTimer.expires_after(std::chrono::milliseconds(reorderDelayMs));
    bufferingTimer.async_wait(boost::asio::bind_executor(strand, [weak = weak_from_this()](const boost::system::error_code& ec) {
        if (ec) {
            return;
        }
        if (auto self = weak.lock()) {
            self->HandleBufferingTimer();
        }
    }));
}

void RtpUdpSocket::continuePlaying() {
    auto area = receiveBuffer->prepare(kDatagramSize);
    socket->async_receive_from(
        boost::asio::buffer(area.data(), kDatagramSize), senderEndpoint,
        boost::asio::bind_executor(strand, [weak = weak_from_this(), buffer = receiveBuffer](
                                               const boost::system::error_code& ec, size_t bytes) {
            if (auto self = weak.lock()) {
                self->HandleReadPacket(ec, bytes);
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

void RtpUdpSocket::HandleReadPacket(const boost::system::error_code& error, size_t bytes) {
    if (error) {
        VLOG_INFO(kTag, "Read error! error={}, message={}", error.value(), error.message());
        if (error == boost::asio::error::eof) {
            VLOG_ERROR(kTag, "Disconnected by host...");
        }
        return;
    }
    const auto* data = static_cast<const uint8_t*>(receiveBuffer->prepare(kDatagramSize).data());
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
        BufferingRtpData(data, bytes);
    }
    continuePlaying();
}

void RtpUdpSocket::ReleaseEarliest() {
    std::pop_heap(reorderQueue.begin(), reorderQueue.end(), EarliestOnTop{});
    auto packet = std::move(reorderQueue.back());
    reorderQueue.pop_back();
    heldBytes -= packet->size;
    if (auto owner = session.lock()) {
        owner->ReadRawRtpData(packet->data.get(), packet->size);
    }
}

void RtpUdpSocket::BufferingRtpData(const uint8_t* data, size_t size) {
    lastPacketTime = now();
    const auto sequence = static_cast<uint16_t>((data[2] << 8) | data[3]);
    reorderQueue.push_back(std::make_shared<ReorderingBuffer>(sequence, data, size));
    std::push_heap(reorderQueue.begin(), reorderQueue.end(), EarliestOnTop{});
    heldBytes += size;

    // The window is bounded: a burst larger than it releases its earliest packets early.
    while (reorderQueue.size() > kMaxHeldPackets || heldBytes > kMaxHeldBytes) {
        ReleaseEarliest();
    }
    if (!isReleasing) {
        if (WholeMs(lastPacketTime - bufferingStart) <= reorderDelayMs) {
            return;
        }
        isReleasing = true;
    }
    if (!reorderQueue.empty()) {
        ReleaseEarliest();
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
    startBufferingTimer();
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
