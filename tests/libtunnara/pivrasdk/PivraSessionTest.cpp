// The signalling session over the real broker with the engine double under its peer
// connections: report filtering, the candidate queue, and what outlives a session.

#include <gtest/gtest.h>

#include <json/reader.h>

#include "PivraBrokerFixture.h"
#include "src/PivraPeerConnectionInternalObserver.h"
#include "src/PivraSession.h"
#include "src/PivraSessionInternalObserver.h"
#include "webrtc/FakeRtcEngine.h"

using namespace pivrasdk;
using namespace pivratest;
using Vantora::Test::MosquittoBroker;

namespace {

// Turns each callback into one "kind:peer" string, so a test can compare the whole sequence of
// reports, order included, with a plain vector. The channel argument is not kept, so this observer
// never prolongs a data channel's life.
class RecordingPeerObserver : public PivraPeerConnectionStateObserver {
public:
    void OnConnected(const std::string& peer) override { events.Push("connected:" + peer); }
    void OnDisconnected(const std::string& peer) override { events.Push("disconnected:" + peer); }
    void OnDataChannel(const std::string& peer, std::shared_ptr<PivraDataChannel>) override {
        events.Push("channel:" + peer);
    }
    Events events;
};

// Pastes the line into the JSON as it stands, so it must hold no quote, backslash or control
// character; what Line() builds meets that. The candidate text sits two levels down, in
// message.candidate.candidate, beside the sdpMid and sdpMLineIndex it belongs to.
std::string CandidatePayload(const std::string& line) {
    return R"({"command":"signaling","type":"candidate","tid":"t","version":"1.5","message":{"candidate":)"
           R"({"sdpMid":"0","sdpMLineIndex":0,"candidate":")" +
           line + R"("}}})";
}

std::string Line(int port) { return "candidate:1 1 UDP 2015363327 127.0.0.1 " + std::to_string(port) + " typ host"; }

// A JSON string may not contain raw line breaks, and SDP ends every line with CR LF. The five
// characters of "v=0", CR, LF become seven, which the JSON reader turns back into the original
// five.
std::string Escaped(const std::string& text) {
    std::string out;
    for (char c : text) {
        if (c == '\r') {
            out += "\\r";
        } else if (c == '\n') {
            out += "\\n";
        } else {
            out += c;
        }
    }
    return out;
}

class PivraSessionOverBroker : public ::testing::Test {
protected:
    void SetUp() override {
        // Taken over before any thread of a session writes to it.
        log = std::make_unique<Vantora::Test::LogCapture>(kSdkLogger);
        START_BROKER(broker);
        // The maker holds its own reference to the factory and hands out that same one on every
        // call, so factory->Last() sees the connections of whichever session the test creates.
        auto fake = factory;
        pivrartc::SetPeerConnectionFactoryMaker(
            [fake](pivrartc::RtcThread*, pivrartc::RtcThread*, std::shared_ptr<pivrartc::RtcThread>) { return fake; });
    }
    // The maker is set through a free function and not on a session, so it would stay in force
    // after this test if it were not cleared here.
    void TearDown() override { pivrartc::SetPeerConnectionFactoryMaker(nullptr); }

    // A session of the given side, attached to a hub connected as `id`.
    std::shared_ptr<PivraSession> Session(SessionType type, const std::string& id, const std::string& password) {
        hubs.push_back(std::make_unique<HubUnderTest>(HubConfig(broker, id, password)));
        // The ASSERT_ macros return without a value and do not compile in a function that returns
        // one, so a failed connect is recorded here and the helper carries on.
        EXPECT_EQ(hubs.back()->Connect(), "success");
        PivraConfig config;
        config.iothub = HubConfig(broker, id, password);
        auto session = PivraSession::Create(config, type);
        session->SetPeerConnectionStateObserver(observer);
        EXPECT_EQ(session->Init(hubs.back()->hub), 0);
        return session;
    }

    // Members are destroyed in reverse order: the log capture first, then the hubs, and the broker
    // last, so a hub still has its broker while it is being torn down.
    MosquittoBroker broker{BrokerOptions()};
    std::shared_ptr<FakeFactory> factory = std::make_shared<FakeFactory>();
    std::shared_ptr<RecordingPeerObserver> observer = std::make_shared<RecordingPeerObserver>();
    std::vector<std::unique_ptr<HubUnderTest>> hubs;
    std::unique_ptr<Vantora::Test::LogCapture> log;
};

// Each row feeds engine states into one connection and then injects a disconnected report past the
// engine. The application must see a given state of the link once, whichever way the repeat
// arrives.
TEST_F(PivraSessionOverBroker, RepeatedReportsReachTheApplicationOnce) {
    using S = pivrartc::IceConnectionState;
    const struct {
        std::vector<S> engine;
        bool repeatConnected;
        std::vector<std::string> reports;
        // An empty line means the row checks no log output.
        const char* line;
        bool closePosted;
    } cases[] = {
        {{S::kConnected}, true, {"connected:devP"}, "Ignore the duplicated connection event.", false},
        {{S::kChecking, S::kFailed, S::kClosed},
         false,
         {"disconnected:devP"},
         "Ingore OnDisconnected call because it has already been called.",
         true},
        {{S::kConnected, S::kDisconnected}, false, {"connected:devP", "disconnected:devP"}, "", true},
    };
    auto session = Session(SessionType::CLIENT, "userA", "pwA");
    for (const auto& c : cases) {
        // All rows use the same peer id, so a new recorder keeps the reports of one row out of the
        // comparison in the next.
        observer = std::make_shared<RecordingPeerObserver>();
        session->SetPeerConnectionStateObserver(observer);
        auto pc = session->CreatePeerConnection("devP");
        ASSERT_TRUE(pc);
        auto fake = factory->Last();
        for (auto state : c.engine) {
            pc->OnIceConnectionChange(state);
        }
        if (c.repeatConnected) {
            // Goes directly to the internal observer, past the engine state handling, so the
            // filter itself has to drop the second CONNECTED.
            pc->GetPeerConnectionInternalObserver()->OnStateChange("devP", PivraPeerConnectionState::CONNECTED);
        }
        // A second disconnected report of the same link changes nothing either.
        pc->GetPeerConnectionInternalObserver()->OnStateChange("devP", PivraPeerConnectionState::DISCONNECTED);
        std::vector<std::string> expected = c.reports;
        // In this row the injected DISCONNECTED is the first one for the link and is therefore
        // reported, giving connected, disconnected. In the other rows the engine states have
        // already produced it and the list stays as written in the table.
        if (c.repeatConnected) {
            expected.push_back("disconnected:devP");
        }
        EXPECT_EQ(observer->events.All(), expected);
        if (*c.line != '\0') {
            EXPECT_TRUE(log->Contains(c.line)) << c.line;
        }
        // The reports above are compared at once, but the engine's Close can come from another
        // thread, so it is waited for.
        if (c.closePosted) {
            EXPECT_TRUE(fake->events.WaitForEvent("closed"));
        }
        session->ClosePeerConnection("devP");
    }
}

// Three candidates arrive before the remote description and are held by the session. The matching
// answer releases them newest first: queued as 1001, 1002, 1003, applied as 1003, 1002, 1001.
TEST_F(PivraSessionOverBroker, CandidatesBeforeTheAnswerAreAppliedAfterItLastFirst) {
    auto session = Session(SessionType::CLIENT, "userA", "pwA");
    auto pc = session->CreatePeerConnection("devP");
    ASSERT_TRUE(pc);
    auto fake = factory->Last();
    const std::string topic = "devices/devP/subdevices/devP/users/userA/signaling";
    for (int port : {1001, 1002, 1003}) {
        session->ProcessCandidate(topic, CandidatePayload(Line(port)));
    }
    EXPECT_TRUE(fake->added_candidates.empty());
    EXPECT_TRUE(log->Contains("PeerConnection is not initialized yet, it just saves the candidate."));
    ASSERT_EQ(pc->OpenPeerConnection(), 0);
    // The fake only stores the offer's observer and never completes the offer, yet the tid is
    // already outstanding once OpenPeerConnection returns. The answer has to carry this tid to be
    // accepted.
    const std::string tid = pc->OutstandingOfferTid();
    ASSERT_FALSE(tid.empty());
    auto answer = [&](const std::string& answerTid) {
        session->ProcessSignalingAnswer(topic, R"({"command":"signaling","type":"answer","tid":")" + answerTid +
                                                   R"(","version":"1.5","message":{"responseCode":200,"sdp":")" +
                                                   Escaped(MinimalSdp()) + R"("}})");
    };
    // An answer that names another offer is dropped; only the outstanding offer's counts.
    answer("not-" + tid);
    EXPECT_TRUE(fake->remote_sdp.empty());
    EXPECT_TRUE(fake->added_candidates.empty());
    answer(tid);
    EXPECT_EQ(fake->remote_sdp, MinimalSdp());
    // The fake refuses candidates while its remote description is empty, so finding them here also
    // proves that the description was set first.
    EXPECT_EQ(fake->added_candidates, (std::vector<std::string>{Line(1003), Line(1002), Line(1001)}));
    // With the answer applied, a later candidate goes straight to the engine. The -1 below
    // confirms that nothing was left in the queue.
    session->ProcessCandidate(topic, CandidatePayload(Line(1004)));
    EXPECT_EQ(fake->added_candidates.back(), Line(1004));
    PivraCandidate left;
    EXPECT_EQ(session->GetRemainingCandidate("devP", left), -1);
}

// On the device side no connection for userA exists when the candidate arrives; the offer creates
// it. The session therefore has to keep the candidate under the peer taken from the topic and add
// it after the offer's description.
TEST_F(PivraSessionOverBroker, CandidatesBeforeTheOfferGoInWithIt) {
    auto session = Session(SessionType::DEVICE, "devP", "pwP");
    const std::string topic = "corvela/devices/devP/subdevices/devP/users/userA/signaling";
    session->ProcessCandidate(topic, CandidatePayload(Line(2001)));
    session->ProcessSignalingOffer(topic, R"({"command":"signaling","type":"offer","tid":"o","version":"1.5",)"
                                          R"("message":{"id":"","password":"","iceServers":null,"sdp":")" +
                                              Escaped(MinimalSdp()) + R"("}})");
    auto fake = factory->Last();
    // Last() is null until the offer has made the session create a connection.
    ASSERT_TRUE(fake);
    EXPECT_TRUE(fake->pending_answer);
    EXPECT_EQ(fake->added_candidates, std::vector<std::string>{Line(2001)});
}

TEST_F(PivraSessionOverBroker, ObserversOutlivingTheSessionReachNothing) {
    auto session = Session(SessionType::CLIENT, "userA", "pwA");
    auto pc = session->CreatePeerConnection("devP");
    ASSERT_TRUE(pc);
    auto internal = pc->GetPeerConnectionInternalObserver();
    auto hubObserver = hubs.back()->hub->GetSessionObserver();
    ASSERT_TRUE(hubObserver);
    // Only the growth after the reset matters, so reports made while the session was alive do not
    // disturb the check.
    const size_t before = observer->events.All().size();
    session.reset();
    internal->OnStateChange("devP", PivraPeerConnectionState::FAILED);
    EXPECT_EQ(internal->SendSdpMessage("devP", MinimalSdp(), "t", nullptr), -1);
    // The topic and payload have the form a living client session accepts, as in the candidate
    // test above, so the message is not ignored merely for being malformed.
    hubObserver->OnMessageArrived(nullptr, nullptr, "devices/devP/subdevices/devP/users/userA/signaling",
                                  CandidatePayload(Line(3001)));
    EXPECT_EQ(observer->events.All().size(), before);
}

TEST(PivraSession, WillMessageAnnouncesEveryChannelOffline) {
    auto session = PivraSession::Create(PivraConfig{}, SessionType::DEVICE);
    for (int count : {0, 2}) {
        Json::Value root;
        std::istringstream in(session->_MakeWillingMessage(count));
        std::string errors;
        ASSERT_TRUE(Json::parseFromStream(Json::CharReaderBuilder(), in, &root, &errors));
        EXPECT_EQ(root["command"].asString(), "deviceConnection");
        // Checked with isMember because root["tid"] on a non-const Json::Value would add the
        // member it looks up.
        EXPECT_FALSE(root.isMember("tid"));
        EXPECT_FALSE(root.isMember("version"));
        EXPECT_EQ(root["message"]["device"].asString(), "offLine");
        EXPECT_EQ(root["message"]["maxChannel"].asInt(), count);
        if (count == 0) {
            EXPECT_TRUE(root["message"]["subdevices"].isNull());
        } else {
            // The size is asserted before indexing, since an index past the end would add a null
            // element. Channels count from 1, so with two of them element 1 carries channel 2.
            ASSERT_EQ(root["message"]["subdevices"].size(), 2u);
            EXPECT_EQ(root["message"]["subdevices"][1]["channel"].asInt(), 2);
            EXPECT_EQ(root["message"]["subdevices"][1]["status"].asString(), "offLine");
        }
    }
}

// The peer id becomes one level of an MQTT topic. A slash would add a level, "+" matches any
// single level and "#" matches everything below, so such an id would reach beyond one peer.
TEST(PivraSession, PeerIdsThatWouldWidenTopicsAreRefused) {
    auto session = PivraSession::Create(PivraConfig{}, SessionType::CLIENT);
    session->SetPeerConnectionStateObserver(std::make_shared<RecordingPeerObserver>());
    for (const char* id : {"", "dev/other", "+", "#", "dev+"}) {
        EXPECT_EQ(session->CreatePeerConnection(id), nullptr) << id;
    }
}

} // namespace
