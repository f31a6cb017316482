// Structural checks of remote descriptions and candidates, ICE server URLs for webrtcbin,
// and the adapter's thread.

#include <gtest/gtest.h>

#include "PivraTestSupport.h"
#include "webrtc/RtcThread.h"
#include "webrtc/SessionDescription.h"
#include "webrtc/gst/GstEngine.h"

using namespace pivrartc;

namespace {

TEST(RtcSessionDescription, AcceptsWellFormedTextOnly) {
    const std::string good = "v=0\r\no=- 1 0 IN IP4 0.0.0.0\r\ns=-\r\nt=0 0\r\n"
                             "m=application 9 UDP/DTLS/SCTP webrtc-datachannel\r\na=mid:data\r\n"
                             "m=video 9 UDP/TLS/RTP/SAVPF 96\r\n";
    struct Case {
        std::string text;
        bool accepted;
    } cases[] = {
        {good, true},
        {"v=0\no=- 1 0 IN IP4 0.0.0.0\ns=-\n", true},
        {"", false},
        {"v=1\r\no=x\r\ns=-\r\n", false},
        {"v=0\r\ns=-\r\n", false},
        {"v=0\r\no=x\r\n", false},
        {"v=0\r\no=x\r\ns=-\r\ngarbage\r\n", false},
        {"v=0\r\no=x\r\ns=-\r\nX=upper\r\n", false},
        {"v=0\r\no=x\r\ns=-\r\nm=\r\n", false},
        {"v=0\r\no=x\r\ns=-\r\n" + std::string(SessionDescription::kMaxSize, 'a'), false},
    };
    for (const auto& c : cases) {
        SdpParseError error;
        const auto description = SessionDescription::Create(SdpType::kOffer, c.text, &error);
        EXPECT_EQ(description != nullptr, c.accepted) << c.text.substr(0, 60);
        EXPECT_EQ(error.description.empty(), c.accepted);
    }
    SdpParseError error;
    const auto description = SessionDescription::Create(SdpType::kAnswer, good, &error);
    ASSERT_TRUE(description);
    EXPECT_EQ(description->mids(), (std::vector<std::string>{"data", ""}));
    EXPECT_EQ(description->type(), "answer");
}

TEST(RtcIceCandidate, AcceptsTheCandidateGrammarOnly) {
    struct Case {
        std::string line;
        bool accepted;
        std::string type;
    } cases[] = {
        {"candidate:1 1 UDP 2015363327 127.0.0.1 50000 typ host", true, "host"},
        {"a=candidate:7 1 udp 505414655 127.0.0.1 49185 typ relay raddr 127.0.0.1 rport 57166", true, "relay"},
        {"candidate:3 1 TCP 1010828287 127.0.0.1 45357 typ host tcptype passive", true, "host"},
        {"candidate:a+b/c 2 udp 1 ::1 0 typ srflx raddr ::1 rport 9 generation 0", true, "srflx"},
        {"candidate:1 1 UDP 1 127.0.0.1 50000 typ host\r\n", true, "host"},
        {"", false, ""},
        {"candidate:", false, ""},
        {"cand:1 1 UDP 1 127.0.0.1 5 typ host", false, ""},
        {"candidate:1 1 UDP 1 127.0.0.1 5 type host", false, ""},
        {"candidate:1 1 SCTP 1 127.0.0.1 5 typ host", false, ""},
        {"candidate:1 1 UDP 1 127.0.0.1 70000 typ host", false, ""},
        {"candidate:1 1 UDP 99999999999 127.0.0.1 5 typ host", false, ""},
        {"candidate:1 0 UDP 1 127.0.0.1 5 typ host", false, ""},
        {"candidate:1 1 UDP 1 127.0.0.1 5 typ nat", false, ""},
        {"candidate:1 1 UDP 1 127.0.0.1 5 typ host raddr", false, ""},
        {"candidate:1 1 UDP 1 127.0.0.1 5 typ host " + std::string(IceCandidate::kMaxLineSize, 'x'), false, ""},
    };
    for (const auto& c : cases) {
        SdpParseError error;
        const auto candidate = IceCandidate::Create("0", 0, c.line, &error);
        EXPECT_EQ(candidate != nullptr, c.accepted) << c.line.substr(0, 80);
        if (candidate) {
            EXPECT_EQ(candidate->candidate_type(), c.type);
            std::string out;
            candidate->ToString(&out);
            EXPECT_EQ(out.rfind("candidate:", 0), 0u);
        }
    }
}

TEST(RtcIceServerUrl, TurnCredentialsAreEscapedIntoTheUri) {
    struct Case {
        std::string url;
        std::optional<std::string> uri;
    } stun[] = {
        {"stun:127.0.0.1:3478", "stun://127.0.0.1:3478"},
        {"stun:127.0.0.1", "stun://127.0.0.1:3478"},
        {"stun://[::1]:9", "stun://[::1]:9"},
        {"stun:", std::nullopt},
        {"stun:127.0.0.1:99999", std::nullopt},
        {"stun:evil@127.0.0.1", std::nullopt},
        {"turn:127.0.0.1", std::nullopt},
    };
    for (const auto& c : stun) {
        EXPECT_EQ(gst::ToGstStunUri(c.url), c.uri) << c.url;
    }
    Case turn[] = {
        {"turn:127.0.0.1:3478?transport=udp", "turn://u%40x:p%3Aa%2Fs%3Fs@127.0.0.1:3478?transport=udp"},
        {"turns:127.0.0.1", "turns://u%40x:p%3Aa%2Fs%3Fs@127.0.0.1:5349"},
        {"turn:", std::nullopt},
        {"stun:127.0.0.1", std::nullopt},
    };
    for (const auto& c : turn) {
        EXPECT_EQ(gst::ToGstTurnUri(c.url, "u@x", "p:a/s?s"), c.uri) << c.url;
    }
}

class Handler : public RtcMessageHandler {
public:
    void OnMessage(RtcMessage* message) override { events.Push(std::to_string(message->message_id)); }
    pivratest::Events events;
};

TEST(RtcThreadTest, RunsInOrderAndDropsWorkForHandlersThatAreGone) {
    RtcThread thread("test");
    ASSERT_TRUE(thread.Start());
    auto kept = std::make_shared<Handler>();
    auto gone = std::make_shared<Handler>();
    pivratest::Events release;
    std::weak_ptr<Handler> watch = gone;
    thread.PostTask([&] { release.WaitForEvent("go"); });
    thread.Post(gone, 9);
    gone.reset();
    thread.Post(kept, 1);
    thread.Post(kept, 2);
    EXPECT_TRUE(watch.expired());
    release.Push("go");
    ASSERT_TRUE(kept->events.WaitFor([](const auto& all) { return all.size() == 2; }));
    EXPECT_EQ(kept->events.All(), (std::vector<std::string>{"1", "2"}));
    bool inline_ = false;
    EXPECT_TRUE(thread.Invoke([&] { inline_ = thread.IsCurrent(); }));
    EXPECT_TRUE(inline_);
    thread.Stop();
    EXPECT_FALSE(thread.Invoke([] {}));
    thread.Post(kept, 3);
    EXPECT_EQ(kept->events.All().size(), 2u);
}

TEST(RtcThreadTest, StoppingFromItsOwnWorkDoesNotWaitForItself) {
    auto thread = std::make_unique<RtcThread>("self");
    thread->Start();
    auto done = std::make_shared<pivratest::Events>();
    RtcThread* raw = thread.release();
    raw->PostTask([raw, done] {
        delete raw;
        done->Push("deleted");
    });
    EXPECT_TRUE(done->WaitForEvent("deleted"));
}

} // namespace
