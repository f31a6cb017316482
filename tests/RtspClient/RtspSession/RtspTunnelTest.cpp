/*
 * Plays the server side of RTSP tunnelled over HTTP and checks what the client sends and how it
 * takes the answers. A request written to the socket makes it open a GET connection and, once that
 * is accepted, a POST connection; requests then travel Base64-encoded on the POST and replies come
 * back as plain text on the GET. The callbacks hand each answer to a latch, on which the test
 * waits. Tests that reach the POST answer the GET first.
 */
#include "DigestAuth.h"
#include "RtspHttpSocket.h"
#include "RtspHttpSslSocket.h"
#include "RtspTestPeer.h"
#include "TextCodec.h"
#include "TestPaths.h"
#include "RtspTestServer.h"

#include <gtest/gtest.h>

using namespace Vantora::Test;
using namespace Vantora::Rtsp;

namespace {

using ResponsePtr = std::shared_ptr<RtspSocketResponse>;

// One Base64-encoded request from the POST connection, decoded group by group (each
// request is encoded on its own, so its text ends on a group boundary).
std::string ReadTunnelRequest(ScriptedTcpPeer::Connection& post) {
    std::string decoded;
    // Four characters decode to at most three bytes, and reading stops with the group that
    // completes the blank line, so a following request or frame stays unread on the connection. A
    // short or undecodable group gives an empty string.
    while (decoded.find("\r\n\r\n") == std::string::npos) {
        const std::string group = post.ReadExactly(4);
        if (group.size() != 4) {
            return {};
        }
        const auto part = Vantora::Library::Base64Decode(group);
        if (!part) {
            return {};
        }
        decoded += *part;
    }
    return decoded;
}

const char* kTunnelOk = "HTTP/1.0 200 OK\r\nContent-Type: application/x-rtsp-tunnelled\r\nCache-Control: no-store\r\n\r\n";

struct RtspHttpTunnelTest : ::testing::Test {
    std::shared_ptr<RtspHttpSocket> MakeSocket(const std::string& url, const std::string& user = {},
                                               const std::string& password = {}) {
        auto socket = std::make_shared<RtspHttpSocket>(threads.io(), url, user, password);
        socket->Initialize(10, 80, TransportMethod::HttpTunnel);
        return socket;
    }
    static void Write(const std::shared_ptr<RtspSocket>& socket, Latch<ResponsePtr>& latch, const std::string& method,
                      const std::string& url) {
        socket->Write(method, url, {}, [latch](const ResponsePtr& r) { latch.Set(r); });
    }
    std::string Url() const { return peer.Url("/live/main"); }

    // The order of these members matters because destruction runs backwards: the client threads
    // stop first, while the peer and the log capture still exist.
    LogCapture logs{spdlog::level::debug};
    ScriptedTcpPeer peer;
    ClientThreads threads;
};

// The request takes CSeq 2 before the tunnel exists, so the GET gets 3, the POST 4 and the next
// request 5, although the GET is the first on the wire.
TEST_F(RtspHttpTunnelTest, GetAndPostCarryOneCookieAndShareTheCSeqCounter) {
    auto socket = MakeSocket(Url());
    Latch<ResponsePtr> answers;
    Write(socket, answers, "DESCRIBE", Url());

    auto get = peer.Accept();
    ASSERT_TRUE(get);
    const std::string getRequest = get->ReadMessage();
    const std::string cookie = HeaderValue(getRequest, "x-sessioncookie");
    ASSERT_EQ(cookie.size(), 22u);
    EXPECT_EQ(getRequest, "GET /live/main HTTP/1.1\r\nCSeq: 3\r\nUser-Agent: Vantora viewer\r\nHost: 127.0.0.1\r\n"
                          "x-sessioncookie: " + cookie +
                              "\r\nAccept: application/x-rtsp-tunnelled\r\nPragma: no-cache\r\n"
                              "Cache-Control: no-cache\r\n\r\n");
    get->Send(kTunnelOk);

    auto post = peer.Accept();
    ASSERT_TRUE(post);
    EXPECT_EQ(post->ReadMessage(),
              "POST /live/main HTTP/1.1\r\nCSeq: 4\r\nUser-Agent: Vantora viewer\r\nHost: 127.0.0.1\r\n"
              "x-sessioncookie: " + cookie +
                  "\r\nContent-Type: application/x-rtsp-tunnelled\r\nPragma: no-cache\r\nCache-Control: no-cache\r\n"
                  "Content-Length: 32767\r\nExpires: Sun, 9 Jan 1972 00:00:00 GMT\r\n\r\n");
    EXPECT_EQ(ReadTunnelRequest(*post),
              "DESCRIBE " + Url() + " RTSP/1.0\r\nCSeq: 2\r\nUser-Agent: Vantora viewer\r\n\r\n");
    get->Send(Reply(200, 2, {}, "v=0\r\n"));
    auto answer = answers.Wait(0);
    ASSERT_TRUE(answer);
    EXPECT_TRUE(answer.value()->isSuccess);
    EXPECT_EQ(answer.value()->content, "v=0\r\n");

    Write(socket, answers, "OPTIONS", Url());
    EXPECT_EQ(ReadTunnelRequest(*post), "OPTIONS " + Url() + " RTSP/1.0\r\nCSeq: 5\r\nUser-Agent: Vantora viewer\r\n\r\n");
    get->Send(Reply(200, 5));
    ASSERT_TRUE(answers.Wait(1));

    // A talk frame goes out as the Base64 of the whole '$' frame.
    const std::vector<uint8_t> packet(200, 0x11);
    socket->WriteBackChannelData(1, packet.data(), packet.size());
    // 4 header bytes and 200 of payload make 204 bytes, or 68 groups of three, which Base64 turns
    // into 68 * 4 = 272 characters.
    const std::string frame = Vantora::Library::Base64Decode(post->ReadExactly(272)).value_or(std::string());
    ASSERT_EQ(frame.size(), 204u);
    // '$', channel 1 and the length 200 as big-endian 0x00C8; the explicit size 4 keeps the zero
    // byte from ending the string.
    EXPECT_EQ(frame.substr(0, 4), std::string("\x24\x01\x00\xC8", 4));
    socket->Close();
    EXPECT_TRUE(get->WaitClosed());
    EXPECT_TRUE(post->WaitClosed());
}

TEST_F(RtspHttpTunnelTest, ReplyBehindTheGetAnswerIsNotLost) {
    auto socket = MakeSocket(Url());
    Latch<ResponsePtr> answers;
    Write(socket, answers, "OPTIONS", Url());
    auto get = peer.Accept();
    ASSERT_TRUE(get);
    get->ReadMessage();
    // One send carries both the HTTP answer and the reply to request 2, so the client can read
    // them together and must keep what follows the blank line of the HTTP header.
    get->Send(std::string(kTunnelOk) + Reply(200, 2, "X-Which: early\r\n"));
    auto post = peer.Accept();
    ASSERT_TRUE(post);
    post->ReadMessage();
    auto answer = answers.Wait(0);
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer.value()->headers.find("x-which")->second, "early");
    socket->Close();
}

// A status line without a reason phrase counts as unreadable and reports status 0, even though it
// says 200; a readable refusal passes on its own 404. Both reach the callback without the test
// accepting a POST.
TEST_F(RtspHttpTunnelTest, UnusableGetAnswersFailTheRequest) {
    const struct {
        const char* answer;
        uint16_t status;
    } cases[] = {{"HTTP/1.1 200\r\n\r\n", 0}, {"HTTP/1.1 404 Not Found\r\n\r\n", 404}};
    for (const auto& c : cases) {
        auto socket = MakeSocket(Url());
        Latch<ResponsePtr> answers;
        Write(socket, answers, "OPTIONS", Url());
        auto get = peer.Accept();
        ASSERT_TRUE(get);
        get->ReadMessage();
        get->Send(c.answer);
        auto answer = answers.Wait(0);
        ASSERT_TRUE(answer);
        EXPECT_FALSE(answer.value()->isSuccess);
        EXPECT_EQ(answer.value()->statusCode, c.status);
        EXPECT_EQ(answer.value()->message, "invalid http response");
        socket->Close();
    }
}

// CSeq 2 belongs to the waiting OPTIONS and 3 to the first GET, so the repeated GET carries 4,
// with a new cookie. A second 401 is handed to the callback as the result.
TEST_F(RtspHttpTunnelTest, ChallengeToTheGetGetsOneAuthorisedAttempt) {
    // The last two offer Basic beside Digest, in either order: Digest is answered.
    for (const char* challenge :
         {"Digest realm=\"cam\", nonce=\"n1\", qop=\"auth\"", "Digest realm=\"cam\", nonce=\"n1\"",
          "Digest realm=\"cam\", nonce=\"n1\", qop=\"auth\"\r\nWWW-Authenticate: Basic realm=\"cam\"",
          "Basic realm=\"cam\"\r\nWWW-Authenticate: Digest realm=\"cam\", nonce=\"n1\""}) {
        SCOPED_TRACE(challenge);
        auto socket = MakeSocket(Url(), "admin", "secret");
        Latch<ResponsePtr> answers;
        Write(socket, answers, "OPTIONS", Url());
        auto first = peer.Accept();
        ASSERT_TRUE(first);
        const std::string firstGet = first->ReadMessage();
        EXPECT_EQ(HeaderValue(firstGet, "Authorization"), "");
        // A list entry may hold a CRLF and a second WWW-Authenticate line, which become two
        // separate headers here.
        first->Send(std::string("HTTP/1.1 401 Unauthorized\r\nWWW-Authenticate: ") + challenge + "\r\n\r\n");
        auto second = peer.Accept();
        ASSERT_TRUE(second);
        const std::string secondGet = second->ReadMessage();
        EXPECT_EQ(HeaderValue(secondGet, "CSeq"), "4");
        EXPECT_NE(HeaderValue(secondGet, "x-sessioncookie"), HeaderValue(firstGet, "x-sessioncookie"));
        EXPECT_EQ(HeaderValue(secondGet, "Authorization").rfind("Digest username=\"admin\", realm=\"cam\"", 0), 0u);
        EXPECT_NE(secondGet.find("uri=\"/live/main\""), std::string::npos);
        second->Send(std::string("HTTP/1.1 401 Unauthorized\r\nWWW-Authenticate: ") + challenge + "\r\n\r\n");
        auto answer = answers.Wait(0);
        ASSERT_TRUE(answer);
        EXPECT_EQ(answer.value()->statusCode, 401);
        EXPECT_EQ(answer.value()->message, "invalid http response");
        socket->Close();
    }
}

// The HTTPS tunnel speaks TLS: its ClientHello names the host when the URL gives a name,
// and never an address.
TEST_F(RtspHttpTunnelTest, HttpsTunnelSendsTheHostNameAsSni) {
    for (const std::string host : {"localhost", "127.0.0.1"}) {
        SCOPED_TRACE(host);
        const std::string url = "rtsp://" + host + ":" + std::to_string(peer.port()) + "/live";
        auto socket = std::make_shared<RtspHttpSslSocket>(threads.io(), url, "", "");
        socket->Initialize(10, 443, TransportMethod::HttpsTunnel);
        Latch<ResponsePtr> answers;
        Write(socket, answers, "OPTIONS", url);
        auto conn = peer.Accept();
        ASSERT_TRUE(conn);
        // A TLS record header is five bytes: the type, two of version, and a big-endian length of
        // what follows.
        const std::string hello = conn->ReadExactly(5);
        ASSERT_EQ(hello.size(), 5u);
        EXPECT_EQ(hello[0], 0x16);  // TLS handshake record
        // The casts matter where char is signed: a byte such as 0xC8 would otherwise widen to a
        // negative number and spoil the length.
        const std::size_t length = (static_cast<uint8_t>(hello[3]) << 8) | static_cast<uint8_t>(hello[4]);
        const std::string body = conn->ReadExactly(length);
        // The server name travels unencrypted in the ClientHello, so a plain search of the bytes
        // finds it.
        EXPECT_EQ(body.find(host) != std::string::npos, host == "localhost");
        // Ending the connection in mid-handshake is what gives the waiting request its failure.
        conn->Close();
        auto answer = answers.Wait(0);
        ASSERT_TRUE(answer);
        EXPECT_FALSE(answer.value()->isSuccess);
        socket->Close();
    }
}

} // namespace
