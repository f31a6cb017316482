#include "RtpSession.h"
#include "RtpUdpSocket.h"

#include "../RtpSource/RtpTestSupport.h"
#include "WaitUntil.h"

#include <boost/asio/executor_work_guard.hpp>
#include <boost/asio/post.hpp>
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <future>
#include <random>
#include <thread>

using namespace Vantora;
using namespace Vantora::Rtsp;
using namespace Vantora::Test::Rtp;
using boost::asio::ip::udp;

namespace {

// A UDP track on loopback with a sender socket standing in for the server, and a clock
// for the reordering window that only the test moves.
class UdpTrack {
public:
    explicit UdpTrack(const std::string& codec = "VND.ONVIF.METADATA", bool mux = false)
        : guard(boost::asio::make_work_guard(io)), server(io, udp::endpoint(boost::asio::ip::make_address("127.0.0.1"), 0)),
          stranger(io, udp::endpoint(boost::asio::ip::make_address("127.0.0.1"), 0)) {
        runner = std::thread([this] { io.run(); });
        MediaStreamInfo info;
        info.codecName = codec;
        info.clockRate = codec == "PCMU" ? 8000 : 90000;
        track = std::make_shared<RtpSession>(io);
        track->Initialize("rtsp://127.0.0.1/udp", Live, info, frames.Handler());
        track->CreateUDPSocket(mux, 0);
        const uint16_t serverPort = server.local_endpoint().port();
        track->SetupUDPSocket(false, mux, "127.0.0.1", track->RtpLocalPort(), track->RtcpLocalPort(), serverPort,
                              serverPort);
        track->rtpSocket->SetClock([this] { return std::chrono::steady_clock::time_point(std::chrono::milliseconds(clockMs.load())); });
        EXPECT_TRUE(track->CreateRtpSource(std::chrono::steady_clock::now()));
        track->StartPlaying();
    }
    ~UdpTrack() {
        track->Close();
        guard.reset();
        io.stop();
        runner.join();
    }

    void SendFrom(udp::socket& from, const Bytes& datagram) {
        from.send_to(boost::asio::buffer(datagram), udp::endpoint(boost::asio::ip::make_address("127.0.0.1"), track->RtpLocalPort()));
    }
    void Send(uint16_t seq) {
        const std::string text = std::to_string(seq);
        SendFrom(server, MakeRtp(seq, 0, true, Bytes(text.begin(), text.end()), {}, 107));
    }
    // What the socket has taken in so far, read on its strand.
    size_t HeldAndDelivered() {
        std::promise<size_t> held;
        boost::asio::post(track->rtpSocket->strand, [&] { held.set_value(track->rtpSocket->HeldPackets()); });
        return held.get_future().get() + frames.Count();
    }
    bool WaitTaken(size_t count) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (HeldAndDelivered() < count) {
            if (std::chrono::steady_clock::now() > deadline) {
                return false;
            }
            std::this_thread::yield();
        }
        return true;
    }
    bool TimerArmed() {
        std::promise<bool> armed;
        boost::asio::post(track->rtpSocket->strand, [&] { armed.set_value(track->rtpSocket->WindowTimerArmed()); });
        return armed.get_future().get();
    }
    std::vector<std::string> Texts() {
        std::vector<std::string> out;
        for (auto& f : frames.Frames()) {
            out.emplace_back(f->data, f->data + f->dataSize);
        }
        return out;
    }

    boost::asio::io_context io;
    boost::asio::executor_work_guard<boost::asio::io_context::executor_type> guard;
    udp::socket server;
    udp::socket stranger;
    std::thread runner;
    FrameCollector frames;
    std::shared_ptr<RtpSession> track;
    std::atomic<int64_t> clockMs{1000000};
};

std::vector<std::string> Texts(std::initializer_list<int> seqs) {
    std::vector<std::string> out;
    for (int s : seqs) {
        out.push_back(std::to_string(s));
    }
    return out;
}

} // namespace

TEST(RtpUdpSocket, ShuffledAndDuplicatedPacketsLeaveInSequenceOrderOnce) {
    UdpTrack t;
    std::vector<uint16_t> order;
    for (int i = 0; i < 40; ++i) {
        order.push_back(static_cast<uint16_t>(65520 + i));  // wraps after 65535
    }
    std::vector<uint16_t> sent = order;
    for (int i : {3, 17, 17, 30, 39}) {
        sent.push_back(order[static_cast<size_t>(i)]);
    }
    std::shuffle(sent.begin(), sent.end(), std::mt19937(7));
    for (uint16_t s : sent) {
        t.Send(s);
    }
    ASSERT_TRUE(t.WaitTaken(sent.size()));
    EXPECT_EQ(t.frames.Count(), 0u);  // all held inside the window
    t.clockMs += 150;                 // silence longer than the window: the timer flushes
    ASSERT_TRUE(t.frames.WaitFor(order.size(), std::chrono::seconds(5)));
    std::vector<std::string> expected;
    for (uint16_t s : order) {
        expected.push_back(std::to_string(s));
    }
    EXPECT_EQ(t.Texts(), expected);
}

TEST(RtpUdpSocket, ArrivalsAfterTheWindowReleaseOnePacketEach) {
    UdpTrack t;
    for (uint16_t s : {1, 3, 2}) {
        t.Send(s);
    }
    ASSERT_TRUE(t.WaitTaken(3));
    t.clockMs += 101;
    t.Send(4);
    ASSERT_TRUE(t.frames.WaitFor(1, std::chrono::seconds(5)));
    t.Send(5);
    ASSERT_TRUE(t.frames.WaitFor(2, std::chrono::seconds(5)));
    EXPECT_EQ(t.Texts(), Texts({1, 2}));
    EXPECT_EQ(t.HeldAndDelivered(), 5u);  // three still held: the depth the window reached
    t.clockMs += 150;
    ASSERT_TRUE(t.frames.WaitFor(5, std::chrono::seconds(5)));
    EXPECT_EQ(t.Texts(), Texts({1, 2, 3, 4, 5}));
}

// An idle track costs no timer wake-ups: the window's timer runs only while it holds
// packets, and a packet after a quiet spell opens a new window as before.
TEST(RtpUdpSocket, WindowTimerRunsOnlyWhilePacketsAreHeld) {
    UdpTrack t;
    EXPECT_FALSE(t.TimerArmed());
    t.Send(1);
    ASSERT_TRUE(t.WaitTaken(1));
    EXPECT_TRUE(t.TimerArmed());
    t.clockMs += 150;
    ASSERT_TRUE(t.frames.WaitFor(1, std::chrono::seconds(5)));
    ASSERT_TRUE(Vantora::Test::WaitUntil([&] { return !t.TimerArmed(); }, std::chrono::seconds(5)));
    EXPECT_EQ(t.HeldAndDelivered(), 1u);

    t.clockMs += 1000;  // long after the flush: packets are held in a fresh window
    t.Send(3);
    t.Send(2);
    ASSERT_TRUE(t.WaitTaken(3));
    EXPECT_EQ(t.frames.Count(), 1u);
    EXPECT_TRUE(t.TimerArmed());
    t.clockMs += 150;
    ASSERT_TRUE(t.frames.WaitFor(3, std::chrono::seconds(5)));
    EXPECT_EQ(t.Texts(), Texts({1, 2, 3}));
}

TEST(RtpUdpSocket, OnlyDatagramsFromTheServerPortAreTaken) {
    UdpTrack t;
    const std::string text = "intruder";
    t.SendFrom(t.stranger, MakeRtp(1, 0, true, Bytes(text.begin(), text.end())));
    t.SendFrom(t.server, Bytes(11, 0x80));  // too short for RTP
    t.Send(1);
    ASSERT_TRUE(t.WaitTaken(1));
    t.clockMs += 150;
    ASSERT_TRUE(t.frames.WaitFor(1, std::chrono::seconds(5)));
    t.Send(2);
    ASSERT_TRUE(t.WaitTaken(2));
    t.clockMs += 150;
    ASSERT_TRUE(t.frames.WaitFor(2, std::chrono::seconds(5)));
    EXPECT_EQ(t.Texts(), Texts({1, 2}));
}

TEST(RtpUdpSocket, ReorderingWindowIsBounded) {
    UdpTrack t;
    const size_t total = RtpUdpSocket::kMaxHeldPackets + 20;
    for (size_t sent = 0; sent < total;) {
        for (size_t i = 0; i < 200 && sent < total; ++i, ++sent) {
            t.Send(static_cast<uint16_t>(sent + 1));
        }
        ASSERT_TRUE(t.WaitTaken(sent)) << sent;
    }
    EXPECT_EQ(t.frames.Count(), 20u);  // the earliest leave early; the rest stay held
    EXPECT_EQ(t.Texts().back(), "20");
}

// Datagrams are read several to a call into fixed packet buffers: longer ones, several in one
// read included, still arrive whole, up to the largest a UDP datagram can be.
TEST(RtpUdpSocket, DatagramsLongerThanAPacketBufferArriveWhole) {
    UdpTrack t;
    const std::vector<size_t> payloads = {ReorderingBuffer::kRoom - 12, ReorderingBuffer::kRoom - 11, 9000, 65495,
                                          3000};
    std::vector<std::string> expected;
    for (size_t i = 0; i < payloads.size(); ++i) {
        std::string text(payloads[i], static_cast<char>('a' + i));
        text.front() = text.back() = '|';
        expected.push_back(text);
        t.SendFrom(t.server, MakeRtp(static_cast<uint16_t>(i + 1), 0, true, Bytes(text.begin(), text.end()), {}, 107));
    }
    ASSERT_TRUE(t.WaitTaken(payloads.size()));
    t.clockMs += 150;
    ASSERT_TRUE(t.frames.WaitFor(payloads.size(), std::chrono::seconds(5)));
    EXPECT_EQ(t.Texts(), expected);
}

// Sequence numbers further apart than the window spans: nothing is lost and the order is
// kept; the earliest leave early instead of waiting out the window. From 1, and from just
// before the sequence numbers wrap (the ring's slots and distances wrap with them).
TEST(RtpUdpSocket, PacketsTooFarApartForTheWindowKeepTheirOrder) {
    for (const uint16_t first : {uint16_t{1}, uint16_t{65530}}) {
        SCOPED_TRACE(first);
        UdpTrack t;
        const auto at = [first](int offset) { return static_cast<uint16_t>(first + offset); };
        const int far = static_cast<int>(RtpUdpSocket::kRingSlots) + 100;
        for (int offset : {0, 1, far, 2, far + 1}) {
            t.Send(at(offset));
        }
        ASSERT_TRUE(t.WaitTaken(5));
        // Released by the jump, and the third behind them at once.
        EXPECT_EQ(t.Texts(), Texts({at(0), at(1), at(2)}));
        t.clockMs += 150;
        ASSERT_TRUE(t.frames.WaitFor(5, std::chrono::seconds(5)));
        EXPECT_EQ(t.Texts(), Texts({at(0), at(1), at(2), at(far), at(far + 1)}));
    }
}

TEST(RtpUdpSocket, MultiplexedSocketTellsRtcpFromRtp) {
    UdpTrack t("PCMU", true);
    ASSERT_EQ(t.track->rtpSocket, t.track->rtcpSocket);
    EXPECT_EQ(t.track->RtpLocalPort(), t.track->RtcpLocalPort());
    // Sender report: NTP 2024-01-15 00:00:00.500, RTP time 8000.
    const Bytes sr = {0x80, 200, 0x00, 0x06, 0, 0, 0, 1, 0xE9, 0x4E, 0xF4, 0x00, 0x80, 0, 0, 0,
                      0, 0, 0x1F, 0x40, 0, 0, 0, 0, 0, 0, 0, 0};
    t.SendFrom(t.server, sr);
    t.SendFrom(t.server, MakeRtp(1, 16000, false, {0x11}, {}, 96));  // second byte 96: RTP
    t.SendFrom(t.server, MakeRtp(2, 24000, true, {0x22}, {}, 96));   // second byte 224: RTP
    ASSERT_TRUE(t.WaitTaken(2));
    t.clockMs += 150;
    ASSERT_TRUE(t.frames.WaitFor(2, std::chrono::seconds(5)));
    auto f = t.frames.Frames();
    EXPECT_EQ(f[0]->ptsMsec, 1705276800500 + 1000);
    EXPECT_EQ(f[1]->ptsMsec, 1705276800500 + 2000);
}

TEST(RtpUdpSocket, BackChannelPacketsGoToTheServerPort) {
    UdpTrack t;
    const Bytes packet = MakeRtp(2000, 10000, true, Bytes(160, 0xD5), {}, 0);
    t.track->rtpSocket->WriteBackChannelData(packet.data(), packet.size());
    Bytes got(2000);
    udp::endpoint from;
    const size_t n = t.server.receive_from(boost::asio::buffer(got), from);
    got.resize(n);
    EXPECT_EQ(got, packet);
    EXPECT_EQ(from.port(), t.track->RtpLocalPort());
}

TEST(RtpUdpSocket, CloseDropsHeldPacketsAndEndsReception) {
    UdpTrack t;
    t.Send(1);
    t.Send(2);
    ASSERT_TRUE(t.WaitTaken(2));
    auto socket = t.track->rtpSocket;
    t.track->Close();
    EXPECT_FALSE(t.track->rtpSocket);
    t.clockMs += 150;
    std::promise<bool> open;
    boost::asio::post(socket->strand, [&] { open.set_value(socket->socket->is_open()); });
    EXPECT_FALSE(open.get_future().get());
    EXPECT_EQ(t.frames.Count(), 0u);
}

TEST(RtpUdpSocket, PortThatCannotBeBoundFallsBackToAnUnboundSocket) {
    boost::asio::io_context io;
    udp::socket holder(io, udp::endpoint(udp::v4(), 0));  // no address reuse: a second bind fails
    const uint16_t taken = holder.local_endpoint().port();
    auto track = std::make_shared<RtpSession>(io);
    auto socket = std::make_shared<RtpUdpSocket>(*track, io, taken);
    EXPECT_EQ(socket->LocalPort(), 0);
}
