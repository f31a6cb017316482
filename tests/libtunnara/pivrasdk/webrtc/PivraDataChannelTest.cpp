#include <gtest/gtest.h>

#include <thread>

#include "PivraTestSupport.h"
#include "FakeRtcEngine.h"
#include "src/PivraDataChannel.h"

using namespace pivrasdk;
using namespace pivratest;

namespace {

constexpr uint64_t MiB = 1024 * 1024;

// Records what reaches a channel observer, and on which thread.
class Recorder : public PivraDataChannelObserver {
public:
    explicit Recorder(std::shared_ptr<PivraDataChannel> channel) : PivraDataChannelObserver(std::move(channel)) {
        Register();
    }
    ~Recorder() override { Unregister(); }

    void OnStateChange(int id, const std::string& label, PivraDataChannelState state) override {
        events.Push("state:" + std::to_string(static_cast<int>(state)));
    }
    void OnRecvMessage(const char* data, int len) override {
        thread = std::this_thread::get_id();
        if (release != nullptr) {
            entered.Push("in");
            release->WaitForEvent("go");
        }
        events.Push("message:" + std::string(data, static_cast<size_t>(len)));
    }
    using PivraDataChannelObserver::OnStateChange;

    Events events;
    Events entered;
    // Set, it holds the first message until "go" arrives there.
    Events* release = nullptr;
    std::thread::id thread;
};

struct Channel {
    std::shared_ptr<FakeDataChannel> fake = std::make_shared<FakeDataChannel>("chan", 7);
    std::shared_ptr<PivraDataChannel> channel = std::make_shared<PivraDataChannel>(fake);
};

TEST(PivraDataChannel, RefusesASendThatWouldPassTheCapAndNeverWrites) {
    const uint64_t M = MiB;  // the lowest maximum
    struct Case {
        uint64_t queued;
        int64_t length;
        bool accepted;
    } cases[] = {
        {0, static_cast<int64_t>(M), true},
        {0, static_cast<int64_t>(M) + 1, false},
        {1000, static_cast<int64_t>(M) - 1000, true},
        {1000, static_cast<int64_t>(M) - 999, false},
        {M, 0, true},
        {M + 1, 0, false},
        {0, -1, false},
    };
    for (const auto& c : cases) {
        Channel ch;
        ch.channel->SetMaxSendBufferSize(0);
        ch.fake->buffered_ = c.queued;
        const std::string bytes(c.length > 0 ? static_cast<size_t>(c.length) : 0, 'x');
        EXPECT_EQ(ch.channel->Send(bytes.data(), static_cast<int>(c.length)), c.accepted)
            << "queued " << c.queued << " length " << c.length;
        EXPECT_EQ(ch.fake->Sent().size(), c.accepted ? 1u : 0u);
    }
}

TEST(PivraDataChannel, LimitsStayBetweenOneAndTwelveMebibytes) {
    struct Case {
        uint64_t max;
        uint64_t busy;
        uint64_t expectedMax;
        uint64_t expectedBusy;
    } cases[] = {
        {0, 0, MiB, MiB},
        {100 * MiB, 512 * 1024, 12 * MiB, MiB},
        {12 * MiB, 2 * MiB, 12 * MiB, 2 * MiB},
        {12 * MiB, 20 * MiB, 12 * MiB, 12 * MiB},
        {5 * MiB, 8 * MiB, 5 * MiB, 5 * MiB},
    };
    for (const auto& c : cases) {
        Channel ch;
        ch.channel->SetMaxSendBufferSize(c.max);
        ch.channel->SetBusySendBufferSize(c.busy);
        EXPECT_EQ(ch.channel->GetMaxSendBufferSize(), c.expectedMax);
        EXPECT_EQ(ch.channel->GetBusySendBufferSize(), c.expectedBusy);
    }
}

TEST(PivraDataChannel, BusyDescribesTheQueueBeforeTheLastSendAndClearsOnClose) {
    Channel ch;
    ch.fake->buffered_ = BUSY_SEND_BUFFER_SIZE_ + 1;
    EXPECT_FALSE(ch.channel->IsBusy());
    EXPECT_TRUE(ch.channel->Send("text"));
    EXPECT_TRUE(ch.channel->IsBusy());
    ch.fake->SetState(pivrartc::DataState::kOpen);
    ch.channel->Close();
    EXPECT_FALSE(ch.channel->IsBusy());
    EXPECT_EQ(ch.channel->BufferedAmount(), BUSY_SEND_BUFFER_SIZE_ + 1);
    EXPECT_TRUE(ch.channel->IsBusy());
    ch.fake->buffered_ = BUSY_SEND_BUFFER_SIZE_;
    ch.channel->BufferedAmount();
    EXPECT_FALSE(ch.channel->IsBusy());
}

TEST(PivraDataChannel, TextAndBinaryArriveAsBytesOnTheChannelsOwnThread) {
    Channel ch;
    auto recorder = std::make_shared<Recorder>(ch.channel);
    ch.fake->Deliver(pivrartc::DataBuffer("text"));
    ch.fake->Deliver(pivrartc::DataBuffer(std::string("\0bin", 4), true));
    ASSERT_TRUE(recorder->events.WaitFor([](const auto& all) { return all.size() == 2; }));
    EXPECT_EQ(recorder->events.All(), (std::vector<std::string>{"message:text", std::string("message:\0bin", 12)}));
    EXPECT_NE(recorder->thread, std::this_thread::get_id());
    EXPECT_EQ(ch.fake->Sent().size(), 0u);
    ch.channel->Send("t");
    ch.channel->Send("b", 1);
    const auto sent = ch.fake->Sent();
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_FALSE(sent[0].binary);
    EXPECT_TRUE(sent[1].binary);
}

TEST(PivraDataChannel, OnlyOpenAndClosedReachTheObserver) {
    Channel ch;
    auto recorder = std::make_shared<Recorder>(ch.channel);
    for (auto state : {pivrartc::DataState::kConnecting, pivrartc::DataState::kOpen, pivrartc::DataState::kClosing,
                       pivrartc::DataState::kClosed}) {
        ch.fake->SetState(state);
        EXPECT_EQ(static_cast<int>(ch.channel->GetState()), static_cast<int>(state));
    }
    EXPECT_EQ(recorder->events.All(), (std::vector<std::string>{"state:1", "state:3"}));
}

TEST(PivraDataChannel, MessagesQueuedWhenTheObserverGoesNeverReachIt) {
    Channel ch;
    Events release;
    auto first = std::make_shared<Recorder>(ch.channel);
    first->release = &release;
    ch.fake->Deliver(pivrartc::DataBuffer("one"));
    ASSERT_TRUE(first->entered.WaitForEvent("in"));
    ch.fake->Deliver(pivrartc::DataBuffer("two"));
    std::thread unregister([&] { first.reset(); });
    release.Push("go");
    unregister.join();
    auto second = std::make_shared<Recorder>(ch.channel);
    ch.fake->Deliver(pivrartc::DataBuffer("three"));
    ASSERT_TRUE(second->events.WaitForEvent("message:three"));
    EXPECT_EQ(second->events.All(), std::vector<std::string>{"message:three"});
}

TEST(PivraDataChannel, CloseReturnsAtOnceAndClosedWaitsForTheEngine) {
    Channel ch;
    ch.fake->SetState(pivrartc::DataState::kOpen);
    auto recorder = std::make_shared<Recorder>(ch.channel);
    ch.fake->HoldClose();
    ch.channel->Close();
    ASSERT_TRUE(ch.fake->WaitInClose());
    EXPECT_TRUE(ch.channel->IsCloseProcessing());
    std::thread engine([&] { ch.fake->SetState(pivrartc::DataState::kClosed); });
    EXPECT_FALSE(recorder->events.Has("state:3"));
    ch.fake->ReleaseClose();
    engine.join();
    EXPECT_TRUE(recorder->events.Has("state:3"));
    EXPECT_EQ(ch.fake->closes_.load(), 1);
    ch.channel->Close();  // already closed: no second close reaches the engine
    recorder.reset();
    ch.channel.reset();
    EXPECT_EQ(ch.fake->closes_.load(), 1);
}

} // namespace
