#include "ChSocketBlock.h"
#include "ChSocketNonblock.h"
#include "CircularBuffer.h"
#include "LinkoraSdkClient.h"
#include "NotifyWaiting.h"
#include "PivraTestSupport.h"

#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <memory>
#include <string>
#include <thread>

namespace {

using tavosip::ChSocketBlock;
using tavosip::ChSocketNonblock;
using tavoutil::CircularBuffer;

TEST(CircularBuffer, PutWrapsAndFrontReportsTheContiguousRun) {
    CircularBuffer ring(8);
    char scratch[8];
    ASSERT_EQ(ring.put("abcde", 5), 5);
    ASSERT_EQ(ring.get(scratch, 5), 5);   // read position 5, empty
    ASSERT_EQ(ring.put("123456", 6), 6);  // 6 bytes held, read position 5
    EXPECT_EQ(ring.put("wxyz", 4), 2);    // only 2 free
    EXPECT_TRUE(ring.full());
    char* front = nullptr;
    EXPECT_EQ(ring.front(front), 3);
    EXPECT_EQ(std::string(front, 3), "123");
    char out[8];
    ASSERT_EQ(ring.get(out, 8), 8);
    EXPECT_EQ(std::string(out, 8), "123456wx");
    EXPECT_TRUE(ring.empty());
}

TEST(CircularBuffer, FullAndEmptyEdges) {
    CircularBuffer ring(4);
    EXPECT_EQ(ring.put("", 0), 0);
    EXPECT_TRUE(ring.empty());
    EXPECT_EQ(ring.size(), 0);
    ASSERT_EQ(ring.put("abcd", 4), 4);
    EXPECT_EQ(ring.size(), 4);
    EXPECT_EQ(ring.put("e", 1), 0);
    char c;
    ASSERT_EQ(ring.get(&c, 1), 1);
    EXPECT_EQ(ring.put("e", 1), 1);
    ring.pop(10);  // never more than the size
    EXPECT_TRUE(ring.empty());
    EXPECT_EQ(ring.get(&c, 1), 0);
}

struct NonblockCase {
    const char* name;
    int state;       // 0 open, 1 closing, 2 closed
    bool buffered;   // bytes in the in ring
    int expected;
};

TEST(ChannelSocket, NonblockingReadByState) {
    const NonblockCase cases[] = {
        {"OpenEmpty", 0, false, 0},
        {"OpenWithData", 0, true, 3},
        {"ClosingEmpty", 1, false, tavosip::ERR_CHANNEL_CLOSED},
        {"ClosingWithData", 1, true, 3},
        {"ClosedWithData", 2, true, tavosip::ERR_CHANNEL_CLOSED},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ChSocketNonblock socket(4, 16);
        if (c.buffered) {
            ASSERT_EQ(socket.onDataArrived("abc", 3), 3);
        }
        if (c.state == 1) {
            socket.setClosing();
        } else if (c.state == 2) {
            socket.close();
        }
        char buf[8];
        EXPECT_EQ(socket.read(buf, sizeof(buf)), c.expected);
    }
}

TEST(ChannelSocket, NonblockingWriteStoresWhatFits) {
    ChSocketNonblock socket(4, 10);
    ASSERT_EQ(socket.write("123456", 6), 6);
    EXPECT_EQ(socket.write("abcdefghij", 10), 4);
    EXPECT_EQ(socket.write("z", 1), 0);
    socket.setClosing();
    EXPECT_EQ(socket.write("z", 1), tavosip::ERR_CHANNEL_NOT_OPEN);
    EXPECT_EQ(socket.onDataArrived("z", 1), tavosip::ERR_CHANNEL_NOT_OPEN);
}

TEST(ChannelSocket, BlockingWriteWaitsForTheSenderAndKeepsOrder) {
    const int capacity = 2000000;
    ChSocketBlock socket(1, capacity);
    std::string data(3000000, '\0');
    for (size_t i = 0; i < data.size(); ++i) {
        data[i] = static_cast<char>(i * 7 + i / 251);
    }
    auto writer = std::async(std::launch::async, [&] { return socket.write(data.data(), static_cast<int>(data.size())); });

    // Drain as the data-session writer does, in place.
    std::string sent;
    while (sent.size() < data.size()) {
        char* run = nullptr;
        const int n = socket.outFront(run);
        if (n == 0) {
            std::this_thread::yield();
            continue;
        }
        const int take = std::min(n, 1000000);
        sent.append(run, static_cast<size_t>(take));
        socket.outPop(take);
    }
    EXPECT_EQ(writer.get(), 3000000);
    EXPECT_TRUE(sent == data);
}

TEST(ChannelSocket, BlockingReadTakesTheNextArrivalOrEndsOnClosing) {
    ChSocketBlock socket(1, 64);
    char buf[4];
    auto reader = std::async(std::launch::async, [&] { return socket.read(buf, sizeof(buf)); });
    // The arrival goes straight into the waiting reader's buffer, at most its length.
    const int delivered = socket.onDataArrived("abcdef", 6);
    const int n = reader.get();
    if (delivered == 6) {
        // The reader had not yet waited: the bytes went through the ring.
        EXPECT_EQ(n, 4);
    } else {
        EXPECT_EQ(delivered, 4);
        EXPECT_EQ(n, 4);
    }
    EXPECT_EQ(std::string(buf, 4), "abcd");

    ChSocketBlock closing(2, 64);
    auto waiting = std::async(std::launch::async, [&] { return closing.read(buf, sizeof(buf)); });
    closing.setClosing();
    const int first = waiting.get();
    EXPECT_TRUE(first == 0 || first == tavosip::ERR_CHANNEL_CLOSED);
    EXPECT_EQ(closing.read(buf, sizeof(buf)), tavosip::ERR_CHANNEL_CLOSED);
}

TEST(ChannelSocket, SetClosingOnAClosedChannelChangesNothing) {
    auto log = pivratest::CaptureTunnelLog();
    ChSocketNonblock socket(6, 16);
    socket.close();
    socket.setClosing();
    EXPECT_TRUE(socket.isClosed());
    EXPECT_FALSE(socket.wasClosing());
    EXPECT_TRUE(log.Contains("Channel(6) was already closed(2)!"));
}

TEST(ChannelSocket, PollLeavesANoticeThatTheNextArrivalAnswers) {
    ChSocketNonblock socket(1, 4);
    tavosip::NotifyWaiting waiting;
    EXPECT_FALSE(socket.rdCheckAndRegisterNotify());
    EXPECT_FALSE(waiting.wait(-1));
    socket.onDataArrived("x", 1);
    EXPECT_TRUE(waiting.wait(0));
    EXPECT_TRUE(waiting.wait(1));  // stays notified

    ChSocketNonblock full(2, 2);
    ASSERT_EQ(full.write("ab", 2), 2);
    tavosip::NotifyWaiting writable;
    EXPECT_FALSE(full.wrCheckAndRegisterNotify());
    full.outPop(1);
    EXPECT_TRUE(writable.wait(0));
}

TEST(NotifyWaiting, ConcurrentWaitersDoNotDisplaceEachOther) {
    {
        // A later select's waiter does not take the earlier one's place.
        ChSocketNonblock socket(1, 4);
        tavosip::NotifyWaiting earlier;
        EXPECT_FALSE(socket.rdCheckAndRegisterNotify());
        tavosip::NotifyWaiting later;
        socket.onDataArrived("x", 1);
        EXPECT_TRUE(earlier.wait(-1));
    }
    {
        // The end of one select leaves the other registered.
        ChSocketNonblock socket(2, 4);
        auto earlier = std::make_unique<tavosip::NotifyWaiting>();
        tavosip::NotifyWaiting later;
        EXPECT_FALSE(socket.rdCheckAndRegisterNotify());
        earlier.reset();
        socket.onDataArrived("y", 1);
        EXPECT_TRUE(later.wait(-1));
    }
}

// The tunnel pump keeps one waiter for its whole life: it is cleared before each readiness
// check, so an arrival after the check ends the next bounded wait at once, and each round's
// notice is used up by that round.
TEST(NotifyWaiting, LongLivedWaiterServesRoundAfterRound) {
    ChSocketNonblock socket(1, 8);
    tavosip::NotifyWaiting pump;
    char scratch[8];
    for (int round = 0; round < 3; ++round) {
        pump.reset();
        EXPECT_FALSE(socket.rdCheckAndRegisterNotify());
        socket.onDataArrived("ab", 2);
        EXPECT_TRUE(pump.waitFor(std::chrono::seconds(30)));
        ASSERT_EQ(socket.read(scratch, sizeof(scratch)), 2);
    }
    EXPECT_FALSE(pump.waitFor(std::chrono::milliseconds(0)));  // the last notice was used
}

} // namespace
