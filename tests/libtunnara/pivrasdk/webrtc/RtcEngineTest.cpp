// The engine adapter over GStreamer's webrtcbin: two real peers in this process, loopback only.

#include <gtest/gtest.h>

#include "RtcTestPeer.h"

using namespace pivrartc;
using namespace pivratest;

namespace {

class RtcEngine : public ::testing::Test {
protected:
    void SetUp() override {
        SetIceLocalAddresses({"127.0.0.1"});
        a = RtcTestPeer::Make("peer-a");
        b = RtcTestPeer::Make("peer-b");
        ASSERT_TRUE(a && b) << "webrtcbin is missing: install gstreamer1.0-plugins-bad and gstreamer1.0-nice";
    }

    // The channel made before the offer, open on both sides.
    void Connect() {
        hello = std::make_shared<RecordingChannelObserver>(a->pc->CreateDataChannel("hello", nullptr));
        ASSERT_TRUE(a->Negotiate(b));
        ASSERT_TRUE(a->WaitConnected());
        ASSERT_TRUE(b->WaitConnected());
        ASSERT_TRUE(hello->events.WaitForEvent("state:open"));
        remoteHello = b->WaitRemoteChannel("hello");
        ASSERT_TRUE(remoteHello) << ::testing::PrintToString(a->events.All()) << ::testing::PrintToString(b->events.All());
        ASSERT_TRUE(remoteHello->events.WaitForEvent("state:open"));
    }

    std::shared_ptr<RtcTestPeer> a;
    std::shared_ptr<RtcTestPeer> b;
    std::shared_ptr<RecordingChannelObserver> hello;
    std::shared_ptr<RecordingChannelObserver> remoteHello;
};

TEST_F(RtcEngine, ChannelMadeBeforeTheOfferCarriesTextAndBinaryBothWays) {
    Connect();
    EXPECT_TRUE(hello->channel->Send(DataBuffer("ping")));
    const std::string binary("\0\x01\xff tail", 8);
    EXPECT_TRUE(remoteHello->channel->Send(DataBuffer(binary, true)));
    EXPECT_TRUE(remoteHello->events.WaitForEvent("text:ping"));
    EXPECT_TRUE(hello->events.WaitForEvent("binary:8:" + binary));
    EXPECT_EQ(a->pc->signaling_state(), SignalingState::kStable);
}

TEST_F(RtcEngine, ChannelsOpenedLaterByEitherSideReachThePeer) {
    Connect();
    auto fromAnswerer = std::make_shared<RecordingChannelObserver>(b->pc->CreateDataChannel("late-b", nullptr));
    auto fromOfferer = std::make_shared<RecordingChannelObserver>(a->pc->CreateDataChannel("late-a", nullptr));
    auto atOfferer = a->WaitRemoteChannel("late-b");
    auto atAnswerer = b->WaitRemoteChannel("late-a");
    ASSERT_TRUE(atOfferer && atAnswerer);
    ASSERT_TRUE(fromAnswerer->events.WaitForEvent("state:open")) << ToString(fromAnswerer->channel->state()) << ::testing::PrintToString(fromAnswerer->events.All());
    ASSERT_TRUE(fromOfferer->events.WaitForEvent("state:open"));
    EXPECT_TRUE(fromAnswerer->channel->Send(DataBuffer("to-a")));
    EXPECT_TRUE(fromOfferer->channel->Send(DataBuffer("to-b")));
    EXPECT_TRUE(atOfferer->events.WaitForEvent("text:to-a"));
    EXPECT_TRUE(atAnswerer->events.WaitForEvent("text:to-b"));
    EXPECT_NE(atOfferer->channel->id(), atAnswerer->channel->id());
}

TEST_F(RtcEngine, SelectedPairNamesBothHostCandidates) {
    Connect();
    struct Collector : StatsCollectorCallback {
        void OnStatsDelivered(const std::shared_ptr<const RtcStatsReport>& r) override {
            report = r;
            events.Push("delivered");
        }
        std::shared_ptr<const RtcStatsReport> report;
        Events events;
    };
    auto collector = std::make_shared<Collector>();
    // The ICE agent names the pair before it reports the connected state.
    a->pc->GetStats(collector);
    ASSERT_TRUE(collector->events.WaitForEvent("delivered"));
    const RtcStats* transport = collector->report->Get("RTCTransport_0_1");
    ASSERT_NE(transport, nullptr);
    const RtcStats* pair = collector->report->Get(transport->GetString("selectedCandidatePairId"));
    ASSERT_NE(pair, nullptr);
    const RtcStats* local = collector->report->Get(pair->GetString("localCandidateId"));
    const RtcStats* remote = collector->report->Get(pair->GetString("remoteCandidateId"));
    ASSERT_TRUE(local && remote);
    EXPECT_EQ(local->type(), "local-candidate");
    EXPECT_EQ(remote->type(), "remote-candidate");
    EXPECT_EQ(local->GetString("candidateType"), "host");
    EXPECT_EQ(local->GetString("ip"), "127.0.0.1");
    EXPECT_NE(local->ToJson().find("\"candidateType\":\"host\""), std::string::npos);
}

TEST_F(RtcEngine, CloseReportsEveryChannelClosedBeforeItReturns) {
    Connect();
    a->pc->Close();
    EXPECT_TRUE(hello->events.Has("state:closing"));
    EXPECT_TRUE(hello->events.Has("state:closed"));
    EXPECT_TRUE(a->events.Has("signaling:closed"));
    EXPECT_TRUE(a->events.Has("ice:closed"));
    EXPECT_FALSE(hello->channel->Send(DataBuffer("late")));
    EXPECT_EQ(a->pc->CreateDataChannel("after", nullptr), nullptr);
    SdpParseError error;
    auto candidate = IceCandidate::Create("0", 0, "candidate:1 1 UDP 1 127.0.0.1 9 typ host", &error);
    EXPECT_FALSE(a->pc->AddIceCandidate(candidate.get()));
}

TEST_F(RtcEngine, ClosingOneChannelClosesItOnBothSides) {
    Connect();
    hello->channel->Close();
    EXPECT_TRUE(hello->events.WaitForEvent("state:closed"));
    EXPECT_TRUE(remoteHello->events.WaitForEvent("state:closed"));
}

TEST_F(RtcEngine, CandidatesNeedARemoteDescription) {
    SdpParseError error;
    auto candidate = IceCandidate::Create("0", 0, "candidate:1 1 UDP 1 127.0.0.1 9 typ host", &error);
    ASSERT_TRUE(candidate);
    EXPECT_FALSE(a->pc->AddIceCandidate(candidate.get()));
}

TEST(RtcEngineConfiguration, RefusesIceServersOfUnknownFormAndTurnWithoutUser) {
    auto thread = std::make_shared<RtcThread>("cfg");
    thread->Start();
    auto factory = CreatePeerConnectionFactory(nullptr, nullptr, thread);
    ASSERT_TRUE(factory);
    struct Case {
        IceServer server;
        bool accepted;
    } cases[] = {
        {{{"stun:127.0.0.1:3478"}, "", ""}, true},
        {{{"turn:127.0.0.1:3478?transport=udp"}, "user", "secret"}, true},
        {{{"turn:127.0.0.1:3478"}, "", ""}, false},
        {{{"http://127.0.0.1"}, "", ""}, false},
        {{{"stun:"}, "", ""}, false},
    };
    for (const auto& c : cases) {
        RtcConfiguration configuration;
        configuration.servers.push_back(c.server);
        RtcError error;
        auto pc = factory->CreatePeerConnection(configuration, std::weak_ptr<PeerConnectionObserver>(), &error);
        EXPECT_EQ(pc != nullptr, c.accepted) << c.server.urls.front() << " " << error.message();
        if (pc) {
            pc->Close();
        }
    }
    thread->Stop();
}

} // namespace
