// The peer connection against the engine double: configuration, deny list, state reports,
// offer and answer bookkeeping, statistics.

#include <gtest/gtest.h>

#include "PivraTestSupport.h"
#include "FakeRtcEngine.h"
#include "src/PivraPeerConnection.h"

using namespace pivrasdk;
using namespace pivratest;

namespace {

class RecordingInternalObserver : public PivraPeerConnectionInternalObserverInterface {
public:
    void OnStateChange(const std::string& peer, PivraPeerConnectionState state) override {
        events.Push("state:" + std::to_string(static_cast<int>(state)));
    }
    int SendSdpMessage(const std::string& peer, const std::string& sdp, const std::string& tid,
                       PivraActionObserver*) override {
        events.Push("sdp:" + tid);
        return sendResult;
    }
    void OnCandidate(const std::string& peer, const std::string& mid, int index, const std::string& line) override {
        events.Push("candidate:" + line);
    }
    void OnAddVideoTrack(std::shared_ptr<pivrartc::MediaStreamTrackInterface>) override {}
    void OnDataChannel(const std::string& peer, std::shared_ptr<PivraDataChannel> channel) override {
        channels.push_back(channel);
        events.Push("channel:" + channel->label());
    }
    Events events;
    int sendResult = 0;
    std::vector<std::shared_ptr<PivraDataChannel>> channels;
};

class RecordingAction : public PivraActionObserver {
public:
    void OnSuccess() override { events.Push("success"); }
    void OnFailure() override { events.Push("failure"); }
    Events events;
};

struct Rig {
    explicit Rig(PivraConfig::P2p config = {}) : pc(PivraPeerConnection::Create(std::move(config))) {
        EXPECT_TRUE(pc->InitializePeerConnection("dev-1", factory, observer));
        fake = factory->Last();
    }
    std::shared_ptr<FakeFactory> factory = std::make_shared<FakeFactory>();
    std::shared_ptr<RecordingInternalObserver> observer = std::make_shared<RecordingInternalObserver>();
    std::shared_ptr<PivraPeerConnection> pc;
    std::shared_ptr<FakePeerConnection> fake;
};

std::unique_ptr<pivrartc::IceCandidate> Candidate(const std::string& line) {
    pivrartc::SdpParseError error;
    return pivrartc::IceCandidate::Create("0", 0, line, &error);
}

TEST(PivraPeerConnection, IceServersFollowTheConfiguredStunAndTurn) {
    struct Case {
        std::string stun;
        std::string turn;
        std::vector<std::string> urls;
    } cases[] = {
        {"", "", {}},
        {"stun:127.0.0.1:3478", "", {"stun:127.0.0.1:3478"}},
        {"", "turn:127.0.0.1:3478", {"turn:127.0.0.1:3478"}},
        {"stun:127.0.0.1:1", "turn:127.0.0.1:2", {"stun:127.0.0.1:1", "turn:127.0.0.1:2"}},
    };
    for (const auto& c : cases) {
        PivraConfig::P2p config;
        config.stun_url = c.stun;
        config.turn.url = c.turn;
        config.turn.id = "user";
        config.turn.credential = "secret";
        Rig rig(config);
        const auto& servers = rig.fake->configuration.servers;
        ASSERT_EQ(servers.size(), c.urls.size());
        for (size_t i = 0; i < servers.size(); ++i) {
            EXPECT_EQ(servers[i].urls, std::vector<std::string>{c.urls[i]});
            const bool turn = c.urls[i].rfind("turn:", 0) == 0;
            EXPECT_EQ(servers[i].username, turn ? "user" : "");
            EXPECT_EQ(servers[i].password, turn ? "secret" : "");
        }
        EXPECT_EQ(rig.fake->configuration.sdp_semantics, pivrartc::SdpSemantics::kUnifiedPlan);
        EXPECT_EQ(rig.fake->configuration.enable_dtls_srtp, std::optional<bool>(true));
    }
}

TEST(PivraPeerConnection, DenyListDropsLocalCandidatesByPlainSubstring) {
    const std::string host = "candidate:1 1 UDP 2015363327 192.168.0.12 50000 typ host";
    const std::string relay = "candidate:2 1 UDP 33562367 10.0.0.5 60000 typ relay raddr 0.0.0.0 rport 0";
    struct Case {
        std::vector<std::string> deny;
        std::string line;
        bool sent;
    } cases[] = {
        {{}, host, true},
        {{"192.168.0.1"}, host, false},  // a longer address that begins with the entry
        {{"192.168.0.12"}, relay, true},
        {{"typ host"}, host, false},
        {{"typ host"}, relay, true},
        {{"TYP HOST"}, host, true},
        {{""}, relay, false},
        {{"10.9.9.9", "typ relay"}, relay, false},
    };
    for (const auto& c : cases) {
        PivraConfig::P2p config;
        config.deny_candidates = c.deny;
        Rig rig(config);
        rig.pc->OnIceCandidate(Candidate(c.line).get());
        EXPECT_EQ(rig.observer->events.Has("candidate:" + c.line), c.sent) << c.line;
    }
}

TEST(PivraPeerConnection, RemoteHelloChannelStaysInsideOthersGetTheirLimits) {
    PivraConfig::P2p config;
    config.max_send_buffer_size = 5 * 1024 * 1024;
    config.busy_send_buffer_size = 3 * 1024 * 1024;
    Rig rig(config);
    rig.pc->OnDataChannel(std::make_shared<FakeDataChannel>(HELLO_CHANNEL_NAME));
    rig.pc->OnDataChannel(std::make_shared<FakeDataChannel>("tunnel"));
    EXPECT_EQ(rig.observer->events.All(), std::vector<std::string>{"channel:tunnel"});
    ASSERT_EQ(rig.observer->channels.size(), 1u);
    EXPECT_EQ(rig.observer->channels[0]->GetMaxSendBufferSize(), config.max_send_buffer_size);
    EXPECT_EQ(rig.observer->channels[0]->GetBusySendBufferSize(), config.busy_send_buffer_size);
}

TEST(PivraPeerConnection, IceStatesReachTheObserverOnceEach) {
    using S = pivrartc::IceConnectionState;
    struct Case {
        std::vector<S> states;
        std::vector<std::string> reports;
        PivraPeerConnectionState last;
        bool connected;
    } cases[] = {
        {{S::kChecking, S::kConnected, S::kConnected}, {"state:1", "state:2"}, PivraPeerConnectionState::CONNECTED, true},
        {{S::kConnected, S::kCompleted}, {"state:2"}, PivraPeerConnectionState::COMPLETED, true},
        {{S::kConnected, S::kCompleted, S::kDisconnected}, {"state:2", "state:4"},
         PivraPeerConnectionState::DISCONNECTED, false},
        {{S::kChecking, S::kFailed, S::kClosed}, {"state:1", "state:3", "state:5"}, PivraPeerConnectionState::CLOSED,
         false},
    };
    for (const auto& c : cases) {
        Rig rig;
        Vantora::Test::LogCapture log(pivratest::kSdkLogger);
        for (auto state : c.states) {
            rig.pc->OnIceConnectionChange(state);
        }
        EXPECT_EQ(rig.observer->events.All(), c.reports);
        EXPECT_EQ(rig.pc->GetState(), c.last);
        EXPECT_EQ(rig.pc->IsConnected(), c.connected);
        EXPECT_EQ(log.Contains("same state : 2"), c.states.size() == 3 && c.states[2] == S::kConnected);
    }
}

TEST(PivraPeerConnection, OfferGoesOutWithTheHelloChannelAndReportsItsFate) {
    for (int sendResult : {0, 1}) {
        Rig rig;
        rig.observer->sendResult = sendResult;
        auto action = std::make_shared<RecordingAction>();
        ASSERT_EQ(rig.pc->OpenPeerConnection(action), 0);
        ASSERT_EQ(rig.fake->channels.size(), 1u);
        EXPECT_EQ(rig.fake->channels[0]->label(), HELLO_CHANNEL_NAME);
        ASSERT_TRUE(rig.fake->pending_offer);
        pivrartc::SdpParseError error;
        rig.fake->pending_offer->OnSuccess(
            pivrartc::SessionDescription::Create(pivrartc::SdpType::kOffer, MinimalSdp(), &error));
        EXPECT_EQ(rig.fake->local_sdp, MinimalSdp());
        EXPECT_EQ(action->events.All(), std::vector<std::string>{sendResult == 0 ? "success" : "failure"});
    }
}

TEST(PivraPeerConnection, AnswerForgetsItsObserverARefusalFailsItOnce) {
    Rig rig;
    auto action = std::make_shared<RecordingAction>();
    ASSERT_EQ(rig.pc->OpenPeerConnection(action), 0);
    // The tid travels with the offer; take it from what was sent.
    pivrartc::SdpParseError error;
    rig.fake->pending_offer->OnSuccess(
        pivrartc::SessionDescription::Create(pivrartc::SdpType::kOffer, MinimalSdp(), &error));
    const std::string sent = rig.observer->events.All().back();
    const std::string offerTid = sent.substr(4);

    Vantora::Test::LogCapture log(pivratest::kSdkLogger);
    EXPECT_EQ(rig.pc->ProcessSignalingAnswer(offerTid, "not sdp"), -1);
    rig.pc->ProcessSignalingAnswerError(offerTid, "refused");
    EXPECT_TRUE(log.Contains("Not found callback"));
    EXPECT_EQ(action->events.All(), std::vector<std::string>{"success"});

    Rig refused;
    auto second = std::make_shared<RecordingAction>();
    ASSERT_EQ(refused.pc->OpenPeerConnection(second), 0);
    refused.fake->pending_offer->OnSuccess(
        pivrartc::SessionDescription::Create(pivrartc::SdpType::kOffer, MinimalSdp(), &error));
    const std::string refusedTid = refused.observer->events.All().back().substr(4);
    refused.pc->ProcessSignalingAnswerError(refusedTid, "refused");
    refused.pc->ProcessSignalingAnswerError(refusedTid, "refused");
    EXPECT_EQ(second->events.All(), (std::vector<std::string>{"success", "failure"}));
}

TEST(PivraPeerConnection, LateEngineAnswersReachNoDestroyedObserver) {
    Rig rig;
    auto action = std::make_shared<RecordingAction>();
    ASSERT_EQ(rig.pc->OpenPeerConnection(action), 0);
    auto pending = rig.fake->pending_offer;
    rig.pc.reset();
    action.reset();
    pivrartc::SdpParseError error;
    pending->OnSuccess(pivrartc::SessionDescription::Create(pivrartc::SdpType::kOffer, MinimalSdp(), &error));
    pending->OnFailure(pivrartc::RtcError(pivrartc::RtcErrorType::kInternalError, "late"));
    EXPECT_TRUE(rig.observer->events.All().empty());
}

TEST(PivraPeerConnection, CandidatesAreParsedAndRefusedOnceClosed) {
    Rig rig;
    EXPECT_EQ(rig.pc->ProcessSignalingOffer("t1", MinimalSdp()), 0);
    EXPECT_EQ(rig.fake->remote_sdp, MinimalSdp());
    EXPECT_TRUE(rig.fake->pending_answer);
    const std::string line = "candidate:1 1 UDP 2015363327 127.0.0.1 50000 typ host";
    EXPECT_EQ(rig.pc->ProcessCandidate("0", 0, line), 0);
    EXPECT_EQ(rig.fake->added_candidates, std::vector<std::string>{line});
    EXPECT_EQ(rig.pc->ProcessCandidate("0", 0, "candidate:broken"), -1);
    EXPECT_EQ(rig.pc->ProcessSignalingOffer("t2", "v=1"), -1);
    rig.pc->ClosePeerConnection();
    Vantora::Test::LogCapture log(pivratest::kSdkLogger);
    EXPECT_EQ(rig.pc->ProcessCandidate("0", 0, line), -1);
    EXPECT_TRUE(log.Contains("PeerConnection is alreay closed"));
}

TEST(PivraPeerConnection, RefusedEngineConnectionFailsInitialisation) {
    auto factory = std::make_shared<FakeFactory>();
    factory->refuse = true;
    auto pc = PivraPeerConnection::Create({});
    EXPECT_FALSE(pc->InitializePeerConnection("dev", factory, std::make_shared<RecordingInternalObserver>()));
    EXPECT_EQ(pc->OpenPeerConnection(), -1);
}

TEST(PivraStats, ConnectionTypeFollowsTheCandidateTypes) {
    struct Case {
        std::string local;
        std::string remote;
        int type;
    } cases[] = {
        {"relay", "host", 2}, {"srflx", "srflx", 1}, {"host", "RELAY", 2}, {"prflx", "host", 1},
        {"", "host", 0},      {"host", "", 0},       {"relayed", "x", 2},
    };
    for (const auto& c : cases) {
        PivraStats stats;
        PivraCandidateStats local;
        local.candidate_type = c.local;
        PivraCandidateStats remote;
        remote.candidate_type = c.remote;
        stats.SetLocalCandidate(local);
        stats.SetRemoteCandidate(remote);
        EXPECT_EQ(stats.GetConnectionType(), c.type) << c.local << "/" << c.remote;
        EXPECT_EQ(stats.GetBytesSent(), 0u);
        EXPECT_EQ(stats.GetBytesReceived(), 0u);
    }
}

TEST(PivraStats, CollectionReadsTheSelectedPairOfTheReport) {
    Rig rig;
    rig.pc->OnIceConnectionChange(pivrartc::IceConnectionState::kConnected);
    rig.fake->stats = PairReport("relay", "host");
    const auto stats = rig.pc->GetStats();
    EXPECT_EQ(stats.GetLocalCandidate().candidate_type, "relay");
    EXPECT_EQ(stats.GetRemoteCandidate().port, 6000);
    EXPECT_TRUE(stats.GetRemoteCandidate().is_remote);
    EXPECT_EQ(rig.pc->GetLastConnectionType(), 2);
    EXPECT_NE(rig.pc->GetSelectedLocalCandidate().find("\"candidateType\":\"relay\""), std::string::npos);

    // A report without the selected pair leaves the last type and texts as they were.
    rig.fake->stats = std::make_shared<pivrartc::RtcStatsReport>();
    EXPECT_EQ(rig.pc->GetStats().GetLocalCandidate().candidate_type, "");
    EXPECT_EQ(rig.pc->GetLastConnectionType(), 2);
    rig.pc->OnIceConnectionChange(pivrartc::IceConnectionState::kDisconnected);
    EXPECT_FALSE(rig.pc->IsGatheringStats());
}

} // namespace
