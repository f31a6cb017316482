// Two peer connections of the SDK over the real engine, signalled in-process: direct over
// loopback, and relayed through a coturn server when host candidates are denied.

#include <gtest/gtest.h>

#include <deque>

#include "PivraTestSupport.h"
#include "TurnServer.h"
#include "src/PivraPeerConnection.h"

using namespace pivrasdk;
using namespace pivratest;

namespace {

// Carries one side's offer or answer and candidates straight to the other side.
class Link : public PivraPeerConnectionInternalObserverInterface {
public:
    explicit Link(bool offerer) : offerer_(offerer) {}

    void OnStateChange(const std::string&, PivraPeerConnectionState state) override {
        events.Push("state:" + std::to_string(static_cast<int>(state)));
    }
    int SendSdpMessage(const std::string&, const std::string& sdp, const std::string& tid,
                       PivraActionObserver*) override {
        auto peer = other.lock();
        if (!peer) {
            return -1;
        }
        const int result = offerer_ ? peer->ProcessSignalingOffer(tid, sdp) : peer->ProcessSignalingAnswer(tid, sdp);
        // Both run on this side's signalling thread, so no candidate slips between them.
        while (!queued_.empty()) {
            const auto& [mid, index, line] = queued_.front();
            peer->ProcessCandidate(mid, index, line);
            queued_.pop_front();
        }
        return result;
    }
    void OnCandidate(const std::string&, const std::string& mid, int index, const std::string& line) override {
        events.Push(line.find("typ relay") != std::string::npos ? "candidate:relay" : "candidate:other");
        auto peer = other.lock();
        if (peer && peer->HasRemoteDescription()) {
            peer->ProcessCandidate(mid, index, line);
        } else {
            queued_.emplace_back(mid, index, line);
        }
    }
    void OnAddVideoTrack(std::shared_ptr<pivrartc::MediaStreamTrackInterface>) override {}
    void OnDataChannel(const std::string&, std::shared_ptr<PivraDataChannel> channel) override {
        {
            std::lock_guard<std::mutex> lock(mutex);
            channels.push_back(channel);
        }
        events.Push("channel:" + channel->label());
    }

    std::weak_ptr<PivraPeerConnection> other;
    Events events;
    std::mutex mutex;
    std::vector<std::shared_ptr<PivraDataChannel>> channels;

private:
    bool offerer_;
    std::deque<std::tuple<std::string, int, std::string>> queued_;
};

class Receiver : public PivraDataChannelObserver {
public:
    explicit Receiver(std::shared_ptr<PivraDataChannel> channel) : PivraDataChannelObserver(std::move(channel)) {
        Register();
    }
    ~Receiver() override { Unregister(); }
    using PivraDataChannelObserver::OnStateChange;
    void OnStateChange(int, const std::string&, PivraDataChannelState state) override {
        events.Push("state:" + std::to_string(static_cast<int>(state)));
    }
    void OnRecvMessage(const char* data, int len) override { events.Push(std::string(data, static_cast<size_t>(len))); }
    Events events;
};

class Action : public PivraActionObserver {
public:
    void OnSuccess() override { events.Push("success"); }
    void OnFailure() override { events.Push("failure"); }
    Events events;
};

struct Side {
    explicit Side(const std::string& name, const PivraConfig::P2p& config, bool offerer)
        : thread(std::make_shared<pivrartc::RtcThread>(name)), link(std::make_shared<Link>(offerer)),
          pc(PivraPeerConnection::Create(config)) {
        thread->Start();
        factory = pivrartc::CreatePeerConnectionFactory(nullptr, nullptr, thread);
    }
    ~Side() {
        if (pc) {
            pc->ClosePeerConnection();
        }
        pc.reset();
        thread->Stop();
    }
    std::shared_ptr<pivrartc::RtcThread> thread;
    std::shared_ptr<pivrartc::PeerConnectionFactoryInterface> factory;
    std::shared_ptr<Link> link;
    std::shared_ptr<PivraPeerConnection> pc;
};

class PivraLink : public ::testing::Test {
protected:
    void SetUp() override { pivrartc::SetIceLocalAddresses({"127.0.0.1"}); }

    void Connect(const PivraConfig::P2p& config) {
        client = std::make_unique<Side>("link-client", config, true);
        device = std::make_unique<Side>("link-device", config, false);
        ASSERT_TRUE(client->factory && device->factory);
        ASSERT_TRUE(client->pc->InitializePeerConnection("device", client->factory, client->link));
        ASSERT_TRUE(device->pc->InitializePeerConnection("client", device->factory, device->link));
        client->link->other = device->pc;
        device->link->other = client->pc;
        auto action = std::make_shared<Action>();
        ASSERT_EQ(client->pc->OpenPeerConnection(action), 0);
        ASSERT_TRUE(action->events.WaitForEvent("success"));
        ASSERT_TRUE(client->link->events.WaitForEvent("state:2"));
        ASSERT_TRUE(device->link->events.WaitForEvent("state:2"));
    }

    std::unique_ptr<Side> client;
    std::unique_ptr<Side> device;
};

TEST_F(PivraLink, DirectLinkCarriesChannelsBothWaysAndReportsDirect) {
    Connect({});
    auto local = client->pc->OpenDataChannel("tunnel");
    ASSERT_TRUE(local);
    auto sender = std::make_shared<Receiver>(local);
    ASSERT_TRUE(device->link->events.WaitForEvent("channel:tunnel"));
    std::shared_ptr<PivraDataChannel> remote;
    {
        std::lock_guard<std::mutex> lock(device->link->mutex);
        remote = device->link->channels.front();
    }
    auto receiver = std::make_shared<Receiver>(remote);
    ASSERT_TRUE(sender->events.WaitForEvent("state:1"));
    EXPECT_TRUE(local->Send("to-device"));
    EXPECT_TRUE(remote->Send("to-client", 9));
    EXPECT_TRUE(receiver->events.WaitForEvent("to-device"));
    EXPECT_TRUE(sender->events.WaitForEvent("to-client"));
    EXPECT_EQ(client->pc->GetLastConnectionType(), 1);
    EXPECT_EQ(device->pc->GetLastConnectionType(), 1);
    EXPECT_NE(client->pc->GetSelectedLocalCandidate().find("127.0.0.1"), std::string::npos);

    client->pc->ClosePeerConnection();
    EXPECT_TRUE(sender->events.Has("state:3"));
    EXPECT_TRUE(client->link->events.Has("state:5"));
    EXPECT_FALSE(client->pc->IsConnected());
    EXPECT_EQ(client->pc->GetLastConnectionType(), 0);
}

TEST_F(PivraLink, HostCandidatesDeniedTheLinkRunsThroughTheRelay) {
    Vantora::Test::TurnServer turn;
    START_TURN_SERVER(turn);
    PivraConfig::P2p config;
    config.turn.url = turn.TurnUrl();
    config.turn.id = turn.options().user;
    config.turn.credential = turn.options().password;
    config.deny_candidates = {"typ host", "typ srflx"};
    Connect(config);
    EXPECT_TRUE(client->link->events.Has("candidate:relay"));
    EXPECT_FALSE(client->link->events.Has("candidate:other"));
    EXPECT_EQ(client->pc->GetLastConnectionType(), 2);
    EXPECT_EQ(device->pc->GetLastConnectionType(), 2);
}

} // namespace
