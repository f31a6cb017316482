/*
 * Drives a real RtspSocket against a scripted TCP peer and checks the exact bytes sent, the
 * answers handed to callbacks and the log text. Most cases take one path: make a socket, write a
 * request, accept the connection, read the request on the peer side, send a scripted reply and
 * wait on a latch that the callback fills. The write has to come before the accept, because it is
 * what opens the connection. Replies are tied to requests by CSeq, so the numbers given to Reply
 * must follow the order of the writes on that socket. The digest helpers recompute the response on
 * the device side instead of comparing against recorded values.
 */
#include "DigestAuth.h"
#include "PeerProcess.h"
#include "RtspSocket.h"
#include "RtspTestPeer.h"

#include <gtest/gtest.h>

#include <atomic>
#include <map>

using namespace Vantora::Test;
using Vantora::Rtsp::RtspSocket;
using Vantora::Rtsp::RtspSocketResponse;
using Vantora::Rtsp::TransportMethod;

namespace {

using ResponsePtr = std::shared_ptr<RtspSocketResponse>;

struct RtspSocketTest : ::testing::Test {
    // The returned socket has no connection yet. Without a user and password it holds empty
    // credentials, which is enough for peers that send no 401.
    std::shared_ptr<RtspSocket> MakeSocket(const std::string& url, const std::string& user = {},
                                           const std::string& password = {}) {
        auto socket = std::make_shared<RtspSocket>(threads.io(), url, user, password);
        socket->Initialize(10, 554, TransportMethod::TcpInterleaved);
        return socket;
    }
    // Writes a request whose answers land in `latch`.
    static void Write(const std::shared_ptr<RtspSocket>& socket, Latch<ResponsePtr>& latch, const std::string& method,
                      const std::string& url, const std::string& headers = {}) {
        // The lambda keeps its own copy of the latch while the test waits on another, so this
        // relies on copies sharing one set of results. It also means a callback that runs late
        // never touches a latch that has gone out of scope.
        socket->Write(method, url, headers, [latch](const ResponsePtr& r) { latch.Set(r); });
    }

    // Members are destroyed in reverse order, so threads goes first while the peer and the log
    // capture still exist. Keep it declared last, since work on its io context may still log or
    // use the connection. Capture starts at debug level because several tests wait for, count or
    // search log lines.
    LogCapture logs{spdlog::level::debug};
    ScriptedTcpPeer peer;
    ClientThreads threads;
};

// The port falls back to the 554 passed in when it is missing, empty or too large for 16 bits, as
// with 99999; a bad port does not make the parse fail. Blanks around the port are ignored, the
// scheme matches in either case, and a doubled leading slash shrinks to one. A URL without a path
// gives an empty path, not a single slash.
TEST(RtspSocketUrl, SplitsHostPortAndPath) {
    const struct {
        const char* url;
        const char* host;
        uint16_t port;
        const char* path;
    } cases[] = {
        {"rtsp://10.0.0.2/profile2/media.smp", "10.0.0.2", 554, "/profile2/media.smp"},
        {"RTSP://cam:555//a/b/", "cam", 555, "/a/b/"},
        {"rtsp://cam: 555 /x", "cam", 555, "/x"},
        {"rtsp://cam:/x", "cam", 554, "/x"},
        {"rtsp://cam:99999/x", "cam", 554, "/x"},
        {"rtsp://cam", "cam", 554, ""},
    };
    for (const auto& c : cases) {
        std::string host, path;
        // Starts at a value no case expects, so a parser that returns true without setting the
        // port is caught.
        uint16_t port = 0;
        ASSERT_TRUE(RtspSocket::ParseUrl(c.url, 554, host, port, path)) << c.url;
        EXPECT_EQ(host, c.host) << c.url;
        EXPECT_EQ(port, c.port) << c.url;
        EXPECT_EQ(path, c.path) << c.url;
    }
}

// Compares whole requests, so header order matters: CSeq, User-Agent, then the caller's headers,
// then the empty line. The caller's header block has to bring its own line ends.
TEST_F(RtspSocketTest, WritesExactRequestsAndCountsCSeq) {
    const std::string url = peer.Url("/live");
    auto socket = MakeSocket(url);
    Latch<ResponsePtr> answers;
    Write(socket, answers, "DESCRIBE", url, "Accept: application/sdp\r\n");
    auto conn = peer.Accept();
    ASSERT_TRUE(conn);
    EXPECT_EQ(conn->ReadMessage(),
              "DESCRIBE " + url + " RTSP/1.0\r\nCSeq: 1\r\nUser-Agent: Vantora viewer\r\nAccept: application/sdp\r\n\r\n");
    conn->Send(Reply(200, 1));
    // Results are numbered from zero over the life of a latch, so this answer is 0 and the one to
    // the later OPTIONS, on the same latch, is 1.
    ASSERT_TRUE(answers.Wait(0));
    EXPECT_TRUE(answers.Wait(0).value()->isSuccess);

    Write(socket, answers, "OPTIONS", url);
    EXPECT_EQ(conn->ReadMessage(), "OPTIONS " + url + " RTSP/1.0\r\nCSeq: 2\r\nUser-Agent: Vantora viewer\r\n\r\n");
    conn->Send(Reply(200, 2));
    ASSERT_TRUE(answers.Wait(1));
    socket->Close();
}

// The counter is one byte wide and starts at 1. The 257 rounds are the fewest that show it going
// from 255 to 0 and then on to 1, so zero is a valid CSeq and is not skipped.
TEST_F(RtspSocketTest, CSeqWrapsAfter255) {
    const std::string url = peer.Url("/live");
    auto socket = MakeSocket(url);
    Latch<ResponsePtr> answers;
    std::unique_ptr<ScriptedTcpPeer::Connection> conn;
    for (int i = 1; i <= 257; ++i) {
        Write(socket, answers, "OPTIONS", url);
        // Only the first round accepts; the other 256 requests have to arrive on that same
        // connection.
        if (!conn) {
            conn = peer.Accept();
            ASSERT_TRUE(conn);
        }
        const std::string request = conn->ReadMessage();
        ASSERT_EQ(HeaderValue(request, "CSeq"), std::to_string(i % 256)) << i;
        conn->Send(Reply(200, i));
        ASSERT_TRUE(answers.Wait(static_cast<std::size_t>(i - 1))) << i;
        EXPECT_EQ(answers.Wait(static_cast<std::size_t>(i - 1)).value()->cSeq, static_cast<uint8_t>(i & 0xFF));
    }
    socket->Close();
}

// With one byte per send, the socket has to keep partial state across reads in the status line,
// the headers, the body and the four-byte frame header, and then move from reply to frames without
// losing a byte.
TEST_F(RtspSocketTest, ReadsAReplyAndFramesSplitByteByByte) {
    const std::string url = peer.Url("/live");
    auto socket = MakeSocket(url);
    Latch<std::string> frames;
    socket->SetInterleavedReceiver(
        0, 1,
        [frames](const uint8_t* d, std::size_t n) {
            frames.Set("rtp:" + std::string(reinterpret_cast<const char*>(d), n));
        },
        [frames](const uint8_t* d, std::size_t n) {
            frames.Set("rtcp:" + std::string(reinterpret_cast<const char*>(d), n));
        });
    Latch<ResponsePtr> answers;
    Write(socket, answers, "DESCRIBE", url);
    auto conn = peer.Accept();
    ASSERT_TRUE(conn);
    conn->ReadMessage();
    const std::string sdp = "v=0\r\nm=video 0 RTP/AVP 96\r\na=rtpmap:96 H264/90000\r\n";
    // A frame is a dollar sign, a channel byte, a two-byte length with the high byte first, and
    // the payload: here channel 0 with 3 bytes, then channel 1 with 2. The explicit length 4 keeps
    // the zero bytes, which would otherwise end the string after the dollar sign. The payload
    // stays a separate literal because a, b and c are hex digits and would be swallowed by the
    // \x03 escape.
    conn->SendByteByByte(Reply(200, 1, "Content-Base: " + url + "/\r\n", sdp) + std::string("$\x00\x00\x03", 4) + "abc" +
                         std::string("$\x01\x00\x02", 4) + "rr");
    auto answer = answers.Wait(0);
    ASSERT_TRUE(answer);
    EXPECT_TRUE(answer.value()->isSuccess);
    EXPECT_EQ(answer.value()->content, sdp);
    // The peer sent Content-Base, so lookup has to work with the lower-case name.
    EXPECT_EQ(answer.value()->headers.find("content-base")->second, url + "/");
    // A wait that runs out yields the empty string, which shows up as a failed comparison instead
    // of an exception.
    EXPECT_EQ(frames.Wait(0).value_or(""), "rtp:abc");
    EXPECT_EQ(frames.Wait(1).value_or(""), "rtcp:rr");
    socket->Close();
}

TEST_F(RtspSocketTest, FramesGoToTheirChannelByParity) {
    const std::string url = peer.Url("/live");
    auto socket = MakeSocket(url);
    Latch<std::string> frames;
    // A track that registered 1 as its RTP channel still gets channel 1 as RTCP.
    socket->SetInterleavedReceiver(
        1, 2, [frames](const uint8_t*, std::size_t n) { frames.Set("rtp" + std::to_string(n)); },
        [frames](const uint8_t*, std::size_t n) { frames.Set("rtcp" + std::to_string(n)); });
    Latch<ResponsePtr> answers;
    Write(socket, answers, "PLAY", url);
    auto conn = peer.Accept();
    ASSERT_TRUE(conn);
    conn->ReadMessage();
    // The frames are channel 1 with 1 byte, channel 7 with 1, channel 2 with 0 and channel 2 with
    // 2. Odd channels go to the second callback and even ones to the first, which gives rtcp1,
    // rtp0 and rtp2. The payload of channel 7 still has to be consumed, or its y would be read as
    // the start of the next message. Reply and frames leave in one send, so the parser must also
    // switch over in the middle of a buffer.
    conn->Send(Reply(200, 1) + std::string("$\x01\x00\x01", 4) + "x" + std::string("$\x07\x00\x01", 4) + "y" +
               std::string("$\x02\x00\x00", 4) + std::string("$\x02\x00\x02", 4) + "zz");
    ASSERT_TRUE(answers.Wait(0));
    EXPECT_EQ(frames.Wait(0).value_or(""), "rtcp1");
    EXPECT_EQ(frames.Wait(1).value_or(""), "rtp0");  // unregistered channel 7 skipped, empty frame kept
    EXPECT_EQ(frames.Wait(2).value_or(""), "rtp2");
    EXPECT_TRUE(logs.WaitFor("Invalid RTP Channel::7"));
    socket->Close();
}

// The second write takes over as the pending request while the first is still unanswered. The
// first callback is not called, neither with its own reply nor with a failure, so a caller that
// overlaps requests cannot count on an answer to the older one.
TEST_F(RtspSocketTest, LateReplyDoesNotAnswerTheNewerRequest) {
    const std::string url = peer.Url("/live");
    auto socket = MakeSocket(url);
    Latch<ResponsePtr> first;
    Latch<ResponsePtr> second;
    Write(socket, first, "OPTIONS", url);
    auto conn = peer.Accept();
    ASSERT_TRUE(conn);
    ASSERT_EQ(HeaderValue(conn->ReadMessage(), "CSeq"), "1");
    Write(socket, second, "GET_PARAMETER", url);
    ASSERT_EQ(HeaderValue(conn->ReadMessage(), "CSeq"), "2");
    // The older reply comes first on purpose: matching by arrival order would hand the text
    // "first" to the second request.
    conn->Send(Reply(200, 1, "X-Which: first\r\n") + Reply(200, 2, "X-Which: second\r\n"));
    auto answer = second.Wait(0);
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer.value()->headers.find("x-which")->second, "second");
    EXPECT_EQ(first.Count(), 0u);
    EXPECT_TRUE(logs.WaitFor("dropped a reply with CSeq=1"));
    socket->Close();
}

TEST_F(RtspSocketTest, UnansweredRequestTimesOutAndItsLateReplyIsDropped) {
    const std::string url = peer.Url("/live");
    auto socket = MakeSocket(url);
    Latch<ResponsePtr> teardown;
    Write(socket, teardown, "TEARDOWN", url);  // 500 ms deadline
    auto conn = peer.Accept();
    ASSERT_TRUE(conn);
    conn->ReadMessage();
    auto answer = teardown.Wait(0);
    ASSERT_TRUE(answer);
    EXPECT_FALSE(answer.value()->isSuccess);
    // 10002 is the socket's own code for a request that ran out of time, outside the range of RTSP
    // status codes. The answer still carries the CSeq of the request it belongs to.
    EXPECT_EQ(answer.value()->statusCode, 10002);
    EXPECT_EQ(answer.value()->cSeq, 1);

    Latch<ResponsePtr> options;
    // The timeout leaves the connection open, so this request goes out on the same conn without
    // another accept.
    Write(socket, options, "OPTIONS", url);
    conn->ReadMessage();
    conn->Send(Reply(200, 1, "X-Which: late\r\n") + Reply(200, 2, "X-Which: options\r\n"));
    auto next = options.Wait(0);
    ASSERT_TRUE(next);
    EXPECT_EQ(next.value()->headers.find("x-which")->second, "options");
    // The late reply must not run the callback a second time: one request, at most one answer.
    EXPECT_EQ(teardown.Count(), 1u);
    socket->Close();
}

TEST_F(RtspSocketTest, RefusedConnectionAnswers10003AndClosesTheSocket) {
    // Bound but not listening: refused, and no other test can listen on it meanwhile.
    const PortReservation closed;
    const std::string url = "rtsp://127.0.0.1:" + std::to_string(closed.port()) + "/live";
    auto socket = MakeSocket(url);
    Latch<ResponsePtr> answers;
    Write(socket, answers, "DESCRIBE", url);
    auto answer = answers.Wait(0);
    ASSERT_TRUE(answer);
    EXPECT_FALSE(answer.value()->isSuccess);
    // 10003 reports a lost or refused connection, as distinct from the 10002 of a timeout.
    EXPECT_EQ(answer.value()->statusCode, 10003);
    // The request gets its number even though it never reached a peer.
    EXPECT_EQ(answer.value()->cSeq, 1);
    EXPECT_FALSE(answer.value()->message.empty());
    // The socket closed itself; a later request is told so instead of waiting forever.
    Write(socket, answers, "DESCRIBE", url);
    auto later = answers.Wait(1);
    ASSERT_TRUE(later);
    EXPECT_EQ(later.value()->statusCode, 10003);
}

// A close by the peer is reported in one of two ways. With no request pending it raises event type
// 0, once; with a request pending, that request's callback gets 10003.
TEST_F(RtspSocketTest, PeerCloseAnswersThePendingRequestOrRaisesTheEventOnce) {
    const std::string url = peer.Url("/live");
    auto socket = MakeSocket(url);
    Latch<int> events;
    socket->SetEventCallback(
        [events](const std::shared_ptr<Vantora::Rtsp::RtspEvent>& e) { events.Set(e->eventType); });
    Latch<ResponsePtr> answers;
    Write(socket, answers, "OPTIONS", url);
    auto conn = peer.Accept();
    ASSERT_TRUE(conn);
    conn->ReadMessage();
    conn->Send(Reply(200, 1));
    ASSERT_TRUE(answers.Wait(0));
    conn->Close();  // while only streaming
    // The fallback is -1 because 0 is the expected event type, so a missing event cannot pass for
    // a real one.
    EXPECT_EQ(events.Wait(0).value_or(-1), 0);
    EXPECT_EQ(events.Count(), 1u);

    // A fresh socket is needed, since the peer has closed the first one's connection. It sets no
    // event callback and is judged only by the answer to its request.
    auto other = MakeSocket(url);
    Latch<ResponsePtr> pending;
    Write(other, pending, "DESCRIBE", url);
    auto second = peer.Accept();
    ASSERT_TRUE(second);
    second->ReadMessage();
    second->Close();
    auto answer = pending.Wait(0);
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer.value()->statusCode, 10003);
}

TEST_F(RtspSocketTest, BodyOfAFailedReplyIsConsumed) {
    const std::string url = peer.Url("/live");
    auto socket = MakeSocket(url);
    Latch<ResponsePtr> answers;
    Write(socket, answers, "SETUP", url);
    auto conn = peer.Accept();
    ASSERT_TRUE(conn);
    conn->ReadMessage();
    // A body that would read as a reply and a frame if it were left in the stream.
    const std::string body = Reply(200, 2, "X-Which: body\r\n") + std::string("$\x00\x00\x01", 4) + "z";
    // The embedded reply uses CSeq 2, the number the next request will get. If the body were left
    // in the stream, the OPTIONS below would be answered with "body" instead of "real".
    conn->Send(Reply(454, 1, {}, body));
    auto failed = answers.Wait(0);
    ASSERT_TRUE(failed);
    EXPECT_EQ(failed.value()->statusCode, 454);
    EXPECT_FALSE(failed.value()->isSuccess);
    // A failed answer carries the status but no headers, so callers cannot read any from it.
    EXPECT_TRUE(failed.value()->headers.empty());

    Write(socket, answers, "OPTIONS", url);
    conn->ReadMessage();
    conn->Send(Reply(200, 2, "X-Which: real\r\n"));
    auto next = answers.Wait(1);
    ASSERT_TRUE(next);
    EXPECT_EQ(next.value()->headers.find("x-which")->second, "real");
    // No receiver is registered on this socket, so the frame inside the body would have logged
    // this line had it been parsed as a frame.
    EXPECT_EQ(logs.Count("Invalid RTP Channel"), 0);
    socket->Close();
}

// Splits the name=value pairs that follow the scheme word into a map. If a name appears twice, the
// later value wins.
std::map<std::string, std::string> DigestParams(const std::string& value) {
    std::map<std::string, std::string> params;
    // Skips the scheme word. Without a blank, npos + 1 wraps to 0 and the whole value is parsed.
    std::string rest = value.substr(value.find(' ') + 1);
    std::size_t pos = 0;
    while (pos < rest.size()) {
        const auto eq = rest.find('=', pos);
        if (eq == std::string::npos) {
            break;
        }
        std::string name = rest.substr(pos, eq - pos);
        std::string v;
        std::size_t end;
        // A quoted value runs to its closing quote and may hold commas, so uri="a,b" gives a,b. An
        // unquoted one, such as nc=00000001, runs to the next comma or to the end.
        if (rest[eq + 1] == '"') {
            end = rest.find('"', eq + 2);
            v = rest.substr(eq + 2, end - eq - 2);
            ++end;
        } else {
            end = rest.find(',', eq);
            v = rest.substr(eq + 1, end == std::string::npos ? std::string::npos : end - eq - 1);
        }
        params[name] = v;
        // Moves past the comma and blanks to the next name; npos here means that only separators
        // were left.
        pos = end == std::string::npos ? rest.size() : rest.find_first_not_of(", ", end);
        if (pos == std::string::npos) {
            break;
        }
    }
    return params;
}

// What a device computes to check an Authorization value.
bool DigestValid(const std::string& authorization, const std::string& method, const std::string& password) {
    // The user name, realm, nonce and uri come from the header itself, while the password is the
    // one the device holds. This covers MD5 only, which is why the SHA-256 test checks the length
    // of the response and not its value.
    auto p = DigestParams(authorization);
    using Vantora::Library::md5Hex;
    const std::string ha1 = md5Hex(p["username"] + ":" + p["realm"] + ":" + password);
    // Hashing the method and the uri ties the response to one request; a value computed for
    // DESCRIBE does not match for SETUP.
    const std::string ha2 = md5Hex(method + ":" + p["uri"]);
    // With qop the nonce count and client nonce enter the hash; without it the shorter form
    // HA1:nonce:HA2 applies. count is used for the test because operator[] would insert an empty
    // entry.
    const std::string expected = p.count("qop")
                                     ? md5Hex(ha1 + ":" + p["nonce"] + ":" + p["nc"] + ":" + p["cnonce"] + ":auth:" + ha2)
                                     : md5Hex(ha1 + ":" + p["nonce"] + ":" + ha2);
    return expected == p["response"];
}

// The password column is what the client is given; the device side always checks against "secret".
// The accept column says whether the retry should pass, and so whether the request ends in 200 or
// 401. The last two cases send two WWW-Authenticate lines in both orders, so the Digest one has to
// be found wherever it stands.
TEST_F(RtspSocketTest, DigestChallengeGetsOneAuthorisedRetry) {
    const struct {
        const char* name;
        const char* challenge;
        const char* password;
        bool accept;
    } cases[] = {
        {"qop, right password", "Digest realm=\"cam\", nonce=\"n1\", qop=\"auth\"", "secret", true},
        {"qop, wrong password", "Digest realm=\"cam\", nonce=\"n1\", qop=\"auth\"", "wrong", false},
        {"no qop (gst-rtsp-server), right password", "Digest realm=\"cam\", nonce=\"n2\"", "secret", true},
        {"no qop, wrong password: one retry, no loop", "Digest realm=\"cam\", nonce=\"n2\"", "wrong", false},
        {"not a digest challenge", "Basic realm=\"cam\"", "secret", false},
        {"Digest then Basic", "Digest realm=\"cam\", nonce=\"n3\", qop=\"auth\"\r\nWWW-Authenticate: Basic realm=\"cam\"",
         "secret", true},
        {"Basic then Digest", "Basic realm=\"cam\"\r\nWWW-Authenticate: Digest realm=\"cam\", nonce=\"n4\"", "secret", true},
    };
    const std::string url = peer.Url("/live");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto socket = MakeSocket(url, "admin", c.password);
        Latch<ResponsePtr> answers;
        Write(socket, answers, "DESCRIBE", url);
        auto conn = peer.Accept();
        ASSERT_TRUE(conn);
        const std::string first = conn->ReadMessage();
        // Credentials are held back until the device asks for them, even though the socket already
        // has them.
        EXPECT_EQ(HeaderValue(first, "Authorization"), "");
        conn->Send(Reply(401, 1, std::string("WWW-Authenticate: ") + c.challenge + "\r\n"));
        const std::string retry = conn->ReadMessage();
        // The retry is a new request with its own number. It is expected in every case, including
        // the one that offers only Basic.
        EXPECT_EQ(HeaderValue(retry, "CSeq"), "2");
        const std::string authorization = HeaderValue(retry, "Authorization");
        const bool valid = !authorization.empty() && DigestValid(authorization, "DESCRIBE", "secret");
        EXPECT_EQ(valid, c.accept);
        if (valid) {
            EXPECT_NE(retry.find("Authorization: Digest username=\"admin\", realm=\"cam\""), std::string::npos);
            // The uri parameter is the full request URL, not just its path.
            EXPECT_EQ(DigestParams(authorization)["uri"], url);
            conn->Send(Reply(200, 2));
        } else {
            // The same challenge again must end the request. Another retry would leave the
            // callback without an answer, and the wait below would fail.
            conn->Send(Reply(401, 2, std::string("WWW-Authenticate: ") + c.challenge + "\r\n"));
        }
        auto answer = answers.Wait(0);
        ASSERT_TRUE(answer);
        EXPECT_EQ(answer.value()->statusCode, c.accept ? 200 : 401);
        EXPECT_EQ(answer.value()->isSuccess, c.accept);
        socket->Close();
    }
}

// Some cameras send ANNOUNCE, GET_PARAMETER or SET_PARAMETER requests of their own, with
// CSeq values of their own count: the request is answered and never taken for the reply.
TEST_F(RtspSocketTest, ServerRequestIsAnsweredAndNeverCompletesThePendingRequest) {
    // Each request uses CSeq 1, the same number as the pending DESCRIBE, so matching by number
    // alone would mistake it for the reply. The ANNOUNCE also has a 4-byte body, which must be
    // consumed before the real reply can be read.
    const char* const requests[] = {
        "ANNOUNCE {url} RTSP/1.0\r\nCSeq: 1\r\nContent-Type: application/sdp\r\nContent-Length: 4\r\n\r\nv=0\n",
        "GET_PARAMETER {url} RTSP/1.0\r\nCSeq: 1\r\n\r\n",
        "SET_PARAMETER {url} RTSP/1.0\r\nCSeq: 1\r\nContent-Length: 0\r\n\r\n",
    };
    const std::string url = peer.Url("/live");
    for (const std::string pattern : requests) {
        SCOPED_TRACE(pattern);
        std::string request = pattern;
        request.replace(request.find("{url}"), 5, url);
        auto socket = MakeSocket(url);
        Latch<ResponsePtr> answers;
        Write(socket, answers, "DESCRIBE", url);
        auto conn = peer.Accept();
        ASSERT_TRUE(conn);
        ASSERT_EQ(HeaderValue(conn->ReadMessage(), "CSeq"), "1");
        conn->Send(request);
        // The 501 repeats the CSeq of the device's request and uses none of the client's own
        // numbers.
        EXPECT_EQ(conn->ReadMessage(), "RTSP/1.0 501 Not Implemented\r\nCSeq: 1\r\nUser-Agent: Vantora viewer\r\n\r\n");
        EXPECT_EQ(answers.Count(), 0u);
        conn->Send(Reply(200, 1, {}, "v=0\r\n"));
        auto answer = answers.Wait(0);
        ASSERT_TRUE(answer);
        EXPECT_TRUE(answer.value()->isSuccess);
        EXPECT_EQ(answer.value()->content, "v=0\r\n");
        socket->Close();
    }
}

// The SHA-256 challenge stands second, so taking the first Digest line offered would pick nonce n1
// and fail.
TEST_F(RtspSocketTest, PrefersTheSha256ChallengeAndMasksSecretsInLogs) {
    const std::string url = peer.Url("/live");
    auto socket = MakeSocket(url, "admin", "secret");
    Latch<ResponsePtr> answers;
    Write(socket, answers, "DESCRIBE", url);
    auto conn = peer.Accept();
    ASSERT_TRUE(conn);
    conn->ReadMessage();
    conn->Send(Reply(401, 1,
                     "WWW-Authenticate: Digest realm=\"cam\", nonce=\"n1\", qop=\"auth\"\r\n"
                     "WWW-Authenticate: Digest realm=\"cam\", nonce=\"n2\", qop=\"auth\", algorithm=SHA-256\r\n"));
    const std::string retry = conn->ReadMessage();
    const auto params = DigestParams(HeaderValue(retry, "Authorization"));
    EXPECT_EQ(params.at("nonce"), "n2");
    // A SHA-256 digest is 32 bytes, written as 64 hex digits; an MD5 response would have 32.
    EXPECT_EQ(params.at("response").size(), 64u);  // SHA-256
    conn->Send(Reply(200, 2, "Session: 5E1A9F3C77;timeout=60\r\n"));
    ASSERT_TRUE(answers.Wait(0));
    socket->Close();
    // Waits until the close has taken effect before the log text is copied.
    ASSERT_TRUE(WaitUntil([&] { return socket->IsClosed(); }));
    const std::string text = logs.Text();
    // Shows that requests were logged at all; with an empty log the two checks for missing secrets
    // would pass without proving anything.
    EXPECT_NE(text.find("[RTSP REQUEST]"), std::string::npos);
    EXPECT_EQ(text.find(params.at("response")), std::string::npos);
    EXPECT_EQ(text.find("5E1A9F3C77"), std::string::npos);
    EXPECT_NE(text.find("Authorization: Digest ******"), std::string::npos);
}

// The check runs when the request is written, so a bad user name is refused before any challenge
// has asked for it. A quote is refused with the same message, because it would end the quoted
// username value in the Authorization header early.
TEST_F(RtspSocketTest, RefusesControlCharactersInRequestLinesAndHeaders) {
    const std::string url = peer.Url("/live");
    const struct {
        const char* name;
        std::string url;
        std::string headers;
        std::string user;
    } cases[] = {
        {"CR LF in the URL", url + "\r\nX-Evil: 1", "", ""},
        {"blank in the URL", url + " RTSP/1.0", "", ""},
        {"bare LF in a header", url, "Session: 1\nX-Evil: 1\r\n", ""},
        {"empty line in headers", url, "Session: 1\r\n\r\nX: 1\r\n", ""},
        {"NUL in a header", url, std::string("Session: 1\0x\r\n", 15), ""},
        {"header without line end", url, "Session: 1", ""},
        {"CR in the user name", url, "", "ad\rmin"},
        {"quote in the user name", url, "", "ad\"min"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto socket = MakeSocket(url, c.user, "pw");
        Latch<ResponsePtr> answers;
        Write(socket, answers, "DESCRIBE", c.url, c.headers);
        auto answer = answers.Wait(0);
        ASSERT_TRUE(answer);
        EXPECT_FALSE(answer.value()->isSuccess);
        // Status 0 marks a request refused locally, as opposed to a device status or the 10002 and
        // 10003 codes.
        EXPECT_EQ(answer.value()->statusCode, 0);
        EXPECT_NE(answer.value()->message.find("control characters"), std::string::npos);
    }
    // Nothing was sent for any of them: the first request the device sees is a valid one.
    auto socket = MakeSocket(url);
    Latch<ResponsePtr> answers;
    Write(socket, answers, "OPTIONS", url);
    // If one of the refused requests had opened a connection, it would be ahead of this one and
    // the check below would not see OPTIONS.
    auto conn = peer.Accept();
    ASSERT_TRUE(conn);
    // rfind with position 0 looks only at the start, so this is a prefix test.
    EXPECT_EQ(conn->ReadMessage().rfind("OPTIONS ", 0), 0u);
    socket->Close();
}

TEST_F(RtspSocketTest, OversizedReplyFailsTheRequestAndClosesTheConnection) {
    const std::string url = peer.Url("/live");
    auto socket = MakeSocket(url);
    Latch<ResponsePtr> answers;
    Write(socket, answers, "DESCRIBE", url);
    auto conn = peer.Accept();
    ASSERT_TRUE(conn);
    conn->ReadMessage();
    // Only the header is sent, so the socket has to refuse on the announced length instead of
    // waiting for a body that never comes. The answer has status 0 although the status line says
    // 200.
    conn->Send("RTSP/1.0 200 OK\r\nCSeq: 1\r\nContent-Length: 999999999\r\n\r\n");
    auto answer = answers.Wait(0);
    ASSERT_TRUE(answer);
    EXPECT_FALSE(answer.value()->isSuccess);
    EXPECT_EQ(answer.value()->statusCode, 0);
    // The connection cannot be reused: with the body unread, there is no way to tell where the
    // next message would begin.
    EXPECT_TRUE(conn->WaitClosed());
}

TEST_F(RtspSocketTest, GetParameterBeforeAnyConnectionIsDropped) {
    const std::string url = peer.Url("/live");
    auto socket = MakeSocket(url);
    Latch<ResponsePtr> answers;
    Write(socket, answers, "GET_PARAMETER", url);
    // Waiting for the log line makes sure the drop happened before the OPTIONS below opens a
    // connection.
    EXPECT_TRUE(logs.WaitFor("GET_PARAMETER will be ignored"));
    Write(socket, answers, "OPTIONS", url);
    auto conn = peer.Accept();
    ASSERT_TRUE(conn);
    EXPECT_EQ(conn->ReadMessage().rfind("OPTIONS ", 0), 0u);
    // The reply uses CSeq 1, so the dropped request did not take up a number.
    conn->Send(Reply(200, 1));
    ASSERT_TRUE(answers.Wait(0));
    // The dropped request never runs its callback; the single answer belongs to OPTIONS.
    EXPECT_EQ(answers.Count(), 1u);
    socket->Close();
}

// Talk frames written from other threads while a request goes out: every frame and the
// request reach the device whole, one after the other.
TEST_F(RtspSocketTest, BackChannelFramesAndRequestsNeverInterleave) {
    const std::string url = peer.Url("/talk");
    auto socket = MakeSocket(url);
    Latch<ResponsePtr> answers;
    Write(socket, answers, "OPTIONS", url);
    auto conn = peer.Accept();
    ASSERT_TRUE(conn);
    conn->ReadMessage();
    conn->Send(Reply(200, 1));
    ASSERT_TRUE(answers.Wait(0));

    constexpr int kFrames = 200;
    // The filler differs from the dollar sign (0x24), so a reader that lost its place would not
    // find a false frame start inside a payload.
    const std::vector<uint8_t> packet(1456, 0x5A);
    std::thread talker([&] {
        for (int i = 0; i < kFrames; ++i) {
            socket->WriteBackChannelData(4, packet.data(), packet.size());
        }
    });
    Write(socket, answers, "GET_PARAMETER", url, "Session: 1\r\n");
    // The peer reads nothing until the talker is done, so all 200 frames of 4 + 1456 bytes, 292000
    // in total, have to be accepted without the device draining them.
    talker.join();
    int frames = 0;
    int requests = 0;
    // The request may land before, between or after the frames, so the loop runs until both counts
    // are reached and assumes no order.
    while (frames < kFrames || requests < 1) {
        const std::string head = conn->ReadExactly(1);
        // A short read stops the test here, so a missing frame cannot keep the loop running.
        ASSERT_EQ(head.size(), 1u);
        if (head[0] == '$') {
            const std::string header = conn->ReadExactly(3);
            ASSERT_EQ(header.size(), 3u);
            EXPECT_EQ(static_cast<uint8_t>(header[0]), 4);
            // The bytes 0x05 and 0xB0 give 1280 + 176 = 1456. The casts are needed because char
            // may be signed, and 0xB0 would then turn negative and spoil the result.
            const std::size_t size = (static_cast<uint8_t>(header[1]) << 8) | static_cast<uint8_t>(header[2]);
            ASSERT_EQ(size, packet.size());
            const std::string payload = conn->ReadExactly(size);
            ASSERT_EQ(payload, std::string(packet.begin(), packet.end()));
            ++frames;
        } else {
            // The first byte was already taken to tell a frame from a request, so it is put back
            // in front before the comparison.
            const std::string request = head + conn->ReadMessage();
            ASSERT_EQ(request.rfind("GET_PARAMETER " + url + " RTSP/1.0\r\n", 0), 0u);
            ++requests;
        }
    }
    socket->Close();
}

} // namespace
