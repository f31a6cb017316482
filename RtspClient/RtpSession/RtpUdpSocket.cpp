#include "RtpUdpSocket.h"

#include "Logging.h"
#include "RtpSession.h"

#include <boost/asio/bind_executor.hpp>
#include <boost/asio/dispatch.hpp>
#include <boost/asio/ip/multicast.hpp>
#include <boost/asio/post.hpp>

#include <sys/socket.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <mutex>

namespace Vantora::Rtsp {
namespace {

constexpr const char* kTag = "[RTP-UDP] ";

using boost::asio::ip::udp;

// Datagrams read per readiness before yielding the thread to other connections.
constexpr int kReadsPerWakeup = 64;
// Datagrams taken by one receive call on an RTP socket (an RTCP one takes one).
constexpr unsigned kBatch = 16;
// Buffers kept for reuse beyond those the window holds: a slab all of whose buffers are
// spare beyond this many is freed.
constexpr size_t kMaxSparePackets = 64;
constexpr size_t kSlabPackets = 64;
// What a datagram may hold beyond a packet buffer.
constexpr size_t kOverflowRoom = RtpUdpSocket::kDatagramSize - ReorderingBuffer::kRoom;
constexpr uint16_t kRingMask = RtpUdpSocket::kRingSlots - 1;
static_assert((RtpUdpSocket::kRingSlots & kRingMask) == 0 && RtpUdpSocket::kRingSlots > RtpUdpSocket::kMaxHeldPackets);

// Signed distance from b to a in RTP sequence order (wrap-around): > 0 when a is later.
int16_t SequenceDistance(uint16_t a, uint16_t b) { return static_cast<int16_t>(static_cast<uint16_t>(a - b)); }

// What one receive call needs beside the packet buffers. A call fills it and copies out
// all it needs before it returns, so the sockets served by one thread share one.
struct ReceiveScratch {
    mmsghdr messages[kBatch]{};
    iovec vectors[kBatch][2]{};
    sockaddr_storage senders[kBatch]{};
    // Where a datagram longer than its packet buffer puts the rest (as large as the largest
    // datagram, so nothing is cut off). Left uninitialised: a usual stream never touches it,
    // so its pages cost no memory.
    std::unique_ptr<uint8_t[]> overflow{new uint8_t[kBatch * kOverflowRoom]};
};

ReceiveScratch& Scratch() {
    thread_local ReceiveScratch scratch;
    return scratch;
}

uint64_t WholeMs(std::chrono::steady_clock::duration d) {
    const auto ns = std::chrono::duration_cast<std::chrono::nanoseconds>(d).count();
    return ns > 0 ? static_cast<uint64_t>(ns / 1000000) : 0;
}

} // namespace

struct PacketSlab {
    ReorderingBuffer packets[kSlabPackets];
    size_t inUse = 0;
};

namespace {

// Slabs no socket uses, kept for the next socket (a track set up again, another channel):
// a new stream's window then fills memory already in place. Bounded, so that little stays
// allocated once the streams are closed.
class SlabCache {
public:
    std::unique_ptr<PacketSlab> Take() {
        {
            std::lock_guard<std::mutex> lock(mutex);
            if (!slabs.empty()) {
                std::unique_ptr<PacketSlab> slab = std::move(slabs.back());
                slabs.pop_back();
                return slab;
            }
        }
        // Default-initialised, not value-initialised: the buffers' room is not zeroed.
        return std::unique_ptr<PacketSlab>(new PacketSlab);
    }
    void Give(std::unique_ptr<PacketSlab> slab) {
        for (ReorderingBuffer& packet : slab->packets) {
            packet.large.reset();
            packet.duplicate = nullptr;
        }
        slab->inUse = 0;
        std::lock_guard<std::mutex> lock(mutex);
        if (slabs.size() < kMaxCachedSlabs) {
            slabs.push_back(std::move(slab));
        }
    }

private:
    static constexpr size_t kMaxCachedSlabs = 16;
    std::mutex mutex;
    std::vector<std::unique_ptr<PacketSlab>> slabs;
};

// Never destroyed: a socket may outlive the static objects at exit.
SlabCache& Slabs() {
    static auto* cache = new SlabCache;
    return *cache;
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

RtpUdpSocket::~RtpUdpSocket() {
    for (auto& slab : slabs) {
        Slabs().Give(std::move(slab));
    }
    VLOG_DEBUG(kTag, "RtpUdpSocket::~RtpUdpSocket()");
}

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

ReorderingBuffer* RtpUdpSocket::SparePacket() {
    if (sparePackets.empty()) {
        slabs.push_back(Slabs().Take());
        PacketSlab& slab = *slabs.back();
        for (ReorderingBuffer& packet : slab.packets) {
            packet.slab = &slab;
            sparePackets.push_back(&packet);
        }
    }
    ReorderingBuffer* packet = sparePackets.back();
    sparePackets.pop_back();
    ++packet->slab->inUse;
    return packet;
}

void RtpUdpSocket::Recycle(ReorderingBuffer* packet) {
    packet->large.reset();  // a rare large datagram's buffer is not kept
    packet->duplicate = nullptr;
    sparePackets.push_back(packet);
    PacketSlab* slab = packet->slab;
    if (--slab->inUse > 0 || sparePackets.size() < kMaxSparePackets + kSlabPackets) {
        return;
    }
    // Past a burst: a slab with nothing in use goes.
    sparePackets.erase(std::remove_if(sparePackets.begin(), sparePackets.end(),
                                      [slab](const ReorderingBuffer* spare) { return spare->slab == slab; }),
                       sparePackets.end());
    const auto owned = std::find_if(slabs.begin(), slabs.end(),
                                    [slab](const std::unique_ptr<PacketSlab>& each) { return each.get() == slab; });
    Slabs().Give(std::move(*owned));
    slabs.erase(owned);
}

int RtpUdpSocket::ReceiveBatch(bool& ended) {
    ended = false;
    const unsigned count = isRtcp ? 1 : kBatch;
    while (receiveBuffers.size() < count) {
        receiveBuffers.push_back(SparePacket());
    }
    ReceiveScratch& scratch = Scratch();
    for (unsigned i = 0; i < count; ++i) {
        scratch.vectors[i][0] = {receiveBuffers[i]->room, ReorderingBuffer::kRoom};
        scratch.vectors[i][1] = {scratch.overflow.get() + i * kOverflowRoom, kOverflowRoom};
        msghdr& header = scratch.messages[i].msg_hdr;
        header = msghdr{};
        header.msg_name = &scratch.senders[i];
        header.msg_namelen = sizeof(scratch.senders[i]);
        header.msg_iov = scratch.vectors[i];
        header.msg_iovlen = 2;
        scratch.messages[i].msg_len = 0;
    }
    int got = 0;
    do {
        got = ::recvmmsg(socket->native_handle(), scratch.messages, count, MSG_DONTWAIT, nullptr);
    } while (got < 0 && errno == EINTR);
    if (got < 0) {
        const int error = errno;
        if (error == EAGAIN || error == EWOULDBLOCK) {
            return -1;
        }
        const boost::system::error_code ec(error, boost::system::system_category());
        VLOG_INFO(kTag, "Read error! error={}, message={}", ec.value(), ec.message());
        ended = true;
        return -1;
    }
    receiveSenders.resize(count);
    for (int i = 0; i < got; ++i) {
        ReorderingBuffer& buffer = *receiveBuffers[static_cast<size_t>(i)];
        const size_t bytes = scratch.messages[i].msg_len;
        if (bytes > ReorderingBuffer::kRoom) {
            buffer.large.reset(new uint8_t[bytes]);
            std::memcpy(buffer.large.get(), buffer.room, ReorderingBuffer::kRoom);
            std::memcpy(buffer.large.get() + ReorderingBuffer::kRoom,
                        scratch.overflow.get() + static_cast<size_t>(i) * kOverflowRoom, bytes - ReorderingBuffer::kRoom);
        }
        buffer.size = bytes;
        udp::endpoint& sender = receiveSenders[static_cast<size_t>(i)];
        const size_t nameLength =
            std::min<size_t>(scratch.messages[i].msg_hdr.msg_namelen, sender.capacity());
        std::memcpy(sender.data(), &scratch.senders[i], nameLength);
        sender.resize(nameLength);
    }
    return got;
}

void RtpUdpSocket::HandleReadable(const boost::system::error_code& error) {
    if (error) {
        VLOG_INFO(kTag, "Read error! error={}, message={}", error.value(), error.message());
        return;
    }
    const unsigned count = isRtcp ? 1 : kBatch;
    for (int reads = 0; reads < kReadsPerWakeup;) {
        bool ended = false;
        const int got = ReceiveBatch(ended);
        if (got < 0) {
            if (ended) {
                return;
            }
            break;
        }
        // The read buffers leave the batch before any is handled: a handler may close the socket.
        ReorderingBuffer* packets[kBatch];
        std::copy(receiveBuffers.begin(), receiveBuffers.begin() + got, packets);
        receiveBuffers.erase(receiveBuffers.begin(), receiveBuffers.begin() + got);
        for (int i = 0; i < got; ++i) {
            senderEndpoint = receiveSenders[static_cast<size_t>(i)];
            HandleReadPacket(packets[i]);
            if (!socket->is_open()) {
                return;
            }
        }
        reads += got;
        if (static_cast<unsigned>(got) < count) {
            break;  // the queue is empty
        }
    }
    continuePlaying();
}

void RtpUdpSocket::HandleReadPacket(ReorderingBuffer* packet) {
    const uint8_t* data = packet->Data();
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
        BufferingRtpData(packet);
        return;
    }
    Recycle(packet);
}

void RtpUdpSocket::Deliver(ReorderingBuffer* packet) {
    if (auto owner = session.lock()) {
        owner->ReadRtpPacketInPlace(packet->Data(), packet->size);
    }
    Recycle(packet);
}

void RtpUdpSocket::ReleaseEarliest() {
    ReorderingBuffer*& slot = ring[firstHeld & kRingMask];
    ReorderingBuffer* packet = slot;
    slot = packet->duplicate;
    --heldPackets;
    heldBytes -= packet->size;
    if (heldPackets > 0) {
        while (!ring[firstHeld & kRingMask]) {
            ++firstHeld;
        }
    }
    // The window is consistent before the packet leaves: its reader may close the socket.
    Deliver(packet);
}

void RtpUdpSocket::BufferingRtpData(ReorderingBuffer* packet) {
    const auto arrival = now();
    if (!timerArmed && WholeMs(arrival - lastPacketTime) > reorderDelayMs) {
        // What the window's timer does after a quiet spell, done now since it was not
        // running while nothing was held: the next packets open a new window.
        bufferingStart = arrival;
        isReleasing = false;
    }
    lastPacketTime = arrival;
    const uint8_t* data = packet->Data();
    const auto sequence = static_cast<uint16_t>((data[2] << 8) | data[3]);
    packet->sequenceNumber = sequence;
    if (ring.empty()) {
        ring.assign(kRingSlots, nullptr);
    }
    if (heldPackets == 0) {
        firstHeld = lastHeld = sequence;
    } else if (SequenceDistance(sequence, lastHeld) > 0) {
        // Later than all held: the earliest leave while the ring cannot span them all.
        while (heldPackets > 0 && static_cast<uint16_t>(sequence - firstHeld) >= kRingSlots) {
            ReleaseEarliest();
        }
        if (heldPackets == 0) {
            firstHeld = sequence;
        }
        lastHeld = sequence;
    } else if (SequenceDistance(sequence, firstHeld) < 0) {
        if (static_cast<uint16_t>(lastHeld - sequence) >= kRingSlots) {
            // Earlier than all held and too far from them to share the ring: it is the one
            // the window would release first, so it leaves now.
            Deliver(packet);
            return;
        }
        firstHeld = sequence;
    }
    const size_t size = packet->size;
    ReorderingBuffer** slot = &ring[sequence & kRingMask];
    while (*slot != nullptr) {
        slot = &(*slot)->duplicate;
    }
    *slot = packet;
    ++heldPackets;
    heldBytes += size;

    // The window is bounded: a burst larger than it releases its earliest packets early.
    while (heldPackets > kMaxHeldPackets || heldBytes > kMaxHeldBytes) {
        ReleaseEarliest();
    }
    if (!isReleasing) {
        if (WholeMs(lastPacketTime - bufferingStart) <= reorderDelayMs) {
            startBufferingTimer();
            return;
        }
        isReleasing = true;
    }
    if (heldPackets > 0) {
        ReleaseEarliest();
    }
    if (heldPackets > 0) {
        startBufferingTimer();
    }
}

void RtpUdpSocket::HandleBufferingTimer() {
    const auto current = now();
    if (WholeMs(current - lastPacketTime) > reorderDelayMs) {
        while (heldPackets > 0) {
            ReleaseEarliest();
        }
        bufferingStart = lastPacketTime = current;
        isReleasing = false;
    }
    if (heldPackets > 0) {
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
