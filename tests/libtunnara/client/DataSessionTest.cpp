#include "ChSocketNonblock.h"
#include "DataSessionWriter.h"
#include "DeviceEmulator.h"
#include "LinkoraSdkClient.h"
#include "PipeBackend.h"
#include "PivraTestSupport.h"
#include "SSessionReader.h"
#include "WaitUntil.h"

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace {

using tavosip::ChannelSocket;
using tavosip::ChSocketNonblock;
using tunnaratest::DeviceEmulator;
using tunnaratest::PipeBackend;

struct Frame {
    int chid;
    std::string body;
    bool operator==(const Frame& o) const { return chid == o.chid && body == o.body; }
};

// A writer whose session is a byte string; its first write can be held at a gate so
// that requests queue up behind it.
class RecordingWriter : public tavosip::DataSessionWriter {
public:
    explicit RecordingWriter(int queueLimit = 1500) : DataSessionWriter(1, queueLimit) {}
    ~RecordingWriter() override { stopSenderThread(); }

    void closeGate() {
        std::lock_guard<std::mutex> lock(m_lock);
        m_gateOpen = false;
    }
    void openGate() {
        std::lock_guard<std::mutex> lock(m_lock);
        m_gateOpen = true;
        m_cond.notify_all();
    }
    bool waitUntilBlocked() {
        std::unique_lock<std::mutex> lock(m_lock);
        return Vantora::Test::WaitUntil(m_cond, lock, [this] { return m_blocked; }, std::chrono::seconds(10));
    }
    void failWrites() {
        std::lock_guard<std::mutex> lock(m_lock);
        m_fail = true;
    }
    bool waitForBytes(size_t n) {
        std::unique_lock<std::mutex> lock(m_lock);
        return Vantora::Test::WaitUntil(m_cond, lock, [&] { return m_bytes.size() >= n; }, std::chrono::seconds(10));
    }
    std::vector<Frame> frames() {
        std::lock_guard<std::mutex> lock(m_lock);
        std::vector<Frame> out;
        size_t pos = 0;
        while (pos + 4 <= m_bytes.size()) {
            EXPECT_EQ(m_bytes[pos], '#');
            const size_t len = (static_cast<unsigned char>(m_bytes[pos + 2]) << 8) |
                               static_cast<unsigned char>(m_bytes[pos + 3]);
            out.push_back({static_cast<unsigned char>(m_bytes[pos + 1]), m_bytes.substr(pos + 4, len)});
            pos += 4 + len;
        }
        return out;
    }

protected:
    int _writeSessionAll(const char* data, int len) override {
        std::unique_lock<std::mutex> lock(m_lock);
        m_blocked = !m_gateOpen;
        m_cond.notify_all();
        m_cond.wait(lock, [this] { return m_gateOpen; });
        m_blocked = false;
        if (m_fail) {
            throw tavosip::EXC_SESSION_WRITE_ERROR;
        }
        m_bytes.append(data, static_cast<size_t>(len));
        m_cond.notify_all();
        return len;
    }

private:
    std::mutex m_lock;
    std::condition_variable m_cond;
    bool m_gateOpen = true;
    bool m_blocked = false;
    bool m_fail = false;
    std::string m_bytes;
};

std::shared_ptr<ChannelSocket> SocketWith(int chid, const std::string& out, int capacity = 200000) {
    auto socket = std::make_shared<ChSocketNonblock>(chid, capacity);
    EXPECT_EQ(socket->write(out.data(), static_cast<int>(out.size())), static_cast<int>(out.size()));
    return socket;
}

TEST(DataSessionWriter, LongBacklogInterleavesWithOtherChannels) {
    RecordingWriter writer;
    writer.closeGate();
    auto blocker = SocketWith(4, std::string(10, 'd'));
    writer.addRequest(blocker);
    ASSERT_TRUE(writer.waitUntilBlocked());

    const std::string big(150000, 'a');
    writer.addRequest(SocketWith(1, big));
    writer.addRequest(SocketWith(2, std::string(100, 'b')));
    writer.addRequest(SocketWith(3, std::string(100, 'c')));
    writer.openGate();

    const size_t total = 4 * 6 + 10 + 150000 + 200;
    ASSERT_TRUE(writer.waitForBytes(total));
    std::vector<std::pair<int, size_t>> order;
    for (const auto& f : writer.frames()) {
        order.emplace_back(f.chid, f.body.size());
    }
    EXPECT_EQ(order, (std::vector<std::pair<int, size_t>>{
                         {4, 10}, {1, 65535}, {2, 100}, {3, 100}, {1, 65535}, {1, 18930}}));
}

TEST(DataSessionWriter, ManyWritesBeforeTheSenderRunsLoseNothing) {
    RecordingWriter writer;
    writer.closeGate();
    writer.addRequest(SocketWith(9, "x"));
    ASSERT_TRUE(writer.waitUntilBlocked());

    auto socket = std::make_shared<ChSocketNonblock>(1, 4096);
    std::string expected;
    for (int i = 0; i < 11; ++i) {
        const std::string piece = "w" + std::to_string(i);
        socket->write(piece.data(), static_cast<int>(piece.size()));
        expected += piece;
        EXPECT_TRUE(writer.addRequest(socket));
    }
    writer.openGate();
    ASSERT_TRUE(writer.waitForBytes(5 + 4 + expected.size()));
    std::string sent;
    for (const auto& f : writer.frames()) {
        if (f.chid == 1) {
            sent += f.body;
        }
    }
    EXPECT_EQ(sent, expected);
}

TEST(DataSessionWriter, NeverStrandsBytesWhenManyChannelsQueue) {
    // 200 channels each writing a dozen times while the sender is held: one queued request
    // per channel, so the queue limit is never reached and every byte goes out.
    RecordingWriter writer;
    writer.closeGate();
    writer.addRequest(SocketWith(250, "x"));
    ASSERT_TRUE(writer.waitUntilBlocked());
    std::vector<std::shared_ptr<ChannelSocket>> sockets;
    size_t bodies = 0;
    for (int chid = 1; chid <= 200; ++chid) {
        auto socket = std::make_shared<ChSocketNonblock>(chid, 1024);
        for (int i = 0; i < 12; ++i) {
            socket->write("0123456789", 10);
            bodies += 10;
            EXPECT_TRUE(writer.addRequest(socket));
        }
        sockets.push_back(socket);
    }
    writer.openGate();
    ASSERT_TRUE(writer.waitForBytes(5 + 200 * 4 + bodies));
    writer.stopSenderThread();
    for (const auto& socket : sockets) {
        EXPECT_EQ(socket->outSize(), 0) << socket->channelId();
    }
}

TEST(DataSessionWriter, DisconnectSendsTheRestThenTheCloseNoticeOnce) {
    RecordingWriter writer;
    auto socket = SocketWith(5, "0123456789");
    socket->close();
    writer.addRequest(socket);
    writer.addRequest(socket);
    ASSERT_TRUE(writer.waitForBytes(4 + 10 + 4));
    writer.stopSenderThread();
    EXPECT_EQ(writer.frames(), (std::vector<Frame>{{5, "0123456789"}, {5, ""}}));
}

TEST(DataSessionWriter, StopSendsWhatWasQueuedThenEnds) {
    auto log = pivratest::CaptureTunnelLog();
    RecordingWriter writer;
    writer.closeGate();
    writer.addRequest(SocketWith(1, "a"));
    ASSERT_TRUE(writer.waitUntilBlocked());
    writer.addRequest(SocketWith(2, "b"));
    writer.addRequest(SocketWith(3, "c"));
    std::thread stopper([&] { writer.stopSenderThread(); });
    writer.openGate();
    stopper.join();
    EXPECT_EQ(writer.frames(), (std::vector<Frame>{{1, "a"}, {2, "b"}, {3, "c"}}));
    EXPECT_TRUE(log.Contains("EXC_NO_MORE_DATA"));
    EXPECT_FALSE(writer.addRequest(nullptr));
}

TEST(DataSessionWriter, FailedSessionWriteMarksTheChannelClosing) {
    RecordingWriter writer;
    writer.failWrites();
    auto socket = SocketWith(7, "out");
    ASSERT_EQ(socket->onDataArrived("left", 4), 4);
    writer.addRequest(socket);
    ASSERT_TRUE(Vantora::Test::WaitUntil([&] { return !socket->isOpen(); }));
    char buf[8];
    EXPECT_EQ(socket->read(buf, sizeof(buf)), 4);
    EXPECT_EQ(socket->read(buf, sizeof(buf)), tavosip::ERR_CHANNEL_CLOSED);
}

// The reader over a real pipe session: the device end injects raw bytes.
class ReaderTest : public ::testing::TestWithParam<int> {
protected:
    ReaderTest() : backend(emulator, Options()) {}
    static PipeBackend::Options Options() {
        PipeBackend::Options options;
        options.toClientChunk = GetParam();
        return options;
    }
    void SetUp() override {
        sid = backend.openSession("uid");
        reader = std::make_unique<tavosip::SSessionReaderCB>(backend, sid);
    }
    void Inject(const std::string& bytes) {
        emulator.sendRaw(sid, bytes);
        ASSERT_TRUE(backend.waitToClientIdle(sid));
    }
    std::string Drain(ChannelSocket& socket) {
        std::string out;
        char buf[256];
        int n;
        while ((n = socket.read(buf, sizeof(buf))) > 0) {
            out.append(buf, static_cast<size_t>(n));
        }
        return out;
    }

    DeviceEmulator emulator;
    PipeBackend backend;
    int sid = -1;
    std::unique_ptr<tavosip::SSessionReaderCB> reader;
};

TEST_P(ReaderTest, FramesReachTheirChannelsAndUnknownOnesAreDropped) {
    auto log = pivratest::CaptureTunnelLog();
    auto one = std::make_shared<ChSocketNonblock>(1, 1024);
    auto two = std::make_shared<ChSocketNonblock>(2, 1024);
    reader->addChannel(1, one);
    reader->addChannel(2, two);
    Inject(DeviceEmulator::frame(1, "alpha") + DeviceEmulator::frame(9, "lost#\x01") +
           DeviceEmulator::frame(2, "beta") + DeviceEmulator::frame(1, "gamma") + DeviceEmulator::frame(8, ""));
    EXPECT_EQ(Drain(*one), "alphagamma");
    EXPECT_EQ(Drain(*two), "beta");
    EXPECT_TRUE(log.Contains("Received Data(len:"));
    EXPECT_TRUE(log.Contains("[CH:8] Though Zero length packet from Server is arrived"));
}

TEST_P(ReaderTest, ClosingChannelsFrameIsSkippedAndTheRestOfTheChunkSurvives) {
    auto closing = std::make_shared<ChSocketNonblock>(3, 1024);
    auto open = std::make_shared<ChSocketNonblock>(4, 1024);
    reader->addChannel(3, closing);
    reader->addChannel(4, open);
    Inject(DeviceEmulator::frame(3, ""));  // the device closes channel 3
    ASSERT_TRUE(closing->isCloseReady());
    // The body of the closing channel's frame holds what looks like a header.
    Inject(DeviceEmulator::frame(3, DeviceEmulator::frame(4, "fake")) + DeviceEmulator::frame(4, "real"));
    EXPECT_EQ(Drain(*open), "real");
}

TEST_P(ReaderTest, ReusedChannelIdReplacesTheDeadEntry) {
    auto dead = std::make_shared<ChSocketNonblock>(5, 1024);
    reader->addChannel(5, dead);
    Inject(DeviceEmulator::frame(5, ""));
    ASSERT_TRUE(dead->isCloseReady());
    auto fresh = std::make_shared<ChSocketNonblock>(5, 1024);
    reader->addChannel(5, fresh);
    EXPECT_TRUE(dead->isClosed());
    Inject(DeviceEmulator::frame(5, "new data"));
    EXPECT_EQ(Drain(*fresh), "new data");
    // Removing the dead socket's entry leaves the new one in place.
    reader->delChannel(5, dead.get());
    EXPECT_EQ(reader->size(), 1);
}

TEST_P(ReaderTest, DestroyedReaderIgnoresLaterChunks) {
    auto socket = std::make_shared<ChSocketNonblock>(1, 1024);
    reader->addChannel(1, socket);
    reader.reset();
    EXPECT_FALSE(backend.hasDataCallback(sid));
    Inject(DeviceEmulator::frame(1, "late"));
    EXPECT_TRUE(socket->inEmpty());
}

INSTANTIATE_TEST_SUITE_P(Chunking, ReaderTest, ::testing::Values(0, 1, 5));

} // namespace
