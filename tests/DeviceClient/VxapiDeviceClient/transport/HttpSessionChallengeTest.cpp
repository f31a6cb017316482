// Digest challenges across reconnects.
#include "HttpTestSupport.h"
#include "ScriptedTcpPeer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <mutex>
#include <string>
#include <vector>

namespace {

using namespace Vantora;
using namespace Vantora::Test;

const std::string kChallenge = "WWW-Authenticate: Digest realm=\"cam\", nonce=\"n1\", qop=\"auth\"\r\n";

Device::HttpResponse GetOnce(SessionHarness& h) {
    auto replies = Replies::Make();
    h.session->HttpGetRequest("/qjx-cgi/a.cgi", false, Replies::Into(replies), 10);
    EXPECT_TRUE(replies->WaitFinals());
    return replies->Final();
}

// A device that ties its nonce to the connection challenges the authorised resend that
// arrives on a new connection once more; the fresh nonce is answered once, the same nonce
// is not.
TEST(HttpSession, AnswersTheFreshChallengeOfANewConnectionOnce) {
    struct Case {
        const char* name;
        const char* secondNonce;
        int expectedStatus;
        std::size_t expectedRequests;
    } const cases[] = {
        {"fresh nonce", "n2", 200, 3},
        {"same nonce", "n1", 401, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::mutex mutex;
        std::vector<std::string> requests;
        ScriptedTcpPeer peer([&](ScriptedTcpPeer::Connection& conn, int index) {
            for (std::string request = conn.ReadRequest(); !request.empty(); request = conn.ReadRequest()) {
                {
                    std::lock_guard<std::mutex> lock(mutex);
                    requests.push_back(request);
                }
                const std::string auth = HeaderValue(request, "Authorization");
                if (index == 0) {
                    conn.Write(HttpReply(401, "", kChallenge + "Connection: close\r\n"));
                    return;
                }
                if (auth.find(std::string("nonce=\"") + c.secondNonce + "\"") != std::string::npos &&
                    std::string(c.secondNonce) != "n1") {
                    conn.Write(HttpReply(200, "ok"));
                } else {
                    conn.Write(HttpReply(401, "", std::string("WWW-Authenticate: Digest realm=\"cam\", nonce=\"") +
                                                      c.secondNonce + "\", qop=\"auth\", stale=true\r\n"));
                }
            }
        });
        SessionHarness h;
        h.Connect(peer.port());
        const auto r = GetOnce(h);
        EXPECT_EQ(r.status, c.expectedStatus);
        EXPECT_EQ(r.failed, c.expectedStatus != 200);
        std::lock_guard<std::mutex> lock(mutex);
        ASSERT_EQ(requests.size(), c.expectedRequests);
        EXPECT_EQ(HeaderValue(requests[0], "Authorization"), "");
        EXPECT_NE(HeaderValue(requests[1], "Authorization").find("nonce=\"n1\""), std::string::npos);
        if (c.expectedRequests == 3) {
            EXPECT_NE(HeaderValue(requests[2], "Authorization").find("nonce=\"n2\""), std::string::npos);
        }
    }
}

// Cameras often offer Basic beside Digest; the resend answers Digest in either order, and
// a reply body is bounded at 8 MiB whatever its size on the wire.
TEST(HttpSession, AnswersDigestWhenBasicIsOfferedToo) {
    const char* const offers[] = {
        "WWW-Authenticate: Digest realm=\"cam\", nonce=\"n1\", qop=\"auth\"\r\nWWW-Authenticate: Basic realm=\"cam\"\r\n",
        "WWW-Authenticate: Basic realm=\"cam\"\r\nWWW-Authenticate: Digest realm=\"cam\", nonce=\"n1\", qop=\"auth\"\r\n",
    };
    for (const char* offer : offers) {
        SCOPED_TRACE(offer);
        std::mutex mutex;
        std::string resent;
        ScriptedTcpPeer peer([&](ScriptedTcpPeer::Connection& conn, int) {
            for (std::string request = conn.ReadRequest(); !request.empty(); request = conn.ReadRequest()) {
                const std::string auth = HeaderValue(request, "Authorization");
                if (auth.empty()) {
                    conn.Write(HttpReply(401, "", offer));
                    continue;
                }
                {
                    std::lock_guard<std::mutex> lock(mutex);
                    resent = auth;
                }
                conn.Write(HttpReply(200, "ok"));
            }
        });
        SessionHarness h;
        h.Connect(peer.port());
        const auto r = GetOnce(h);
        EXPECT_EQ(r.status, 200);
        EXPECT_FALSE(r.failed);
        std::lock_guard<std::mutex> lock(mutex);
        EXPECT_EQ(resent.rfind("Digest username=", 0), 0u) << resent;
    }
}

TEST(HttpSession, ReplyBodiesAreBoundedAt8MiB) {
    const struct {
        std::size_t size;
        bool chunked;
        bool failed;
    } cases[] = {
        {8 * 1024 * 1024, false, false},
        {9 * 1024 * 1024, false, true},
        {9 * 1024 * 1024, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.size) + (c.chunked ? " chunked" : ""));
        ScriptedTcpPeer peer([&](ScriptedTcpPeer::Connection& conn, int) {
            if (conn.ReadRequest().empty()) {
                return;
            }
            const std::string body(c.size, 'x');
            if (!c.chunked) {
                conn.Write(HttpReply(200, body, "Content-Type: text/plain\r\n"));
                return;
            }
            std::string text = "HTTP/1.1 200 OK\r\nContent-Type: text/plain\r\nTransfer-Encoding: chunked\r\n\r\n";
            for (std::size_t at = 0; at < body.size(); at += 65536) {
                const std::size_t n = std::min<std::size_t>(65536, body.size() - at);
                char size[16];
                std::snprintf(size, sizeof size, "%zx\r\n", n);
                text += size + body.substr(at, n) + "\r\n";
            }
            conn.Write(text + "0\r\n\r\n");
        });
        SessionHarness h;
        h.Connect(peer.port());
        const auto r = GetOnce(h);
        EXPECT_EQ(r.failed, c.failed);
        EXPECT_EQ(r.body.size(), c.failed ? 0u : c.size);
    }
}

} // namespace
